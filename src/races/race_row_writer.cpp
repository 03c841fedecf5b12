// Races enter the races table here: from the race dialog (addrace) and from
// the fleet race schedule (NewRace).
#include <algorithm>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/main_form.h"
#include "document/race_record.h"
#include "platform/message_form.h"
#include "races/protocol_cells.h"
#include "races/race_class_grid.h"
#include "races/race_row_input.h"
#include "races/races_cursor.h"

namespace {

// Fleets come out in the order of the class list, not of the ticks: with Gold and Silver in the
// list and Silver, Gold and Old ticked, the result is "Gold,Silver,Old". A row for all classes or
// without ticked fleets gives an empty text.
std::string FleetEntry(TMainForm& form, const TRaceRowInput::FleetRow& row) {
  if (row.ClassName == ALL_TEXT || row.FleetsOn.empty()) return {};
  std::vector<std::string> ordered;
  for (const std::string& fleet : ClassFleets(*form.RegClasses, row.ClassName))
    if (std::find(row.FleetsOn.begin(), row.FleetsOn.end(), fleet) != row.FleetsOn.end()) ordered.push_back(fleet);
  // Fleets the class list no longer names keep the dialog's order after the others.
  for (const std::string& fleet : row.FleetsOn)
    if (std::find(ordered.begin(), ordered.end(), fleet) == ordered.end()) ordered.push_back(fleet);
  return JoinList(ordered, ",");
}

// The row, other than `except`, whose race name is `name`; -1 when none.
int RowNamed(TAdvStringGrid* races, const std::string& name, int except) {
  for (int r = races->FixedRows(); r < races->RowCount(); ++r)
    if (r != except && races->Cells(COL_RACENAME, r) == name) return r;
  return -1;
}

}  // namespace

