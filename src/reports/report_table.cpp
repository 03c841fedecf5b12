// The report table: built from the class grids as they were scored, one
// class at a time (or all chosen classes in one table), with the columns
// the options ask for. This file holds the build, the participant columns
// and the passes over the whole table.
#include <algorithm>
#include <map>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/report_translation.h"
#include "core/text.h"
#include "document/error_mark.h"
#include "document/cell_access.h"
#include "platform/window_layout.h"
#include "reports/report_builder.h"
#include "reports/report_text.h"
#include "settings/setup_form.h"

// Works directly on the dialog's print grid, so the dialog must outlive the builder. PrePass comes
// first, then BuildClass for each class and Finish once at the end; row and column counters carry
// over between classes that share a table.
ReportTableBuilder::ReportTableBuilder(TPrintForm& dialog) : d_(dialog), m_(dialog.Regatta), g_(*dialog.PrintGrid) {}

// Identifies a participant by country, sail and yacht: "RUS", "12" and no yacht give "RUS 12".
// Only when all three are blank does the name cell stand in. An empty result means an unused row,
// which BuildClass skips.
std::string ReportTableBuilder::Key(const TAdvStringGrid& grid, int row) {
  std::string key = Trim(grid.Cells(COL_COUNTRY, row) + " " + grid.Cells(COL_SAIL, row) + " " + grid.Cells(COL_YACHT, row));
  if (IsBlank(key)) key = Trim(grid.Cells(COL_FIO, row));
  return key;
}

// Finds the largest number of races and of extra rankings among the ticked classes, so that
// WriteResults can reserve equal room for each class. It binds the classes one after another, so
// BuildClass has to bind its own again.
void ReportTableBuilder::PrePass() {
  maxRaces_ = maxDops_ = 0;
  if (!(d_.ReportOfficial || d_.ReportPreliminary)) return;
  for (const TCheckListItem& item : d_.PrintClasses->Items()) {
    if (!item.Checked || IsDopItem(item.Text)) continue;
    // A class whose page is gone is told of once, when it is built.
    if (std::find(m_.ClassNames().begin(), m_.ClassNames().end(), item.Text) == m_.ClassNames().end()) continue;
    if (!m_.SelectClassPage(item.Text, "Не выбрать страницу")) continue;
    int races = 0;
    // Counts race groups by stepping over their columns: first 10, last 15 and 2 columns per race
    // visit 10, 12 and 14, giving 3. Without races the count stays 0 whatever the column bounds
    // hold.
    for (int col = m_.FirstRaceCol(); m_.RaceCount() > 0 && col <= m_.LastRaceCol(); col += m_.ColsPerRace()) ++races;
    maxRaces_ = std::max(maxRaces_, races);
    maxDops_ = std::max(maxDops_, static_cast<int>(m_.DopNames().size()));
  }
}

