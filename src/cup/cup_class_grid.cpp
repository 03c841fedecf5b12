/*
 * Moves a cup class between its grid and a CupTable, and merges, totals or removes stages on the
 * way. Merging and totalling each read the current class grid whole, change the table and write it
 * back, so the class page has to be selected before either is called. A stage is tied to its
 * column group and its races-table row by name, the first line of the header text. RegataActivate
 * drives the rest: it walks the classes, selects each page, then sets the row's state button and
 * marks the regatta changed.
 */
#include "cup/cup_class_grid.h"

#include <algorithm>

#include "core/constants.h"
#include "core/keywords.h"
#include "core/presenter.h"
#include "core/text.h"
#include "cup/cup_state.h"
#include "cup/cup_totals.h"
#include "cup/stage_slots.h"
#include "document/cell_access.h"
#include "document/cup_identity.h"
#include "document/main_form.h"
#include "document/race_record.h"
#include "platform/message_form.h"
#include "races/race_processing_state.h"
#include "platform/grid_table.h"
#include "core/rating_terms.h"
#include "core/races_columns.h"
#include "core/fixed_words.h"
#include "core/class_columns.h"
#include "core/cell_marks.h"

namespace {

// The class-grid column of each participant cell of an entry.
struct EntryColumn {
  int col;
  std::string CupEntry::*field;
};
// ReadCupTable and WriteCupTable both walk this list, so a column added here travels both ways.
// COL_NN is handled apart because its text is converted to a number.
const EntryColumn kEntryColumns[] = {
    {COL_COUNTRY, &CupEntry::country}, {COL_SAIL, &CupEntry::sail},   {COL_FIO, &CupEntry::fio},
    {COL_BD, &CupEntry::birth},        {COL_RZR, &CupEntry::rank},    {COL_SEX, &CupEntry::sex},
    {COL_ROLE, &CupEntry::crew},       {COL_COACH, &CupEntry::coach}, {COL_TOWN, &CupEntry::town},
    {COL_TEAM, &CupEntry::team},       {COL_POINTS, &CupEntry::total}, {COL_PLACE, &CupEntry::place},
};

int FirstDataRow(const TAdvStringGrid& g) { return g.FixedRows(); }
// One past the last data row: with 10 rows, 2 of them footers, it is 8.
int EndDataRow(const TAdvStringGrid& g) { return g.RowCount() - g.FixedFooters(); }

// The races-table row of a stage named by the first line of a header.
int StageRowNamed(TMainForm& form, const std::string& name) {
  // The cell must equal the name exactly; when two rows share a name the upper one is taken, and
  // -1 means none has it.
  TAdvStringGrid* races = form.RacesGrid;
  for (int r = races->FixedRows(); r < races->RowCount(); ++r)
    if (races->Cells(COL_RACENAME, r) == name) return r;
  return -1;
}

// The stage column groups of the current class grid, by their first column.
std::vector<int> StageColumns(TMainForm& form) {
  std::vector<int> cols;
  // The race count and column fields read below describe the bound class, so it is bound again
  // first. Callers ask for the columns anew after inserting or removing a group.
  form.SetClassParams(form.CurClassPage);
  // LastRaceCol is the first column of the last group, hence <=: from 10 to 14 with 2 columns a
  // race gives 10, 12 and 14.
  if (form.RaceCount > 0)
    for (int c = form.FirstRaceCol; c <= form.LastRaceCol; c += form.ColsPerRace) cols.push_back(c);
  return cols;
}

// The race ids of the groups follow their order.
void NumberStageHeaders(TMainForm& form) {
  const std::vector<int> cols = StageColumns(form);
  for (size_t i = 0; i < cols.size(); ++i) {
    form.setgridcell(form.CurClassGrid, cols[i], ROW_HEADERS, RACEPLACEHEADER + std::to_string(i + 1), false);
    form.setgridcell(form.CurClassGrid, cols[i] + 1, ROW_HEADERS, RACEPOINTSHEADER, false);
  }
}

}  // namespace

