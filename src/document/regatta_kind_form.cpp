/*
 * Builds the dialog that asks for a new regatta's rules and turns the button pressed into a kind
 * number. Each button's handler ends in Choose, and AskRegattaKind reads Chosen after ShowModal
 * returns.
 */
#include "document/regatta_kind_form.h"

#include <initializer_list>

TRegTypeForm::TRegTypeForm() : TForm("RegTypeForm", "TRegTypeForm") {
  Caption = "Создание новой регаты";
  Question = Add<TLabel>("Label1", "<b>По каким правилам проводится регата</b>");
  Sport = Add<TButton>("Sport",
                       "<P align=\"center\"><B>по ПРАВИЛАМ ПАРУСНЫХ СОРЕВНОВАНИЙ</b><br>"
                       "(спортивные яхты или без применения гандикапа)</P>");
  Offshore = Add<TButton>("Offshore",
                          "<P align=\"center\"><B>по ПРАВИЛАМ КРЕЙСЕРСКИХ ГОНОК</b><br>"
                          "(с применением гандикапа и формул пересчета времени финиша )</P>");
  Kubok = Add<TButton>("Kubok",
                       "<P align=\"center\"><B>КУБОК КЛАССОВ</b><br>"
                       "(по результатам нескольких ранее проведенных регат)</P>");
  Sport->OnClick = [this](TComponent&) { SportClick(); };
  Offshore->OnClick = [this](TComponent&) { OffshoreClick(); };
  Kubok->OnClick = [this](TComponent&) { KubokClick(); };
  // Each kind's button under the question, one under another: side by side
  // their two-line captions make the dialog wider than a small screen.
  Layout.Kind = TLayoutKind::Grid;
  int row = 0;
  // The element type is spelled out because a label and buttons share the list; row runs from 0
  // for the question to 3 for Kubok.
  for (TComponent* control : std::initializer_list<TComponent*>{Question, Sport, Offshore, Kubok}) control->PlaceAt(row++, 0);
}

void TRegTypeForm::Choose(int kind) {
  Chosen = kind;
  // A nonzero result ends the modal loop; Chosen keeps the kind apart from it.
  ModalResult = kind;
}

int AskRegattaKind() {
  TRegTypeForm form;
  form.ShowModal();
  return form.Chosen == 2 ? 2 : form.Chosen == 3 ? 3 : 1;
}