// Adds one class, or one winners' block of it, to the table. It returns false before touching the
// print grid when the class cannot be bound. Sorting and the choice of rankings must precede the
// row loop, which relies on both.
bool ReportTableBuilder::BuildClass(const std::string& name, int dop, bool first) {
  if (!m_.SelectClassPage(name, "Не выбрать страницу")) return false;
  // A printed class shows its error mark as the screen does.
  m_.NoteClassGridErrors();
  TAdvStringGrid& source = *m_.ClassGrid();
  className_ = name;
  dop_ = dop;
  results_ = d_.Kind.IsResults();
  // The kind of report names the class being built.
  d_.PrinterSetParams();
  if (results_) SortByPlace(source);
  // Reads className_, set above, and settles filterByDops_ and replacingDop_ for the rows below.
  ChooseDops(name);
  // Classes sharing a table lay it out only once; later ones go on from nextRow_.
  const bool newTable = first || (!d_.ReportSingleTable && !d_.On(d_.CommonTable));
  firstClass_ = newTable;
  if (newTable) LayoutHeader();
  headingDone_ = false;
  // The footer rows are left out here; AppendFooters copies them after the participants.
  const int lastRow = source.RowCount() - source.FixedFooters() - 1;
  for (int r = 0; r <= lastRow; ++r) {
    const bool header = r == ROW_HEADERS;
    if (!header && r < source.FixedRows()) continue;
    // A later class in a single table adds rows only. In a common table that is not a single
    // table, the header is written again over the same row, with this class's captions.
    if (header && !newTable && d_.ReportSingleTable) continue;
    if (!header && Key(source, r).empty()) continue;
    if (!header && filterByDops_ && !HasDopPlace(r)) continue;
    // A negative row means the participant gets no row of its own.
    const int row = header ? PrintTitleRows : TargetRow(source, r);
    if (row < 0) continue;
    if (d_.ReportStartProtocol) {
      if (header)
        StartHeader();
      else
        WriteStartRow(source, r, row);
    } else {
      WriteRow(source, r, row, header);
    }
    // TargetRow has already grown PrintRowKeys to cover this row, so the index is valid.
    if (!header) d_.PrintRowKeys[static_cast<size_t>(row)] = className_ + "|" + Key(source, r) + "|" + source.Cells(COL_FIO, r);
  }
  // Joined after the rows, because writing them may have added columns that the two title rows
  // must span as well.
  g_.MergeCells(0, 0, g_.ColCount(), 1);
  g_.MergeCells(0, 1, g_.ColCount(), 1);
  d_.FillTitleRows();
  if (results_ && !d_.ReportStat) AppendFooters(source);
  PadLines();
  Transliterate();
  return true;
}

// Sorts the class grid itself, not a copy, since the report takes its rows in grid order.
void ReportTableBuilder::SortByPlace(TAdvStringGrid& source) {
  auto order = [&source] {
    std::vector<std::string> rows;
    // The row number is part of the comparison, so renumbering alone counts as a change: numbers 1
    // and 3 becoming 1 and 2 lead to a save even if no row moved.
    for (int r = source.FirstDataRow(); r <= source.LastDataRow(); ++r)
      rows.push_back(source.Cells(COL_NN, r) + "|" + Key(source, r));
    return rows;
  };
  const std::vector<std::string> before = order();
  source.SortByColumn(COL_PLACE, true);
  // Numbered after sorting, as the old numbers would otherwise stay with the rows they moved with.
  source.AutoNumberCol(COL_NN);
  // The sorted class grid stays in the document: a change like any other.
  if (order() != before) m_.SaveTemp();
}

void ReportTableBuilder::LayoutHeader() {
  // The second header row is there for the races, so a results report without races keeps a single
  // one.
  d_.PrintTwoHeaderRows = results_ && !d_.ReportSingleTable && m_.RaceCount() >= 1;
  // One band over all the races works only where each race takes a single column: no points beside
  // the place and no times.
  d_.PrintRacesBand = d_.PrintTwoHeaderRows && !m_.IsOffshore() && !d_.On(d_.PointsInRacesCheck);
  // Counts the title rows, the header and one empty data row. With two header rows that is
  // PrintTitleRows + 3 rows, all but the last fixed, and nextRow_ starts at that last one.
  const int rows = PrintTitleRows + 2 + (d_.PrintTwoHeaderRows ? 1 : 0);
  // Old joins go before the resize, so that none is left over from the previous table.
  g_.SplitAllCells();
  g_.SetColCount(2);
  g_.SetRowCount(rows);
  g_.SetFixedRows(rows - 1);
  g_.SetFixedCols(0);
  g_.SetFixedFooters(0);
  for (int r = 0; r < rows; ++r) g_.ClearRows(r, 1);
  d_.PrintCols = ReportColumns();
  d_.PrintRowKeys.assign(static_cast<size_t>(rows), std::string());
  headerSpans_.clear();
  raceSpans_.clear();
  dopBand_.clear();
  // Below zero means no place chosen yet; the first row WriteResults writes in a common table sets
  // it.
  raceBlock_ = -1;
  placed_.clear();
  listed_ = 0;
  nextRow_ = g_.FixedRows();
}

