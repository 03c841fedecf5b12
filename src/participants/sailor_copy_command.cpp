// Copying participants into another class, with their races or only their
// totals as qualification columns of the target.
#include <memory>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/main_form.h"
#include "document/participant_index.h"
#include "document/race_record.h"
#include "document/yacht.h"
#include "participants/copy_form.h"
#include "participants/sailor_commands.h"
#include "platform/message_form.h"

namespace {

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
      : form_(form), src_(source), races_(races), results_(results) {}

  void CopyRow(int r) {
    TAdvStringGrid* target = form_.CurClassGrid;
    const auto src = [&](int col) { return form_.getgridcell(src_.Grid, col, r); };
    const std::string sail = form_.CurCircle ? "" : src(COL_SAIL);
    int t = target->LastDataRow();
    const clYacht entry(form_.CurClassName, src(COL_COUNTRY), sail, src(COL_BOW));
    const TYachtList& yachts = form_.ParticipantIndex().IndexYachts;
    const bool found = IndexOfYacht(entry, yachts, false, false, true) >= 0;
    if (found && !races_ && !results_) {
      MessageForm().SayMessage("Яхта <b>" + EscapeHtml(src(COL_COUNTRY) + " " + sail + " " + src(COL_BOW)) +
                                   "\n<b>" + EscapeHtml(src(COL_FIO)) +
                                   "</b>\n</b> уже есть в списке участников класса <b>\n<b>" +
                                   EscapeHtml(form_.CurClassName) + "</b>\nи будет пропущена при копировании",
                               "w", 0);
      return;
    }
    if (found) {
      t = MatchingRow(entry);
      if (t < 0) {
        MessageForm().SayMessage("Непредвиденная ошибка.<br>Яхта <br><b><" +
                                     EscapeHtml(YachtLabel(entry, form_.BowNumbers->Checked(), false, false)) +
                                     "><br>не найдена в новом клссе.<br>Она не будет скопирована.",
                                 "e", 0);
        return;
      }
    } else if (RowHasEntry(*target, t, form_.IsOffshore())) {
      ++t;
      if (t > target->LastDataRow()) target->InsertRows(t, 1);
    }
    for (int col : kCopiedColumns) form_.setgridcell(target, col, t, col == COL_SAIL ? sail : src(col));
    for (size_t k = 0; k < src_.DopNames.size(); ++k) {
      if (IsBlank(src(COL_PLACE + 1 + static_cast<int>(k)))) continue;
      for (size_t j = 0; j < form_.CurDopNames.size(); ++j)
        if (form_.CurDopNames[j] == src_.DopNames[k]) form_.setgridcell(target, COL_PLACE + 1 + static_cast<int>(j), t, "-");
    }
    if (results_) CopyResults(r, t);
    if (races_) CopyRaces(r, t);
    first_ = false;
  }

 private:
  // The row of the participant the index found, by the index's own rule
  // (trimmed, any letter case), so a participant found is never lost.
  int MatchingRow(const clYacht& entry) {
    if (form_.CurCircle) return -1;
    TAdvStringGrid* target = form_.CurClassGrid;
    for (int t = target->FixedRows(); t <= target->LastDataRow(); ++t) {
      const clYacht row(form_.CurClassName, form_.getgridcell(target, COL_COUNTRY, t),
                        form_.getgridcell(target, COL_SAIL, t), form_.getgridcell(target, COL_BOW, t));
      if (IsSameYacht(row, entry, false, false, true)) return t;
    }
    return -1;
  }

  void Rebind() { form_.SetClassParams(form_.CurClassPage); }

  void CopyResults(int r, int t) {
    TAdvStringGrid* target = form_.CurClassGrid;
    const int n = src_.ColsPerRace;
    if (first_) {
      resultsCol_ = -1;
      for (int c = form_.FirstRaceCol; form_.RaceCount > 0 && c <= form_.LastRaceCol; c += form_.ColsPerRace)
        if (target->Cells(c, ROW_RACENAME) == src_.Name) resultsCol_ = c;
      if (resultsCol_ < 0) {
        resultsCol_ = form_.FirstRaceCol;
        target->InsertCols(resultsCol_, n);
      }
      target->SetCells(resultsCol_, ROW_HEADERS, RACEKVALHEADER3 + " Очки");
      target->SetCells(resultsCol_ + 1, ROW_HEADERS, form_.getgridcell(src_.Grid, COL_PLACE, ROW_HEADERS));
      if (n == 3) target->SetCells(resultsCol_ + 2, ROW_HEADERS, form_.getgridcell(src_.Grid, COL_SUMCTET, ROW_HEADERS));
      target->SetCells(resultsCol_, ROW_RACENAME, src_.Name);
      Rebind();
    }
    target->SetCells(resultsCol_, t, form_.getgridcell(src_.Grid, COL_POINTS, r));
    target->SetCells(resultsCol_ + 1, t, form_.getgridcell(src_.Grid, COL_PLACE, r));
  }

