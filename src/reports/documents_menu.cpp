/*
 * Builds the submenu of extra documents from the templates table in the settings. The menu is
 * created once, with a fixed head and hidden placeholders. Each call then hides the document
 * items, fills them again in table order and adds new ones when the rows outnumber them.
 */
#include "reports/documents_menu.h"

#include "core/paths.h"
#include "core/text.h"
#include "document/main_form.h"
#include "document/recovery_copy.h"
#include "settings/setup_form.h"
#include "platform/window_layout.h"
#include "platform/grid_table.h"

namespace {

// A name with an extension after its stem ("a.doc"; not "a." nor ".ini").
bool HasExtension(const std::string& path) {
  const std::string name = PathFileName(path);
  // For "a.doc" 1 + 1 is less than 5; for "a." 2 is not less than 2, so a bare dot does not count.
  return PathStem(name).size() + 1 < name.size();
}

// A bare file name stands in the program's folder.
std::string DocumentPath(const std::string& path) {
  return PathFolder(path).empty() ? ProgramFolder() + path : path;
}

TMenuItem* CreateDocsMenu(TMainForm& form) {
  TMenuItem* menu = form.Window->Add<TMenuItem>("DopDocsMenu", "Прочие документы");
  TMenuItem* setTemplates = menu->Add<TMenuItem>("SetTemplates", "Настроить это меню...");
  setTemplates->OnClick = [&form](TMenuItem&) { form.SetTemplatesClick(); };
  menu->Add<TMenuItem>("DopDocsSeparator", "-");
  for (int i = 1; i <= DOCS_MENU_PLACEHOLDERS; ++i) {
    TMenuItem* item = menu->Add<TMenuItem>("DopDoc" + std::to_string(i), std::to_string(i));
    // A placeholder stays hidden until a table row claims it.
    item->Visible = item->Enabled = false;
  }
  return menu;
}

}  // namespace

void TMainForm::createdocsmenu() {
  if (!DopDocsMenu) DopDocsMenu = CreateDocsMenu(*this);
  SetBusyCursor(true);
  // Hiding everything first keeps documents removed from the table from lingering in the menu.
  for (int i = DOCS_MENU_FIRST_DOCUMENT; i < DopDocsMenu->Count(); ++i) {
    TMenuItem* item = DopDocsMenu->Items(i);
    item->Enabled = item->Visible = false;
    item->ImageName.clear();
  }
  {
    const TAdvStringGrid& grid = *Settings().TemplatesGrid;
    const int nameCol = grid.FixedCols();
    int position = DOCS_MENU_FIRST_DOCUMENT;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
      const std::string caption = Trim(grid.Cells(nameCol, r));
      const std::string path = Trim(grid.Cells(nameCol + 1, r));
      // A row without a caption takes no position, so the items stay contiguous.
      if (IsBlank(caption)) continue;
      // Positions grow by one, so an added item lands at the index its Tag records.
      TMenuItem* item = position < DopDocsMenu->Count()
                            ? DopDocsMenu->Items(position)
                            : DopDocsMenu->Add<TMenuItem>("template_" + std::to_string(position));
      item->Caption = caption;
      item->Checked = false;
      item->Enabled = item->Visible = true;
      item->OnClick = [this](TMenuItem& clicked) { PrintTemplate(clicked); };
      item->Tag = position;
      if (HasExtension(path)) item->ImageName = DOCUMENT_ICON_PREFIX + DocumentPath(path);
      ++position;
    }
  }
  SetBusyCursor(false);
}