CupTable ReadCupTable(TMainForm& form) {
  CupTable t;
  TAdvStringGrid* g = form.CurClassGrid;
  if (!g) return t;
  const std::vector<int> cols = StageColumns(form);
  const std::string className = form.CurClassName;
  for (int c : cols) {
    CupStage stage;
    stage.name = FirstLine(form.getgridcell(g, c, ROW_RACENAME));
    // A stage without a row in the races table stays in the table with CupStage's default
    // coefficient and discard mark, so the stages still match the column groups one to one.
    const int row = StageRowNamed(form, stage.name);
    if (row >= 0) {
      stage.neverDiscarded = form.getgridcell(form.RacesGrid, COL_VIBROS, row) == "Да";
      StageClassParams params;
      GetStageClassParams(form.getgridcell(form.RacesGrid, COL_CLASSES, row), className, params);
      stage.coefficient = static_cast<float>(StrToFloatLenient(params.coefficient));
    }
    t.stages.push_back(std::move(stage));
  }
  auto cell = [&](int col, int row) { return form.getgridcell(g, col, row); };
  // Rows without a name become entries too; MergeStage fills those with participants it cannot
  // match before it appends new entries.
  for (int r = FirstDataRow(*g); r < EndDataRow(*g); ++r) {
    CupEntry e;
    for (const EntryColumn& column : kEntryColumns) e.*column.field = cell(column.col, r);
    e.number = StrToIntLenient(cell(COL_NN, r));
    // Places and points get one text per group in the order of t.stages, so one index means the
    // same stage in all three.
    for (int c : cols) {
      e.places.push_back(cell(c, r));
      e.points.push_back(cell(c + 1, r));
    }
    t.entries.push_back(std::move(e));
  }
  return t;
}

void WriteCupTable(TMainForm& form, const CupTable& t) {
  TAdvStringGrid* g = form.CurClassGrid;
  if (!g) return;
  // An empty table still asks for one row, which the loop below fills from `blank`.
  const int wanted = std::max<int>(1, static_cast<int>(t.entries.size()));
  const int have = EndDataRow(*g) - FirstDataRow(*g);
  // New rows go in just above the footers, and surplus ones are cut from the end of the data: 5
  // rows and 3 entries remove 2 rows, starting at the fourth.
  if (wanted > have) g->InsertRows(EndDataRow(*g), wanted - have);
  if (wanted < have) g->RemoveRows(FirstDataRow(*g) + wanted, have - wanted);
  const std::vector<int> cols = StageColumns(form);
  const CupEntry blank;
  for (int i = 0; i < wanted; ++i) {
    const int r = FirstDataRow(*g) + i;
    const CupEntry& e = i < static_cast<int>(t.entries.size()) ? t.entries[static_cast<size_t>(i)] : blank;
    auto put = [&](int col, const std::string& text) { form.setgridcell(g, col, r, text, false); };
    put(COL_NN, e.number > 0 ? std::to_string(e.number) : std::string());
    for (const EntryColumn& column : kEntryColumns) put(column.col, e.*column.field);
    // The groups come from the grid and the texts from the table by index, so the grid must
    // already have the table's stages; a text the entry lacks clears its cell.
    for (size_t s = 0; s < cols.size(); ++s) {
      put(cols[s], s < e.places.size() ? e.places[s] : std::string());
      put(cols[s] + 1, s < e.points.size() ? e.points[s] : std::string());
    }
  }
}

