// The file commands' controls, their enabling while a regatta is open, and
// the window caption.
#include <string>

#include "core/text.h"
#include "document/document_globals.h"
#include "document/regatta_file_state.h"
#include "document/main_form.h"

// Builds the menu items and buttons of the file commands and keeps their state in line with the
// regatta. A menu item and its button lead to the same command, so both ways in behave alike.
// CreateFileCommands has to run first, because ShowRegattaControls uses the controls it stores.
// Both the enabling of saving and the window caption depend on the IsReadonly flag.
void TMainForm::CreateFileCommands() {
  TForm* w = Window.get();
  FileNewItem = w->Add<TMenuItem>("FileNewItem", "&Новая регата");
  FileOpenItem = w->Add<TMenuItem>("FileOpenItem", "&Открыть регату...");
  FileSaveItem = w->Add<TMenuItem>("FileSaveItem", "Сохранить");
  FileSaveAsItem = w->Add<TMenuItem>("FileSaveAsItem", "Сохранить &как...");
  AddRegattaItem = w->Add<TMenuItem>("AddRegattaItem", "Добавить данные другой регаты");
  SetReadonlyItem = w->Add<TMenuItem>("SetReadonlyItem", "Заблокировать от изменения");
  SetReadonlyItem->Hint = "Блокирует файл текущей регаты от изменения";
  OpenLastFile = w->Add<TMenuItem>("OpenLastFile", "Открыть последнюю...");
  // Neither history menu gets a handler here: clicks belong to their child items, which RefillMenu
  // creates and connects.
  HistoryMenu = w->Add<TMenuItem>("HistoryMenu");

  NewButton = w->Add<TSpeedButton>("NewButton");
  NewButton->Hint = "Новая регата";
  OpenButton = w->Add<TSpeedButton>("OpenButton");
  OpenButton->Hint = "Открыть регату";
  SaveButton = w->Add<TSpeedButton>("SaveButton");
  SaveButton->Hint = "Сохранить";
  SaveAsButton = w->Add<TSpeedButton>("SaveAsButton");
  SaveAsButton->Hint = "Сохранить как...";
  SetReadonlyButton = w->Add<TSpeedButton>("SetReadonlyButton");
  // Copies the caption, so the menu item must exist by now. SetReadonly later changes both texts
  // together.
  SetReadonlyButton->Hint = SetReadonlyItem->Caption;
  MakeParams = w->Add<TSpeedButton>("MakeParams", "Применить");
  MakeParams->Enabled = false;

  // The handlers capture this, so the form object must outlive its controls.
  FileNewItem->OnClick = [this](TMenuItem&) { FileNew(); };
  NewButton->OnClick = [this](TSpeedButton&) { FileNew(); };
  FileOpenItem->OnClick = [this](TMenuItem&) { FileOpen(); };
  OpenButton->OnClick = [this](TSpeedButton&) { FileOpen(); };
  FileSaveItem->OnClick = [this](TMenuItem&) { FileSave(); };
  SaveButton->OnClick = [this](TSpeedButton&) { FileSave(); };
  FileSaveAsItem->OnClick = [this](TMenuItem&) { FileSaveAs(); };
  SaveAsButton->OnClick = [this](TSpeedButton&) { FileSaveAs(); };
  // The two lock handlers differ: the item flips IsReadonly, while the button passes on its Down
  // state, which the click has already changed.
  SetReadonlyItem->OnClick = [this](TMenuItem&) { SetReadonlyItemClick(); };
  SetReadonlyButton->OnClick = [this](TSpeedButton&) { SetReadonlyButtonClick(); };
  // MakeRecalc is not created here and must exist before this call.
  MakeRecalc->OnClick = [this](TSpeedButton& b) { MakeRecalcClick(&b); };
  MakeParams->OnClick = [this](TSpeedButton& b) { MakeParamsClick(&b); };
}

void TMainForm::ShowRegattaControls(bool show) {
  RegattaPageControl->Visible = show;
  // On hiding, the other controls keep the enabled state they had.
  if (!show) return;
  const bool open = RegattaPageControl->Visible;
  // Saving under another name stays possible for a locked regatta; only plain saving also needs
  // the lock to be off.
  FileSaveAsItem->Enabled = SaveAsButton->Enabled = open;
  FileSaveItem->Enabled = SaveButton->Enabled = open && !IsReadonly->Checked();
  // The casts give the list a single element type, without which the loop would not compile.
  for (TComponent* c : {static_cast<TComponent*>(AddButton), static_cast<TComponent*>(EditButton),
                        static_cast<TComponent*>(DeleteButton), static_cast<TComponent*>(ShortLinesButton),
                        static_cast<TComponent*>(SelectColumnsButton)})
    c->Enabled = open;
}

void TMainForm::UpdateMainCaption() {
  std::string caption;
  if (IsReadonly->Checked()) caption += "ТОЛЬКО ДЛЯ ЧТЕНИЯ ";
  if (IsChanged->Checked()) caption += "* ";
  // There may be no active page; its part is then empty but the separator stays.
  const TTabSheet* page = RegattaPageControl->ActivePage();
  // A regatta name of several lines is joined with spaces to fit the one-line caption.
  caption += (page ? page->Caption : std::string()) + "; " + JoinList(RegName->Lines(), " ") + "; " + RegattaFileName +
             " [" + std::to_string(WindowWidth) + ":" + std::to_string(WindowHeight) + "]";
  Window->Caption = caption;
}
