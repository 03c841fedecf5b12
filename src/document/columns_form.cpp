/*
 * Builds the check-list dialog and keeps its two summary boxes in step with the list. A click on
 * either box goes through CheckEnabled to the items and unticks the other box; a click in the list
 * goes the opposite way, through ColumnsClickCheck. Disabled items are left out in both
 * directions, so the ticks the caller gave them stay.
 */
#include "document/columns_form.h"

#include "core/presenter.h"

TColumnsForm* ColumnsForm = nullptr;

TColumnsForm::TColumnsForm() : TForm("ColumnsForm", "TColumnsForm") {
  Caption = "ColumnsForm";
  PanelMes = Add<TPanel>("PanelMes");
  MessageText = PanelMes->Add<TLabel>("MessageText");
  SelectAll = Add<TGrayCheckBox>("SelectAll", "выбрать все");
  SelectAll->SetChecked(true);
  SelectNone = Add<TGrayCheckBox>("SelectNone", "отменить все");
  ColumnsGroupBox = Add<TGroupBox>("ColumnsGroupBox", "Отмеченные данные будут обновлены");
  ColumnsGroupBox->Font.Style = fsBold;
  Columns = ColumnsGroupBox->Add<TCheckListBox>("Columns");
  YesButton = Add<TButton>("YesButton", "Да");
  YesButton->ModalResult = mrOk;
  CancelButton = Add<TButton>("CancelButton", "Отмена");
  CancelButton->ModalResult = mrCancel;

  SelectAll->OnClick = [this](TGrayCheckBox&) { SelectAllClick(); };
  SelectNone->OnClick = [this](TGrayCheckBox&) { SelectNoneClick(); };
  Columns->OnClickCheck = [this](TCheckListBox&, int) { ColumnsClickCheck(); };
  ColumnsForm = this;
}

TColumnsForm::~TColumnsForm() {
  // Destroying an older dialog must not drop the pointer to a newer one.
  if (ColumnsForm == this) ColumnsForm = nullptr;
}

void TColumnsForm::CheckEnabled(bool checked) {
  for (int i = 0; i < Columns->Count(); ++i)
    if (Columns->Item(i).Enabled) Columns->SetChecked(i, checked);
}

void TColumnsForm::SelectAllClick() {
  CheckEnabled(true);
  SelectNone->SetChecked(false);
}

void TColumnsForm::SelectNoneClick() {
  CheckEnabled(false);
  SelectAll->SetChecked(false);
}

void TColumnsForm::ColumnsClickCheck() {
  // With three enabled items and two ticked, both flags end false and both boxes turn grey.
  bool all = true, none = true;
  for (const TCheckListItem& item : Columns->Items()) {
    if (!item.Enabled) continue;
    all = all && item.Checked;
    none = none && !item.Checked;
  }
  if (all || none) {
    SelectAll->SetCheckState(all ? cbChecked : cbUnchecked);
    SelectNone->SetCheckState(none ? cbChecked : cbUnchecked);
  } else {
    SelectAll->SetCheckState(cbGrayed);
    SelectNone->SetCheckState(cbGrayed);
  }
}

int TColumnsForm::ShowModal() {
  // Callers fill the list after construction, when SelectAll is already ticked, so the boxes could
  // contradict the items.
  ColumnsClickCheck();
  return TForm::ShowModal();
}