void KubokCalcProtocol(TMainForm& form, const std::string& cupClass, bool, const std::string&, int stageRow) {
  TAdvStringGrid* g = form.CurClassGrid;
  TAdvStringGrid* races = form.RacesGrid;
  if (!g || stageRow < races->FixedRows() || stageRow >= races->RowCount()) return;
  const std::string stageName = FirstLine(RaceHeaderText(form, stageRow, false));
  std::vector<int> cols = StageColumns(form);
  int col = -1;
  // A stage merged before keeps its group, so including it again refreshes its columns and adds no
  // second group.
  for (int c : cols)
    if (FirstLine(form.getgridcell(g, c, ROW_RACENAME)) == stageName) {
      col = c;
      break;
    }
  if (col < 0) {
    // Stage groups keep the order of the stage rows.
    int before = 0;
    // Counts the active stages above this row that include the class. With FirstRaceCol 10, 2
    // columns a race and one such stage, the new group starts at 12, but never beyond NewRaceCol.
    for (int r = races->FixedRows(); r < stageRow; ++r)
      if (IsActiveRace(races->Cells(COL_RACEBUTTON, r)) && IsClassInRace(form.RacesGrid, cupClass, r)) ++before;
    col = cols.empty() ? form.NewRaceCol : std::min(form.NewRaceCol, form.FirstRaceCol + before * form.ColsPerRace);
    form.MergeFooterRows(false);
    g->InsertCols(col, form.ColsPerRace);
    form.MergeFooterRows(true);
    form.setgridcell(g, col, ROW_HEADERS, RACEPLACEHEADER, false);
    NumberStageHeaders(form);
    // The insertion moved the later groups, so the old list would give a wrong index for `col`
    // below.
    cols = StageColumns(form);
  }
  // Written before ReadCupTable, which takes the stage's name from this cell and looks up its
  // coefficient by it.
  form.setgridcell(g, col, ROW_RACENAME, RaceHeaderText(form, stageRow, true, cupClass), false);

  // ReadCupTable walks the same StageColumns, so the group's position here is also the stage's
  // index in the table.
  const size_t stage = static_cast<size_t>(std::find(cols.begin(), cols.end(), col) - cols.begin());
  CupTable table = ReadCupTable(form);
  StageMergeOptions options;
  options.cruising = form.getgridcell(races, COL_REGTYPE, stageRow) == REG_TYPE_OFFSHORE;
  options.rule = IdentityRuleOf(form.RegClasses, cupClass, options.cruising);
  options.commonCrew = is_KubokCommonCrew(form.RegClasses, cupClass);
  options.namesUpper = form.KubokNamesUpper && form.KubokNamesUpper->Checked();
  TCupState& kept = form.State<TCupState>();
  kept.StageLinesByRow.Watch(races->OnModelChanged);
  const StageLines& lines = kept.StageLinesByRow.For(stageRow, GridCellView(races, COL_RESULTS, stageRow));
  MergeStage(table, stage, cupClass, lines, options, kept.MergeKeysByClass[cupClass]);
  WriteCupTable(form, table);
  form.SetClassgridColsRows();
  // Ordinals count from 1: the first group, index 0, leaves 1.
  form.State<TRaceProcessingState>().RecalcRaceNumber = static_cast<int>(stage) + 1;
}

void KubokResultsRecalc(TMainForm& form, TComponent*, bool) {
  if (!form.CurClassGrid) return;
  CupTable table = ReadCupTable(form);
  if (table.entries.empty()) return;
  CupTotalsOptions o;
  // An option whose control is missing counts as off, or as 0 for a number.
  o.minPointsBest = form.KubokMinPointsBest && form.KubokMinPointsBest->Checked();
  o.best = form.KubokBest ? form.KubokBest->Value() : 0;
  for (int i = 0; i < 7; ++i) o.thresholds[i] = form.RegOutRace[i] ? form.RegOutRace[i]->Value() : 0;
  o.autoDelNoPlace = form.KubokAutoDelNoPlace && form.KubokAutoDelNoPlace->Checked();
  o.a82 = form.KubokA82 && form.KubokA82->Checked();
  o.digits = form.KubokDigits ? form.KubokDigits->Value() : 0;
  o.emptyDnc = form.EmptyDNC && form.EmptyDNC->Checked();
  CupTotals(table, o);
  WriteCupTable(form, table);
  form.SetClassgridColsRows();
  form.IsChanged->SetChecked(true);
}

