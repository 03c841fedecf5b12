// The start protocol form: one row per boat with empty columns for the race
// committee, laid out in two halves side by side, with a continuation row
// where each new page starts.
#include <algorithm>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "reports/report_builder.h"
#include "reports/report_presentation.h"
#include "reports/report_text.h"

namespace {

const char* const kStartOrders[] = {"Классам и номерам",
                                    "Номерам без учета классов",
                                    "Классам и названиям яхт",
                                    "Названиям яхт без учета классов",
                                    "Бортовым номерам",
                                    "Также как в таблице класса"};

}  // namespace

// Lays out one half of the form and repeats it on the right. Each ticked option adds a column, and
// its position is kept in StartCols, where the later steps take a negative slot as a column that
// is not shown. The reset at the start drops the positions of an earlier layout.
void ReportTableBuilder::StartHeader() {
  StartColumns& s = d_.StartCols;
  s = StartColumns();
  std::vector<std::string> headers;
  auto add = [&headers](int& slot, const std::string& caption) {
    slot = static_cast<int>(headers.size());
    headers.push_back(caption);
  };
  // No later step needs the positions of the columns to be filled by hand, so they share one
  // throwaway slot.
  int unused = -1;
  if (!d_.NumbersOff->Checked()) add(s.Numbers, "№№");
  s.HasClassCol = d_.ClassesAlways->Checked() ||
                  (d_.ClassesMultiple->Checked() && d_.SelectedMainClassCount > 1);
  if (s.HasClassCol) add(s.Class, ReportText("Класс"));
  const bool bowNumbers = m_.BowNumbers();
  if (d_.BowShow->Checked() && !bowNumbers) add(s.Bow, ReportText("Борт"));
  // In these cases Number holds the bow number or the yacht's name, so the sail number moves into
  // the Country column and the caption changes with it. WriteStartRow must use the same condition.
  const bool sailAsCountry = bowNumbers || m_.IsOffshore();
  if (d_.CountryShow->Checked()) add(s.Country, sailAsCountry ? ReportText("Парус") : "Стр");
  add(s.Number, bowNumbers ? ReportText("Борт") : m_.IsOffshore() ? ReportText("Яхта") : ReportText("№ пар."));
  if (d_.StartFleetShow->Checked()) add(s.Fleet, ReportText("Флот"));
  for (auto [option, caption] : {std::pair{d_.StartZone, "Пришел\rв зону"}, {d_.StartStart, "Взятие\rстарта"},
                                 {d_.StartFalsh, "Фальш.\rстарт"}})
    if (option->Checked()) {
      const std::vector<std::string> lines = SplitLines(caption);
      add(unused, ReportText(lines[0]) + WRAPDELIMITER + ReportText(lines[1]));
    }
  for (auto [option, caption] : {std::pair{d_.Start301, "30.1"}, {d_.Start302, "30.2"}, {d_.Start303, "30.3"}})
    if (option->Checked()) add(unused, caption);
  const int marks = d_.NumMarks->Value();
  for (int k = 1; k <= marks; ++k) add(unused, ReportText("Зн.") + std::to_string(k));
  s.HalfWidth = static_cast<int>(headers.size());
  // The mark columns come last: with 10 columns of which 3 are marks, HalfWidth is 10 and Marks is
  // 7, the first of them. The grid then has 21 columns, column 10 being the gap between the
  // halves.
  s.Marks = marks > 0 ? s.HalfWidth - marks : -1;
  g_.SetColCount(2 * s.HalfWidth + 1);
  for (int col = 0; col < s.HalfWidth; ++col) {
    g_.SetCells(col, PrintTitleRows, headers[static_cast<size_t>(col)]);
    g_.SetCells(col + s.HalfWidth + 1, PrintTitleRows, headers[static_cast<size_t>(col)]);
  }
}

