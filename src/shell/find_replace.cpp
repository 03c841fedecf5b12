// The find and replace dialog. A search walks the search grid column by
// column from the last found cell, fixed cells included, skips hidden
// columns and, with the column or row scope, cells outside the column or
// row where the search began; the all-classes scope goes on page by page.
#include "shell/find_replace.h"

#include <memory>

#include "core/text.h"
#include "document/main_form.h"
#include "core/presenter.h"
#include "platform/key_codes.h"

namespace {

// Puts a new text at the top of the box's list. A blank text is not stored, and one already
// listed, compared exactly, keeps its old place.
void AddToHistory(TComboBox& box) {
  const std::string text = box.Text();
  if (IsBlank(text)) return;
  for (const std::string& item : box.Items)
    if (item == text) return;
  box.Items.insert(box.Items.begin(), text);
}

}  // namespace

TSearchForm::TSearchForm() : TForm("SearchForm", "TSearchForm") {
  Caption = "Поиск";
  FindTextBox = Add<TComboBox>("FindTextBox", "Строка поиска");
  PanelReplace = Add<TPanel>("PanelReplace");
  ReplaceTextBox = PanelReplace->Add<TComboBox>("ReplaceTextBox", "Строка замены");
  FindCaseSensitive = Add<TCheckBox>("FindCaseSensitive", "с учетом регистра");
  FindMatchFull = Add<TCheckBox>("FindMatchFull", "точное совпадение");
  ContinueEdit = Add<TCheckBox>("ContinueEdit");
  ContinueEdit->Visible = false;
  PanelWhere = Add<TPanel>("PanelWhere");
  FindWhere = PanelWhere->Add<TGroupBox>("FindWhere", "Область поиска");
  FindInAllTables = FindWhere->Add<TRadioButton>("FindInAllTables", "все классы");
  FindInCurrentTable = FindWhere->Add<TRadioButton>("FindInCurrentTable", "текущий класс");
  FindInCurrentColumn = FindWhere->Add<TRadioButton>("FindInCurrentColumn", "текущий столбец");
  FindInCurrentRow = FindWhere->Add<TRadioButton>("FindInCurrentRow", "текущая строка");
  FindInCurrentTable->SetChecked(true);
  PanelBottom = Add<TPanel>("PanelBottom");
  FindButton = PanelBottom->Add<TButton>("FindButton", "Начать поиск");
  NextButton = PanelBottom->Add<TButton>("NextButton", "Продолжить поиск");
  Exit = PanelBottom->Add<TButton>("Exit", "Закрыть");
  Exit->ModalResult = mrCancel;
  PanelReplaceButtons = Add<TPanel>("PanelReplaceButtons");
  ReplaceButton = PanelReplaceButtons->Add<TButton>("ReplaceButton", "Заменить");
  ReplaceFindButton = PanelReplaceButtons->Add<TButton>("ReplaceFindButton", "Заменить и найти следующий");
  ReplaceAll = PanelReplaceButtons->Add<TButton>("ReplaceAll", "Заменить все");
  DefaultButton = FindButton;

  FindButton->OnClick = [this](TComponent&) { FindButtonClick(); };
  NextButton->OnClick = [this](TComponent&) { NextButtonClick(); };
  ReplaceButton->OnClick = [this](TComponent&) { ReplaceButtonClick(); };
  ReplaceFindButton->OnClick = [this](TComponent&) { ReplaceFindButtonClick(); };
  ReplaceAll->OnClick = [this](TComponent&) { ReplaceAllClick(); };
  for (TRadioButton* scope : {FindInAllTables, FindInCurrentTable, FindInCurrentColumn, FindInCurrentRow}) {
    scope->OnChange = [this, scope](TComponent&) {
      // The handler also runs for the button that loses its mark, so only the one now checked may
      // recolour the group.
      if (scope->Checked()) FindParamsClick(scope);
    };
  }
  // Enter presses the button that is the default at the moment: the first
  // search, then "go on" after a match.
  OnKeyDown = [this](int& key, int shift) {
    if (key != kKeyEnter || (shift & (ssCtrl | ssAlt))) return;
    key = 0;
    // A disabled or unset default falls back to FindButton, so Enter still starts a search.
    TButton* button = DefaultButton && DefaultButton->Enabled ? DefaultButton : FindButton;
    button->Click();
  };
  FindTextBox->OnChange = [this](TComponent&) { FindTextBoxChange(); };
  ReplaceTextBox->OnChange = [this](TComponent&) { FindTextBoxChange(); };
}

void TSearchForm::SetReplaceButtons(bool enabled) {
  ReplaceButton->Enabled = enabled;
  ReplaceFindButton->Enabled = enabled;
}

// With PanelWhere hidden a dictionary's grid is being searched, so whatever scope button is still
// checked from an earlier search must not filter the cells.
bool TSearchForm::InScope(TPoint cell) const {
  if (!PanelWhere->Visible) return true;
  if (FindInCurrentColumn->Checked()) return cell.X == scopeCol_;
  if (FindInCurrentRow->Checked()) return cell.Y == scopeRow_;
  return true;
}

