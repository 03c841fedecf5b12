/*
 * Fills the certificate grid from a file: the bytes are read whole, up to 64 MiB, parsed as CSV
 * and the columns fitted. ReloadCertificates empties the grid before reading, so a failure cannot
 * leave the previous regatta's certificates on show.
 */
#include "document/certificate_table.h"

#include <cstddef>

#include "core/file_write.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/grid_sizing.h"
#include "platform/grid_table.h"

namespace {

// Far above any certificate file a rating body publishes.
constexpr std::size_t kMaxCertificateBytes = std::size_t{64} << 20;

}  // namespace

bool ShowCertificates(TAdvStringGrid& grid, const std::string& text) {
  if (!grid.LoadFromCSVText(text)) return false;
  // A table of a single line keeps it as an ordinary row, so the grid never consists of a header
  // alone.
  grid.SetFixedRows(grid.RowCount() > 1 ? 1 : 0);
  AutoSizeGrid(grid, true, true, 0);
  return true;
}

void ReloadCertificates(TAdvStringGrid& grid, const std::string& path) {
  // The fixed row is released before the cut, so the one row left is an ordinary one.
  grid.SetFixedRows(0);
  grid.SetRowCount(1);
  grid.ClearRows(0, 1);
  // No file named is a normal state: the grid stays empty and no message appears.
  if (IsBlank(path)) return;
  std::string bytes;
  if (!FileExists(path))
    CurrentPresenter().ShowPlainMessage("Не найден файл с данными ORC\n\n" + path);
  else if (!ReadFileBytes(path, bytes, kMaxCertificateBytes) || !ShowCertificates(grid, bytes))
    CurrentPresenter().ShowPlainMessage("Ошибка чтения файла с данными ORC\n\n" + path);
}