void RegataActivate(TMainForm& form, int row, int direction, bool recalcAfterExclude, bool saveRecovery) {
  TAdvStringGrid* races = form.RacesGrid;
  if (row < races->FixedRows() || row >= races->RowCount()) return;
  const std::string state = races->Cells(COL_RACEBUTTON, row);
  if (IsBlank(state)) return;
  const bool interactive = direction < 0;
  if (interactive) {
    if (IsSpecialRaceState(state) && IsBlank(races->Cells(COL_RACENAME, row))) {
      form.RunGridCommand(RegataAddSlot, 0);
      return;
    }
    // The button toggles: an active stage is excluded, another one included. An exclusion asked
    // for this way totals the classes again whatever the caller passed.
    direction = IsActiveRace(state) ? 0 : 1;
    recalcAfterExclude = true;
  }
  const std::string classesCell = races->Cells(COL_CLASSES, row);
  // A cell holding nothing but delimiters names no class, so they are deleted before the blank
  // test.
  if (interactive && IsBlank(DeleteChars(PARDELIMITER + WRAPDELIMITER, classesCell))) {
    CurrentPresenter().ShowPlainMessage("Не заданы классы, результаты которых нужны");
    return;
  }
  // Noted here and put back at the end, after the walk through the class pages.
  const int activePage = form.RegattaPageControl ? form.RegattaPageControl->ActivePageIndex() : -1;
  const std::vector<std::string> classes = form.ClassNames;
  if (direction == 1) {
    for (const std::string& name : classes) {
      // The race's class list is asked first, so the page of a class outside this stage is not
      // selected.
      if (!IsClassInRace(form.RacesGrid, name, row) || !form.SelectClassPage(name, false, "А класс есть в списке классов кубка"))
        continue;
      KubokCalcProtocol(form, name, false, "", row);
      KubokResultsRecalc(form, nullptr, false);
    }
    SetRaceStateButton(form.RacesGrid, form.IsKubok(), row, ACTIVE_RACE, true);
  } else {
    const std::string stageName = FirstLine(RaceHeaderText(form, row, false));
    if (interactive &&
        MessageForm().SayMessage("Этап <b>" + EscapeHtml(stageName) +
                                     "</b> уже включен в результаты\n\n<b>Исключить результаты этого этапа во всех "
                                     "классах ?",
                                 "Исключение этапа из результатов", 4) != mrYes)
      return;
    // Unlike inclusion, this does not ask IsClassInRace, so a group is also removed from a class
    // that the row's list no longer names.
    for (const std::string& name : classes) {
      if (!form.SelectClassPage(name, false, "А класс есть в списке классов кубка")) continue;
      TAdvStringGrid* g = form.CurClassGrid;
      bool removed = false;
      // Each removal shifts the columns after it, so the search restarts with a fresh list and
      // ends when a pass finds no group of that name.
      for (bool again = true; again;) {
        again = false;
        for (int c : StageColumns(form)) {
          if (FirstLine(form.getgridcell(g, c, ROW_RACENAME)) != stageName) continue;
          form.MergeFooterRows(false);
          g->RemoveCols(c, form.ColsPerRace);
          form.MergeFooterRows(true);
          removed = again = true;
          break;
        }
      }
      // With no stage left the participants have nothing to stand on, and the grid goes back to
      // one blank row.
      if (StageColumns(form).empty()) {
        WriteCupTable(form, CupTable{});
      } else if (removed) {
        // Closes the gap in the numbers: after the second of three groups is removed, the third
        // becomes 2.
        NumberStageHeaders(form);
        if (recalcAfterExclude) KubokResultsRecalc(form, nullptr, false);
      }
      form.SetClassgridColsRows();
    }
    SetRaceStateButton(form.RacesGrid, form.IsKubok(), row, NOTACTIVE_RACE, true);
  }
  form.IsChanged->SetChecked(true);
  if (saveRecovery) form.SaveTemp();
  if (activePage >= 0 && form.RegattaPageControl) form.RegattaPageControl->SetActivePageIndex(activePage);
}