// Makes the class page current and moves the search to its grid. On failure SearchGrid keeps the
// previous page's grid and the caller has to stop, as the dialog is already closing.
bool TSearchForm::SelectClass(int index) {
  ClassIndex = index;
  if (!Main->SelectClassPage(Main->ClassNames[static_cast<size_t>(index)], true, "Не выбрать страницу")) {
    ModalResult = mrCancel;  // closes the dialog
    return false;
  }
  SearchGrid = Main->CurClassGrid;
  return true;
}

bool TSearchForm::Find(const std::string& notFoundText) {
  AddToHistory(*FindTextBox);
  if (PanelReplace->Visible) AddToHistory(*ReplaceTextBox);
  const std::string text = FindTextBox->Text();
  TFindParams options = fnIncludeFixed | fnAutoGoto;
  if (FindCaseSensitive->Checked()) options |= fnMatchCase;
  if (FindMatchFull->Checked()) options |= fnMatchFull;

  bool found = false;
  // Each pass looks for one match after LastFound. It ends at an accepted cell, at a miss with no
  // further class to try, or when a class page cannot be selected.
  for (;;) {
    // An empty search text matches nothing (it would "match" every cell).
    LastFound = SearchGrid && !text.empty() ? SearchGrid->Find(LastFound, text, options) : TPoint{-1, -1};
    if (LastFound.X < 0) {
      const bool allClasses = PanelWhere->Visible && FindInAllTables->Checked() && Main && !Main->ClassNames.empty();
      // With three classes the indexes run from 0 to 2: a miss on page 1 moves on to page 2, and a
      // miss on page 2 ends the search. LastFound is reset because a position on the old page
      // means nothing in the next grid.
      if (allClasses && ClassIndex < static_cast<int>(Main->ClassNames.size()) - 1) {
        if (!SelectClass(ClassIndex + 1)) break;
        LastFound = {-1, -1};
        continue;
      }
      Caption = notFoundText;
      // During a replace-all the closing miss is the normal end, so it is not painted as a
      // failure. The flag is still false during the very first search, so a replace-all that
      // matches nothing does turn the panel red.
      if (!ReplaceAllRunning) {
        PanelBottom->Color = clRed;
        SetReplaceButtons(false);
      }
      if (Beep) Beep();
      break;
    }
    Caption = "Найдено ";
    PanelBottom->Color = clBtnFace;
    // A rejected cell stays in LastFound, so the next pass goes on from there instead of finding
    // it again.
    if (SearchGrid->IsHiddenColumn(LastFound.X) || !InScope(LastFound)) continue;
    found = true;
    break;
  }
  Caption += " [" + text + "]";
  // The position reads column, then row: a match in column 3, row 7 shows as (3:7).
  if (found) Caption += " (" + std::to_string(LastFound.X) + ":" + std::to_string(LastFound.Y) + ")";
  // ReplaceAllClick loops on this field, since the button handlers return nothing.
  Found = found;
  return found;
}

void TSearchForm::FindButtonClick() {
  LastFound = {-1, -1};
  if (PanelWhere->Visible && FindInAllTables->Checked() && Main && !Main->ClassNames.empty()) {
    if (!SelectClass(0)) return;
  }
  // Taken after SelectClass, which may have switched grids, and before Find, whose fnAutoGoto
  // option moves the selection to the match.
  if (SearchGrid) {
    scopeCol_ = SearchGrid->Col();
    scopeRow_ = SearchGrid->Row();
  }
  if (Find("Не найдено")) {
    // When replacing, Enter stays on FindButton and the replace buttons open up; in a plain search
    // Enter now goes on to the next match.
    if (PanelReplace->Visible)
      SetReplaceButtons(true);
    else
      DefaultButton = NextButton;
  }
}

void TSearchForm::NextButtonClick() {
  // Continues from the selected cell, while the column and row scope stay as the last
  // FindButtonClick recorded them.
  if (SearchGrid) LastFound = {SearchGrid->Col(), SearchGrid->Row()};
  if (!Find("Больше не найдено")) DefaultButton = FindButton;
}

void TSearchForm::ReplaceButtonClick() {
  // After a miss LastFound is (-1, -1), which names no cell to write to.
  if (!SearchGrid || !SearchGrid->IsCell(LastFound.X, LastFound.Y)) return;
  const std::string before = SearchGrid->Cells(LastFound.X, LastFound.Y);
  // The last argument asks to ignore case, hence the negated check box; it has to agree with
  // fnMatchCase in Find, or a found cell could come back unchanged.
  const std::string after =
      ReplaceIfFound(before, FindTextBox->Text(), ReplaceTextBox->Text(), !FindCaseSensitive->Checked());
  SearchGrid->SetCells(LastFound.X, LastFound.Y, after);
  if (!Main) return;
  // A replacement in a class grid is unsaved work of the regatta and goes
  // into the recovery copy; a dictionary's grid only marks it changed.
  if (PanelWhere->Visible)
    Main->SaveTemp();
  else
    Main->IsChanged->SetChecked(true);
}

void TSearchForm::ReplaceFindButtonClick() {
  // The replacement must come first, because the search moves LastFound away from the cell to be
  // changed.
  ReplaceButtonClick();
  NextButtonClick();
}

