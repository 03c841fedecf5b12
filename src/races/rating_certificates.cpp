// A yacht's rating certificate as the text of its coefficients cell: the
// composers turn the yacht dialog's grids into that text, the readers put a
// text back into the grids, and the pickers take out the coefficients that
// one race needs.
#include "races/rating_certificates.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/cell_marks.h"
#include "core/certificate_columns.h"
#include "core/keywords.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "platform/grid_table.h"

namespace {

struct CellRef {
  int col;
  int row;
};

// The longest trimmed text among the grid's non-fixed cells: every value of a
// composed certificate is padded to it so that the columns line up (captions
// standing in non-fixed cells count too).
int WidestValue(const TAdvStringGrid& grid) {
  size_t widest = 0;
  for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
    for (int col = grid.FixedCols(); col < grid.ColCount(); ++col)
      widest = std::max(widest, Trim(grid.Cells(col, row)).size());
  return static_cast<int>(widest);
}

std::string PaddedValue(const TAdvStringGrid& grid, CellRef cell, int width) {
  std::string value = Trim(grid.Cells(cell.col, cell.row));
  return width > 0 ? PadLeft(value, width, " ") : value;
}

// The values joined by `separator`; with `trailing` each value is followed by it.
std::string JoinValues(const TAdvStringGrid& grid, const std::vector<CellRef>& cells, int width,
                       const std::string& separator, bool trailing) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    line += PaddedValue(grid, cells[i], width);
    if (trailing || i + 1 < cells.size()) line += separator;
  }
  return line;
}

// Line breaks and ";" become field separators.
std::string ToFields(std::string_view text) {
  std::string fields = ReplaceAll(text, WRAPDELIMITER, PARDELIMITER);
  return ReplaceAll(fields, ";", PARDELIMITER);
}

std::string SingleSeparators(std::string text) { return ReplaceAll(text, PARDELIMITER + PARDELIMITER, PARDELIMITER); }

// The pickers read a certificate without blanks; RS-2000 and RPO texts also
// lose their empty pieces (the trailing separators of an RPO line).
std::string PickerFields(std::string_view text, bool singleSeparators) {
  std::string fields = ToFields(DeleteChars(" ", text));
  if (singleSeparators) fields = SingleSeparators(SingleSeparators(fields));
  return fields;
}

int Pieces(const std::string& fields) { return FieldCount(fields, PARDELIMITER); }

std::string Piece(const std::string& fields, int n) { return ExtractField(fields, PARDELIMITER, n); }

float Value(const std::string& fields, int n) { return static_cast<float>(StrToFloatLenient(Piece(fields, n))); }

void SetTrimmed(TAdvStringGrid& grid, CellRef cell, const std::string& fields, int n) {
  grid.SetCells(cell.col, cell.row, Trim(Piece(fields, n)));
}

// An RS-2000 or RPO certificate: two values (A and B, or upwind and downwind
// speed) for each row of its grid; the text holds the first column's values
// on line 1 and the second column's on line 2.
struct TwoColumnLayout {
  std::vector<int> rows;
  int first, second;
};
const TwoColumnLayout kRs2000Layout{
    {ROW_RS2000_ROUND, ROW_RS2000_LOOP, ROW_RS2000_UPWIND, ROW_RS2000_DOWNWIND, ROW_RS2000_OLYMPIC},
    COL_RS2000_A,
    COL_RS2000_B};
const TwoColumnLayout kRpoLayout{{ROW_RPO_14, ROW_RPO_20, ROW_RPO_24, ROW_RPO_28}, COL_RPO_VLAV, COL_RPO_VPOL};

std::string ComposeTwoColumns(const TAdvStringGrid& grid, const TwoColumnLayout& layout, bool trailing) {
  const int width = WidestValue(grid);
  std::vector<CellRef> first, second;
  for (int row : layout.rows) {
    first.push_back({layout.first, row});
    second.push_back({layout.second, row});
  }
  return JoinValues(grid, first, width, "; ", trailing) + WRAPDELIMITER +
         JoinValues(grid, second, width, "; ", trailing);
}

