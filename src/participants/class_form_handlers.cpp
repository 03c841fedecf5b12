// The class dialog's handlers: the name check, the recalculation marks, the
// scoring hint and the keys of the form.
#include "core/colours.h"
#include "core/presenter.h"
#include "core/text.h"
#include "participants/participants_regatta.h"
#include "participants/class_form.h"
#include "participants/class_names.h"
#include "participants/dialog_marks.h"
#include "platform/key_codes.h"
#include "platform/message_form.h"
#include "races/race_commands_state.h"

// Must run after the controls and the ClassOutRace list have been built: the pointers are used at
// once, and the loops bind only the buttons and edits that exist by then.
void TAddClassForm::BindHandlers() {
  SelectClass->OnChange = [this](TComponent&) { ParamChange(); };
  StartGroupBox->OnChange = [this](TComponent&) { ParamChange(); };
  ClassShort->OnChange = [this](TComponent&) { ParamChange(); };
  BegPlace->OnChange = [this](TComponent&) { ParamRecalcChange(); };
  ClassDoska->OnChange = [this](TComponent&) { ParamRecalcChange(); };
  // A radio button reports both its tick and its untick: one click, one run.
  for (TRadioButton* button : ScoringButtons())
    button->OnChange = [this](TComponent& sender) {
      if (static_cast<TRadioButton&>(sender).Checked()) CalcPointsChanged();
    };
  for (const auto& [button, method] : Formulas())
    button->OnChange = [this](TComponent& sender) {
      if (static_cast<THTMLRadioButton&>(sender).Checked()) FormulaChanged();
    };
  GroupType->OnChange = [this](TComponent&) { GroupTypeClick(); };
  CalcCtInCommonGroup->OnChange = [this](TComponent&) { GroupTypeClick(); };
  for (TAdvSpinEdit* edit : ClassOutRace)
    edit->OnChange = [this](TComponent&) {
      // Values set while the dialog is being filled do not count as the user's change.
      if (showing_) discardsTouched_ = true;
    };
  AddFleet->OnClick = [this](TComponent&) { AddFleetClick(); };
  DelFleet->OnClick = [this](TComponent&) { DelFleetClick(); };
  AddDop->OnClick = [this](TComponent&) { AddDopClick(); };
  DelDop->OnClick = [this](TComponent&) { DelDopClick(); };
  FleetGrid->OnKeyDown = [this](TAdvStringGrid*, int& key, TShiftState shift) { FleetGridKeyDown(key, shift); };
  DopGrid->OnKeyDown = [this](TAdvStringGrid*, int& key, TShiftState shift) { DopGridKeyDown(key, shift); };
  FleetGrid->OnButtonClick = [this](TAdvStringGrid*, int col, int row) { FleetGridButtonClick(col, row); };
  FleetGrid->OnGetAlignment = [](TAdvStringGrid*, int, int col, TAlignment& hAlign, TVAlignment&) {
    hAlign = col == 1 ? taCenter : taLeftJustify;
  };
  FleetGrid->OnGetCellColor = [](TAdvStringGrid* grid, int row, int col, TGridDrawState, TBrush& brush, TFont&) {
    // The name cell is painted in the colour stored beside it; the header and rows without a
    // colour keep the brush the grid supplied.
    if (col != 0 || row < grid->FixedRows()) return;
    const std::string colour = grid->Cells(1, row);
    if (IsBlank(colour)) return;
    brush.Color = ColorOrDefault(HtmlToColor(colour, clWindow), brush.Color, brush.Color);
  };
  OnKeyDown = [this](int& key, int shift) { FormKeyDown(key, shift); };
  BindGridEditing();
}

// Works out the state of Append and the message afresh on each call, so a message about an earlier
// name does not linger.
void TAddClassForm::ParamChange() {
  ErrorLabel->Caption.clear();
  const std::string name = SelectClass->Text();
  Append->Enabled = !IsBlank(name);
  // When the name box is disabled the name is not checked, and Append needs only a name that is
  // not blank.
  if (SelectClass->Enabled) {
    const TClassNameVerdict verdict = CheckClassName(name, OldClassName->Text(), regatta_.ClassNames());
    // A blank name gets no message; the line that sets Append from IsBlank has already disabled
    // the button.
    if (verdict != TClassNameVerdict::Accepted && verdict != TClassNameVerdict::Blank) {
      Append->Enabled = false;
      ErrorLabel->Caption = ClassNameMessage(verdict, name, regatta_.IsOffshore());
    }
  }
  // The look of the default button follows from Enabled in the view.
  Repaint(ErrorLabel);
  Repaint(Append);
}

// The mark is set only while the dialog runs, so filling the fields beforehand does not ask for a
// recalculation. It is not taken back when the user restores the old value.
void TAddClassForm::ParamRecalcChange() {
  if (showing_) Recalc->SetChecked(true);
  ParamChange();
}

void TAddClassForm::CalcPointsChanged() {
  // Leaving here keeps the filling of the dialog from setting marks or raising the hint.
  if (!showing_) return;
  Recalc->SetChecked(true);
  ProtoRecalc->SetChecked(true);
  ParamChange();
  // The regatta may have no such check box; a null pointer counts as not ticked, and the hint then
  // shows an empty caption.
  const bool allInRace = regatta_.OffshoreAllInRace() && regatta_.OffshoreAllInRace()->Checked();
  if ((RegScoresLinear->Checked() || RegScoresLinear75->Checked()) && !allInRace)
    MessageForm().SayMessage("Рекомендуется включить параметр регаты<br><b>\"" +
                                 (regatta_.OffshoreAllInRace() ? regatta_.OffshoreAllInRace()->Caption : std::string()) +
                                 "\"</b><br>",
                             "e", 0);
}

void TAddClassForm::FormulaChanged() {
  // The warning is for an existing group of an offshore regatta only. Once shown it stays, even if
  // the user goes back to the former formula.
  if (regatta_.IsOffshore() && !NewGroup->Checked() && showing_) WarningText->Visible = true;
  Repaint(WarningText);
  CalcPointsChanged();
}

void TAddClassForm::GroupTypeClick() {
  // Done before the showing_ test in CalcPointsChanged, so the second box is enabled or disabled
  // correctly during filling too, while the recalculation marks wait for the user.
  CalcCtInCommonGroup->Enabled = GroupType->Checked();
  Repaint(CalcCtInCommonGroup);
  CalcPointsChanged();
}

// Enter is used up with or without Ctrl, so plain Enter in a field does not confirm the dialog.
// Other keys pass through unchanged.
void TAddClassForm::FormKeyDown(int& key, TShiftState shift) {
  if (key != kKeyEnter) return;
  if ((shift & ssCtrl) && Append->Enabled) ModalResult = mrOk;
  key = 0;
}

void TAddClassForm::Beep() {
  regatta_.Beep();
}
