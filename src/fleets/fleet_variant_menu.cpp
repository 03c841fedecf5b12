/*
 * Fills the fleet menu from the header row of the variants' store and applies the variant clicked.
 * Rebuilding reuses existing items.
 */
#include "fleets/fleet_variant_menu.h"

#include <string>

#include "core/text.h"
#include "document/main_form.h"
#include "platform/grid_table.h"
#include "fleets/fleet_variants.h"
#include "platform/menus.h"

void CreateFleetsSelectMenu(TMainForm& form) {
  TMenuItem* menu = form.FleetsSelectMenu;
  if (!menu) return;
  // Every item is hidden first and the loop below shows those it needs: with five items and three
  // variants, the last two stay hidden.
  for (int i = 0; i < menu->Count(); ++i) {
    menu->Items(i)->Visible = false;
    menu->Items(i)->Enabled = false;
  }
  const TAdvStringGrid& store = *form.FleetsGrid;
  for (int col = FIRST_FLEET_VARIANT_COL; col < store.ColCount(); ++col) {
    const int k = col - FIRST_FLEET_VARIANT_COL;
    TMenuItem* item = k < menu->Count() ? menu->Items(k)
                                        : menu->Add<TMenuItem>("fleetvariantselect_" + std::to_string(k));
    const std::string name = store.Cells(col, 0);
    item->Tag = k;
    item->RadioItem = true;
    item->Caption = name;
    // "&" marks a shortcut letter in menu captions, so names are compared without it.
    item->Checked = ReplaceAll(name, "&", "") == form.CurFleetVariant;
    item->Enabled = true;
    item->Visible = true;
    item->OnClick = [&form](TMenuItem& sender) { SelectFleetVariant(form, sender); };
  }
}

void SelectFleetVariant(TMainForm& form, const TMenuItem& item) {
  const std::string name = ReplaceAll(item.Caption, "&", "");
  // When the variant is found, setfleetvariant replaces this name with the store's own spelling.
  form.CurFleetVariant = name;
  form.setfleetvariant(name, form.CurClassName);
  form.SaveTemp();
}
