// The layout of a class grid: its header captions, the race-name headers of
// its race column groups, and its footer rows; and the races table's sizing.
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/report_translation.h"
#include "core/text.h"
#include "document/cell_text.h"
#include "document/grid_sizing.h"
#include "document/main_form.h"
#include "document/race_record.h"
#include "platform/grid_table.h"

namespace {

std::string Tr(const std::string& text) { return TranslateReportText(text, true); }

// The method suffix of the coefficients caption; a later test that holds
// replaces an earlier one.
std::string KofSuffix(const std::string& method) {
  // A method that none of the tests recognises leaves the suffix empty, and the caption is then
  // just the word SetKofHeaders puts before it.
  const std::string br = WRAPDELIMITER;
  std::string suffix;
  if (IsCalcTypeTotd(method)) suffix = br + " A/B";
  if (IsCalcTypeUpo(method)) suffix = br + " A/B";
  if (IsCalcTypeTod(method)) suffix = br + " B";
  if (IsCalcTypeTodRs(method)) suffix = br + " RoundMain";
  if (IsCalcTypeTmf(method)) suffix = br + " A/R/R0";
  if (IsCalcTypeRpo(method)) suffix = br + " Vlav(i)/Vpol(i)";
  if (IsCalcTypeRs2000(method))
    suffix = " RS-2000" + br + "</b>RoundA;LoopA;UpwindA;DownwindA;OlympA" + br +
             "RoundB;LoopB;UpwindB;DownwindB;OlympB";
  if (IsCalcTypeOrc(method))
    suffix = " ORC" + br + "</b>OFFSHORE-TOD,TOT,PLT,PLD, TN TOD (Low,Medium,High), TN TOT (Low,Medium,High)" + br +
             "INSHORE-TOD,TOT,PLT,PLD, TN TOD (Low,Medium,High), TN TOT (Low,Medium,High)";
  if (IsCalcTypeOrcByPlot(method)) suffix = " ORC by Plot";
  return suffix;
}

// Width of one header line as the fixed font draws it: bold lines are wider,
// lines in a smaller font narrower.
int HeaderLineWidth(const std::string& line, int fontSize) {
  const std::string lower = Cp1251LowerCase(line);
  double width = TAdvStringGrid::TextWidth(StripHtml(line));
  if (lower.find("<font") != std::string::npos && fontSize > 2) width = width * (fontSize - 2) / fontSize;
  if (lower.find("<b>") != std::string::npos) width *= 1.1;
  return static_cast<int>(width + 0.5);
}

}  // namespace

void TMainForm::SetMyHeaders(TAdvStringGrid* grid, bool write, const std::string& params) {
  if (!write || !grid) return;
  // Captions put this way are translated as a whole; one assembled from translated parts has to go
  // to setgridcell directly.
  auto put = [&](int col, const std::string& caption) { setgridcell(grid, col, ROW_HEADERS, Tr(caption), false); };
  put(COL_NN, "№");
  put(COL_COUNTRY, "Страна");
  put(COL_SAIL, "Парус");
  put(COL_BOW, "Борт");
  put(COL_FLEET, COL_FLEET_NAME);
  put(COL_BD, "ДатаР");
  put(COL_SEX, "Пол");
  put(COL_RZR, "Рзр");
  put(COL_ROLE, IsKubok() ? "Экипаж" : "Роль");
  put(COL_ID, "ID ВФПС");
  if (IsOffshore()) {
    put(COL_FIO, "Экипаж");
    // The rating method is field 1 of the group's parameters; it decides the wording of the sum
    // caption here and of the coefficients caption in SetKofHeaders.
    const std::string method = ExtractField(params, PARDELIMITER, 1);
    const std::string sum = IsCalcTypeRpo(method)
                                ? Tr("Сумма НГ")
                                : Tr("Сумма") + WRAPDELIMITER + CreateEtCt("ET", "CT", "/");
    // Its words have already been through Tr, so it bypasses put and is not translated twice.
    setgridcell(grid, COL_SUMCTET, ROW_HEADERS, sum, false);
    put(COL_YACHT, "Яхта");
    put(COL_TOWN, "Город");
    put(COL_TEAM, "Команда/Спонсор");
    put(COL_KVAL, "Квалификация");
    SetKofHeaders(grid, write, params);
  } else {
    put(COL_FIO, IsKubok() ? "Участник" : "Участник (ФИО)");
    put(COL_COACH, "Тренер");
    put(COL_TOWN, "Город");
    put(COL_TEAM, "Команда");
  }
  put(COL_POINTS, "Очки");
  put(COL_PLACE, "Место");
  // SetKofHeaders has already fitted this row in a cruising regatta, but captions are written
  // after it, so the height is taken again at the end.
  grid->AutoSizeRow(ROW_HEADERS);
}

