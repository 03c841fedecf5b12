// Sorting a class grid by a header click: which columns the main window
// compares itself, and the comparison. Each compared value gets a sort key
// of its own (a class, then a number or a text), so the comparison is a
// strict weak ordering: equal keys compare equal and the grid's stable sort
// keeps such rows in their order.
#include <tuple>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/default_lists.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "document/main_form.h"
#include "document/race_record.h"
#include "races/race_cells.h"

namespace {

int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

template <class T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int RankPosition(const std::string& rank, bool russian) {
  std::vector<std::string> ranks;
  FillDefaultRanks(ranks, russian, false);
  for (size_t i = 0; i < ranks.size(); ++i)
    if (ranks[i] == rank) return static_cast<int>(i);
  return -1;
}

// Numbers first (by value, then the longer writing after), then texts
// (byte by byte), then, in race columns, the "----" placeholder.
struct SortKey {
  int kind = 0;  // 0 number, 1 text, 2 placeholder
  float number = 0;
  size_t length = 0;
  std::string text;
};

int CompareKeys(const SortKey& a, const SortKey& b) {
  if (a.kind != b.kind) return Compare(a.kind, b.kind);
  if (a.kind == 0) {
    const int bySign = Sign(static_cast<float>(a.number - b.number));
    return bySign ? bySign : Compare(a.length, b.length);
  }
  if (a.kind == 1) return Compare(a.text, b.text);
  return 0;
}

}  // namespace

void TMainForm::ClassGridGetSortFormat(TAdvStringGrid* Sender, int ACol, TSortStyle& Style, std::string&,
                                       std::string&) {
  const TAdvStringGrid* grid = CurClassGrid ? CurClassGrid : Sender;
  Style = ssAutomatic;
  if (!grid) return;
  bool raw = ACol == COL_SAIL || ACol == COL_POINTS || ACol == COL_PLACE || ColumnMatches(grid, ACol, COL_BD) ||
             ColumnMatches(grid, ACol, COL_RZR) || (IsOffshore() && ACol == COL_SUMCTET);
  if (IsSport() && ACol > COL_PLACE && ACol <= COL_PLACE + static_cast<int>(CurDopNames.size())) raw = true;
  if (RaceCount > 0 && ACol >= FirstRaceCol && ACol <= LastRaceCol + ColsPerRace - 1) raw = true;
  if (raw) Style = ssRaw;
}

void TMainForm::ClassGridRawCompare(TAdvStringGrid* Sender, int ACol, int Row1, int Row2, int& Result) {
  TAdvStringGrid* grid = CurClassGrid ? CurClassGrid : Sender;
  Result = 0;
  if (!grid) return;
  auto value = [&](int row) {
    std::string text = grid->Cells(ACol, row);
    ClassGridDisplText(grid, ACol, row, text);
    return UnmarkDiscarded(text);
  };
  const std::string a = value(Row1);
  const std::string b = value(Row2);

  if (ColumnMatches(grid, ACol, COL_BD)) {
    Result = Sign(ParseDateTime(FirstLine(a)) - ParseDateTime(FirstLine(b)));
    return;
  }
  if (ColumnMatches(grid, ACol, COL_RZR)) {
    const bool russian = !RegInternational->Checked();
    Result = Compare(RankPosition(FirstLine(a), russian), RankPosition(FirstLine(b), russian));
    return;
  }

  const bool inRaces = RaceCount > 0 && ColsPerRace > 0 && ACol >= FirstRaceCol && ACol <= LastRaceCol + ColsPerRace;
  // In a cruising ET/CT column a two-line value sorts by its CT line.
  const bool etCt = IsOffshore() && (ACol == COL_SUMCTET || (inRaces && (ACol - FirstRaceCol + 1) % ColsPerRace == 0));
  auto key = [&](const std::string& text) {
    SortKey k;
    if (ReadsAsNumber(text)) {
      const bool byCt = etCt && FieldCount(text, WRAPDELIMITER) >= 2;
      k.number = static_cast<float>(StrToFloatLenient(byCt ? ExtractField(text, WRAPDELIMITER, 2) : text));
      k.length = text.size();
    } else if (inRaces && text == RACE_NO_RESULT) {
      k.kind = 2;
    } else {
      k.kind = 1;
      k.text = text;
    }
    return k;
  };
  Result = CompareKeys(key(a), key(b));
}

void TMainForm::ClassGridOnCanSort(TAdvStringGrid*, int, bool&) { RestoreClassGridPos(); }

void TMainForm::ClassGridOnClickSort(TAdvStringGrid* Sender, int) {
  TAdvStringGrid* grid = CurClassGrid ? CurClassGrid : Sender;
  if (!grid) return;
  grid->AutoNumberCol(0);
  if (grid->SortSettings.Column == 0) grid->SortSettings.Column = -1;
  // A sort reorders the participants: unsaved work, kept in the recovery copy.
  SaveTemp();
}
