/*
 * Turns the regatta's class grids into the lines of an XML document and puts such lines into a
 * grid. VfpsResultsXml selects each class page in turn, because the grid it reads is that of the
 * selected page, and hands every participant with a sail number and a place to WriteRow. All lines
 * pass through one LineWriter, which keeps the indentation. The page shown at the start is
 * restored at the end.
 */
#include "exchange/vfps_results.h"

#include <algorithm>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/text.h"
#include "document/cell_text.h"
#include "document/cell_access.h"
#include "exchange/exchange_regatta.h"
#include "exchange/xml_text.h"
#include "platform/grid_table.h"

namespace {

// Collects lines and indents them by the number of tags still open. Every opening call needs its
// closing one, or the lines after it stay shifted.
class LineWriter {
 public:
  // An opening tag (+1), a closing tag (-1) or a whole line (0).
  void Add(const std::string& text, int change) {
    // A closing tag steps back before it is written and an opening tag steps in afterwards, so the
    // two align: "<yacht>" has six blanks, its values nine, "</yacht>" six again.
    if (change < 0) level_ += change;
    std::string line;
    for (int i = 0; i < level_; ++i) line += "   ";
    line += text;
    lines_.push_back(std::move(line));
    if (change > 0) level_ += change;
  }
  // The value is escaped here, so callers pass plain cell text; the tag is written as given.
  void Value(const std::string& tag, std::string_view value) {
    std::string line = "<" + tag + ">";
    line += XmlValue(value);
    line += "</" + tag + ">";
    Add(line, 0);
  }
  std::vector<std::string>& Lines() { return lines_; }

 private:
  std::vector<std::string> lines_;
  int level_ = 0;
};

// The line of a crew cell, trimmed; a line kept only to hold a member's
// place ("-") is empty.
std::string CrewLine(const std::vector<std::string>& lines, std::size_t k) {
  // The id and role cells may have fewer lines than the name cell, since blank values at a
  // column's end leave no line.
  if (k >= lines.size()) return {};
  const std::string line = Trim(lines[k]);
  return line == "-" ? std::string() : line;
}

// The row is read from the grid of the page now selected, so the caller must have selected the
// class first.
void WriteRow(const TExchangeRegatta& regatta, LineWriter& out, const std::string& className, int row) {
  const TAdvStringGrid* grid = regatta.ClassGrid();
  const auto cell = [&](int col) { return GetGridCell(grid, col, row); };
  out.Add("<result>", 1);
  out.Add("<yacht>", 1);
  out.Value("country", cell(COL_COUNTRY));
  out.Value("num", cell(COL_SAIL));
  out.Value("class", className);
  out.Add("</yacht>", -1);
  out.Add("<crew>", 1);
  // Ids and roles go with the name on the same line of their cells.
  const std::vector<std::string> names = CellLines(cell(COL_FIO)), ids = CellLines(cell(COL_ID)),
                                 roles = CellLines(cell(COL_ROLE));
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string name = CrewLine(names, k);
    // Without a name the whole member is left out, even if an id or a role stands on that line.
    if (IsBlank(name)) continue;
    out.Add("<member>", 1);
    out.Value("user_id", CrewLine(ids, k));
    out.Value("name", name);
    out.Value("role", CrewLine(roles, k));
    out.Add("</member>", -1);
  }
  out.Add("</crew>", -1);
  out.Value("points", cell(COL_POINTS));
  out.Value("rank", cell(COL_PLACE));
  out.Add("<races>", 1);
  // A step of zero columns would keep the loop below from ending.
  if (regatta.RaceCount() > 0 && regatta.ColsPerRace() > 0) {
    // Counts the races written, not the columns: if the second of three is skipped, the third is
    // sent as number 2.
    int n = 1;
    for (int col = regatta.FirstRaceCol(); col <= regatta.LastRaceCol(); col += regatta.ColsPerRace()) {
      const std::string race = cell(col);
      // A medal or final race the participant does not sail.
      if (race == MES_MEDALRACE || race == MES_FINALRACE) continue;
      out.Add("<race>", 1);
      out.Value("num", std::to_string(n++));
      out.Value("rank", race);
      out.Add("</race>", -1);
    }
  }
  out.Add("</races>", -1);
  out.Add("</result>", -1);
}

}  // namespace

std::vector<std::string> VfpsResultsXml(TMainForm& form) {
  const TExchangeRegatta regatta(form);
  LineWriter out;
  out.Add("<?xml version=\"1.0\" encoding=\"windows-1251\"?>", 0);
  out.Add("<results>", 1);
  out.Value("judge", regatta.Umpire());
  out.Value("secretary", regatta.Secretary());
  const int shownPage = regatta.ShownPage();
  const std::vector<std::string> classes = regatta.ClassNames();
  for (std::size_t i = 0; i < classes.size(); ++i) {
    // The page is selected before its grid is asked for; the order of the two conditions matters.
    if (!regatta.SelectClassPage(classes[i]) || !regatta.ClassGrid()) continue;
    const TAdvStringGrid* grid = regatta.ClassGrid();
    for (int row = grid->FixedRows(); row <= grid->LastDataRow(); ++row) {
      const std::string sail = GetGridCell(grid, COL_SAIL, row);
      const std::string place = GetGridCell(grid, COL_PLACE, row);
      if (IsBlank(sail) || IsBlank(place) || StrToIntLenient(place) <= 0) continue;
      WriteRow(regatta, out, classes[i], row);
    }
  }
  out.Add("</results>", -1);
  regatta.ShowPage(shownPage);
  // Lines returns a reference into the writer, so the move hands the list over without copying it.
  return std::move(out.Lines());
}

void ShowXmlLines(TAdvStringGrid& grid, const std::vector<std::string>& lines) {
  const int count = std::max<int>(1, static_cast<int>(lines.size()));
  // The row count is set anew each time, so rows of a longer earlier document do not remain below
  // the new lines.
  grid.SetRowCount(grid.FixedRows() + count);
  for (int i = 0; i < count; ++i) {
    const bool line = i < static_cast<int>(lines.size());
    grid.SetCells(0, grid.FixedRows() + i, line ? std::to_string(i + 1) : std::string());
    grid.SetCells(1, grid.FixedRows() + i, line ? lines[i] : std::string());
  }
}