// A full certificate (more than `shortPieces` pieces) fills every row, the
// second column from piece `secondStart` on; a short one gives the two values
// of the first row only.
void ReadTwoColumns(TAdvStringGrid& grid, const std::string& fields, const TwoColumnLayout& layout, int shortPieces,
                    int secondStart) {
  if (Pieces(fields) > shortPieces) {
    for (size_t i = 0; i < layout.rows.size(); ++i) {
      SetTrimmed(grid, {layout.first, layout.rows[i]}, fields, static_cast<int>(i) + 1);
      SetTrimmed(grid, {layout.second, layout.rows[i]}, fields, static_cast<int>(i) + secondStart);
    }
  } else {
    SetTrimmed(grid, {layout.first, layout.rows[0]}, fields, 1);
    SetTrimmed(grid, {layout.second, layout.rows[0]}, fields, 2);
  }
}

// The ten values of one ORC course in certificate order.
std::vector<CellRef> OrcCourseCells(bool inshore) {
  int tod = inshore ? COL_ORC_INSHORE_TOD : COL_ORC_OFFSHORE_TOD;
  int tot = inshore ? COL_ORC_INSHORE_TOT : COL_ORC_OFFSHORE_TOT;
  int plt = inshore ? COL_ORC_INSHORE_PLT : COL_ORC_OFFSHORE_PLT;
  int pld = inshore ? COL_ORC_INSHORE_PLD : COL_ORC_OFFSHORE_PLD;
  int low = inshore ? COL_ORC_INSHORE_LOW : COL_ORC_OFFSHORE_LOW;
  int medium = inshore ? COL_ORC_INSHORE_MEDIUM : COL_ORC_OFFSHORE_MEDIUM;
  int high = inshore ? COL_ORC_INSHORE_HIGH : COL_ORC_OFFSHORE_HIGH;
  return {{tod, ROW_ORC_TOD},       {tot, ROW_ORC_TOT},          {plt, ROW_ORC_PL},
          {pld, ROW_ORC_PL},        {low, ROW_ORC_TN_TOD},       {medium, ROW_ORC_TN_TOD},
          {high, ROW_ORC_TN_TOD},   {low, ROW_ORC_TN_TOT},       {medium, ROW_ORC_TN_TOT},
          {high, ROW_ORC_TN_TOT}};
}

// Coefficients of an ORC scoring option: c1..c3 from the option's positions,
// `offset` 10 for the inshore course. Returns whether an option matched;
// with `firstOnly` the first matching option decides, otherwise each
// matching option overwrites the previous one.
bool PickOrcOption(std::string_view method, const std::string& fields, bool firstOnly, float& c1, float& c2,
                   float& c3) {
  const int offset = IsOrcInshore(method) ? 10 : 0;
  struct Option {
    bool holds;
    int p1, p2, p3;  // 0: not set by this option
  };
  const Option options[] = {
      {IsOrcTimeOnDistance(method), 1, 0, 0}, {IsOrcTimeOnTime(method), 2, 0, 0},
      {IsOrcPerformanceLine(method), 3, 4, 0}, {IsOrcTnTimeOnTime(method), 8, 9, 10},
      {IsOrcTnTimeOnDistance(method), 5, 6, 7},
  };
  bool matched = false;
  for (const Option& option : options) {
    if (!option.holds) continue;
    c1 = Value(fields, offset + option.p1);
    if (option.p2) c2 = Value(fields, offset + option.p2);
    if (option.p3) c3 = Value(fields, offset + option.p3);
    matched = true;
    if (firstOnly) break;
  }
  return matched;
}

}  // namespace

// --- composers

std::string rs2000_to_line(const TAdvStringGrid& grid) {
  return ComposeTwoColumns(grid, kRs2000Layout, false);
}

std::string rpo_to_line(const TAdvStringGrid& grid) { return ComposeTwoColumns(grid, kRpoLayout, true); }

std::string orc_to_line(const TAdvStringGrid& grid, bool byPlot) {
  const int width = WidestValue(grid);
  std::string text = JoinValues(grid, OrcCourseCells(false), width, "; ", false) + WRAPDELIMITER +
                     JoinValues(grid, OrcCourseCells(true), width, "; ", false) + WRAPDELIMITER;
  const CellRef gph{COL_ORC_GPH, ROW_ORC_GPH};
  if (byPlot || !IsBlank(grid.Cells(gph.col, gph.row))) text += PaddedValue(grid, gph, width) + WRAPDELIMITER;
  return text;
}