// Fills the left half only; SplitIntoHalves later moves the boats that belong on the right.
void ReportTableBuilder::WriteStartRow(const TAdvStringGrid& src, int r, int row) {
  const StartColumns& s = d_.StartCols;
  auto cell = [&](int col) { return GetGridCell(&src, col, r); };
  if (s.Class >= 0) {
    const std::string shortName = m_.ShortName();
    g_.SetCells(s.Class, row, d_.ShowShortClass->Checked() && !IsBlank(shortName) ? Trim(shortName) : className_);
  }
  if (s.Bow >= 0) g_.SetCells(s.Bow, row, cell(COL_BOW));
  const bool bowNumbers = m_.BowNumbers();
  const bool sailAsCountry = bowNumbers || m_.IsOffshore();
  if (s.Country >= 0)
    g_.SetCells(s.Country, row, sailAsCountry ? Trim(cell(COL_COUNTRY) + " " + cell(COL_SAIL)) : cell(COL_COUNTRY));
  g_.SetCells(s.Number, row,
              bowNumbers ? cell(COL_BOW) : m_.IsOffshore() ? TextBeforeDelim(WRAPDELIMITER, cell(COL_YACHT), 1)
                                                           : cell(COL_SAIL));
  if (s.Fleet >= 0) g_.SetCells(s.Fleet, row, cell(COL_FLEET).substr(0, 4));
}

// The order of the steps matters: numbers follow the sorted rows, the split needs one boat per row
// with its number already written, and the removal uses the row indices that the split noted in
// emptied_.
void ReportTableBuilder::FinishStartProtocol() {
  TComboBox& order = *d_.SortOrder;
  // Read before the list is refilled, then looked up in it; a text that is not in the list falls
  // back to mode 0.
  const std::string chosen = order.Text();
  order.Items.assign(std::begin(kStartOrders), std::end(kStartOrders));
  const auto found = std::find(order.Items.begin(), order.Items.end(), chosen);
  const int mode = found == order.Items.end() ? 0 : static_cast<int>(found - order.Items.begin());
  d_.StartSortMode = mode;
  order.SetItemIndex(mode);
  g_.SortSettings.Show = false;
  g_.SortSettings.Column = -1;
  SortStartProtocol(mode);
  NumberStartProtocol(mode);
  SplitIntoHalves();
  RemoveEmptyStartRows();
  // A start protocol holds two boats a row: its hand edits stay where they
  // were made.
  std::fill(d_.PrintRowKeys.begin(), d_.PrintRowKeys.end(), std::string());
}

void ReportTableBuilder::SortStartProtocol(int mode) {
  const StartColumns& s = d_.StartCols;
  // Offshore without bow numbers, the Number column holds yacht names and Country holds the sail,
  // so sorting by number turns to Country when it is shown.
  const int byNumber = m_.IsOffshore() && !m_.BowNumbers() && s.Country >= 0 ? s.Country : s.Number;
  std::vector<int> keys;
  switch (mode) {
    case 0: keys = {s.Class, byNumber}; break;
    case 1: keys = {byNumber}; break;
    case 2: keys = {s.Class, s.Number}; break;
    case 3: keys = {s.Number}; break;
    case 4: keys = {s.Bow}; break;
    default: break;
  }
  // Columns not shown drop out: mode 0 without a class column sorts by number alone. With no key
  // left, as in mode 5, the rows keep the order they were written in.
  keys.erase(std::remove(keys.begin(), keys.end(), -1), keys.end());
  if (keys.empty()) return;
  if (s.Bow >= 0 && keys.back() != s.Bow) keys.push_back(s.Bow);
  const int first = g_.FixedRows();
  std::vector<std::vector<std::string>> rows;
  for (int r = first; r < g_.RowCount(); ++r) {
    std::vector<std::string> cells;
    for (int col = 0; col < g_.ColCount(); ++col) cells.push_back(g_.Cells(col, r));
    rows.push_back(std::move(cells));
  }
  // Stable, so boats equal in each key keep their order.
  std::stable_sort(rows.begin(), rows.end(), [&keys](const auto& a, const auto& b) {
    for (int key : keys) {
      const int by = CompareReportCells(a[static_cast<size_t>(key)], b[static_cast<size_t>(key)], ReportCompareMode::Plain);
      if (by != 0) return by < 0;
    }
    return false;
  });
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t col = 0; col < rows[i].size(); ++col)
      g_.SetCells(static_cast<int>(col), first + static_cast<int>(i), rows[i][col]);
}

