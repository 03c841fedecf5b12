/*
 * Turns the main form's items and buttons into menu and tool button declarations. Each entry
 * starts as the ModelEntry of its item; tool buttons then pass through Button, which swaps in a
 * short caption and a picture name. The file menu spells out its entries here, while the page,
 * results, fleets and report menus leave theirs empty and name a model instead. The functions keep
 * no state: each call builds new values from the form it is given.
 */
#include "document/window_commands.h"

#include "document/main_form.h"

namespace {

// A tool button: pictures stand in its design; here a picture name or the
// short word shown in its place (the hint stays the full text).
CommandDecl Button(TSpeedButton* button, std::string word, std::string icon = {}) {
  CommandDecl decl = ModelEntry(button);
  // Replaced even by an empty word, so a button such as the save one loses its model's caption.
  decl.Caption = std::move(word);
  decl.Icon = std::move(icon);
  return decl;
}

}  // namespace

MenuDecl FileMenu(TMainForm& f) {
  CommandDecl recent = ModelEntry(f.OpenLastFile);
  recent.Dynamic = f.OpenLastFile;
  return {"FileMenu",
          "&Файл",
          {ModelEntry(f.FileNewItem, "Ctrl+N"), ModelEntry(f.FileOpenItem, "Ctrl+O"), recent,
           ModelEntry(f.AddRegattaItem), Separator(), ModelEntry(f.FileSaveItem, "Ctrl+S"),
           ModelEntry(f.FileSaveAsItem, "Ctrl+Shift+S"), Separator(), ModelEntry(f.SetReadonlyItem, "Ctrl+B"),
           Separator(), ModelEntry(f.FileExitItem)},
          nullptr,
          false};
}

MenuDecl PageMenu(TMainForm& f) { return {"", "", {}, f.SelectMenu, true}; }

std::vector<MenuDecl> DocumentModelMenus(TMainForm& f) {
  std::vector<MenuDecl> menus;
  for (TMenuItem* model : {f.ResultsMenu, f.FleetsMenu, f.ReportMenu}) menus.push_back({"", "", {}, model, false});
  return menus;
}

std::vector<CommandDecl> FileToolButtons(TMainForm& f) {
  CommandDecl open = Button(f.OpenButton, "", "open");
  // Set before the list below is built: the list takes a copy of `open`, which later changes would
  // not reach.
  open.Dynamic = f.HistoryMenu;
  return {Button(f.NewButton, "", "new"), open, Button(f.SaveButton, "", "save"),
          Button(f.SaveAsButton, "", "save-as")};
}

std::vector<CommandDecl> EditToolButtons(TMainForm& f) {
  return {Button(f.AddButton, "Добавить", "add"), Button(f.EditButton, "Изменить", "edit"),
          Button(f.DeleteButton, "Удалить", "delete"), Button(f.ShortLinesButton, "1 строка", "short-lines"),
          Button(f.SelectColumnsButton, "Колонки", "columns")};
}

std::vector<CommandDecl> ResultsToolButtons(TMainForm& f) {
  return {Button(f.ThisResultsRecalcButton, "Места", "places"),
          Button(f.ThisResultsCalcProtButton, "Протоколы", "protocols"),
          Button(f.AllResultsCalcProtButton, "Все классы", "all-classes")};
}

std::vector<CommandDecl> ModeToolButtons(TMainForm& f) {
  CommandDecl lock = Button(f.SetReadonlyButton, "Блокировка", "lock");
  lock.Checkable = true;
  return {Button(f.MakeRecalc, "", "recalc"), Button(f.MakeParams, "", "apply"), lock};
}