  void CopyRaces(int r, int t) {
    TAdvStringGrid* target = form_.CurClassGrid;
    const int n = src_.ColsPerRace;
    if (src_.RaceCount <= 0) return;
    for (int s = src_.LastRaceCol; s >= src_.FirstRaceCol; s -= n) {
      const std::string key = FirstLine(src_.Grid->Cells(s, ROW_RACENAME));
      int c = -1;
      for (int tc = form_.FirstRaceCol; form_.RaceCount > 0 && tc <= form_.LastRaceCol; tc += form_.ColsPerRace)
        if (FirstLine(target->Cells(tc, ROW_RACENAME)) == key) c = tc;
      if (first_) {
        if (c < 0) {
          c = form_.FirstRaceCol;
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
      if (c < 0) c = form_.FirstRaceCol;
      for (int i = 0; i < n; ++i) {
        std::string text = src_.Grid->Cells(s + i, r);
        if (form_.RegOutKvalRaces->Checked()) text = UnmarkDiscarded(text);
        target->SetCells(c + i, t, text);
      }
    }
  }

  TMainForm& form_;
  const TCopySource& src_;
  bool races_, results_;
  bool first_ = true;
  int resultsCol_ = -1;
};

}  // namespace

void SailorCopyExecute(TMainForm& form) {
  if (form.IsOffshore()) MessageForm().SayMessage(kCruisingNotice, "", 0);
  TAdvStringGrid* grid = form.CurClassGrid;
  if (!grid || grid->Row() < grid->FixedRows()) return;
  TCopySource source{grid, form.CurClassName, form.CurDopNames, form.FirstRaceCol, form.LastRaceCol,
                     form.ColsPerRace, form.RaceCount};
  TTabSheet* page = form.RegattaPageControl->ActivePage();
  auto dialog = std::make_unique<TCopyForm>();
  dialog->LabelCircle->Visible = form.CurCircle || form.IsOffshore();
  if (form.IsOffshore()) dialog->LabelCircle->Caption = kCruisingNotice;
  const TGridRect selection = grid->Selection();
  int first = grid->Row(), last = grid->Row();
  if (selection.Top != selection.Bottom && selection.Top >= grid->FixedRows() &&
      selection.Bottom <= grid->LastDataRow()) {
    first = selection.Top;
    last = selection.Bottom;
    dialog->CopyLabel->Caption = "<P align=\"center\">Скопировать группу " + std::to_string(last - first + 1) +
                                 " участников в класс";
    dialog->Caption = "Копирование группы в другой класс";
  } else {
    dialog->CopyLabel->Caption = "<P align=\"center\">Скопировать участника<br><b>" +
                                 EscapeHtml(form.getgridcell(grid, COL_FIO, first)) + "</b><br>в класс";
    dialog->Caption = "Копирование участника в другой класс";
  }
  // The source class is no target: copying a class into itself would only
  // turn its own races into qualification columns.
  for (const std::string& name : form.ClassNames)
    if (name != source.Name) dialog->CopyClass->Items.push_back(name);
  const int result = dialog->ShowModal();
  const std::string target = dialog->CopyClass->Text();
  if (result != mrOk || IsBlank(target) || target == source.Name) {
    if (page) form.SelectClassPage(page->Caption, true, "");
    return;
  }
  if (!form.SelectClassPage(target, true, "")) return;
  form.CreateYachtsList(target, "", "", "", 0, false, false, -1, "");
  Copier copier(form, source, dialog->CopyRaces->Checked(), dialog->CopyResults->Checked());
  for (int r = first; r <= last; ++r) copier.CopyRow(r);
  TAdvStringGrid* targetGrid = form.CurClassGrid;
  targetGrid->AutoNumberCol(COL_NN);
  targetGrid->SortSettings.Column = -1;
  form.SetClassParams(form.CurClassPage);
  form.CreateYachtsList("", "", "", "", 0, false, false, -1, "");
  if (form.RaceCount > 0) form.AutoRecalc(false, false, true);
  targetGrid->AutoNumberCol(COL_NN);
  form.SetClassgridColsRows();
  form.IsChanged->SetChecked(true);
  form.SaveTemp();
}
