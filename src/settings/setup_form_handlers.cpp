// What the settings dialog does when the user works in it: the change mark,
// closing, the list pages, the row commands of its grids and the templates.
#include <algorithm>

#include "core/rating_terms.h"
#include "core/program_folders.h"
#include "core/cp1251.h"
#include "core/default_lists.h"
#include "core/paths.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/presenter.h"
#include "platform/grid_editing.h"
#include "platform/message_form.h"
#include "settings/setup_form.h"
#include "platform/grid_table.h"
#include "platform/key_codes.h"

namespace {

// Makes a key for comparing folders, not a path to open: trailing slashes go first, so "c:/prog/"
// and "C:/PROG" give the same key. The size test leaves a lone "/" standing.
std::string UpperFolder(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return Cp1251UpperCase(folder);
}

}  // namespace

// The order of the blocks matters. Each OnChange slot holds one handler, so the general change
// mark is set first and the skin buttons and list memos then replace it with handlers of their
// own. Moving the page walk below them would overwrite those.
void TSetupForm::BindHandlers() {
  auto changed = [this](TComponent&) { ParamChanged(); };
  for (TTabSheet* page : {MainParams, ListParams, ListParams2, ColorParams, ScoresParams, HiddenSheet, Internet}) {
    // A std::function, so that the lambda can call itself through the captured name. It has to
    // outlive the walk of its page, which it does as a local of the loop body.
    std::function<void(TComponent&)> walk = [&](TComponent& c) {
      for (const auto& child : c.Children()) {
        const std::string& kind = child->ClassName();
        // Only these three class names are matched here. Fields of other kinds are listed one by
        // one below, so a new edit field on a page needs an entry there to set the change mark.
        if (kind == "TCheckBox" || kind == "TRadioButton" || kind == "TMemo") child->OnChange = changed;
        walk(*child);
      }
    };
    walk(*page);
  }
  for (TComponent* c : std::initializer_list<TComponent*>{HistroyLength, RowsPadding, VFPS_Username, VFPS_Password,
                                                         VfpsServiceBase, ProxyServer, ProxyPort, ProxyUsername, ProxyPassword})
    c->OnChange = changed;
  for (TRadioButton* skin : Skins)
    skin->OnChange = [this](TComponent& sender) {
      // A change that leaves the button unchecked is ignored, so the element being left does not
      // become CurrentSkin again.
      if (static_cast<TRadioButton&>(sender).Checked()) SkinClick(&sender);
    };
  for (TMemo* memo : {RzrRusMemo, RzrEngMemo, CvalMemo, RoleMemo, YachtTypesMemo, CountryesMemo, ClassTypesRusMemo,
                      ClassTypesEngMemo}) {
    // Focus is the view's business; a change in a memo makes it the current list too.
    memo->OnChange = [this, memo](TComponent&) {
      // This handler replaces the one from the page walk, so it has to set the change mark itself.
      ParamChanged();
      MemoEnter(memo);
    };
  }
  MemoSortButton->OnClick = MemoSortButton2->OnClick = [this](TComponent&) { MemoSortButtonClick(); };
  MemoDefaultButton->OnClick = MemoDefaultButton2->OnClick = [this](TComponent&) { MemoDefaultButtonClick(); };
  NoBackgroundButton->OnClick = [this](TComponent&) { NoBackgroundButtonClick(); };
  FontButton->OnClick = [this](TComponent&) { FontButtonClick(); };
  BackgroundButton->OnClick = [this](TComponent&) { BackgroundButtonClick(); };
  FontForAllButton->OnClick = [this](TComponent&) { FontForAllButtonClick(); };
  ReportFontButton->OnClick = [this](TComponent&) { ReportFontButtonClick(); };
  DefaultButton->OnClick = [this](TComponent&) { DefaultButtonClick(); };
  DefaultFont->OnClick = [this](TComponent&) { DefaultFontClick(); };
  AddButton->OnClick = [this](TComponent&) {
    // The row commands act on whatever CurrentGrid points to. The button belongs to the templates,
    // so the pointer is set before the call, whichever grid had the focus before.
    CurrentGrid = TemplatesGrid;
    LineAddClick();
  };
  DeleteButton->OnClick = [this](TComponent&) {
    CurrentGrid = TemplatesGrid;
    LineDeleteClick();
  };
  NewLang->OnChange = [this](TComponent&) { NewLangChange(); };
  AddLang->OnClick = [this](TComponent&) { AddLangClick(); };
  DelLang->OnClick = [this](TComponent&) { DelLangClick(); };
  ResetLang->OnClick = [this](TComponent&) { ResetLangClick(); };
  TranslitButton->OnClick = [this](TComponent&) { TranslitButtonClick(); };
  Applay->OnClick = [this](TComponent&) { ApplayClick(); };
  CancelButton->OnClick = [this](TComponent&) {
    // ModalResult is set only after the query agrees. If the user wants to keep the changes, it
    // stays as it was and the dialog remains open.
    if (FormCloseQuery(mrCancel)) ModalResult = mrCancel;
  };
  OnCloseQuery = [this](int modalResult) { return FormCloseQuery(modalResult); };

  ScoresGrid->OnEnter = [this](TAdvStringGrid*) { CurrentGrid = ScoresGrid; };
  TemplatesGrid->OnEnter = [this](TAdvStringGrid*) { CurrentGrid = TemplatesGrid; };
  // Shared by the three grids. A handled key ends as 0, which tells the grid that nothing is left
  // to do; the marks flag decides whether the command also sets the change mark. CurrentGrid is
  // set first because the row commands read it.
  auto rowKeys = [this](TAdvStringGrid* grid, int& key, TShiftState shift, bool marks) {
    CurrentGrid = grid;
    // Plain Down adds a row only from the last one: with RowCount 5 that is row 4, while on row 3
    // the key goes on to the grid as an ordinary move.
    if (key == kKeyDown && !shift && grid->Row() == grid->RowCount() - 1) {
      LineAddClick();
    } else if (key == kKeyInsert && (shift & ssCtrl)) {
      LineInsertClick();
    } else if (key == kKeyDelete && (shift & ssCtrl)) {
      LineDeleteClick();
    } else {
      if ((shift & ssCtrl) && (key == 33 || key == 34)) SetupPages->SelectNextPage(key == 34);
      if ((shift & ssAlt) && (key == 37 || key == 39)) SetupPages->SelectNextPage(key == 39);
      // Page switching and unhandled keys leave here with key unchanged and no change mark.
      return;
    }
    key = 0;
    if (marks) ParamChanged();
  };
  ScoresGrid->OnKeyDown = [rowKeys](TAdvStringGrid* g, int& key, TShiftState s) { rowKeys(g, key, s, true); };
  LangGrid->OnKeyDown = [rowKeys](TAdvStringGrid* g, int& key, TShiftState s) { rowKeys(g, key, s, true); };
  TemplatesGrid->OnKeyDown = [rowKeys](TAdvStringGrid* g, int& key, TShiftState s) { rowKeys(g, key, s, false); };
  // The ellipsis event passes column before row, the double click below passes row before column.
  // Both end in the same method, which takes the row first.
  TemplatesGrid->OnEllipsClick = [this](TAdvStringGrid*, int col, int row) { TemplatesGridEllipsClick(row, col); };
  TemplatesGrid->OnResize = [this](TAdvStringGrid*) { TemplatesGridResize(); };
  ScoresGrid->OnGetEditorType = [this](TAdvStringGrid*, int col, int, TEditorType&) { ScoresGridGetEditorType(col); };
  TemplatesGrid->OnDblClickCell = [this](TAdvStringGrid*, int row, int col) { TemplatesGridEllipsClick(row, col); };
}

