// Copying participants into another class, with their races or only their
// totals as qualification columns of the target.
#include <memory>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "participants/participants_regatta.h"
#include "document/participant_index.h"
#include "document/race_record.h"
#include "document/yacht.h"
#include "participants/copy_form.h"
#include "participants/sailor_commands.h"
#include "platform/message_form.h"

namespace {

// Copies the cursor row or a selected block of participants into another class of the same
// regatta. The command first records the source grid, its race columns and extra scorings, because
// once the target is bound the regatta's accessors answer for the target. Copier then takes the
// rows one by one: it finds or makes the target row, writes the identity and crew cells, and adds
// totals or races as ticked in the dialog. Numbering, index, recalculation and recovery copy
// follow after the last row.
const char kCruisingNotice[] =
    "Операция копирования крейсерских яхт допустима только для переноса результатов квалификации.\n"
    "Для включения яхты в другие группы войдите в режим изменения параметров яхты\n"
    "и отметьте зачетные группы, в которые она должна входить";

// What the command takes from the source class before the target is bound.
struct TCopySource {
  TAdvStringGrid* Grid = nullptr;
  std::string Name;
  std::vector<std::string> DopNames;
  int FirstRaceCol = 0, LastRaceCol = 0, ColsPerRace = 2, RaceCount = 0;
};

// The identity and crew cells, copied in this order.
const int kCopiedColumns[] = {COL_COUNTRY, COL_SAIL, COL_BOW,  COL_FIO,   COL_BD,  COL_SEX,
                              COL_RZR,     COL_ROLE, COL_ID,   COL_TEAM,  COL_COACH, COL_TOWN};

class Copier {
 public:
  Copier(TMainForm& form, const TCopySource& source, bool races, bool results)
      : regatta_(form), src_(source), races_(races), results_(results) {}

  void CopyRow(int r) {
    TAdvStringGrid* target = regatta_.ClassGrid();
    const auto src = [&](int col) { return GetGridCell(src_.Grid, col, r); };
    // A Circle target gets no sail number, neither in the lookup key nor in the cell written
    // below.
    const std::string sail = regatta_.Circle() ? "" : src(COL_SAIL);
    int t = target->LastDataRow();
    const clYacht entry(regatta_.ClassName(), src(COL_COUNTRY), sail, src(COL_BOW));
    const TYachtList& yachts = regatta_.Index().IndexYachts;
    const bool found = IndexOfYacht(entry, yachts, false, false, true) >= 0;
    // With neither races nor totals asked for, a participant already in the target is skipped.
    // With either one, the existing row is used, and its identity and crew cells are overwritten
    // as well.
    if (found && !races_ && !results_) {
      MessageForm().SayMessage("Яхта <b>" + EscapeHtml(src(COL_COUNTRY) + " " + sail + " " + src(COL_BOW)) +
                                   "\n<b>" + EscapeHtml(src(COL_FIO)) +
                                   "</b>\n</b> уже есть в списке участников класса <b>\n<b>" +
                                   EscapeHtml(regatta_.ClassName()) + "</b>\nи будет пропущена при копировании",
                               "w", 0);
      return;
    }
    if (found) {
      t = MatchingRow(entry);
      if (t < 0) {
        MessageForm().SayMessage("Непредвиденная ошибка.<br>Яхта <br><b><" +
                                     EscapeHtml(YachtLabel(entry, regatta_.BowNumbers(), false, false)) +
                                     "><br>не найдена в новом клссе.<br>Она не будет скопирована.",
                                 "e", 0);
        return;
      }
    } else if (RowHasEntry(*target, t, regatta_.IsOffshore())) {
      // Reached only when the last data row is filled: with row 8 last, t becomes 9 and a row is
      // inserted there. A blank last row is written over instead, so an empty class gets no gap at
      // its top.
      ++t;
      if (t > target->LastDataRow()) target->InsertRows(t, 1);
    }
    for (int col : kCopiedColumns) SetGridCell(target, col, t, col == COL_SAIL ? sail : src(col));
    // Extra scorings are matched by name, since the two classes may list them differently: with A
    // and B in the source and only B in the target, a mark in COL_PLACE + 2 becomes a dash in
    // COL_PLACE + 1. A name the target lacks is dropped.
    for (size_t k = 0; k < src_.DopNames.size(); ++k) {
      if (IsBlank(src(COL_PLACE + 1 + static_cast<int>(k)))) continue;
      for (size_t j = 0; j < regatta_.DopNames().size(); ++j)
        if (regatta_.DopNames()[j] == src_.DopNames[k])
          SetGridCell(target, COL_PLACE + 1 + static_cast<int>(j), t, "-");
    }
    if (results_) CopyResults(r, t);
    if (races_) CopyRaces(r, t);
    // Skipped rows return before this point, so the new columns are prepared by the first row
    // really written, not simply by the first one selected.
    first_ = false;
  }

