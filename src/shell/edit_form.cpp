/*
 * Runs a small modal editor for one text, in a one-line field or a memo. The caller sets OneLine,
 * RemovedSymbols and the prompt lines before Execute, because FormShow reads OneLine to choose the
 * field. OK and Ctrl+Enter both end in YesClick, which sets ModalResult only once a one-line value
 * passes the check; a failed check adds an error line to the prompt and leaves the dialog open.
 */
#include "shell/edit_form.h"

#include "core/text.h"
#include "platform/key_codes.h"

TEditForm::TEditForm() : TForm("EditForm", "TEditForm") {
  Caption = "EditForm";
  Text = Add<TLabel>("Text");
  EditText = Add<TEdit>("EditText");
  EditMemo = Add<TMemo>("EditMemo");
  OneLine = Add<TCheckBox>("OneLine");
  OneLine->Visible = false;
  NotEmpty = Add<TCheckBox>("NotEmpty");
  NotEmpty->Visible = false;
  RemovedSymbols = Add<TEdit>("RemovedSymbols");
  RemovedSymbols->Visible = false;
  YesButton = Add<TButton>("YesButton", "OK");
  YesButton->Font.Style = fsBold;
  YesButton->Font.Color = clNavy;
  CancelButton = Add<TButton>("CancelButton", "Отмена");
  CancelButton->ModalResult = 2;
  AddTextLine("<br><b>Измените содержимое ячейки");

  // Forbidden characters never stay in the field, whether typed or pasted.
  EditText->OnChange = [this](TComponent&) {
    const std::string stripped = DeleteChars(RemovedSymbols->Text(), EditText->Text());
    if (stripped != EditText->Text()) EditText->SetText(stripped);
  };
  // OK closes only with a valid value.
  YesButton->OnClick = [this](TComponent&) { YesClick(); };
  OnKeyDown = [this](int& key, int shift) { FormKeyDown(key, shift); };
}

void TEditForm::ClearText() {
  textLines_.clear();
  ShowTextLines();
}

void TEditForm::AddTextLine(const std::string& line) {
  textLines_.push_back(line);
  ShowTextLines();
}

void TEditForm::ShowTextLines() {
  std::string caption;
  for (const std::string& line : textLines_) caption += line;
  Text->Caption = caption;
  Text->Changed();
}

void TEditForm::FormShow() {
  const bool one = OneLine->Checked();
  Height = one ? 180 : 260;
  EditText->Visible = one;
  EditMemo->Visible = !one;
  ActiveControl = one ? static_cast<TComponent*>(EditText) : EditMemo;
  SelectActiveText = !one;
}

void TEditForm::FormKeyDown(int& key, TShiftState shift) {
  if (key == kKeyEnter && (shift & ssCtrl)) {
    key = 0;
    YesClick();
  } else if (key == kKeyEscape) {
    key = 0;
    ModalResult = 2;
  }
}

bool TEditForm::EditTextValueValidate(std::string& value) {
  value = DeleteChars(RemovedSymbols->Text(), value);
  // The first entry counts as the prompt and later ones as old errors, so repeated failures do not
  // pile up. A longer prompt must therefore go into a single AddTextLine call.
  if (textLines_.size() > 1) {
    textLines_.resize(1);
    ShowTextLines();
  }
  if (!IsBlank(value)) return true;
  AddTextLine(EDIT_EMPTY_ERROR);
  return false;
}

void TEditForm::YesClick() {
  // Memo text is accepted as it is, even when blank.
  if (OneLine->Checked()) {
    std::string value = EditText->Text();
    const bool valid = EditTextValueValidate(value);
    // The stripped value goes back before the result is tested, so the field shows what was
    // actually judged.
    EditText->SetText(value);
    if (!valid) return;
  }
  ModalResult = 1;
}

int TEditForm::Execute() {
  FormShow();
  return ShowModal();
}
