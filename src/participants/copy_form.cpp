/*
 * Builds a modal dialog that asks for a target class and at most one of two copy modes.
 * ModalResult carries the answer and the controls hold the choice, while the handlers only keep
 * the controls consistent with each other.
 */
#include "participants/copy_form.h"

#include "core/colour.h"
#include "core/presenter.h"
#include "core/text.h"
#include "platform/key_codes.h"

TCopyForm::TCopyForm() : TForm("CopyForm") {
  Caption = "Копирование";
  CopyLabel = Add<TLabel>("CopyLabel");
  CopyClass = Add<TComboBox>("CopyClass");
  CopyClass->Style = csDropDownList;
  RadioGroup1 = Add<TGroupBox>("RadioGroup1", "Копирование результатов");
  CopyRaces = RadioGroup1->Add<TCheckBox>(
      "CopyRaces",
      "скопировать все гонки текущего класса в новый класс для использования в расчетах результатов (изменение "
      "протоколов этих гонок не приведет к изменению результатов в новом классе).");
  CopyResults = RadioGroup1->Add<TCheckBox>(
      "CopyResults",
      "скопировать только столбец результатов текущего класса в новый класс для использования в итоговых "
      "результатах нового класса");
  CopyRaces->SizeHint.PreferredChars = 70;
  CopyResults->SizeHint.PreferredChars = 70;
  LabelCircle = Add<TLabel>("LabelCircle", "В гонках с пересадкой контроль наличия участника в целевом классе отключен.");
  LabelCircle->Font.Color = clRed;
  LabelCircle->Font.Style = fsBold;
  // Hidden from the start, and no handler here shows it, so it appears only if the code using the
  // dialog turns it on.
  LabelCircle->Visible = false;
  TPanel* buttons = Add<TPanel>("CopyButtons");
  buttons->Layout.Kind = TLayoutKind::Row;
  CopyButton = buttons->Add<TButton>("CopyButton", "Копировать");
  CopyButton->ModalResult = mrOk;
  // No class is chosen yet; CopyClassChange enables the button once the text is not blank.
  CopyButton->Enabled = false;
  CancelButton = buttons->Add<TButton>("CancelButton", "Отмена");
  CancelButton->ModalResult = mrCancel;
  CopyClass->OnChange = [this](TComponent&) { CopyClassChange(); };
  // Each box unticks the other, so at most one is on.
  CopyRaces->OnChange = [this](TComponent&) { CopyRacesClick(); };
  CopyResults->OnChange = [this](TComponent&) { CopyResultsClick(); };
  OnKeyDown = [this](int& key, int) {
    if (key != kKeyEscape) return;
    key = 0;
    ModalResult = mrCancel;
  };
  ActiveControl = CopyClass;
}

void TCopyForm::CopyClassChange() {
  CopyButton->Enabled = !IsBlank(CopyClass->Text());
  CopyButton->OnViewUpdate(*CopyButton);
}

void TCopyForm::CopyRacesClick() {
  // Acts only when this box was turned on. Unticking the other box leaves that one's handler
  // nothing to do, so the two cannot keep calling each other, and both boxes may end up off.
  if (CopyRaces->Checked()) CopyResults->SetChecked(false);
}

void TCopyForm::CopyResultsClick() {
  if (CopyResults->Checked()) CopyRaces->SetChecked(false);
}
