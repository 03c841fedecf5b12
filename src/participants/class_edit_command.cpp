// Changing a class through the class dialog, and carrying what changed into
// the rest of the document: a rename into the page caption, the races table
// and the saved fleet variants; removed and added extra scorings into the
// class grid's columns; renamed fleets into the participants, the class's
// fleet table, the fleet variants and the races' fleet lists.
#include <memory>

#include "core/class_columns.h"
#include "core/keywords.h"
#include "core/presenter.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "document/class_row_cells.h"
#include "document/cup_identity.h"
#include "document/cell_access.h"
#include "participants/class_commands.h"
#include "participants/class_dialog_setup.h"
#include "participants/class_edit_plan.h"
#include "participants/class_form.h"
#include "participants/class_renames.h"
#include "participants/participants_regatta.h"
#include "settings/setup_form.h"

namespace {

// Fleet renames start at this column, so a fleet called like a sail number or a country cannot
// change the cells that identify the participant.
constexpr int kFirstVariantCol = 4;

// Checks the buttons that match the stored texts. Where no formula matches, the choice made when
// the form was built stays.
void FillGroupDialog(const TParticipantsRegatta& regatta, TAddClassForm& dialog, const TGroupCells& cells) {
  dialog.Caption = "Изменение группы";
  dialog.Append->Caption = "Изменить эту группу";
  dialog.SelectClass->Items = {"Группа 1", "Группа 2", "Группа 3", "Группа 4", "Группа 5", "Группа 6", "RS-2000"};
  // These tests run parallel to Formulas(): index 3 is ORC in both, index 9 is CTET. The loop
  // below is bounded by the formulas, so a formula added there needs its test here at the same
  // index.
  const std::vector<bool (*)(std::string_view)> tests = {IsCalcTypeTotd, IsCalcTypeUpo, IsCalcTypeRs2000,
                                                          IsCalcTypeOrc,  IsCalcTypeOrcByPlot, IsCalcTypeTmf,
                                                          IsCalcTypeTod,  IsCalcTypeTodRs, IsCalcTypeRpo,
                                                          IsCalcTypeCtEt};
  const auto formulas = dialog.Formulas();
  for (size_t i = 0; i < formulas.size(); ++i)
    if (tests[i](cells.CalcType)) formulas[i].first->SetChecked(true);
  // The CT option belongs to a common group. A normal group leaves it disabled, COMMON_GROUP
  // enables it unticked, and COMMONCALC_GROUP enables and ticks it.
  dialog.CalcCtInCommonGroup->Enabled = false;
  if (cells.GroupType == COMMON_GROUP || cells.GroupType == COMMONCALC_GROUP) {
    dialog.GroupType->SetChecked(true);
    dialog.CalcCtInCommonGroup->Enabled = true;
    dialog.CalcCtInCommonGroup->SetChecked(cells.GroupType == COMMONCALC_GROUP);
  }
  // When no system matches the stored code, no button is checked here. SaveGroup then keeps the
  // stored code unless the user picks a system.
  const std::vector<bool> systems = regatta.ScoringSystemsOf(cells.CalcPoints);
  const std::vector<TRadioButton*> buttons = dialog.ScoringButtons();
  for (size_t i = 0; i < buttons.size() && i < systems.size(); ++i)
    if (systems[i]) buttons[i]->SetChecked(true);
  dialog.StartGroupBox->Items = StartGroups(regatta.ClassList());
  dialog.StartGroupBox->SetText(cells.StartGroup);
}

// Serves both sport and cup classes. The cup branch returns early, so extra scorings and fleets
// are filled for sport classes alone.
void FillClassDialog(const TParticipantsRegatta& regatta, TAddClassForm& dialog, const std::string& name, int row) {
  dialog.Caption = "Изменение класса";
  dialog.Append->Caption = "Изменить этот класс";
  const TSportClassCells cells = ReadSportClassCells(regatta.ClassList(), row);
  dialog.ClassShort->SetText(cells.Short);
  dialog.BegPlace->SetText(cells.FirstPlace);
  dialog.ClassFleetCircle->SetChecked(cells.Fleets.Rotation);
  dialog.ClassFleetSailors->SetValue(cells.Fleets.Sailors);
  dialog.ClassDoska->SetChecked(cells.Sailboard);
  dialog.ClassFleetStartSeparated->SetChecked(cells.SeparateStarts);
  // The loop indexes this by spin edit, so it must hold at least one text for each threshold field
  // of the dialog.
  const std::vector<std::string> discards = ReadDiscardsCell(cells.Discards);
  for (size_t i = 0; i < dialog.ClassOutRace.size(); ++i)
    dialog.ClassOutRace[i]->SetValue(StrToIntLenient(discards[i]));
  if (regatta.IsKubok()) {
    // One table covers two independent radio groups, since a cup class has a sport rule and an
    // offshore rule. The tests look the class up by name, not by row. A group in which no test
    // matches keeps the button checked at construction.
    const std::vector<std::pair<bool (*)(const TAdvStringGrid*, const std::string&), TRadioButton*>> rules = {
        {is_KubokSportUniqSail, dialog.ClassKubokSportUniqSail},
        {is_KubokSportUniqFio, dialog.ClassKubokSportUniqFio},
        {is_KubokSportUniqFioBd, dialog.ClassKubokSportUniqFioBd},
        {is_KubokSportUniqBow, dialog.ClassKubokSportUniqBow},
        {is_KubokOffshoreUniqSail, dialog.ClassKubokOffshoreUniqSail},
        {is_KubokOffshoreUniqSailYacht, dialog.ClassKubokOffshoreUniqSailYacht},
        {is_KubokOffshoreUniqYacht, dialog.ClassKubokOffshoreUniqYacht},
        {is_KubokOffshoreUniqYachtSkiper, dialog.ClassKubokOffshoreUniqYachtSkiper},
        {is_KubokOffshoreUniqSkiper, dialog.ClassKubokOffshoreUniqSkiper}};
    for (const auto& [test, button] : rules)
      if (test(&regatta.ClassList(), name)) button->SetChecked(true);
    dialog.KubokCommonCrew->SetChecked(is_KubokCommonCrew(&regatta.ClassList(), name));
    return;
  }
  dialog.FillDops(cells.DopNames, cells.DopFirstPlaces);
  dialog.FillFleets(cells.Fleets.Fleets);
  // Opens the fleets tab, index 1, for a class that has fleets, otherwise the extra scorings tab,
  // index 0. This relies on the order in which BuildClassGroup creates the tabs.
  dialog.ClassGroupPage->SetActivePageIndex(cells.Fleets.Fleets.empty() ? 0 : 1);
}

// The class renamed in the page caption, the races table and the fleet
// variants (the old class's page is bound).
void CarryRename(const TParticipantsRegatta& regatta, const std::string& oldName, const std::string& newName) {
  regatta.RenameClassPage(newName);
  // The races columns that are searched for the class name depend on the regatta's kind.
  std::vector<int> columns;
  if (regatta.IsKubok())
    columns = {COL_RESULTS, COL_CLASSES};
  else if (regatta.IsOffshore())
    columns = {COL_CLASSES, COL_UMPAIR};
  else
    columns = {COL_CLASSES, COL_ZONE, COL_START, COL_FINISH, COL_UMPAIR};
  TAdvStringGrid* races = &regatta.RacesGrid();
  for (int r = races->FixedRows(); r < races->RowCount(); ++r)
    for (int col : columns) {
      if (!races->IsCell(col, r)) continue;
      const std::string cell = races->Cells(col, r);
      // Only cells that name the class change (the rename also trims).
      const std::string renamed = ReplaceListItem(cell, oldName, newName, regatta.IsKubok());
      // Comparing with the trimmed cell avoids needless writes: " A " without a match comes back
      // as "A", equals its trimmed text and is left as it stands.
      if (renamed != Trim(cell)) SetGridCell(races, col, r, renamed);
    }
  // Column 0 is compared exactly as stored, while oldName arrives already trimmed.
  if (!regatta.Fleets().empty()) {
    TAdvStringGrid* variants = &regatta.FleetsStore();
    for (int r = variants->FixedRows(); r < variants->RowCount(); ++r)
      if (variants->CellView(0, r) == oldName) variants->SetCells(0, r, newName);
  }
  regatta.ClassMenuChanged();
}

// Deletes and inserts the extra-scoring columns of the bound class grid.
void ApplyExtraScorings(const TParticipantsRegatta& regatta, const TExtraScoringPlan& plan) {
  TAdvStringGrid* grid = regatta.ClassGrid();
  // Positions count from the first column after COL_PLACE. Removing 2 and then 0 deletes COL_PLACE
  // + 3 and then COL_PLACE + 1; the other way round, the first deletion would shift the second
  // target.
  for (int position : plan.Removed) {
    // Footer merging is switched off before a column is removed or inserted and on again straight
    // after, so the two calls must stay around the change.
    regatta.MergeFooterRows(false);
    grid->RemoveCols(COL_PLACE + 1 + position, 1);
    regatta.MergeFooterRows(true);
  }
  // After the deletions the surviving columns stand side by side in stored order, so one walk from
  // left to right is enough. With stored A, B, C, where B is removed and X added after A, the kept
  // entries are A, X, C: A gets its header at COL_PLACE + 1, X is inserted at + 2, and C is then
  // found at + 3.
  int col = COL_PLACE + 1;
  for (const TExtraScoringPlan::Entry& entry : plan.Kept) {
    if (entry.Origin == 0) {
      regatta.MergeFooterRows(false);
      grid->InsertCols(col, 1);
      regatta.MergeFooterRows(true);
    }
    // The header is written for surviving columns too, which is how a renamed scoring gets its new
    // name while its column's cells stay.
    SetGridCell(grid, col, ROW_HEADERS, entry.Name);
    ++col;
  }
}

// Renamed fleets reach the class's participants, its fleet table (once it
// has races), the saved fleet variants and the races' fleet lists.
void ApplyFleetRenames(const TParticipantsRegatta& regatta, const std::vector<TFleetRename>& renames) {
  if (renames.empty()) return;
  const auto renameCell = [&](TAdvStringGrid* grid, int col, int row) {
    // The text is held in a named local because RenamedFleet may return a reference to it. A cell
    // is looked up once and written once, and only if its name changes.
    const std::string cell = GetGridCell(grid, col, row);
    const std::string& renamed = RenamedFleet(renames, cell);
    if (renamed != cell) SetGridCell(grid, col, row, std::string(renamed));
  };
  const bool raced = regatta.RaceCount() > 0;
  // In the fleet table the whole area outside the fixed rows and columns is searched for fleet
  // names.
  if (TAdvStringGrid* fleetGrid = regatta.FleetGrid(); raced && fleetGrid)
    for (int r = fleetGrid->FixedRows(); r < fleetGrid->RowCount(); ++r)
      for (int c = fleetGrid->FixedCols(); c < fleetGrid->ColCount(); ++c) renameCell(fleetGrid, c, r);
  TAdvStringGrid* grid = regatta.ClassGrid();
  for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r) renameCell(grid, COL_FLEET, r);
  TAdvStringGrid* variants = &regatta.FleetsStore();
  for (int r = variants->FixedRows(); r < variants->RowCount(); ++r) {
    // By now ClassEditExecute has set the new class name and CarryRename has written it to column
    // 0. If the fleets were renamed before that, a class renamed in the same edit would not find
    // its variant rows.
    if (variants->CellView(0, r) != regatta.ClassName()) continue;
    for (int c = kFirstVariantCol; c < variants->ColCount(); ++c) renameCell(variants, c, r);
  }
  if (!raced) return;
  TAdvStringGrid* races = &regatta.RacesGrid();
  for (int r = races->FixedRows(); r < races->RowCount(); ++r) {
    if (!races->IsCell(COL_RACEFLEET, r)) continue;
    std::string list = races->Cells(COL_RACEFLEET, r);
    const std::string before = list;
    // The items are copied into strings of their own because the split yields views into list,
    // which is cleared before being rebuilt. With Gold renamed to Silver, "Blue;Gold" becomes
    // "Blue;Silver".
    std::vector<std::string> items;
    for (std::string_view item : SplitCharMode(list, ";")) items.emplace_back(RenamedFleet(renames, std::string(item)));
    list.clear();
    for (size_t i = 0; i < items.size(); ++i) list += (i ? ";" : "") + items[i];
    if (list != before) SetGridCell(races, COL_RACEFLEET, r, list);
  }
}