// Gives the next free row, or -1 when the participant is not a winner, was merged into an earlier
// row or is already listed. Only participants given a row are remembered in placed_.
int ReportTableBuilder::TargetRow(const TAdvStringGrid& s, int r) {
  if (d_.ReportWinners) {
    // The heading waits for the first winner, so a block without winners leaves no heading behind.
    // It takes a row of its own ahead of that winner.
    if (!IsWinner(s, r)) return -1;
    if (!headingDone_) {
      headingDone_ = true;
      WinnersHeading(nextRow_++);
    }
  } else if (d_.ReportListCommon && MergeIntoPlaced(s, r)) {
    return -1;
  } else if (d_.ReportStartProtocol && m_.IsOffshore()) {
    // In a cruising start protocol a yacht appears once, even if several groups of this table hold
    // it.
    const std::string key = Key(s, r);
    for (const auto& [placedKey, placedRow] : placed_)
      if (placedKey == key) return -1;
  }
  const int row = nextRow_++;
  if (row >= g_.RowCount()) g_.SetRowCount(row + 1);
  // The key list must be as long as the grid, because BuildClass and SortRows index it by row.
  if (d_.PrintRowKeys.size() < static_cast<size_t>(g_.RowCount())) d_.PrintRowKeys.resize(static_cast<size_t>(g_.RowCount()));
  placed_.push_back({Key(s, r), row});
  return row;
}

// Hands out columns from left to right and widens the grid when needed. WriteRow starts again at
// column 1, so every row must ask for its columns in the same order or its cells would not stand
// under their captions.
int ReportTableBuilder::NextColumn() {
  const int col = col_++;
  if (col >= g_.ColCount()) g_.SetColCount(col + 1);
  return col;
}

// With two header rows the text goes into both, so that MergeHeaders can join them into one cell.
// Only the table's first class records the column for that.
void ReportTableBuilder::Put(int col, int row, bool header, const std::string& text) {
  g_.SetCells(col, row, text);
  if (header && d_.PrintTwoHeaderRows) {
    g_.SetCells(col, row + 1, text);
    if (firstClass_) headerSpans_.push_back(col);
  }
}

// Takes a column even when the text is empty, which keeps the following columns in line, and
// stores its number in the slot for later users of PrintCols.
int ReportTableBuilder::Column(int& slot, int row, bool header, const std::string& caption, const std::string& cell) {
  slot = NextColumn();
  Put(slot, row, header, header ? caption : cell);
  return slot;
}

