// Adding classes: a fresh dialog for every class until the user cancels.
#include <memory>

#include "core/cell_marks.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/class_row_cells.h"
#include "participants/class_commands.h"
#include "participants/class_dialog_setup.h"
#include "participants/class_form.h"
#include "participants/participants_regatta.h"

namespace {

// Every kept entry ends with the delimiter, the last one too, so rows A and B come out as A,
// delimiter, B, delimiter. The Sport case calls it twice over the same rows, first for names and
// then for first places. Both calls skip the same removed rows, so entry i of one text belongs to
// entry i of the other.
std::string ExtraScoringText(const std::vector<TDopRow>& rows, bool names) {
  std::string text;
  for (const TDopRow& row : rows)
    if (!row.Removed) text += (names ? row.Name : row.FirstPlace) + FILEWRAPDELIMITER;
  return text;
}

// Adds the class the confirmed dialog describes.
void AddClassFromDialog(const TParticipantsRegatta& regatta, TAddClassForm& dialog) {
  const std::string name = Trim(dialog.SelectClass->Text());
  regatta.ClassListChanged();
  switch (KindOf(regatta.IsOffshore(), regatta.IsKubok())) {
    case TClassKind::Group: {
      // A group's three settings travel in one argument, in the order formula, group type, start
      // group. Only the start group is typed text, hence the trim.
      const std::string params = dialog.CalcTypeText() + PARDELIMITER + dialog.GroupTypeText() + PARDELIMITER +
                                 Trim(dialog.StartGroupBox->Text());
      regatta.AddClassPage(name, params, "", "", dialog.CalcPointsCode(), "", "", 0, false, "", "", "");
      break;
    }
    case TClassKind::Sport: {
      const std::vector<TDopRow> dops = dialog.DopRows();
      // Thresholds the user did not touch go in as an empty text, not as the numbers the dialog
      // shows.
      const std::string discards = dialog.DiscardsTouched() ? DiscardsCellText(dialog.DiscardTexts()) : "";
      regatta.AddClassPage(name, Trim(dialog.ClassShort->Text()), ExtraScoringText(dops, true),
                           ExtraScoringText(dops, false), "", FleetsCellText(DialogFleets(dialog)),
                           dialog.BegPlace->Text(), 0, false, dialog.ClassDoska->Checked() ? "Да" : "Нет",
                           dialog.ClassFleetStartSeparated->Checked() ? "Да" : "Нет", discards);
      break;
    }
    case TClassKind::Cup:
      regatta.AddClassPage(name, dialog.IdentityText(), dialog.KubokCommonCrew->Checked() ? KUBOK_COMMON_CREW : "",
                           "", "", "", "", 0, false, "", "", "");
      // The new cup class is filled at once from the stages already scored.
      if (regatta.SelectClassPage(name, true)) regatta.RecalcClass(true);
      break;
  }
  regatta.ClassListChanged();
  regatta.MarkChanged();
  regatta.SaveTemp();
}

}  // namespace

void ClassAddExecute(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  // A dialog that is not confirmed is the only way out. A confirmed class is in the document
  // before the next dialog opens, so cancelling ends the series and keeps the classes added so
  // far. Building a new form on each pass also refreshes its pick list, which leaves out names
  // already taken.
  for (;;) {
    auto dialog = std::make_unique<TAddClassForm>(form);
    const TClassKind kind = KindOf(regatta.IsOffshore(), regatta.IsKubok());
    dialog->ShowPartsFor(kind);
    const std::string caption = kind == TClassKind::Group ? "Добавить группу" : "Добавить класс";
    dialog->Caption = caption;
    dialog->Append->Caption = caption;
    if (kind == TClassKind::Group) {
      // The two button lists are matched by index: the regatta's list must have an entry for each
      // dialog button, in the same order, with null where it has no counterpart.
      const std::vector<const TRadioButton*> defaults = regatta.OffshoreScoringButtons();
      const std::vector<TRadioButton*> buttons = dialog->ScoringButtons();
      for (size_t i = 0; i < buttons.size(); ++i)
        if (defaults[i] && defaults[i]->Checked()) buttons[i]->SetChecked(true);
      dialog->StartGroupBox->Items = StartGroups(regatta.ClassList());
    } else {
      dialog->ClassGroupPage->SetActivePageIndex(0);
      if (kind == TClassKind::Cup) {
        // Replaces the name-based rules the form's constructor checks. Both groups are set because
        // a cup class stores one rule from each.
        dialog->ClassKubokOffshoreUniqSail->SetChecked(true);
        dialog->ClassKubokSportUniqSail->SetChecked(true);
      }
    }
    dialog->NewGroup->SetChecked(true);
    if (!RunClassDialog(*dialog)) return;
    AddClassFromDialog(regatta, *dialog);
  }
}