// Gives the empty lists their built-in contents and leaves filled ones alone. The country and
// class lists are not filled here.
void TSetupForm::FormShow() {
  SetFontParams();
  std::vector<std::string> lines;
  if (RoleMemo->Lines().empty()) FillDefaultRoles(lines), RoleMemo->SetLines(lines);
  if (CvalMemo->Lines().empty()) FillDefaultQualifications(lines), CvalMemo->SetLines(lines);
  if (RzrEngMemo->Lines().empty()) FillDefaultRanks(lines, false, true), RzrEngMemo->SetLines(lines);
  if (RzrRusMemo->Lines().empty()) FillDefaultRanks(lines, true, true), RzrRusMemo->SetLines(lines);
  if (YachtTypesMemo->Lines().empty()) FillDefaultYachtTypes(lines), YachtTypesMemo->SetLines(lines);
  // A null memo keeps CurrentList and only refreshes the two captions.
  MemoEnter(nullptr);
  // Must stay last: filling the memos above can fire their change handlers, and that is not the
  // user's change.
  IsChanged->SetChecked(false);
}

// Once the mark is gone, FormCloseQuery lets the dialog close without a question.
void TSetupForm::ApplayClick() { IsChanged->SetChecked(false); }

// Asks only when the dialog is cancelled with the change mark set; each other result closes at
// once. False keeps the dialog open.
bool TSetupForm::FormCloseQuery(int modalResult) {
  if (modalResult != mrCancel || !IsChanged->Checked()) return true;
  return MessageForm().SayMessage("Прекратить настройки с потерей всех изменений ?", "Настройки были изменены", 1) ==
         mrYes;
}