// A negative `row` takes the first free row, `insert` makes a new row at `row`, and otherwise that
// row is rewritten. Every refusal returns false before the first write, so a rejected race leaves
// the table unchanged.
bool TMainForm::addrace(TComponent*, int row, bool insert, const TRaceRowInput& in) {
  TAdvStringGrid* races = RacesGrid;
  // The cup's stage rows are written by the stage dialog.
  if (IsKubok()) return false;
  const std::string name = Trim(in.Name);
  if (IsBlank(name)) {
    MessageForm().SayMessage("Не задано название гонки.\nГонка не записана.", "E", 0);
    return false;
  }
  const bool fresh = row < 0;
  // Only an edit may find its own name in the table. On insertion the race now at `row` is another
  // one, so its name counts as taken too.
  const int except = fresh || insert ? -1 : row;
  if (RowNamed(races, name, except) >= 0) {
    MessageForm().SayMessage("Гонка с названием <b>" + EscapeHtml(name) + "</b> уже есть.\nГонка не записана.", "E", 0);
    return false;
  }
  if (!fresh && (row < races->FixedRows() || row >= races->RowCount())) return false;

  if (fresh) {
    // A row counts as free when its name is blank, even between filled rows; with none left the
    // table grows by one.
    row = races->FixedRows();
    while (row < races->RowCount() && !IsBlank(races->Cells(COL_RACENAME, row))) ++row;
    if (row >= races->RowCount()) races->SetRowCount(row + 1);
  } else if (insert) {
    races->InsertRows(row, 1);
  }
  const int cursorCol = races->FixedCols();

  auto put = [&](int col, const std::string& text) { setgridcell(races, col, row, text, false); };
  put(COL_RACENAME, name);
  if (IsSport() && in.SeriesShown) put(COL_RACEGROUP, Trim(in.Series));
  if (!IsBlank(in.Date)) put(COL_RACEDATE, FormatRegattaDate(ParseDateTime(Trim(in.Date))));
  put(COL_WEATHER, Trim(in.Weather));
  put(COL_NOTE, Trim(in.Note));
  put(COL_VIBROS, in.DoNotDiscard ? "Да" : "");
  // Medal wins over final: FinalPlace 3 stores "3" for a final, a medal race stores "Да" whatever
  // the place, and with neither the cell is cleared.
  put(COL_MEDALRACE, in.Medal ? "Да" : in.Final ? std::to_string(in.FinalPlace) : "");

  int entries = 0;
  if (IsOffshore()) {
    std::vector<std::pair<std::string, std::string>> groups;
    for (const std::vector<std::string>& cells : in.GroupRows) {
      std::string record;
      // Columns 1 to 12 each end in a delimiter, missing cells as empty fields, so positions stay
      // fixed even for a short row. Column 9 is left empty whatever was typed.
      for (size_t c = 1; c < std::max<size_t>(cells.size(), 13); ++c)
        record += (c == 9 || c >= cells.size() ? std::string() : cells[c]) + PARDELIMITER;
      if (cells.size() > 1 && StrToIntLenient(cells[1]) != 0) groups.emplace_back(cells[0], record);
    }
    entries = static_cast<int>(groups.size());
    put(COL_CLASSES, ComposeRaceClassesCell(groups, !in.GroupRows.empty() && groups.size() == in.GroupRows.size()));
  } else if (Is_Regata_With_Fleets()) {
    std::string classes, fleets, variants;
    for (const TRaceRowInput::FleetRow& fleetRow : in.FleetRows) {
      // Unticked rows add their variant too, so variants follow grid positions while classes and
      // fleets list ticked rows only: with the second of three rows unticked there are three
      // variants and two classes.
      variants += fleetRow.Variant + ",";
      if (!fleetRow.Ticked) continue;
      // The separator goes in even when a class has no fleets, which keeps both lists aligned: A
      // without fleets and B with Gold give "A;B" and ";Gold".
      if (entries++ > 0) classes += ";", fleets += ";";
      classes += fleetRow.ClassName;
      fleets += FleetEntry(*this, fleetRow);
    }
    put(COL_CLASSES, classes);
    put(COL_RACEFLEET, fleets);
    put(COL_RACEFLEETVARIANT, variants);
  } else {
    std::string classes = in.AllClasses ? ALL_TEXT : JoinList(in.Classes, ";");
    entries = in.AllClasses ? 1 : static_cast<int>(in.Classes.size());
    put(COL_CLASSES, classes);
    put(COL_RACEFLEET, "");
    put(COL_RACEFLEETVARIANT, "");
  }

  put(COL_ZONE, ComposeProtocolCell(in.Zone, entries));
  put(COL_START, ComposeProtocolCell(in.Start, entries));
  put(COL_FINISH, ComposeProtocolCell(in.Finish, entries));
  put(COL_UMPAIR, ComposeProtocolCell(in.Protests, entries));

  // An edited race keeps its state; only a new row or one with a blank button cell is set to not
  // active.
  if (fresh || IsBlank(races->Cells(COL_RACEBUTTON, row))) SetRaceStateButton(RacesGrid, IsKubok(), row, NOTACTIVE_RACE, true);
  RacesCursor(races, cursorCol, row).Restore();
  races->SelectRows(row, 1);
  races->SetCol(COL_RACENAME);
  return true;
}

// A race already there with the same series and classes is rewritten in place and reported as
// success, its fleets replaced and its variants cleared. The same name with another series or
// other classes is refused.
bool TMainForm::NewRace(const std::string& name, const std::string& series, const std::string& classes,
                        const std::string& fleets) {
  TAdvStringGrid* races = RacesGrid;
  if (IsBlank(name)) return false;
  // A row of that name is looked for through the whole table before a free
  // row is taken, so a name is never written twice.
  const int named = RowNamed(races, name, -1);
  if (named >= 0 && (races->Cells(COL_RACEGROUP, named) != series || races->Cells(COL_CLASSES, named) != classes))
    return false;
  int row = named;
  if (row < 0) {
    row = races->FixedRows();
    while (row < races->RowCount() && !IsBlank(races->Cells(COL_RACENAME, row))) ++row;
    if (row >= races->RowCount()) races->SetRowCount(row + 1);
  }
  auto put = [&](int col, const std::string& text) { setgridcell(races, col, row, text, false); };
  put(COL_RACENAME, name);
  put(COL_RACEGROUP, series);
  put(COL_CLASSES, classes);
  put(COL_RACEFLEET, fleets);
  put(COL_RACEFLEETVARIANT, "");
  SetRacesGridColsRows();
  races->SelectRows(row, 1);
  races->SetCol(COL_RACENAME);
  return true;
}