// Serves the header and the participants alike: for the header r is ROW_HEADERS, so cell() reads
// captions instead of values.
void ReportTableBuilder::WriteRow(const TAdvStringGrid& s, int r, int row, bool header) {
  col_ = 1;
  ReportColumns& c = d_.PrintCols;
  const bool offshore = m_.IsOffshore();
  auto cell = [&](int col) { return GetGridCell(&s, col, r); };
  std::string number;
  // Winners show their place, from the main ranking when dop_ is 0 and from an extra one
  // otherwise. The common list counts the rows written. Other reports number by position: with 4
  // fixed rows, row 4 gets 1.
  if (d_.ReportWinners)
    number = header ? GetGridCell(&s, COL_PLACE + dop_, ROW_HEADERS) : cell(COL_PLACE + dop_);
  else if (header)
    number = s.Cells(COL_NN, ROW_HEADERS);
  else if (d_.ReportListCommon)
    number = std::to_string(++listed_);
  else
    number = std::to_string(row - g_.FixedRows() + 1);
  Put(0, row, header, number);
  const std::string groupCaption =
      offshore ? ReportText("Зачетная ") + WRAPDELIMITER + ReportText("группа") : ReportText("Класс");
  if (d_.On(d_.ShowClass)) Column(c.Class, row, header, groupCaption, className_);
  // Country and sail normally stand together, as in "RUS 12"; with CountryAsName checked the sail
  // number stands alone.
  if (d_.On(d_.SailNumCheck)) {
    const std::string sail =
        m_.CountryAsName() ? cell(COL_SAIL) : Trim(cell(COL_COUNTRY) + " " + cell(COL_SAIL));
    Column(c.Sail, row, header, ReportText("Парус") + WRAPDELIMITER + "№", sail);
  }
  if (d_.On(d_.BowNumCheck)) Column(c.Bow, row, header, s.Cells(COL_BOW, ROW_HEADERS), cell(COL_BOW));
  if (d_.On(d_.GroupCheck))
    Column(c.Group, row, header,
           offshore ? ReportText("Зачетная") + WRAPDELIMITER + ReportText("группа") : ReportText("Класс"),
           className_);
  if (offshore) {
    std::string yacht = cell(COL_YACHT);
    yacht = d_.On(d_.OnlyNameInNames) ? TextBeforeDelim(WRAPDELIMITER, yacht, 1) : CleanCommaList(yacht);
    Column(c.Name, row, header, s.Cells(COL_YACHT, ROW_HEADERS), yacht);
    if (d_.On(d_.CrewCheck)) WriteCruisingCrew(s, r, row, header);
    // Lists show the coefficient here, while a results report gets it from WriteResults, behind
    // the totals.
    if (d_.On(d_.KofCheck) && d_.ReportList) {
      const std::string kof = Trim(cell(COL_KOF));
      Column(c.Kof, row, header, kof, KofText(kof));
    }
  } else {
    std::string fio = cell(COL_FIO);
    // Puts each word of the name on its own line, but leaves a cell that already has several lines
    // as it is, so that its lines still match those of the crew data.
    if (!header && d_.On(d_.MultiLinesFIO) && fio.find(WRAPDELIMITER) == std::string::npos)
      std::replace(fio.begin(), fio.end(), ' ', WRAPDELIMITER[0]);
    Column(c.Name, row, header, s.Cells(COL_FIO, ROW_HEADERS), fio);
    if (d_.On(d_.ShowFleet)) {
      // The column is taken even when this class has no fleets, so that
      // the columns after it stay in line.
      const bool fleets = !m_.Fleets().empty() || d_.On(d_.CommonTable);
      Column(c.Fleet, row, header,
             fleets ? GetGridCell(&s, COL_FLEET, ROW_HEADERS) + WRAPDELIMITER + m_.FleetVariant() : "",
             fleets ? cell(COL_FLEET) : "");
    }
    WriteCrewData(s, r, row, header);
  }
  // Without races the whole results part is left out, totals and places included.
  if (results_ && m_.RaceCount() >= 1) WriteResults(s, r, row, header);
  WriteCoachTownTeam(s, r, row, header);
  if (!d_.On(d_.EqualRowHeight))
    for (int col = 0; col < g_.ColCount(); ++col) g_.SetCells(col, row, Trim(g_.Cells(col, row)));
}

// Writes the ticked columns of a group; merged, the first ticked column
// takes the texts of the others as further lines. Returns the merged
// column, or -1.
int ReportTableBuilder::WriteColumnGroup(const TAdvStringGrid& s, int r, int row, bool header, bool merged,
                                         std::initializer_list<GroupColumn> columns) {
  int opened = -1;  // the merged column of this row, once opened
  for (const GroupColumn& g : columns) {
    if (!d_.On(g.option)) continue;
    const std::string text = Trim(GetGridCell(&s, g.column, r));
    // Reached from the second ticked column of a merged group on. Its slot is pointed at the
    // shared column too, so a lookup by field still finds where the text went.
    if (merged && opened >= 0) {
      Put(opened, row, header, ZipLines(g_.Cells(opened, row), text));
      *g.slot = opened;
      continue;
    }
    Column(*g.slot, row, header, text, text);
    if (merged) opened = *g.slot;
  }
  // Stays -1 when the group is not merged or nothing in it is ticked; callers use that to tell
  // whether a shared column exists.
  return opened;
}

void ReportTableBuilder::WriteCrewData(const TAdvStringGrid& s, int r, int row, bool header) {
  ReportColumns& c = d_.PrintCols;
  const bool merged = d_.On(d_.CrewDataCommon);
  // The order of this list sets the order of the columns, or of the texts inside the shared
  // column.
  const int opened = WriteColumnGroup(s, r, row, header, merged,
                                      {{d_.BdCheck, &c.Birth, COL_BD},
                                       {d_.SexCheck, &c.Sex, COL_SEX},
                                       {d_.RzrCheck, &c.Rank, COL_RZR},
                                       {d_.RoleCheck, &c.Role, COL_ROLE},
                                       {d_.IDCheck, &c.Id, COL_ID}});
  if (opened >= 0) c.CrewData = opened;
}