void ReportTableBuilder::NumberStartProtocol(int mode) {
  const StartColumns& s = d_.StartCols;
  if (s.Numbers < 0) return;
  const int first = g_.FixedRows();
  // The class branch takes an empty cell as not yet numbered, so numbers left from before must go
  // first.
  for (int r = first; r < g_.RowCount(); ++r) g_.SetCells(s.Numbers, r, "");
  auto put = [this, &s](int r, int number) { g_.SetCells(s.Numbers, r, std::to_string(number) + WRAPDELIMITER); };
  if (s.Class >= 0 && d_.NumbersByClasses->Checked() && mode != 1) {
    for (int r = first; r < g_.RowCount(); ++r) {
      // Rows of classes A, B, A get 1, 1, 2: the first A numbers the third row too, which is then
      // skipped here.
      if (!g_.Cells(s.Numbers, r).empty()) continue;
      const std::string cls = g_.Cells(s.Class, r);
      int number = 0;
      for (int other = r; other < g_.RowCount(); ++other)
        if (g_.Cells(s.Class, other) == cls) put(other, ++number);
    }
  } else {
    for (int r = first; r < g_.RowCount(); ++r) put(r, r - first + 1);
  }
}

// Of each page's boats the first `lines` stay on the left and the next `lines` move up beside
// them. With 5 lines, boats 6 to 10 go to the right of boats 1 to 5. Boat 11 opens the next page,
// and the two rows just above it, emptied by the move, become the continuation row and its header.
void ReportTableBuilder::SplitIntoHalves() {
  const StartColumns& s = d_.StartCols;
  int lines = std::max(1, d_.LinesOnPage->Value());
  bool grown = false;
  int count = 0;
  const int header = PrintTitleRows;
  emptied_.assign(static_cast<size_t>(g_.RowCount()), false);
  for (int r = g_.FixedRows(); r < g_.RowCount(); ++r) {
    if (count == 2 * lines) {
      count = 0;
      const int continuation = r - 2;
      for (int col = 0; col < g_.ColCount(); ++col) {
        g_.SetCells(col, continuation, ReportText("продолжение"));
        g_.SetCells(col, r - 1, g_.Cells(col, header));
      }
      g_.MergeCells(0, continuation, g_.ColCount(), 1);
      // These two rows now carry text, so they must not be removed with the other emptied ones.
      emptied_[static_cast<size_t>(r - 2)] = emptied_[static_cast<size_t>(r - 1)] = false;
      if (!grown) {
        // Later pages hold no title rows: more boats fit.
        lines += 6;
        if (!d_.TitlesOnEveryPage->Checked()) lines += 3;
        grown = true;
      }
    }
    ++count;
    if (count > lines) {
      for (int col = 0; col < s.HalfWidth; ++col) {
        g_.SetCells(s.HalfWidth + 1 + col, r - lines, g_.Cells(col, r));
        g_.SetCells(col, r, "");
      }
      emptied_[static_cast<size_t>(r)] = true;
    }
  }
}

// Only the rows the halves emptied go: an entry with a crew and no country
// or number keeps its row.
void ReportTableBuilder::RemoveEmptyStartRows() {
  // From the bottom up, so that a removal does not shift the rows still to be checked against
  // emptied_.
  for (int r = g_.RowCount() - 1; r >= g_.FixedRows(); --r)
    if (r < static_cast<int>(emptied_.size()) && emptied_[static_cast<size_t>(r)]) g_.RemoveRows(r, 1);
}
