#include "core/report_translation.h"

#include <algorithm>
#include <utility>

#include "core/cell_marks.h"
#include "core/cp1251.h"
#include "core/text.h"
#include "core/presenter.h"

namespace {

// How a line break inside a cell is written in the language table.
const std::string kTableLineBreak = "\\n";

std::function<std::string()>& LanguageReader() {
  static std::function<std::string()> source;
  return source;
}

// The first column whose language name matches; -1 when none does.
int FindLanguageColumn(const ReportLanguageTable& table, std::string_view language) {
  const std::string wanted = Trim(language);
  for (int column = 0; column < table.ColCount(); ++column)
    if (Trim(table.Cell(column, 0)) == wanted) return column;
  return -1;
}

// The translation in `column` of the first row whose source text matches;
// false when no row does. The case-blind pass runs only when the exact one
// found nothing, and gives the translation as the table writes it.
bool FindTranslation(const ReportLanguageTable& table, int column, const std::string& text,
                     std::string& translation) {
  const std::string wanted = Trim(text);
  for (int row = 0; row < table.RowCount(); ++row) {
    if (Trim(table.Cell(0, row)) == wanted) {
      translation = Trim(table.Cell(column, row));
      return true;
    }
  }
  const std::string wantedLower = Cp1251LowerCase(wanted);
  for (int row = 0; row < table.RowCount(); ++row) {
    if (Cp1251LowerCase(Trim(table.Cell(0, row))) == wantedLower) {
      translation = Trim(table.Cell(column, row));
      return true;
    }
  }
  return false;
}

void ReportMissingTranslation(const std::string& text, const std::string& language) {
  CurrentPresenter().ShowPlainMessage("Не найден перевод \n[" + text + "]\nдля языка \"" + language +
                                      "\"\nВнесите изменения в настройках программы\n"
                                      "или задайте иной язык отчетов в параметрах регаты");
}

}  // namespace

int ReportLanguageTable::ColCount() const {
  std::size_t count = 0;
  for (const auto& row : cells) count = std::max(count, row.size());
  return static_cast<int>(count);
}

std::string ReportLanguageTable::Cell(int column, int row) const {
  if (row < 0 || row >= RowCount() || column < 0) return {};
  const auto& line = cells[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(column) < line.size() ? line[static_cast<std::size_t>(column)] : std::string();
}

ReportLanguageTable& ReportLanguages() {
  static ReportLanguageTable table;
  return table;
}

void SetReportLanguageNameSource(std::function<std::string()> reader) { LanguageReader() = std::move(reader); }

std::string TranslateReportText(std::string_view text, bool translate) {
  const auto& reader = LanguageReader();
  return TranslateReportText(ReportLanguages(), reader ? reader() : std::string(), text, translate);
}

std::string TranslateReportText(const ReportLanguageTable& table, std::string_view language, std::string_view text,
                                bool translate) {
  const std::string source = ReplaceAll(text, WRAPDELIMITER, kTableLineBreak);
  std::string result = source;
  // A blank text (a lone line break included) has nothing to translate;
  // reports ask for many of them.
  if (translate && !IsBlank(text)) {
    const int column = FindLanguageColumn(table, language);
    if (column > 0) {
      std::string translation;
      if (FindTranslation(table, column, source, translation) && !IsBlank(translation))
        result = translation;
      else
        ReportMissingTranslation(source, table.Cell(column, 0));
    }
  }
  return ReplaceAll(result, kTableLineBreak, WRAPDELIMITER);
}
