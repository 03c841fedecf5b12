// Writing a cruising yacht into one scoring group.
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/keywords.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "participants/participants_regatta.h"
#include "participants/entry_keys.h"
#include "participants/yacht_entry.h"
#include "settings/setup_form.h"
#include "platform/grid_table.h"

std::string& LastTmfR0() {
  static std::string value;
  return value;
}

namespace {

// The delimiter goes in only once some text has been gathered, so blank leading parts vanish while
// a later blank one leaves an empty line: {"", "1.02"} gives just "1.02", but {"1.02", ""} gives
// "1.02" followed by a delimiter.
std::string Lines(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : WRAPDELIMITER) + Trim(part);
  return text;
}

// Commas separate the fields of the bracket in the yacht cell, so a comma typed inside a field
// becomes a blank.
std::string NoCommas(const std::string& text) { return ReplaceAll(Trim(text), ",", " "); }

// A blank or a capital never makes another yacht of one already entered.
bool SameEntryText(const std::string& stored, const std::string& wanted) {
  return Cp1251UpperCase(Trim(stored)) == Cp1251UpperCase(Trim(wanted));
}

}  // namespace

std::string YachtNameCell(TMainForm& form, const YachtEntry& e) {
  const TParticipantsRegatta regatta(form);
  const std::string name = Trim(e.Name);
  std::string cell = regatta.YachtsNamesUpper() ? Cp1251UpperCase(name) : CapitalizeWords(Cp1251LowerCase(name));
  // One filled detail is enough for the bracket, and it then carries all three commas so that each
  // detail keeps its place: type "L6" and year "1985" alone give "(L6,1985,,)".
  if (!IsBlank(e.Type + e.Year + e.BodyYear + e.Merilka))
    cell += WRAPDELIMITER + "(" + NoCommas(e.Type) + "," + NoCommas(e.Year) + "," + NoCommas(e.BodyYear) + "," +
            NoCommas(e.Merilka) + ")";
  return cell;
}

// Picks the coefficient text by the first test the calculation type passes. An unknown type
// returns false and leaves the text as it was, while the CtEt type returns true with an empty
// text, so AddYacht blanks the cell for it.
bool CoefficientText(const std::string& calcType, const YachtEntry& e, std::string& text) {
  if (IsCalcTypeTotd(calcType)) text = Lines({e.TotdA, e.TotdB});
  else if (IsCalcTypeUpo(calcType)) text = Lines({e.UpoA, e.UpoB});
  else if (IsCalcTypeTod(calcType) || IsCalcTypeTodRs(calcType)) text = Trim(e.TodB);
  else if (IsCalcTypeTmf(calcType)) text = Lines({e.TmfA, e.TmfR, e.TmfR0});
  else if (IsCalcTypeRpo(calcType)) text = e.RpoText;
  else if (IsCalcTypeRs2000(calcType)) text = e.Rs2000Text;
  else if (IsCalcTypeOrcByPlot(calcType)) text = e.OrcByPlotText;
  else if (IsCalcTypeOrc(calcType)) text = e.OrcText;
  else if (IsCalcTypeCtEt(calcType)) text.clear();
  else return false;
  return true;
}

