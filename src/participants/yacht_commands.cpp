// Adding and editing a cruising yacht through the yacht dialog: one row
// per scoring group it is entered in, each with the rating its group's
// method needs.
#include "participants/yacht_commands.h"

#include <memory>

#include "core/constants.h"
#include "core/keywords.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "participants/participants_regatta.h"
#include "participants/crew_texts.h"
#include "participants/yacht_entry.h"
#include "participants/yacht_form.h"
#include "participants/sailor_commands.h"
#include "platform/window_layout.h"
#include "platform/message_form.h"
#include "races/rating_certificates.h"
#include "core/class_columns.h"
#include "core/cell_marks.h"

namespace {

// Moves a yacht between the class grids and its dialog, where one yacht may stand in several
// groups, each on its own page. Selecting a class page rebinds what ClassGrid returns, so the code
// selects a group first and then searches or writes in it. Adding writes the entry into each
// ticked group. Editing first collects the yacht's rows and ratings from the groups, asks the
// scorer about conflicts and lost results, and only then updates, removes or adds rows, so a
// cancelled edit changes no entries.
const char* const kCannotWrite = "Невозможно добавить/изменить участника";

// Column headers may be broken over several lines; they are joined with spaces to serve as
// one-line field labels.
std::string HeaderLine(TMainForm& form, int col) {
  const TParticipantsRegatta regatta(form);
  return ReplaceAll(GetGridCell(regatta.ClassGrid(), col, ROW_HEADERS), WRAPDELIMITER, " ");
}

void SetYachtDialogLabels(TMainForm& form, TAddYachtForm& dialog) {
  const TParticipantsRegatta regatta(form);
  if (!regatta.ClassGrid()) return;
  dialog.YachtCountryLabel->Caption = HeaderLine(form, COL_COUNTRY);
  dialog.YachtSailLabel->Caption = HeaderLine(form, COL_SAIL);
  dialog.YachtTownLabel->Caption = HeaderLine(form, COL_TOWN);
  dialog.YachtTeamLabel->Caption = HeaderLine(form, COL_TEAM);
}

// The three group lists, one item per group of the class list.
void FillGroupLists(TMainForm& form, TAddYachtForm& dialog) {
  dialog.YachtGroups->Clear();
  dialog.YachtGroupsBefore->Clear();
  dialog.YachtGroupsCalcType->Clear();
  const TAdvStringGrid* list = &TParticipantsRegatta(form).ClassList();
  for (int r = list->FixedRows(); r < list->RowCount(); ++r) {
    const std::string name = Trim(list->Cells(COL_CLASS, r));
    // A nameless row is skipped in all three lists at once, which keeps item i of each list the
    // same group.
    if (name.empty()) continue;
    dialog.YachtGroups->AddItem(name);
    dialog.YachtGroupsBefore->AddItem(name);
    dialog.YachtGroupsCalcType->AddItem(Trim(list->Cells(COL_CALCTYPE, r)));
  }
}

// The rating cell of a group read back into the dialog by the group's method.
void LoadCoefficient(TAddYachtForm& d, const std::string& method, const std::string& cell) {
  const auto line = [&](int n) { return ExtractField(cell, WRAPDELIMITER, n); };
  if (IsCalcTypeTotd(method)) {
    d.TOTD_A->SetText(line(1));
    d.TOTD_B->SetText(line(2));
  } else if (IsCalcTypeUpo(method)) {
    d.UPO_A->SetText(line(1));
    d.UPO_B->SetText(line(2));
  } else if (IsCalcTypeTod(method) || IsCalcTypeTodRs(method)) {
    d.TOD_B->SetText(cell);
  } else if (IsCalcTypeTmf(method)) {
    d.TMF_A->SetText(line(1));
    d.TMF_R->SetText(line(2));
    d.TMF_R0->SetText(line(3));
    // The value is remembered as the starting R0 for the next yacht added; a blank one does not
    // replace it.
    if (!IsBlank(line(3))) LastTmfR0() = line(3);
  } else if (IsCalcTypeRpo(method)) {
    rpo_to_grid(cell, *d.RPOGrid);
  } else if (IsCalcTypeRs2000(method)) {
    rs2000_to_grid(cell, *d.RS2000Grid);
  } else if (IsCalcTypeOrc(method) || IsCalcTypeOrcByPlot(method)) {
    orc_to_grid(cell, *d.ORCGrid);
  }
}

// The rating methods are compared as the writer tells them apart.
std::string MethodKey(const std::string& method) {
  static bool (*const tests[])(std::string_view) = {IsCalcTypeTotd, IsCalcTypeUpo,  IsCalcTypeTod,
                                                     IsCalcTypeTodRs, IsCalcTypeTmf, IsCalcTypeRpo,
                                                     IsCalcTypeRs2000, IsCalcTypeOrcByPlot, IsCalcTypeOrc};
  // The key is the position of the first test that accepts the method, so "0" means
  // IsCalcTypeTotd. An empty key means no test matched, and such groups are left out of the
  // conflict check.
  for (size_t i = 0; i < std::size(tests); ++i)
    if (tests[i](method)) return std::to_string(i);
  return {};
}

// Whether the yacht's row in the bound group holds results of its races.
bool RowHasResults(TMainForm& form, int row) {
  // Reads the grid of the currently selected class, so the caller must have selected the group in
  // which row was found. Blank cells and the marks ?, - and 0 do not count as results.
  const TParticipantsRegatta regatta(form);
  if (regatta.RaceCount() <= 0) return false;
  for (int c = regatta.FirstRaceCol(); c < regatta.NewRaceCol() && c < regatta.ClassGrid()->ColCount(); ++c) {
    const std::string cell = Trim(GetGridCell(regatta.ClassGrid(), c, row));
    if (!cell.empty() && cell != "?" && cell != "-" && cell != "0") return true;
  }
  return false;
}

std::string NameList(const std::vector<std::string>& names) {
  std::string text;
  // Names are escaped because the list is placed inside a message that contains markup.
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + EscapeHtml(name);
  return text;
}

}  // namespace