 private:
  // The row of the participant the index found, by the index's own rule
  // (trimmed, any letter case), so a participant found is never lost.
  int MatchingRow(const clYacht& entry) {
    if (regatta_.Circle()) return -1;
    TAdvStringGrid* target = regatta_.ClassGrid();
    for (int t = target->FixedRows(); t <= target->LastDataRow(); ++t) {
      const clYacht row(regatta_.ClassName(), GetGridCell(target, COL_COUNTRY, t),
                        GetGridCell(target, COL_SAIL, t), GetGridCell(target, COL_BOW, t));
      // The three flags have to stay equal to those of IndexOfYacht in CopyRow; with others, an
      // entry could be found in the index and then missed here.
      if (IsSameYacht(row, entry, false, false, true)) return t;
    }
    return -1;
  }

  void Rebind() { regatta_.RebindClass(); }

  void CopyResults(int r, int t) {
    TAdvStringGrid* target = regatta_.ClassGrid();
    const int n = src_.ColsPerRace;
    if (first_) {
      resultsCol_ = -1;
      // A group already headed by the source class's name is taken again, so repeating the copy
      // refreshes it instead of adding a second one. Without races in the target there is no group
      // to look through.
      for (int c = regatta_.FirstRaceCol(); regatta_.RaceCount() > 0 && c <= regatta_.LastRaceCol();
           c += regatta_.ColsPerRace())
        if (target->Cells(c, ROW_RACENAME) == src_.Name) resultsCol_ = c;
      if (resultsCol_ < 0) {
        resultsCol_ = regatta_.FirstRaceCol();
        target->InsertCols(resultsCol_, n);
      }
      target->SetCells(resultsCol_, ROW_HEADERS, RACEKVALHEADER3 + " Очки");
      target->SetCells(resultsCol_ + 1, ROW_HEADERS, GetGridCell(src_.Grid, COL_PLACE, ROW_HEADERS));
      if (n == 3) target->SetCells(resultsCol_ + 2, ROW_HEADERS, GetGridCell(src_.Grid, COL_SUMCTET, ROW_HEADERS));
      target->SetCells(resultsCol_, ROW_RACENAME, src_.Name);
      Rebind();
    }
    target->SetCells(resultsCol_, t, GetGridCell(src_.Grid, COL_POINTS, r));
    target->SetCells(resultsCol_ + 1, t, GetGridCell(src_.Grid, COL_PLACE, r));
  }

  void CopyRaces(int r, int t) {
    TAdvStringGrid* target = regatta_.ClassGrid();
    const int n = src_.ColsPerRace;
    if (src_.RaceCount <= 0) return;
    // Races go from last to first because each missing one is inserted at the first race column:
    // for races 1, 2, 3 the inserts give 3, then 2 3, then 1 2 3, which is the source's order.
    for (int s = src_.LastRaceCol; s >= src_.FirstRaceCol; s -= n) {
      const std::string key = FirstLine(src_.Grid->Cells(s, ROW_RACENAME));
      int c = -1;
      // Only the first line of the race name counts, and when several groups share it the last one
      // wins, as the loop does not stop at a match.
      for (int tc = regatta_.FirstRaceCol(); regatta_.RaceCount() > 0 && tc <= regatta_.LastRaceCol();
           tc += regatta_.ColsPerRace())
        if (FirstLine(target->Cells(tc, ROW_RACENAME)) == key) c = tc;
      if (first_) {
        if (c < 0) {
          c = regatta_.FirstRaceCol();
          target->InsertCols(c, n);
        }
        for (int i = 0; i < n; ++i)
          for (int fr = 0; fr < target->FixedRows(); ++fr) {
            std::string text = src_.Grid->Cells(s + i, fr);
            if (text.rfind(RACEPLACEHEADER, 0) == 0) text = RACEKVALHEADER3;
            target->SetCells(c + i, fr, text);
          }
        Rebind();
      }
      if (c < 0) c = regatta_.FirstRaceCol();
      for (int i = 0; i < n; ++i) {
        std::string text = src_.Grid->Cells(s + i, r);
        if (regatta_.OutKvalRaces()) text = UnmarkDiscarded(text);
        target->SetCells(c + i, t, text);
      }
    }
  }