void SaveSportClass(const TParticipantsRegatta& regatta, TAddClassForm& dialog, int row) {
  // The stored row is kept apart from the edited copy: both plans compare the dialog with it, and
  // the copy brings along the fields that are not assigned below.
  const TSportClassCells stored = ReadSportClassCells(regatta.ClassList(), row);
  TSportClassCells cells = stored;
  cells.Short = Trim(dialog.ClassShort->Text());
  cells.FirstPlace = dialog.BegPlace->Text();
  cells.Sailboard = dialog.ClassDoska->Checked();
  cells.SeparateStarts = dialog.ClassFleetStartSeparated->Checked();
  // Thresholds the user left alone keep the stored text.
  if (dialog.DiscardsTouched()) cells.Discards = DiscardsCellText(dialog.DiscardTexts());

  // The plan is made from the stored names before the grid is touched. Names and first places are
  // then refilled from the same kept list that shaped the columns, so the class row and the grid
  // agree in number and order.
  const TExtraScoringPlan plan = PlanExtraScorings(stored.DopNames, dialog.DopRows());
  ApplyExtraScorings(regatta, plan);
  cells.DopNames.clear();
  cells.DopFirstPlaces.clear();
  for (const TExtraScoringPlan::Entry& entry : plan.Kept) {
    cells.DopNames.push_back(entry.Name);
    cells.DopFirstPlaces.push_back(entry.FirstPlace);
  }
  // A fleet row's origin is its 1-based position in the stored list, so this needs the stored
  // fleets and not the new ones assigned next.
  ApplyFleetRenames(regatta, PlanFleetRenames(stored.Fleets.Fleets, dialog.FleetRows()));
  cells.Fleets = DialogFleets(dialog);
  WriteSportClassCells(regatta.ClassList(), row, cells);
}

