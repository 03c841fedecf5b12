#pragma once
// The class choice dialog: for a class of an imported file that has no
// class of the same name in the regatta, which class receives its
// participants, or whether the class is skipped.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

class TSelectClassForm : public TForm {
 public:
  // `classNames`: the regatta's class names, in class-list order.
  explicit TSelectClassForm(const std::vector<std::string>& classNames);

  TLabel* ClassText = nullptr;  // the question (mini-HTML)
  TLabel* SelectClassLabel = nullptr;
  TComboBox* SelectedClass = nullptr;  // a class may also be typed
  TButton* Append = nullptr;           // "ОК", enabled while a class is given
  TButton* Exit = nullptr;             // "Пропустить этот класс"

  void SelectedClassChange();
};

// Asks where the participants of the imported class go. The answer is the
// chosen (or typed) class name; empty means: skip the class.
std::string ChooseClassForImport(const std::string& importedClass, const std::vector<std::string>& classNames);