// Translates a memo into its list number from 1 to 8, which the sort and default buttons use
// later, when the focus may already be on the button. A memo outside the eight leaves the number
// as it was.
void TSetupForm::MemoEnter(TMemo* memo) {
  for (int n = 1; n <= 8; ++n)
    if (memo && ListMemo(n) == memo) CurrentList = n;
  const std::string html = "<P align=\"left\">Текущий список: <br><FONT color=\"clGreen\"><B>" +
                           ListName(CurrentList) + "</B></FONT></P>";
  MemoLabel->Caption = html;
  MemoLabel2->Caption = html;
}

void TSetupForm::MemoSortButtonClick() {
  ParamChanged();
  // The rank lists keep their order from the lowest rank up, and the country
  // list its order of use.
  if (CurrentList < 3 || CurrentList == 6) return;
  // The lines are sorted in a copy and written back in one step. A number without a memo does
  // nothing.
  if (TMemo* memo = ListMemo(CurrentList)) {
    std::vector<std::string> lines = memo->Lines();
    SortMemoLines(lines);
    memo->SetLines(std::move(lines));
  }
}

void TSetupForm::MemoDefaultButtonClick() {
  ParamChanged();
  TMemo* memo = ListMemo(CurrentList);
  // Without a current list there is nothing to restore, so the user is told to place the cursor in
  // one first.
  if (!memo) {
    CurrentPresenter().ShowPlainMessage(
        "Для восстановления значений по умолчанию, \nпоместите курсор в восстанвливаесяй список b нажмите кнопку "
        "восстановления");
    return;
  }
  // Emptied first, so the fills below take their built-in lists.
  memo->ClearLines();
  std::vector<std::string> lines;
  // The numbers are those of ListMemo, as stored by MemoEnter. A list that is renumbered or added
  // there needs its case changed here too.
  switch (CurrentList) {
    case 1: FillDefaultRanks(lines, true, true); break;
    case 2: FillDefaultRanks(lines, false, true); break;
    case 3: FillDefaultQualifications(lines); break;
    case 4: FillDefaultRoles(lines); break;
    case 5: FillDefaultYachtTypes(lines); break;
    case 6: FillDefaultCountries(lines); break;
    case 7: FillDefaultClassesRus(lines); break;
    case 8: FillDefaultClassesEng(lines); break;
  }
  memo->SetLines(std::move(lines));
}

void TSetupForm::ScoresGridGetEditorType(int col) {
  // The grid has one choice list for all its columns. It is emptied before each editor opens, or
  // the codes of column 0 would pile up with the places of column 1. Other columns get an empty
  // list.
  ScoresGrid->ClearComboString();
  if (col == 0) {
    ScoresGrid->AddComboString("N");
    for (TResultCode code : {TResultCode::DNC, TResultCode::OCS, TResultCode::DNS, TResultCode::DPI,
                             TResultCode::RET, TResultCode::ZFP, TResultCode::BFD, TResultCode::SCP,
                             TResultCode::DNF, TResultCode::RAF, TResultCode::DSQ, TResultCode::DNE,
                             TResultCode::RDGA})
      ScoresGrid->AddComboString(ResultCodeText(code));
  } else if (col == 1) {
    for (const std::string* text : {&OWN_PLACE, &OWN_INZONE, &OWN_INCLASS, &OWN_INFINISH, &OWN_INSTART,
                                    &OWN_PLACE1, &OWN_INZONE1, &OWN_INCLASS1, &OWN_INFINISH1, &OWN_INSTART1})
      ScoresGrid->AddComboString(*text);
  }
}

// Appends to the grid in CurrentGrid, which is used without a null test, so callers set it
// beforehand.
void TSetupForm::LineAddClick() {
  TAdvStringGrid& grid = *CurrentGrid;
  grid.SetRowCount(grid.RowCount() + 1);
  const int row = grid.RowCount() - 1;
  for (int c = grid.FixedCols(); c < grid.ColCount(); ++c) grid.SetCells(c, row, "");
  grid.SetRow(row);
  // A new template row goes straight to the file dialog. If the user cancels that, the blank row
  // stays.
  if (CurrentGrid == TemplatesGrid) TemplatesGridEllipsClick(row, grid.FixedCols());
}

void TSetupForm::LineInsertClick() {
  TAdvStringGrid& grid = *CurrentGrid;
  // A cursor in the header is moved to the first data row: with one fixed row, row 0 becomes 1.
  // std::clamp needs its lower bound not above the upper one, so the grid must have a data row,
  // which LineDeleteClick preserves.
  const int row = std::clamp(grid.Row(), grid.FixedRows(), grid.RowCount() - 1);
  grid.InsertRows(row, 1);
  for (int c = grid.FixedCols(); c < grid.ColCount(); ++c) grid.SetCells(c, row, "");
  grid.SetRow(std::min(row, grid.RowCount() - 1));
  if (CurrentGrid == TemplatesGrid) TemplatesGridEllipsClick(row, grid.FixedCols());
}