// Returns false only when the dialog was left without OK. If AppendClick then refuses the values,
// the result is true although nothing was written.
bool AddOneYacht(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  TTabSheet* page = regatta.ShownPage();
  auto dialog = std::make_unique<TAddYachtForm>(form);
  TAddYachtForm& d = *dialog;
  d.Caption = "Добавление яхты";
  SetYachtDialogLabels(form, d);
  d.Append->Caption = "Добавить яхту";
  d.TMF_R0->SetText(LastTmfR0());
  FillGroupLists(form, d);
  for (int i = 0; i < d.YachtGroups->Count(); ++i)
    if (page && d.YachtGroups->Item(i).Text == page->Caption) d.YachtGroups->SetChecked(i, true);
  d.ResultsToRecalc->SetChecked(false);
  d.FormShow();
  d.ParamsChange(&d);
  if (d.ShowModal() != mrOk) return false;
  // Whoever confirmed, a yacht the dialog refuses is not written.
  d.ModalResult = mrNone;
  d.AppendClick();
  if (d.ModalResult != mrOk) return true;
  const YachtEntry entry = d.Entry();
  int count = 0;
  // The count covers groups whose row was really written; AddYacht is not called for unticked
  // ones. The row -1 asks for a new row.
  for (int i = 0; i < d.YachtGroups->Count(); ++i)
    if (d.YachtGroups->Item(i).Checked && AddYacht(form, entry, d.YachtGroups->Item(i).Text, -1)) ++count;
  regatta.MarkChanged();
  // The entry was copied out above; after this reset the reference d must not be used.
  dialog.reset();
  regatta.SaveTemp();
  regatta.AutoRecalc(false, count > 1, true);
  return true;
}

