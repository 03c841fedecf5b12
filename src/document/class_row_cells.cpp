/*
 * Converts the class-specific cells of a class-list row to structured values and back, with one
 * reader and one writer for each of three row kinds: sport class, scoring group and cup class.
 * Lists are packed into one cell as lines joined by WRAPDELIMITER, and the readers take them apart
 * by position, so both directions must keep the same line order. The kinds share columns with
 * different meanings (COL_DOP holds scoring names for a sport class but the crew mark for a cup),
 * so the caller must pick the pair that fits the row.
 */
#include "document/class_row_cells.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/fixed_words.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/cell_text.h"
#include "platform/grid_table.h"

namespace {

// Holds the first line's place when fleets do not rotate, so the sailor count stays on the second
// line.
const std::string kNoRotation = "---";

std::string YesNo(bool on) { return on ? "Да" : "Нет"; }
bool IsYes(std::string_view cell) { return Cp1251UpperCase(cell) == "ДА"; }

// Empty entries keep their line, which lets parallel lists be matched by index; no delimiter
// follows the last one.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += WRAPDELIMITER;
    text += lines[i];
  }
  return text;
}

}  // namespace

// One fleet A coloured red, no rotation and 20 sailors give three lines: "---", "20", then A and
// red joined by TEXTDELIMITER. Without a named fleet only the rotation word can remain, and the
// sailor count is dropped.
std::string FleetsCellText(const TFleetsCell& cell) {
  std::vector<std::string> lines;
  for (const TFleetLine& fleet : cell.Fleets)
    if (!IsBlank(fleet.Name)) lines.push_back(Trim(fleet.Name) + TEXTDELIMITER + Trim(fleet.Colour));
  if (lines.empty()) return cell.Rotation ? PERESADKA_TEXT : std::string();
  lines.insert(lines.begin(), {cell.Rotation ? PERESADKA_TEXT : kNoRotation, std::to_string(cell.Sailors)});
  return JoinLines(lines);
}

// Any first line other than PERESADKA_TEXT means no rotation. A missing second line gives 0
// sailors, which SetClassParams replaces by a number worked out from the entries when there are
// fleets.
TFleetsCell ReadFleetsCell(std::string_view text) {
  TFleetsCell cell;
  const std::vector<std::string> lines = CellLines(text);
  cell.Rotation = !lines.empty() && lines[0] == PERESADKA_TEXT;
  cell.Sailors = lines.size() > 1 ? StrToIntLenient(lines[1]) : 0;
  for (size_t i = 2; i < lines.size(); ++i) {
    std::string name = Trim(ExtractField(lines[i], TEXTDELIMITER, 1));
    if (IsBlank(name)) continue;
    cell.Fleets.push_back({std::move(name), Trim(ExtractField(lines[i], TEXTDELIMITER, 2))});
  }
  return cell;
}

// The literals below fit six fields, so they must change together with kDiscardFields. All zeros
// or all blanks store an empty cell; a lone first value 1 builds "1,,,,,," and is stored as "1".
std::string DiscardsCellText(const std::vector<std::string>& values) {
  std::string text;
  for (int i = 0; i < kDiscardFields; ++i) text += (i < static_cast<int>(values.size()) ? values[i] : "") + ",";
  if (text == "0,0,0,0,0,0,") return {};
  return ReplaceAll(text, ",,,,,,", "");
}

std::vector<std::string> ReadDiscardsCell(std::string_view cell) {
  std::vector<std::string> values;
  for (int i = 1; i <= kDiscardFields; ++i) values.push_back(Trim(ExtractField(cell, ",", i)));
  return values;
}

TSportClassCells ReadSportClassCells(const TAdvStringGrid& list, int row) {
  TSportClassCells cells;
  cells.Short = list.Cells(COL_SHORT, row);
  SplitToList(list.CellView(COL_DOP, row), cells.DopNames, 0, "", false, true);
  for (const std::string& line : CellLines(list.CellView(COL_DOPBEG, row))) cells.DopFirstPlaces.push_back(Trim(line));
  // The add command ends the list with a line break: no scoring stands there.
  if (cells.DopFirstPlaces.size() > cells.DopNames.size()) cells.DopFirstPlaces.resize(cells.DopNames.size());
  cells.Fleets = ReadFleetsCell(list.CellView(COL_DIVISION, row));
  cells.FirstPlace = list.Cells(COL_BEGPLACE, row);
  cells.Sailboard = IsYes(list.CellView(COL_DOSKA, row));
  cells.SeparateStarts = IsYes(list.CellView(COL_SEPARATED, row));
  cells.Discards = list.Cells(COL_CLASSVIBROS, row);
  return cells;
}

TGroupCells ReadGroupCells(const TAdvStringGrid& list, int row) {
  return {list.Cells(COL_CALCTYPE, row), list.Cells(COL_TYPE, row), list.Cells(COL_CALCPOINTS, row),
          Trim(list.CellView(COL_STARTGROUP, row))};
}

TCupClassCells ReadCupClassCells(const TAdvStringGrid& list, int row) {
  return {list.Cells(COL_SHORT, row),
          Cp1251UpperCase(list.CellView(COL_DOP, row)).find(Cp1251UpperCase(KUBOK_COMMON_CREW)) != std::string::npos};
}

void WriteSportClassCells(TAdvStringGrid& classList, int row, const TSportClassCells& cells) {
  TAdvStringGrid* list = &classList;
  std::vector<std::string> names, places;
  // Writes one first place per scoring name, blank where none was given, so both cells have
  // matching lines; surplus places are dropped.
  for (size_t i = 0; i < cells.DopNames.size(); ++i) {
    names.push_back(Trim(cells.DopNames[i]));
    places.push_back(i < cells.DopFirstPlaces.size() ? Trim(cells.DopFirstPlaces[i]) : std::string());
  }
  SetGridCell(list, COL_SHORT, row, Trim(cells.Short));
  SetGridCell(list, COL_DOP, row, JoinLines(names));
  SetGridCell(list, COL_DOPBEG, row, JoinLines(places));
  SetGridCell(list, COL_DIVISION, row, FleetsCellText(cells.Fleets));
  SetGridCell(list, COL_BEGPLACE, row, StoredLinesToCell(cells.FirstPlace));
  SetGridCell(list, COL_DOSKA, row, YesNo(cells.Sailboard));
  SetGridCell(list, COL_SEPARATED, row, YesNo(cells.SeparateStarts));
  SetGridCell(list, COL_CLASSVIBROS, row, cells.Discards);
}

void WriteGroupCells(TAdvStringGrid& classList, int row, const TGroupCells& cells) {
  TAdvStringGrid* list = &classList;
  SetGridCell(list, COL_CALCTYPE, row, cells.CalcType);
  // The default is applied on writing only: ReadGroupCells returns a blank type as it stands.
  SetGridCell(list, COL_TYPE, row, IsBlank(cells.GroupType) ? NORMAL_GROUP : cells.GroupType);
  SetGridCell(list, COL_CALCPOINTS, row, cells.CalcPoints);
  SetGridCell(list, COL_STARTGROUP, row, Trim(cells.StartGroup));
}

void WriteCupClassCells(TAdvStringGrid& classList, int row, const TCupClassCells& cells) {
  TAdvStringGrid* list = &classList;
  SetGridCell(list, COL_SHORT, row, StoredLinesToCell(cells.Identity));
  // Replaces the whole cell, while ReadCupClassCells finds the mark anywhere in it, whatever its
  // case.
  SetGridCell(list, COL_DOP, row, cells.CommonCrew ? KUBOK_COMMON_CREW : std::string());
}