// Starts over from the beginning, not from the current match, then alternates replacing and
// searching until Find fails. The count is of cells visited, not of occurrences: three matching
// cells report 3, even if one holds the text twice.
void TSearchForm::ReplaceAllClick() {
  FindButtonClick();
  int count = 0;
  while (Found) {
    ReplaceAllRunning = true;
    ReplaceButtonClick();
    NextButtonClick();
    ++count;
  }
  ReplaceAllRunning = false;
  if (count > 0) CurrentPresenter().ShowPlainMessage("Сделано " + std::to_string(count) + " замен");
}

// Shows the chosen scope in red after giving the four buttons the group's own colour; a null
// argument just clears the highlight.
void TSearchForm::FindParamsClick(TRadioButton* clicked) {
  for (TRadioButton* scope : {FindInAllTables, FindInCurrentTable, FindInCurrentColumn, FindInCurrentRow})
    scope->Font.Color = FindWhere->Font.Color;
  if (clicked) clicked->Font.Color = clRed;
}

// Either text changing ends the current match: replacing stays disabled until a new search
// succeeds, and Enter starts that search from the beginning.
void TSearchForm::FindTextBoxChange() {
  DefaultButton = FindButton;
  PanelBottom->Color = clBtnFace;
  SetReplaceButtons(false);
}

void TSearchForm::FormShow() {
  // While a class grid is searched it shows its full texts and all its
  // columns; a dictionary's search leaves the main window as it is.
  const bool mainWindow = PanelWhere->Visible && Main;
  // Both states are recorded before they are changed, since FormClose restores the view from them.
  columnsWereDown_ = mainWindow && Main->SelectColumnsButton->Down;
  shortLinesWereDown_ = mainWindow && Main->ShortLinesButton->Down;
  if (columnsWereDown_) Main->SetColumns(false);
  if (shortLinesWereDown_) {
    // The handler is called directly, without a real click, so the button's state has to be set by
    // hand first.
    Main->ShortLinesButton->Down = false;
    Main->ShortLinesButtonClick();
  }
  PanelBottom->Color = clBtnFace;
  ClientHeight = 160;
  PanelReplaceButtons->Visible = PanelReplace->Visible;
  // The replace form is 160 + 64 = 224 high, to make room for the second row of buttons.
  if (PanelReplace->Visible) ClientHeight += 64;
  Caption = PanelReplace->Visible ? "Замена" : "Поиск";
  // ContinueEdit works for one opening only. It puts the caret after the typed character so that
  // further typing extends it; once cleared, the next opening selects the old text for
  // overwriting.
  CaretAtEnd = ContinueEdit->Checked();
  ContinueEdit->SetChecked(false);
  ActiveControl = FindTextBox;
  SelectActiveText = !CaretAtEnd;
  SetReplaceButtons(false);
  if (PanelWhere->Visible) {
    // Without a grid only the all-classes scope can work, because SelectClass then supplies one.
    // With a grid, that scope is not carried over from the previous opening.
    if (!SearchGrid)
      FindInAllTables->SetChecked(true);
    else if (FindInAllTables->Checked())
      FindInCurrentTable->SetChecked(true);
  }
  Found = false;
  ReplaceAllRunning = false;
}

void TSearchForm::FormClose() {
  // PanelWhere still tells which kind of search this was, so it must be tested before it is shown
  // again below.
  if (PanelWhere->Visible && Main) {
    if (columnsWereDown_) Main->SetColumns(true);
    if (shortLinesWereDown_) {
      Main->ShortLinesButton->Down = true;
      Main->ShortLinesButtonClick();
    }
  }
  columnsWereDown_ = shortLinesWereDown_ = false;
  PanelWhere->Visible = true;
}

int TSearchForm::Execute() {
  FormShow();
  const int result = ShowModal();
  FormClose();
  return result;
}

TSearchForm& SearchForm() {
  // The form lives until the program ends, so search texts, their history and the check boxes
  // carry over between openings.
  static std::unique_ptr<TSearchForm> form;
  if (!form) form = std::make_unique<TSearchForm>();
  return *form;
}

void OpenSearchFromMainWindow(TMainForm& form, bool replace, const std::string& typed) {
  TSearchForm& search = SearchForm();
  search.Main = &form;
  search.SearchGrid = form.CurClassGrid;
  search.PanelReplace->Visible = replace;
  search.PanelWhere->Visible = true;
  // With nothing typed, the previous search text stays in the box.
  if (!typed.empty()) {
    search.FindTextBox->SetText(typed);
    search.ContinueEdit->SetChecked(true);
  }
  search.Execute();
}

void OpenSearchInGrid(TMainForm* regatta, TAdvStringGrid& grid, bool replace) {
  TSearchForm& search = SearchForm();
  search.Main = regatta;
  search.SearchGrid = &grid;
  search.PanelReplace->Visible = replace;
  // Must be set before Execute: FormShow, Find and ReplaceButtonClick tell a dictionary's grid
  // from a class grid by this panel.
  search.PanelWhere->Visible = false;
  search.Execute();
}