// Repeats the checks of SetMyHeaders because it can also be called by itself, to renew just the
// coefficients caption.
void TMainForm::SetKofHeaders(TAdvStringGrid* grid, bool write, const std::string& params) {
  if (!write || !grid || !IsOffshore()) return;
  const std::string method = ExtractField(params, PARDELIMITER, 1);
  setgridcell(grid, COL_KOF, ROW_HEADERS, Tr("Коэффициенты") + KofSuffix(method), false);
  grid->AutoSizeRow(ROW_HEADERS);
}

// Widens each race's group of columns until the longest line of its race name fits. Groups that
// are already wide enough keep their widths.
void TMainForm::SetClassgridColsRows() {
  SetColumns(true);
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid || RaceCount == 0) return;
  const int fontSize = grid->FixedFont.Size;
  for (int g = FirstRaceCol; g <= LastRaceCol; g += ColsPerRace) {
    int width = 0;
    // Only visible columns count towards the width, as only they are stretched below. The bound on
    // ColCount guards a last group that would run past the grid.
    for (int c = g; c < g + ColsPerRace && c < grid->ColCount(); ++c)
      if (!grid->IsHiddenColumn(c)) width += grid->ColWidths(c);
    grid->MergeCells(g, ROW_RACENAME, ColsPerRace, 1);
    int widest = 0;
    for (const std::string& line : CellLines(grid->Cells(g, ROW_RACENAME)))
      widest = std::max(widest, HeaderLineWidth(line, fontSize));
    // A group whose columns are all hidden stays hidden.
    if (width <= 0 || width >= widest) continue;
    // Each visible column grows in proportion: widths 20, 30 and 50 under a name 150 wide become
    // 30, 45 and 75. Multiplying before dividing keeps the ratio from being cut to a whole number,
    // and the wider type keeps the product from overflowing.
    for (int c = g; c < g + ColsPerRace && c < grid->ColCount(); ++c)
      if (!grid->IsHiddenColumn(c))
        grid->SetColWidths(c, static_cast<int>(static_cast<long long>(grid->ColWidths(c)) * widest / width));
  }
}

void TMainForm::SetRacesGridColsRows() {
  TAdvStringGrid* grid = RacesGrid;
  // A race row shows the first lines of its protocols, not thousands of them.
  AutoSizeGridAsShown(*grid);
  // Hidden columns are zeroed after the sizing, which would otherwise have the last word on their
  // widths. Col is a pointer, so the comparison uses the column's index as it is at this moment.
  for (int c = 0; c < grid->ColCount(); ++c) {
    for (const TRacesGridColumn& column : RacesGridColumns)
      if (column.Hidden && *column.Col == c) grid->SetColWidths(c, 0);
  }
  // Each race's state button is set up again from the text its own cell holds.
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
    SetRaceStateButton(RacesGrid, IsKubok(), r, getgridcell(grid, COL_RACEBUTTON, r), true);
}

// Joins or splits the footer rows of a cruising class grid. Merging leaves one text in the yacht
// column; splitting only separates the cells and does not bring back texts that the merge cleared.
void TMainForm::MergeFooterRows(bool merge) {
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid || !IsOffshore() || grid->FixedFooters() <= 0) return;
  for (int row = grid->RowCount() - grid->FixedFooters(); row < grid->RowCount(); ++row) {
    if (!merge) {
      grid->SplitCells(COL_YACHT, row);
      grid->SplitCells(0, row);
      continue;
    }
    std::string text;
    for (int c = COL_YACHT; c < grid->ColCount(); ++c) {
      // The leftmost text that is not blank wins and every cell from the yacht column on is
      // emptied: "", "5", "7" leaves "5". The text must be taken before its cell is cleared.
      if (text.empty() && !IsBlank(grid->Cells(c, row))) text = grid->Cells(c, row);
      grid->SetCells(c, row, "");
    }
    grid->SetCells(COL_YACHT, row, text);
    // The two spans meet at the yacht column and together cover the whole row: if COL_YACHT were 4
    // in a grid of 20 columns, they would be 4 and 16 columns wide.
    grid->MergeCells(0, row, COL_YACHT, 1);
    grid->MergeCells(COL_YACHT, row, grid->ColCount() - COL_YACHT, 1);
  }
}