// Writes the entry into the given row, or into a free or added one when the row is negative. If
// the group's page cannot be selected it returns false before anything is written.
bool AddYacht(TMainForm& form, const YachtEntry& e, const std::string& groupName, int row) {
  const TParticipantsRegatta regatta(form);
  if (!regatta.SelectClassPage(groupName, false, "Невозможно добавить/изменить участника")) return false;
  TAdvStringGrid* grid = regatta.ClassGrid();
  // The footer rows stay unmerged while rows are inserted, written and sorted; the matching call
  // near the end merges them again.
  regatta.MergeFooterRows(false);
  // Kept apart because the search below changes the row, and the last steps still need to know
  // which case this is.
  const bool isNew = row < 0;
  if (isNew) {
    // A row with a blank yacht cell counts as free; the first one is used and ends the loop.
    for (int r = grid->FixedRows(); r <= grid->LastDataRow() && row < 0; ++r)
      if (IsBlank(GetGridCell(grid, COL_YACHT, r))) row = r;
    if (row < 0) {
      row = grid->LastDataRow() + 1;
      grid->InsertRows(row, 1);
      grid->SetRow(row);
    }
  }
  // Must be read before the first cell is written, since CarryEntryChange needs the old entry.
  const TEntryBefore before = EntryBefore(form, row);
  const auto put = [&](int col, const std::string& value) { SetGridCell(grid, col, row, value); };
  put(COL_COUNTRY, Trim(e.Country));
  put(COL_SAIL, Trim(e.Sail));
  const std::string yacht = YachtNameCell(form, e);
  put(COL_YACHT, yacht);
  const std::string names = Trim(e.Names);
  // Only the second form lowers the text first, so capitals typed inside a name do not survive
  // there.
  put(COL_FIO, regatta.NamesUpper() ? CapitalizeSurnames(CapitalizeWords(names))
                                          : CapitalizeWords(Cp1251LowerCase(names)));
  // Replaces the country written above with a field of the finished yacht cell, so it has to
  // follow both.
  if (regatta.CountryAsName()) put(COL_COUNTRY, ExtractField(yacht, WRAPDELIMITER, 1));
  put(COL_BD, Trim(e.Birth));
  put(COL_SEX, Trim(e.Sex));
  put(COL_RZR, Trim(e.Rank));
  put(COL_ROLE, Trim(e.Role));
  put(COL_KVAL, Trim(e.Qualification));
  put(COL_ID, Trim(e.Id));
  put(COL_TOWN, Trim(e.Town));
  put(COL_TEAM, Trim(e.Team));
  std::string coefficient;
  if (CoefficientText(regatta.CalcType(), e, coefficient)) put(COL_KOF, coefficient);
  // A new row starts with zero points and place; an edited one keeps its results and has the
  // change carried on from the old entry.
  if (isNew) {
    put(COL_POINTS, "0");
    put(COL_PLACE, "0");
    put(COL_SUMCTET, "");
  } else {
    CarryEntryChange(form, row, before);
  }
  // Sorting may move the entry, so the row index is not used after this.
  ResortClassGrid(*grid);
  regatta.MergeFooterRows(true);
  regatta.LayOutClassGrid();
  return true;
}

// Searches the class grid currently in use without selecting a page. The yacht text must be the
// whole cell as YachtNameCell builds it, bracket included. The first match is returned, or -1 when
// there is none.
int FindYachtRow(TMainForm& form, const std::string& country, const std::string& sail, const std::string& yacht) {
  const TParticipantsRegatta regatta(form);
  TAdvStringGrid* grid = regatta.ClassGrid();
  for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r)
    if (SameEntryText(GetGridCell(grid, COL_COUNTRY, r), country) &&
        SameEntryText(GetGridCell(grid, COL_SAIL, r), sail) &&
        SameEntryText(GetGridCell(grid, COL_YACHT, r), yacht))
      return r;
  return -1;
}

void RemoveYachtRow(TMainForm& form, int row) {
  const TParticipantsRegatta regatta(form);
  TAdvStringGrid* grid = regatta.ClassGrid();
  // The only remaining data row is cleared instead of removed, so the grid keeps a row, which
  // AddYacht later finds as free.
  if (grid->LastDataRow() > grid->FixedRows()) {
    grid->RemoveRows(row, 1);
  } else {
    for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r)
      for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r, "");
  }
  // Removing the last row leaves its index past the data: with rows 1 to 5, removing row 5 selects
  // row 4.
  grid->SetRow(std::min(row, grid->LastDataRow()));
  grid->SelectRows(grid->Row(), 1);
  grid->AutoNumberCol(COL_NN);
}
