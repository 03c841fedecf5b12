#pragma once
// The dialog that changes one text: a single line (a cell, the name of a
// fleet distribution, a report header) or several lines. A single line can
// have characters stripped and is never accepted empty.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/grid_types.h"

class TEditForm : public TForm {
 public:
  TEditForm();

  // The prompt, mini-HTML; its first line is the caller's, later lines are
  // the dialog's own error line.
  TLabel* Text;
  TEdit* EditText;
  TMemo* EditMemo;
  TCheckBox* OneLine;
  TCheckBox* NotEmpty;
  TEdit* RemovedSymbols;
  TButton* YesButton;
  TButton* CancelButton;

  // The lines of Text (its caption joins them).
  void ClearText();
  void AddTextLine(const std::string& line);
  const std::vector<std::string>& TextLines() const { return textLines_; }

  // Shows the single-line field (caret after its text) or the multi-line
  // one (its whole text selected, so typing replaces it), as OneLine says.
  void FormShow();
  // Ctrl+Enter accepts, Escape cancels; a plain Enter is left to the field
  // (a new line in the multi-line one, the default button otherwise).
  void FormKeyDown(int& key, TShiftState shift);
  // Strips the forbidden characters from the value, drops an earlier error
  // line and, when the value is then blank, adds the error line and answers
  // false.
  bool EditTextValueValidate(std::string& value);
  // FormShow, then the modal dialog; its result (1 OK, 2 Cancel).
  int Execute();

  int Height = 180;

 private:
  void ShowTextLines();
  void YesClick();
  std::vector<std::string> textLines_;
};

inline const std::string EDIT_EMPTY_ERROR =
    "<br><font color=\"clRed\"><b>Значение не может быть пустым<br>и содержать символы , ; ";