  const TParticipantsRegatta regatta_;
  const TCopySource& src_;
  bool races_, results_;
  bool first_ = true;
  int resultsCol_ = -1;
};

}  // namespace

void SailorCopyExecute(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  if (regatta.IsOffshore()) MessageForm().SayMessage(kCruisingNotice, "", 0);
  TAdvStringGrid* grid = regatta.ClassGrid();
  if (!grid || grid->Row() < grid->FixedRows()) return;
  TCopySource source{grid, regatta.ClassName(), regatta.DopNames(), regatta.FirstRaceCol(), regatta.LastRaceCol(),
                     regatta.ColsPerRace(), regatta.RaceCount()};
  TTabSheet* page = regatta.ShownPage();
  auto dialog = std::make_unique<TCopyForm>();
  dialog->LabelCircle->Visible = regatta.Circle() || regatta.IsOffshore();
  if (regatta.IsOffshore()) dialog->LabelCircle->Caption = kCruisingNotice;
  const TGridRect selection = grid->Selection();
  int first = grid->Row(), last = grid->Row();
  // A block counts only if it lies wholly within the data rows; otherwise the cursor row alone is
  // copied. Both ends belong to it, so rows 4 to 6 make 3 participants.
  if (selection.Top != selection.Bottom && selection.Top >= grid->FixedRows() &&
      selection.Bottom <= grid->LastDataRow()) {
    first = selection.Top;
    last = selection.Bottom;
    dialog->CopyLabel->Caption = "<P align=\"center\">Скопировать группу " + std::to_string(last - first + 1) +
                                 " участников в класс";
    dialog->Caption = "Копирование группы в другой класс";
  } else {
    dialog->CopyLabel->Caption = "<P align=\"center\">Скопировать участника<br><b>" +
                                 EscapeHtml(GetGridCell(grid, COL_FIO, first)) + "</b><br>в класс";
    dialog->Caption = "Копирование участника в другой класс";
  }
  // The source class is no target: copying a class into itself would only
  // turn its own races into qualification columns.
  for (const std::string& name : regatta.ClassNames())
    if (name != source.Name) dialog->CopyClass->Items.push_back(name);
  const int result = dialog->ShowModal();
  const std::string target = dialog->CopyClass->Text();
  if (result != mrOk || IsBlank(target) || target == source.Name) {
    if (page) regatta.SelectClassPage(page->Caption, true);
    return;
  }
  if (!regatta.SelectClassPage(target, true)) return;
  // The target's index has to be made before the first CopyRow, which looks there for participants
  // the class already has.
  regatta.IndexEntries(target, "", "", "");
  Copier copier(form, source, dialog->CopyRaces->Checked(), dialog->CopyResults->Checked());
  for (int r = first; r <= last; ++r) copier.CopyRow(r);
  TAdvStringGrid* targetGrid = regatta.ClassGrid();
  targetGrid->AutoNumberCol(COL_NN);
  targetGrid->SortSettings.Column = -1;
  regatta.RebindClass();
  // Called without filters, this replaces the index of the target class alone that served the
  // copying.
  regatta.IndexEntries();
  if (regatta.RaceCount() > 0) regatta.AutoRecalc(false, false, true);
  targetGrid->AutoNumberCol(COL_NN);
  regatta.LayOutClassGrid();
  regatta.MarkChanged();
  regatta.SaveTemp();
}