namespace {

// A footer row shows its name on the left and one value from the yacht
// column on.
void LayOutFooterRow(TMainForm& form, TAdvStringGrid& grid, int row, const std::string& name) {
  // Each text is written to the first cell of its span. The value starts out empty for the caller
  // to fill.
  grid.MergeCells(0, row, COL_YACHT, 1);
  grid.MergeCells(COL_YACHT, row, grid.ColCount() - COL_YACHT, 1);
  form.setgridcell(&grid, 0, row, name, false);
  form.setgridcell(&grid, COL_YACHT, row, "", false);
}

}  // namespace

// The name must match exactly, and the topmost footer of that name is returned; -1 means no such
// row or no grid.
int TMainForm::FindFooterRow(const std::string& name) {
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid) return -1;
  for (int row = grid->RowCount() - grid->FixedFooters(); row < grid->RowCount(); ++row)
    if (grid->Cells(0, row) == name) return row;
  return -1;
}

// Returns the existing row when the name is already there, wherever it stands, so repeated calls
// add nothing. The position counts from the first footer; a negative one, or one past the last
// footer, means the bottom.
int TMainForm::AddFooterRow(const std::string& name, int position) {
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid) return -1;
  const int found = FindFooterRow(name);
  if (found >= 0) return found;
  const int footers = grid->FixedFooters();
  int row;
  if (position < 0 || position >= footers) {
    // The row is added before the footer count rises, so the count takes in the new row and not
    // the last participant.
    grid->SetRowCount(grid->RowCount() + 1);
    grid->SetFixedFooters(footers + 1);
    row = grid->RowCount() - 1;
  } else {
    // With 30 rows, 3 of them footers, position 1 is row 28. If that row has a name, the new one
    // goes in at 29, after it, and the old row 29 moves to 30.
    const int at = grid->RowCount() - footers + position;
    // Only the name cell is tested. The row taken over skips LayOutFooterRow, so a value it holds
    // from the yacht column on is kept.
    if (IsBlank(grid->Cells(0, at))) {
      // A blank footer row is taken over; naming it lets the next call find
      // it instead of adding a second row of the same name.
      setgridcell(grid, 0, at, name, false);
      return at;
    }
    grid->InsertRows(at + 1, 1);
    grid->SetFixedFooters(footers + 1);
    row = at + 1;
  }
  LayOutFooterRow(*this, *grid, row, name);
  return row;
}

// Adds many footers with one resize of the grid, always at the bottom. The result runs parallel to
// the names, with -1 throughout when there is no grid.
std::vector<int> TMainForm::AddFooterRows(const std::vector<std::string>& names) {
  std::vector<int> rows(names.size(), -1);
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid) return rows;
  // The first row of a name counts, as FindFooterRow finds it.
  std::unordered_map<std::string, int> known;
  // emplace does not replace an entry, so of two footers with the same name the upper one is
  // remembered.
  for (int row = grid->RowCount() - grid->FixedFooters(); row < grid->RowCount(); ++row) known.emplace(grid->Cells(0, row), row);
  std::vector<std::string> added;
  const int first = grid->RowCount();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Rows are numbered before they exist. With 30 rows and the new names A, B, A, the results are
    // 30, 31, 30: the repeated name finds the entry just made and is not added again.
    const auto [at, fresh] = known.emplace(names[i], first + static_cast<int>(added.size()));
    if (fresh) added.push_back(names[i]);
    rows[i] = at->second;
  }
  if (added.empty()) return rows;
  const int count = static_cast<int>(added.size());
  grid->SetRowCount(first + count);
  grid->SetFixedFooters(grid->FixedFooters() + count);
  // The order of added must match the numbers handed out above, since the k-th new name was
  // promised row first + k.
  for (int k = 0; k < count; ++k) LayOutFooterRow(*this, *grid, first + k, added[static_cast<std::size_t>(k)]);
  return rows;
}