// --- readers

void rs2000_to_grid(const std::string& text, TAdvStringGrid& grid) {
  ReadTwoColumns(grid, ToFields(text), kRs2000Layout, 9, 6);
}

void rpo_to_grid(const std::string& text, TAdvStringGrid& grid) {
  // Piece 5 is the blank between the two lines of a composed text.
  ReadTwoColumns(grid, SingleSeparators(ToFields(text)), kRpoLayout, 7, 6);
}

void orc_to_grid(const std::string& text, TAdvStringGrid& grid) {
  const std::string fields = ToFields(text);
  const std::vector<CellRef> offshore = OrcCourseCells(false);
  const std::vector<CellRef> inshore = OrcCourseCells(true);
  const CellRef gph{COL_ORC_GPH, ROW_ORC_GPH};
  // Positions in the text of the cells that are read back; PLT and PLD
  // (indices 2 and 3 of a course) are not put back into the grid.
  std::vector<std::pair<CellRef, int>> map;
  if (Pieces(fields) >= 20) {
    for (int i : {0, 1, 4, 5, 6, 7, 8, 9}) {
      map.push_back({offshore[i], i + 1});
      map.push_back({inshore[i], i + 11});
    }
    map.push_back({gph, 21});
  } else {
    // The earlier layout: TOD, TOT, PLT, PLD, triple number time on time.
    for (int i : {0, 1}) {
      map.push_back({offshore[i], i + 1});
      map.push_back({inshore[i], i + 8});
    }
    for (int i : {7, 8, 9}) {
      map.push_back({offshore[i], i - 2});
      map.push_back({inshore[i], i + 5});
    }
    map.push_back({gph, 15});
  }
  for (const auto& [cell, position] : map) SetTrimmed(grid, cell, fields, position);
}

// --- pickers

bool rs2000_getkof(const std::string& courseType, const std::string& text, float& a, float& b) {
  const std::string fields = PickerFields(text, true);
  if (Pieces(fields) <= 9) {
    a = Value(fields, 1);
    b = Value(fields, 2);
    return false;
  }
  bool (*const courses[])(std::string_view) = {IsDistRound, IsDistLoop, IsDistUpwind, IsDistDownwind, IsDistOlympic};
  a = Value(fields, 1);
  b = Value(fields, 6);
  bool found = false;
  for (int n = 1; n <= 5; ++n) {
    if (!courses[n - 1](courseType)) continue;
    a = Value(fields, n);
    b = Value(fields, n + 5);
    found = true;
  }
  return found;
}

bool rpo_getkof(int windSpeed, const std::string& text, float& upwind, float& downwind, int& band) {
  const std::string fields = PickerFields(text, true);
  if (Pieces(fields) <= 7) {
    upwind = Value(fields, 1);
    downwind = Value(fields, 2);
    band = 14;
    return false;
  }
  int n = 4;
  band = 28;
  if (IsRpoWindBand14(windSpeed)) {
    n = 1, band = 14;
  } else if (IsRpoWindBand20(windSpeed)) {
    n = 2, band = 20;
  } else if (IsRpoWindBand24(windSpeed)) {
    n = 3, band = 24;
  }
  upwind = Value(fields, n);
  downwind = Value(fields, n + 4);
  return true;
}

bool orc_getkof(const std::string& method, const std::string& text, float& c1, float& c2, float& c3) {
  c1 = c2 = c3 = 0;
  return PickOrcOption(method, PickerFields(text, false), true, c1, c2, c3);
}

bool orc_getkof_byplot(const std::string& method, const std::string& text, float (&values)[7]) {
  std::fill(std::begin(values), std::end(values), 0.0f);
  const std::string fields = PickerFields(text, false);
  bool matched = PickOrcOption(method, fields, false, values[0], values[1], values[2]);
  // These three names are compared exactly, as the course pick list writes them.
  if (method == DIST_ORC_GPH) {
    values[0] = Value(fields, 21);
    matched = true;
  } else if (method == DIST_ORC_1 || method == DIST_ORC_2) {
    const int first = method == DIST_ORC_1 ? 22 : 29;
    for (int i = 0; i < 7; ++i) values[i] = Value(fields, first + i);
    matched = true;
  }
  return matched;
}
