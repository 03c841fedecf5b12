// The language file "languages.ini": the report translation table as the
// grid's comma-separated text, fixed row and column included.
#include <algorithm>

#include "core/file_write.h"
#include "core/report_translation.h"
#include "core/text.h"
#include "document/main_form.h"
#include "platform/message_form.h"
#include "shell/settings_file.h"
#include "settings/builtin_tables.h"
#include "settings/setup_form.h"
#include "platform/grid_table.h"

namespace {

constexpr std::size_t kMaxLanguageBytes = 16u << 20;
// Far more than any translation table: a few languages by some hundred texts.
constexpr long long kMaxLanguageCells = 100'000;

// Whether the file's table, with the built-in texts it may lack added as
// rows, stays within the limit; read into a scratch grid, so that a refused
// file leaves the table in use alone.
bool LanguageTableFits(const std::string& bytes) {
  TAdvStringGrid table;
  if (!table.LoadFromCSVText(bytes, kMaxLanguageCells)) return false;
  const long long rows = table.RowCount() + static_cast<long long>(BuiltinDictionary().size());
  return rows * table.ColCount() <= kMaxLanguageCells;
}

// The core's translation table follows the grid.
void PublishLanguageTable(const TAdvStringGrid& grid) {
  ReportLanguageTable& table = ReportLanguages();
  table.cells.assign(static_cast<size_t>(grid.RowCount()), {});
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c) table.cells[static_cast<size_t>(r)].push_back(grid.Cells(c, r));
}

}  // namespace

bool TMainForm::SaveLang() {
  const std::string path = LanguageFilePath();
  std::string error;
  if (WriteFileAtomically(path, Settings().LangGrid->SaveToCSVText(), &error)) return true;
  MessageForm().SayMessage("Не удалось записать файл языков\n<b>" + EscapeHtml(path) + "</b>\n" + EscapeHtml(error), "e", 0);
  return false;
}

void TMainForm::LoadLang() {
  TAdvStringGrid& grid = *Settings().LangGrid;
  const std::string path = LanguageFilePath();
  if (FileExists(path)) {
    std::string bytes;
    const int columns = grid.ColCount();
    if (!ReadFileBytes(path, bytes, kMaxLanguageBytes)) {
      MessageForm().SayMessage("Не прочитать файл языков\n<b>" + EscapeHtml(path), "e", 0);
    } else if (!LanguageTableFits(bytes) || !grid.LoadFromCSVText(bytes)) {
      MessageForm().SayMessage("Файл языков\n<b>" + EscapeHtml(path) +
                                   "</b>\nповрежден: число строк и колонок не соответствует данным", "e", 0);
    } else {
      // Columns grow to the widest line, never shrink.
      grid.SetColCount(std::max(columns, grid.ColCount()));
      Settings().FillDefaultLanguage(true);
    }
  } else if (grid.RowCount() <= 2) {
    Settings().FillDefaultLanguage(false);
  }
  PublishLanguageTable(grid);

  if (!RegLanguage) return;
  const std::string chosen = RegLanguage->Text();
  RegLanguage->Items.clear();
  for (int c = 0; c < grid.ColCount(); ++c)
    if (!IsBlank(grid.Cells(c, 0))) RegLanguage->Items.push_back(Trim(grid.Cells(c, 0)));
  RegLanguage->SetText(chosen);
  if (IsBlank(RegLanguage->Text()))
    RegLanguage->SetItemIndex(RegInternational && RegInternational->Checked() ? 1 : 0);
}