// Puts the whole crew into one cell, a line for each member with the data in brackets. Line k of
// every data cell belongs to line k of the names.
void ReportTableBuilder::WriteCruisingCrew(const TAdvStringGrid& s, int r, int row, bool header) {
  ReportColumns& c = d_.PrintCols;
  if (header) {
    Column(c.Crew, row, true, s.Cells(COL_FIO, ROW_HEADERS), "");
    return;
  }
  auto lines = [&](int col) { return SplitLines(GetGridCell(&s, col, r)); };
  const std::vector<std::string> names = lines(COL_FIO);
  const std::vector<std::vector<std::string>> data = {lines(COL_BD),   lines(COL_RZR), lines(COL_KVAL),
                                                      lines(COL_ROLE), lines(COL_SEX), lines(COL_ID)};
  std::string crew;
  // Looks at no more than the first 50 lines. A blank name is skipped, but k still advances, so
  // the later names keep their own data.
  for (size_t k = 0; k < names.size() && k < 50; ++k) {
    if (IsBlank(names[k])) continue;
    std::string member = Trim(names[k]) + " (";
    // A data cell with fewer lines than there are names gives an empty field here, which the
    // replacements below tidy up.
    for (size_t i = 0; i < data.size(); ++i)
      member += (i ? "," : "") + (k < data[i].size() ? Trim(data[i][k]) : std::string());
    crew += (crew.empty() ? "" : WRAPDELIMITER) + member + ")";
  }
  // The order matters, longer runs of commas first: "A (1990,,,helm,,)" becomes "A (1990,helm,,)",
  // then "A (1990,helm,)" and finally "A (1990,helm)". With no data at all, "A (,,,,,)" shrinks to
  // "A".
  crew = ReplaceAll(crew, ",,,", ",", false);
  crew = ReplaceAll(crew, ",,", ",", false);
  crew = ReplaceAll(crew, "(,", "(", false);
  crew = ReplaceAll(crew, ",)", ")", false);
  crew = ReplaceAll(crew, " ()", "", false);
  crew = ReplaceAll(crew, "()", "", false);
  Column(c.Crew, row, false, "", crew);
}

void ReportTableBuilder::WriteCoachTownTeam(const TAdvStringGrid& s, int r, int row, bool header) {
  if (d_.ReportStartProtocol) return;
  ReportColumns& c = d_.PrintCols;
  const bool merged = d_.On(d_.CoachTownTeamCommon);
  const int opened = WriteColumnGroup(
      s, r, row, header, merged,
      {{d_.CoachCheck, &c.Coach, COL_COACH}, {d_.TownCheck, &c.Town, COL_TOWN}, {d_.TeamCheck, &c.Team, COL_TEAM}});
  if (header && opened >= 0) {
    // The captions of a shared column end up on one line: "Coach///Town" becomes two lines and
    // then "Coach/Town". Put records the column a second time, which does no harm, as MergeHeaders
    // drops duplicates.
    std::string caption = Trim(ReplaceAll(g_.Cells(opened, row), "///", WRAPDELIMITER, false));
    Put(opened, row, true, ReplaceAll(caption, WRAPDELIMITER, "/", false));
  }
}

// Rows of a cell of many lines make every row of its column as high, when
// the user asks for rows of equal height.
void ReportTableBuilder::PadLines() {
  const int first = g_.FixedRows();
  const int last = g_.RowCount() - g_.FixedFooters() - 1;
  int most = 0, column = -1;
  for (int r = first; r <= last; ++r)
    for (int col = 0; col < g_.ColCount(); ++col) {
      const int lines = FieldCount(g_.Cells(col, r), WRAPDELIMITER);
      // The first column to reach the greatest height is kept; padding that one column is enough
      // to make the rows equally high.
      if (lines > most) most = lines, column = col;
    }
  // A limit of 0 means none. Cells already longer than the limit are not cut.
  const int limit = d_.RowMaxLines->Value();
  if (limit > 0) most = std::min(most, limit);
  if (column < 0 || !d_.On(d_.EqualRowHeight)) return;
  for (int r = first; r <= last; ++r) {
    std::string text = g_.Cells(column, r);
    const int own = FieldCount(text, WRAPDELIMITER);
    // Blank lines go alternately below and above, keeping the text near the middle: one line
    // padded to three gets a blank below, then one above. A cell only one line short gets its
    // blank below.
    for (int k = own; k < most; ++k)
      text = (k % 2 == 1 || own >= most - 1) ? text + WRAPDELIMITER + " " : " " + WRAPDELIMITER + text;
    g_.SetCells(column, r, text);
  }
}

