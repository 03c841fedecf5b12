#include "dictionaries/workbook_reader.h"

#include <freexl.h>

#include <charconv>
#include <vector>

#include "core/cp1251.h"
#include "core/file_write.h"
#include "platform/grid_table.h"

namespace {

// Far more than any coefficient table; a damaged file may claim any size.
constexpr unsigned long long kMaxCells = 2'000'000;

class Workbook {
 public:
  explicit Workbook(const std::string& path) { opened_ = freexl_open(NativePath(path).c_str(), &handle_) == FREEXL_OK; }
  ~Workbook() {
    if (handle_) freexl_close(handle_);
  }
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;
  bool Opened() const { return opened_ && handle_; }
  const void* Handle() const { return handle_; }

 private:
  const void* handle_ = nullptr;
  bool opened_ = false;
};

std::string NumberText(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string CellText(const FreeXL_CellValue& cell) {
  switch (cell.type) {
    case FREEXL_CELL_INT:
      return std::to_string(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
      return NumberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      return cell.value.text_value ? Utf8ToCp1251(cell.value.text_value) : std::string();
    default:
      return {};
  }
}

}  // namespace

bool ReadWorkbookFirstSheet(const std::string& path, TAdvStringGrid& grid, std::string& error) {
  Workbook book(path);
  unsigned int sheets = 0, rowCount = 0;
  unsigned short colCount = 0;
  if (!book.Opened() || freexl_get_info(book.Handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0 ||
      freexl_select_active_worksheet(book.Handle(), 0) != FREEXL_OK ||
      freexl_worksheet_dimensions(book.Handle(), &rowCount, &colCount) != FREEXL_OK) {
    error = "файл не является книгой MS Excel или поврежден";
    return false;
  }
  // The library's dimensions are counts, whatever its notes say.
  const unsigned long long rows = rowCount, cols = colCount;
  if (rows == 0 || cols == 0) {
    error = "первый лист книги пуст";
    return false;
  }
  if (rows * cols > kMaxCells) {
    error = "лист книги слишком велик";
    return false;
  }
  std::vector<std::string> cells(static_cast<size_t>(rows * cols));
  for (unsigned int r = 0; r < rows; ++r)
    for (unsigned short c = 0; c < cols; ++c) {
      FreeXL_CellValue cell{};
      if (freexl_get_cell_value(book.Handle(), r, c, &cell) != FREEXL_OK) {
        error = "ячейка книги не прочитана: файл поврежден";
        return false;
      }
      cells[static_cast<size_t>(r * cols + c)] = CellText(cell);
    }
  grid.SetColCount(static_cast<int>(cols));
  grid.SetRowCount(static_cast<int>(rows));
  for (unsigned int r = 0; r < rows; ++r)
    for (unsigned short c = 0; c < cols; ++c)
      grid.SetCells(c, static_cast<int>(r), cells[static_cast<size_t>(r * cols + c)]);
  return true;
}
