/*
 * Asks which class of the regatta receives an imported class and returns the answer as a string.
 * The combo box's change handler keeps the OK button in step with the text, and
 * ChooseClassForImport turns the dialog's result and text into one value.
 */
#include "exchange/class_choice_form.h"

#include <memory>

#include "core/text.h"
#include "core/presenter.h"

TSelectClassForm::TSelectClassForm(const std::vector<std::string>& classNames) : TForm("SelectClassForm") {
  Caption = "Выбор класса";
  ClassText = Add<TLabel>("ClassText");
  SelectClassLabel = Add<TLabel>("SelectClassLabel", "Выберите соответствующий класс");
  SelectedClass = Add<TComboBox>("SelectedClass");
  SelectedClass->Style = csDropDown;
  SelectedClass->Items = classNames;
  Append = Add<TButton>("Append", "ОК");
  Append->ModalResult = mrOk;
  // Nothing is chosen yet; SelectedClassChange enables the button once the text is not blank.
  Append->Enabled = false;
  Exit = Add<TButton>("Exit", "Пропустить этот класс");
  Exit->ModalResult = mrCancel;
  SelectedClass->OnChange = [this](TComponent&) { SelectedClassChange(); };
}

void TSelectClassForm::SelectedClassChange() { Append->Enabled = !IsBlank(SelectedClass->Text()); }

std::string ChooseClassForImport(const std::string& importedClass, const std::vector<std::string>& classNames) {
  auto form = std::make_unique<TSelectClassForm>(classNames);
  form->ClassText->Caption += "<P align=\"center\">Для импортируемого класса <br><b>" + importedClass +
                              "</b><br>не найдено соответствия в классах регаты.<br><br>Укажите куда добавлять "
                              "участников этого класса.</P>";
  const int result = form->ShowModal();
  std::string answer = form->SelectedClass->Text();
  // Cancelling and a blank text both give the empty string, which means skip. A typed name is
  // returned as it stands, without being looked up in classNames.
  if (result != mrOk || IsBlank(answer)) return {};
  return answer;
}