void SaveGroup(const TParticipantsRegatta& regatta, TAddClassForm& dialog, int row, const std::string& name) {
  // Starts from the stored row, so an empty formula or scoring code, meaning that no button is
  // checked, leaves the stored value in place.
  TGroupCells cells = ReadGroupCells(regatta.ClassList(), row);
  if (!dialog.CalcTypeText().empty()) cells.CalcType = dialog.CalcTypeText();
  cells.GroupType = dialog.GroupTypeText();
  if (!dialog.CalcPointsCode().empty()) cells.CalcPoints = dialog.CalcPointsCode();
  cells.StartGroup = dialog.StartGroupBox->Text();
  WriteGroupCells(regatta.ClassList(), row, cells);
  regatta.ClassListChanged();
  // The headers are written after the row holds the new settings, and only if the group's page can
  // be selected.
  if (regatta.SelectClassPage(name, true, "")) regatta.WriteRatingHeaders();
}

}  // namespace

void ClassEditExecute(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  TAdvStringGrid* list = &regatta.ClassList();
  const int row = list->Row();
  if (row < list->FixedRows() || row >= list->RowCount()) return;
  const std::string oldName = list->Cells(COL_CLASS, row);
  if (IsBlank(oldName)) return;

  auto dialog = std::make_unique<TAddClassForm>(form);
  const TClassKind kind = KindOf(regatta.IsOffshore(), regatta.IsKubok());
  dialog->OldClassName->SetText(oldName);
  dialog->ShowPartsFor(kind);
  if (kind == TClassKind::Group)
    FillGroupDialog(regatta, *dialog, ReadGroupCells(*list, row));
  else
    FillClassDialog(regatta, *dialog, oldName, row);
  // The name is set after filling, because filling a group replaces this box's item list.
  dialog->SelectClass->SetText(oldName);
  if (!RunClassDialog(*dialog)) return;

  const std::string newName = Trim(dialog->SelectClass->Text());
  // Both names are trimmed before they are compared, so a difference in outer blanks does not
  // count as a rename.
  const std::string old = Trim(oldName);
  // Nothing changes unless the class's own page is there: the renames and
  // the column changes all work on it.
  if (!regatta.SelectClassPage(old, newName != old, "")) return;
  // The rename is carried while the page is bound under its old name. The list row and the bound
  // class name follow, and the saving steps below rely on the new name being set.
  if (newName != old) CarryRename(regatta, old, newName);
  SetGridCell(list, COL_CLASS, row, newName);
  regatta.ClassListChanged();
  regatta.SetClassName(newName);

  if (kind == TClassKind::Group) {
    SaveGroup(regatta, *dialog, row, newName);
  } else if (kind == TClassKind::Sport) {
    SaveSportClass(regatta, *dialog, row);
  } else {
    WriteCupClassCells(regatta.ClassList(), row, {dialog->IdentityText(), dialog->KubokCommonCrew->Checked()});
  }
  // RowsPadding may be null; the padding is then 0.
  list->AutoSizeRows(false, Settings().RowsPadding ? Settings().RowsPadding->Value() : 0);

  // With both boxes ticked the protocol recalculation runs and the plain one does not. The page is
  // selected again under the new name first.
  if (dialog->Recalc->Checked() || dialog->ProtoRecalc->Checked()) {
    if (regatta.SelectClassPage(newName, true, "")) {
      if (dialog->ProtoRecalc->Checked())
        regatta.RecalcClassProtocols();
      else
        regatta.RecalcClass(false);
    }
  }
  regatta.ClassListChanged();
  regatta.MarkChanged();
  regatta.SaveTemp();
  list->SetRow(std::min(row, list->RowCount() - 1));
}
