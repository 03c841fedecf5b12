#include "rotation/rotation_commands.h"

#include <string>

#include "document/grid_commands.h"
#include "platform/grid_table.h"
#include "fleets/fleet_slots.h"
#include "fleets/fleet_variant_menu.h"
#include "platform/menus.h"
#include "rotation/fleet_distribution.h"
#include "rotation/fleet_race_form.h"
#include "rotation/fleet_variant_commands.h"
#include "rotation/fleets_window.h"
#include "rotation/rotation_form.h"
#include "rotation/rotation_regatta.h"
#include "rotation/rotation_state.h"

namespace {

// The spare radio items the variants submenu starts with; a store of more
// variants adds items of its own.
constexpr int kSpareVariantItems = 20;

void Bind(TMenuItem* item, const std::string& caption, std::function<void()> run) {
  item->Caption = caption;
  item->OnClick = [run = std::move(run)](TMenuItem&) { run(); };
}

// A main-menu item that works on a class's fleets, usable while its
// popup twin is: the page change enables the twin for classes with fleets,
// and the menu also opens for a rotation class that has none.
TMenuItem* AddItem(TMenuItem* menu, const std::string& name, const std::string& caption, std::function<void()> run,
                   const TMenuItem* twin) {
  TMenuItem* item = menu->Add<TMenuItem>(name);
  Bind(item, caption, std::move(run));
  item->CommandReady = [twin] { return twin->Enabled; };
  return item;
}

}  // namespace

std::vector<MenuDecl> RotationMenus(TMainForm&) { return {}; }

void BindRotationCommands(TMainForm& form) {
  TMainForm* f = &form;
  const TRotationRegatta regatta(form);
  const TRotationMenuItems items = regatta.MenuItems();
  const std::string rotationTable = "Таблица пересадок...", fleetTable = "Таблица гонок флотов...",
                    random = "Распределить по флотам случайным образом...",
                    cyclic = "Распределить по флотам с учетом текущей сортировки...",
                    saved = "Сохранённые распределения по флотам";
  auto openRotation = [f] { CircleCalcClick(*f); };
  auto openFleetTable = [f] { CircleFleetCalcClick(*f); };
  auto distributeRandom = [f] { ClassFleetRandomClick(*f); };
  auto distributeCyclic = [f] { ClassFleetCircleItemClick(*f); };
  auto save = [f] { SaveFleets(*f); };
  auto show = [f] { FleetsGridShowClick(*f); };

  // The main menu.
  TMenuItem* menu = items.FleetsMenu;
  Bind(items.CircleCalc, rotationTable, openRotation);
  Bind(items.CircleFleetCalc, fleetTable, openFleetTable);
  AddItem(menu, "FleetsRandom", random, distributeRandom, items.ClassFleetRandomItem);
  AddItem(menu, "FleetsCircleItem", cyclic, distributeCyclic, items.ClassFleetCircleItem);
  AddItem(menu, "FleetsSnake", "Распределить по флотам \"змейкой\" как любит ассоциация класса Оптимист",
          [f] { FleetsSnakeClick(*f); }, items.ClassFleetCircleItem);
  AddItem(menu, "FleetsSave", "Сохранить текущее распределение по флотам...", save, items.FleetsGridSave);
  AddItem(menu, "FleetsSHow", saved, show, items.FleetsGridShow);
  // The variants submenu last but one, as the scorer looks for it beside
  // the distributions.
  menu->MoveChild(items.FleetsSelectMenu, menu->Count() - 1);
  Bind(items.FleetsSelectMenu, "Показать распределение по флотам", [f] { FleetsSelectMenuClick(*f); });
  for (int i = 1; i <= kSpareVariantItems; ++i) {
    TMenuItem* spare = items.FleetsSelectMenu->Add<TMenuItem>("FleetVariant" + std::to_string(i), std::to_string(i));
    spare->Visible = spare->Enabled = false;
  }

  // The class grid's popup: its fleet items after a dividing line.
  TMenuItem* popup = items.ClassGridMenu;
  popup->Add<TMenuItem>("FleetsPopupLine", "-");
  for (TMenuItem* item : {items.CircleTableItem, items.CircleFleetTableItem, items.ClassFleetRandomItem,
                          items.ClassFleetCircleItem, items.FleetsGridSave, items.FleetsGridShow})
    popup->MoveChild(item, popup->Count() - 1);
  Bind(items.CircleTableItem, rotationTable, openRotation);
  Bind(items.CircleFleetTableItem, fleetTable, openFleetTable);
  Bind(items.ClassFleetRandomItem, random, distributeRandom);
  Bind(items.ClassFleetCircleItem, cyclic, distributeCyclic);
  Bind(items.FleetsGridSave, "Сохранить текущее распределение оп флотам", save);
  Bind(items.FleetsGridShow, saved, show);

  // The dictionaries menu's "Распределение по флотам": the variants window
  // whatever the page.
  regatta.Commands().Set(FleetsWindowSlot, [f](int) { ShowFleetsWindow(*f); });

  // The button of a class's fleets cell in the class list.
  regatta.ClassList().OnButtonClick = [f](TAdvStringGrid*, int col, int row) { RegClassesButtonClick(*f, col, row); };

  // The submenu and the variants window follow the store from now on.
  RotationState(form);
  CreateFleetsSelectMenu(form);
}
