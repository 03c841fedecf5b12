#pragma once
// Translation of report texts into the regatta's report language through the
// language table of the settings.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The report-language table as the settings hold it: row 0 names the
// languages, column 0 holds the source texts and every further column their
// translations. A line break inside a cell is written as the two characters
// "\n". Rows may be ragged; a missing cell reads as empty.
struct ReportLanguageTable {
  std::vector<std::vector<std::string>> cells;  // [row][column]

  int RowCount() const { return static_cast<int>(cells.size()); }
  int ColCount() const;
  std::string Cell(int column, int row) const;
};

// The program's one table; the settings fill it when they load the language file.
ReportLanguageTable& ReportLanguages();

// The main window installs a reader of the regatta's report language (the
// text of its language pick list); without one it reads as empty.
void SetReportLanguageNameSource(std::function<std::string()> reader);

// The text in the report language, by the program's table and language.
std::string TranslateReportText(std::string_view text, bool translate);
// The same with a given table and language name. With `translate` set, a
// missing or blank translation is reported in a plain message box and the
// text is kept; a blank text is kept without a message.
std::string TranslateReportText(const ReportLanguageTable& table, std::string_view language, std::string_view text,
                                bool translate);