// Reports in the language of the table's second column are written in its
// letters.
void ReportTableBuilder::Transliterate() {
  const TAdvStringGrid* languages = Settings().LangGrid;
  if (!languages || languages->ColCount() < 2) return;
  const std::string language = Trim(m_.Language());
  // Nothing is changed unless the regatta's language is exactly the one named at the top of the
  // second column.
  if (IsBlank(language) || language != Trim(languages->Cells(1, 0))) return;
  const std::vector<TranslitRow> table = Settings().TranslitTable();
  for (int r = 0; r < g_.RowCount(); ++r)
    for (int col = 0; col < g_.ColCount(); ++col)
      if (!g_.Cells(col, r).empty()) g_.SetCells(col, r, ::Transliterate(g_.Cells(col, r), table));
  // The title and signature lines are kept outside the grid, so they are converted in place as
  // well.
  for (std::vector<std::string>* lines : {&d_.Print.TitleLines, &d_.ReportTitleLines, &d_.ReportSignLines})
    for (std::string& line : *lines) line = ::Transliterate(line, table);
}

// Completes the table once all classes are in. Sorting comes before the joins and the cell edits,
// column widths before row heights, since wrapped texts depend on the width.
void ReportTableBuilder::Finish() {
  TComboBox& order = *d_.SortOrder;
  // Read before the list is emptied, because the choice is found again by its text among the new
  // captions.
  const std::string chosen = order.Text();
  order.Items.clear();
  if (!order.Visible) {
    g_.SortSettings.Column = -1;
    g_.SortSettings.Show = false;
  }
  if (d_.ReportStartProtocol) {
    FinishStartProtocol();
  } else {
    static const std::string kClassOrder = "Также как в таблице класса";
    order.Items.push_back(kClassOrder);
    const int headerRow = g_.FixedRows() - 1;
    // Starting at 1 behind the class order item makes an item's index equal its grid column; item
    // 0 falls on column 0, which holds the numbers.
    for (int col = 1; col < g_.ColCount(); ++col) {
      std::string caption = g_.Cells(col, headerRow);
      std::replace(caption.begin(), caption.end(), WRAPDELIMITER[0], ' ');
      order.Items.push_back(caption);
    }
    int sortColumn = -1;
    if (order.Visible) {
      g_.SortSettings.Show = true;
      g_.SortSettings.SortRow = headerRow;
      g_.SetCells(0, headerRow, "№№");
      // A choice whose column is no longer in the table falls back to the name column.
      const auto found = std::find(order.Items.begin(), order.Items.end(), chosen);
      sortColumn = found != order.Items.end() ? static_cast<int>(found - order.Items.begin()) : d_.PrintCols.Name;
      SortRows(sortColumn);
    }
    order.SetItemIndex(std::max(sortColumn, 0));
    if (!order.Visible) order.SetItemIndex(0);
  }
  MergeHeaders();
  d_.ApplyReportCellEdits();
  // The columns take the width of the table's own cells; the texts that
  // span the whole width (title rows, signatures) wrap within it.
  const std::string titles[] = {g_.Cells(0, 0), g_.Cells(0, 1)};
  g_.SetCells(0, 0, "");
  g_.SetCells(0, 1, "");
  // Relies on the joins MergeHeaders made. It empties the spanning texts, so FitSpanningHeaders
  // must follow the sizing to put them back.
  const std::vector<SpanningText> spanning = TakeSpanningHeaders();
  g_.AutoSizeColumns(false, 4);
  FitSpanningHeaders(spanning);
  g_.SetCells(0, 0, titles[0]);
  g_.SetCells(0, 1, titles[1]);
  d_.FillBottomRows();
  // Again for the signatures' own row below.
  d_.ApplyReportCellEdits();
  g_.AutoSizeRows(true, 2);
  // Done after the row sizing, which would otherwise give the blank title rows a height again.
  for (int r = 0; r < PrintTitleRows; ++r)
    if (IsBlank(g_.Cells(0, r))) g_.SetRowHeights(r, 0);
}