void YachtEditExecute(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  TAdvStringGrid* grid = regatta.ClassGrid();
  if (!grid) return;
  const int row = grid->Row();
  if (row < grid->FixedRows() || row > grid->LastDataRow()) return;
  const auto cell = [&](int col) { return GetGridCell(grid, col, row); };
  // A row without country, sail and bow number holds no yacht to edit, so the command turns into
  // adding an entry.
  if (IsBlank(cell(COL_COUNTRY)) && IsBlank(cell(COL_SAIL)) && IsBlank(cell(COL_BOW))) {
    SailorAddExecute(form);
    return;
  }
  SetBusyCursor(true);
  TTabSheet* page = regatta.ShownPage();
  auto dialog = std::make_unique<TAddYachtForm>(form);
  TAddYachtForm& d = *dialog;
  d.Caption = "Изменение яхты";
  SetYachtDialogLabels(form, d);

  const std::string yacht = cell(COL_YACHT);
  d.YachtName->SetText(ExtractField(yacht, WRAPDELIMITER, 1));
  // The second line of the yacht cell carries the details in brackets. For "(A, 1999, 2005, 7)"
  // the brackets go, the commas lose their spaces, and the fields become type A, year 1999, body
  // year 2005 and the fourth value 7.
  std::string details = Trim(TextAfterDelim("(", ExtractField(yacht, WRAPDELIMITER, 2), 1));
  details = ReplaceAll(Trim(TextBeforeDelim(")", details, -1)), ", ", ",");
  d.YachtType->SetText(Trim(ExtractField(details, ",", 1)));
  d.YachtYear->SetText(Trim(ExtractField(details, ",", 2)));
  d.YachtBodyYear->SetText(Trim(ExtractField(details, ",", 3)));
  d.YachtMerilka->SetText(Trim(ExtractField(details, ",", 4)));
  // These old values, together with yacht, are the key for finding the boat's rows in the other
  // groups. They must stay as loaded, since the dialog may change all of them.
  const std::string country = cell(COL_COUNTRY), sail = cell(COL_SAIL);
  d.YachtCountry->SetText(country);
  d.YachtSail->SetText(sail);
  d.YachtTown->SetText(cell(COL_TOWN));
  d.YachtTeam->SetText(cell(COL_TEAM));
  regatta.IndexEntries("", country, sail, cell(COL_BOW));
  // Every crew line is loaded, however many.
  TCrewTexts crew;
  const int crewCols[kYachtCrewColumns] = {COL_FIO, COL_BD, COL_SEX, COL_RZR, COL_KVAL, COL_ROLE, COL_ID};
  for (int c = 0; c < kYachtCrewColumns; ++c) crew[static_cast<size_t>(c)] = cell(crewCols[c]);
  CrewCellsToGrid(crew, *d.YachtCrewGrid);
  d.Append->Caption = "Изменить яхту";

  FillGroupLists(form, d);
  // Groups of one method with different ratings: the last one wins, so the
  // scorer is told before anything is written.
  std::vector<std::pair<std::string, std::string>> ratings;  // method key, rating
  std::vector<std::string> conflicts;
  for (int i = 0; i < d.YachtGroups->Count(); ++i) {
    const std::string name = d.YachtGroups->Item(i).Text;
    // From here the selected page changes, so everything needed from the starting row has been
    // read above. A group whose page cannot be selected is skipped.
    if (!regatta.SelectClassPage(name, false, kCannotWrite)) continue;
    const int found = FindYachtRow(form, country, sail, yacht);
    if (found < 0) continue;
    d.YachtGroups->SetChecked(i, true);
    d.YachtGroupsBefore->SetChecked(i, true);
    const std::string method = d.YachtGroupsCalcType->Item(i).Text;
    const std::string rating = GetGridCell(regatta.ClassGrid(), COL_KOF, found);
    const std::string key = MethodKey(method);
    // Each rating is compared with those of earlier groups under the same method key. Two groups
    // holding 1.01 and 1.02 record the second one as a conflict.
    for (const auto& [k, r] : ratings)
      if (!key.empty() && k == key && r != rating) conflicts.push_back(name);
    ratings.emplace_back(key, rating);
    LoadCoefficient(d, method, rating);
  }
  // Returns to the page the user started from, so it is what stands behind the dialog; the exits
  // below do the same.
  if (page) regatta.SelectClassPage(page->Caption, true);
  d.ResultsToRecalc->SetChecked(false);
  d.FormShow();
  d.ParamsChange(&d);
  SetBusyCursor(false);
  const int result = d.ShowModal();
  // As when adding, the outcome is cleared and AppendClick is run again, and only its own mrOk
  // lets the edit go on.
  d.ModalResult = mrNone;
  if (result == mrOk) d.AppendClick();
  if (result != mrOk || d.ModalResult != mrOk) {
    if (page) regatta.SelectClassPage(page->Caption, true);
    return;
  }
  if (!conflicts.empty() &&
      MessageForm().SayMessage("Яхта заявлена в группах одного метода с разными коэффициентами.<br>"
                               "Во все эти группы будут записаны коэффициенты группы <b>" +
                                   EscapeHtml(conflicts.back()) + "</b>.<br><br>Записать изменения?",
                               "w", 4) != mrYes) {
    if (page) regatta.SelectClassPage(page->Caption, true);
    return;
  }
  // The groups whose results would go with the yacht are asked about first.
  std::vector<std::string> losing;
  for (int k = 0; k < d.YachtGroups->Count(); ++k) {
    const std::string name = d.YachtGroups->Item(k).Text;
    // Only unticked groups can lose the yacht, so only they are searched for results.
    if (d.YachtGroups->Item(k).Checked || !regatta.SelectClassPage(name, false, "Невозможно изменить яхту")) continue;
    const int found = FindYachtRow(form, country, sail, yacht);
    if (found >= 0 && RowHasResults(form, found)) losing.push_back(name);
  }
  // One answer covers all the groups listed. Anything but yes keeps the yacht there and does not
  // cancel the rest of the edit.
  const bool keepResults =
      !losing.empty() &&
      MessageForm().SayMessage("У яхты есть результаты в группах <b>" + NameList(losing) +
                                   "</b>.<br>Удалить яхту и все ее результаты из этих групп?",
                               "w", 4) != mrYes;
  // The tick and the entry are copied now, because the dialog is destroyed before the
  // recalculation.
  const bool recalc = d.ResultsToRecalc->Checked();
  const YachtEntry entry = d.Entry();
  int count = 0;
  for (int k = 0; k < d.YachtGroups->Count(); ++k) {
    const std::string name = d.YachtGroups->Item(k).Text;
    if (!regatta.SelectClassPage(name, false, "Невозможно изменить яхту")) continue;
    // The row is searched again for each group, as the earlier loops kept no row numbers and the
    // page has changed since.
    const int found = FindYachtRow(form, country, sail, yacht);
    const bool kept = keepResults && std::find(losing.begin(), losing.end(), name) != losing.end();
    // A kept group is handled like a ticked one, so its row also receives the new data. Found and
    // wanted means update, found but unwanted means removal, wanted but not found means a new row,
    // and otherwise nothing happens.
    const bool checked = d.YachtGroups->Item(k).Checked || kept;
    if (found >= 0 && checked) {
      AddYacht(form, entry, name, found);
      ++count;
    } else if (found >= 0) {
      RemoveYachtRow(form, found);
      ++count;
    } else if (checked) {
      AddYacht(form, entry, name, -1);
      ++count;
    }
  }
  regatta.MarkChanged();
  dialog.reset();
  regatta.SaveTemp();
  // Unlike adding, editing recalculates only when the scorer ticked it, and the starting page is
  // selected again afterwards.
  if (recalc) regatta.AutoRecalc(false, count > 1, true);
  if (page) regatta.SelectClassPage(page->Caption, true);
}