void TSetupForm::LineDeleteClick() {
  TAdvStringGrid& grid = *CurrentGrid;
  const int row = std::clamp(grid.Row(), grid.FixedRows(), grid.RowCount() - 1);
  const int col = grid.Col();
  // Cleared before the removal, so that deleting the only data row still empties it. With one
  // fixed row and RowCount 2 the count of data rows is 1, and nothing is removed.
  for (int c = grid.FixedCols(); c < grid.ColCount(); ++c) grid.SetCells(c, row, "");
  // A grid always keeps one data row.
  if (grid.RowCount() - grid.FixedRows() > 1) grid.RemoveRows(row, 1);
  // After deleting the last row the cursor moves up: from 4 rows with the cursor on 3, 3 rows
  // remain and min(3, 2) gives 2.
  grid.SetRow(std::min(row, grid.RowCount() - 1));
  grid.SetCol(col);
  if (CurrentGrid == TemplatesGrid) TemplatesGridResize();
}

void TSetupForm::TemplatesGridEllipsClick(int row, int col) {
  // The header can be double-clicked too, and must not be overwritten with a file name.
  if (row < TemplatesGrid->FixedRows() || row >= TemplatesGrid->RowCount()) return;
  const std::string programFolder = UpperFolder(MainPath);
  const std::string current = TemplatesGrid->Cells(col, row);
  FileChoice choice;
  choice.filter = "Все файлы|*.*|Документы WORD|*.doc|Документы EXCEL |*.xls";
  // When the clicked cell has no folder part, the dialog starts in MainPath.
  choice.initialDir = PathFolder(current).empty() ? MainPath : PathFolder(current);
  std::optional<std::string> chosen = CurrentPresenter().ChooseOpenFile(choice);
  if (!chosen || chosen->empty()) return;
  // The result goes into the name column and the one after it, whichever cell was clicked.
  // Choosing Form.doc writes the stem "Form" as the name, replacing any name typed before.
  const int nameCol = TemplatesGrid->FixedCols();
  const std::string name = PathFileName(*chosen);
  TemplatesGrid->SetCells(nameCol, row, PathStem(name));
  // A document of the program folder is kept by its bare name, so the
  // folder can move with the program.
  TemplatesGrid->SetCells(nameCol + 1, row, UpperFolder(PathFolder(*chosen)) == programFolder ? name : *chosen);
  TemplatesGridResize();
}

// Called after the texts change as well as on resizing. The columns take the width of their
// contents first, and FitGridColumns then adjusts them.
void TSetupForm::TemplatesGridResize() {
  TemplatesGrid->AutoSizeColumns(false, 4);
  FitGridColumns(*TemplatesGrid, false, {0, 1, 1}, 3, 50);
}

void TSetupForm::NoBackgroundButtonClick() {
  // "No background" is stored as the colour clBtnFace, not as a separate flag.
  if (CurrentSkin) CurrentSkin->Color = clBtnFace;
}

void TSetupForm::FontButtonClick() {
  // ChooseFont is a replaceable function and may be unset; the button then does nothing. An empty
  // result leaves the font alone.
  if (!CurrentSkin || !ChooseFont) return;
  if (auto font = ChooseFont(CurrentSkin->Font)) {
    CurrentSkin->Font = *font;
    // Runs after the assignment because it copies from the element's new font. It acts only when
    // that element is SkinGrid.
    ApplyFontToOthers();
  }
}

void TSetupForm::BackgroundButtonClick() {
  if (!CurrentSkin || !ChooseColour) return;
  if (auto colour = ChooseColour(CurrentSkin->Color)) CurrentSkin->Color = *colour;
}

void TSetupForm::FontForAllButtonClick() {
  if (!ChooseFont) return;
  // SkinMain only supplies the starting font of the dialog. The answer goes to every element in
  // Skins, not just the current one.
  auto font = ChooseFont(Skin("SkinMain")->Font);
  if (!font) return;
  // Colour and style stay each element's own.
  for (TRadioButton* skin : Skins) {
    skin->Font.Name = font->Name;
    skin->Font.Size = font->Size;
    skin->Font.Pitch = font->Pitch;
  }
}

void TSetupForm::ReportFontButtonClick() {
  if (!ChooseFont) return;
  if (auto font = ChooseFont(ReportFont->Font)) ReportFont->Font = *font;
}

void TSetupForm::DefaultFontClick() { ReportFont->Font = DefaultReportFont->Font; }

void TSetupForm::UpdateSecretNote(bool persistent) {
  SecretNote->Caption = persistent ? "Пароли хранятся в хранилище паролей рабочего стола, не в файле настроек"
                                   : "Хранилище паролей рабочего стола недоступно: пароли сохраняются только до "
                                     "закрытия программы";
}