// Sorts the data rows by the column and numbers them again; each row keeps
// the participant it holds, so hand edits follow their sailor.
void ReportTableBuilder::SortRows(int column) {
  const int first = g_.FixedRows();
  const int last = g_.RowCount() - g_.FixedFooters() - 1;
  // Leaves the table alone for a column outside the grid or when there are no data rows.
  if (column < 0 || column >= g_.ColCount() || last < first) return;
  auto content = [this](int r) {
    // The separator keeps rows apart whose texts would otherwise run together alike, such as "ab",
    // "c" and "a", "bc".
    std::string text;
    for (int col = 0; col < g_.ColCount(); ++col) text += g_.Cells(col, r) + '\x1f';
    return text;
  };
  // Sorting the grid does not move PrintRowKeys, so each key is stored under its row's content
  // beforehand and found again afterwards. Rows of equal content are possible, hence the multimap;
  // erasing a used entry hands each key out once.
  std::multimap<std::string, std::string> keys;
  for (int r = first; r <= last; ++r) keys.emplace(content(r), d_.PrintRowKeys[static_cast<size_t>(r)]);
  g_.SortByColumn(column, true);
  for (int r = first; r <= last; ++r) {
    const auto it = keys.find(content(r));
    if (it == keys.end()) continue;
    d_.PrintRowKeys[static_cast<size_t>(r)] = it->second;
    keys.erase(it);
  }
  // Renumbering has to wait until the keys are matched, as column 0 is part of the content
  // compared.
  for (int r = first; r <= last; ++r) g_.SetCells(0, r, std::to_string(r - first + 1));
}

// Builds the table for one class, or for all ticked classes when the name is "0" or the report
// puts classes together. Returns true if at least one class was built.
bool TPrintForm::BuildReportTable(const std::string& className) {
  RebuildDoc->SetChecked(false);
  SetBusyCursor(true);
  PrintCols = ReportColumns();
  StartCols = StartColumns();
  PrintSignRow = -1;
  ApplyReportFont();
  PrintGrid->Clear();
  PrintGrid->SplitAllCells();
  PrintGrid->SetRowCount(3);
  PrintGrid->SetFixedRows(0);
  PrintGrid->SetFixedFooters(0);
  PrintGrid->SetColCount(1);
  PrintRowKeys.assign(3, std::string());
  WinnerHeadingRows.clear();
  BuildName = className;
  ReportTableBuilder builder(*this);
  builder.PrePass();
  int built = 0;
  // A class asked for by name is built whether or not it is ticked.
  const bool oneByName = className != "0" && !ReportSingleTable && !On(CommonTable);
  // Works on a copy, so the loop does not depend on the list control while classes are being
  // bound.
  const std::vector<TCheckListItem> items = PrintClasses->Items();
  for (const TCheckListItem& item : items) {
    if (IsDopItem(item.Text)) continue;
    if (oneByName ? item.Text != className : !item.Checked) continue;
    // A winners report may build several blocks for a class, one per ranking; other reports build
    // one, with 0 for the main place.
    const std::vector<int> blocks = ReportWinners ? builder.WinnerBlocks(item.Text) : std::vector<int>{0};
    for (int dop : blocks) {
      // The table is laid out by the first class that succeeds, not the first in the list, so a
      // class without a page does not cost the others their header.
      if (!builder.BuildClass(item.Text, dop, built == 0)) {
        PrintGrid->Visible = HeaderLabel->Visible = false;
        continue;
      }
      ++built;
      PrintGrid->Visible = HeaderLabel->Visible = true;
    }
  }
  if (built == 0)
    PrintGrid->Visible = HeaderLabel->Visible = false;
  else
    builder.Finish();
  SetBusyCursor(false);
  IsChangedJpeg->SetChecked(Showing());
  return built > 0;
}
