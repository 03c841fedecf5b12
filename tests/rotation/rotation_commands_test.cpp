// The fleets menu and the class grid's popup: every fleet item has its
// caption and a command.
#include "rotation/rotation_commands.h"

#include <gtest/gtest.h>

#include "platform/menus.h"
#include "rotation/rotation_fixture.h"

namespace {

// Checks how the rotation commands are wired into the menus and when they can be used. The first
// test binds the commands to a new regatta and looks each item up by name in its parent menu,
// comparing its caption and requiring a click handler. The second fixture selects classes with and
// without fleets or rotation and reads which items are enabled for each. It ends by clicking an
// item, to show that an enabled one really opens its dialog.
class RotationMenusTest : public RotationDocumentTest {};

TEST_F(RotationMenusTest, EveryFleetItemHasItsCaptionAndCommand) {
  NewRegatta(REGATTA_KIND_SPORT);
  BindRotationCommands(form);
  EXPECT_TRUE(RotationMenus(form).empty());
  const TRotationMenuItems menus = TRotationRegatta(form).MenuItems();
  const struct {
    TMenuItem* parent;
    const char* name;
    const char* caption;
  } items[] = {
      {menus.FleetsMenu, "CircleCalc", "Таблица пересадок..."},
      {menus.FleetsMenu, "CircleFleetCalc", "Таблица гонок флотов..."},
      {menus.FleetsMenu, "FleetsRandom", "Распределить по флотам случайным образом..."},
      {menus.FleetsMenu, "FleetsCircleItem", "Распределить по флотам с учетом текущей сортировки..."},
      {menus.FleetsMenu, "FleetsSnake", "Распределить по флотам \"змейкой\" как любит ассоциация класса Оптимист"},
      {menus.FleetsMenu, "FleetsSave", "Сохранить текущее распределение по флотам..."},
      {menus.FleetsMenu, "FleetsSHow", "Сохранённые распределения по флотам"},
      {menus.FleetsMenu, "FleetsSelectMenu", "Показать распределение по флотам"},
      {menus.ClassGridMenu, "CircleTableItem", "Таблица пересадок..."},
      {menus.ClassGridMenu, "CircleFleetTableItem", "Таблица гонок флотов..."},
      {menus.ClassGridMenu, "ClassFleetRandomItem", "Распределить по флотам случайным образом..."},
      {menus.ClassGridMenu, "ClassFleetCircleItem", "Распределить по флотам с учетом текущей сортировки..."},
      {menus.ClassGridMenu, "FleetsGridSave", "Сохранить текущее распределение оп флотам"},
      {menus.ClassGridMenu, "FleetsGridShow", "Сохранённые распределения по флотам"},
  };
  // Names and captions are compared letter for letter, so the spelling in the table has to follow
  // the menu's own, capitals included.
  for (const auto& expected : items) {
    SCOPED_TRACE(expected.name);
    TMenuItem* item = nullptr;
    for (int i = 0; i < expected.parent->Count(); ++i)
      if (expected.parent->Items(i)->Name == expected.name) item = expected.parent->Items(i);
    // A missing item ends the test here, because the checks below would go through a null pointer.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, expected.caption);
    EXPECT_TRUE(item->OnClick != nullptr);
  }
  // The fleet items close the popup, after a dividing line.
  TMenuItem* popup = menus.ClassGridMenu;
  // The popup's six items in the table above are its last six, which puts the dividing line
  // seventh from the end.
  EXPECT_EQ(popup->Items(popup->Count() - 7)->Caption, "-");
  EXPECT_EQ(popup->Items(popup->Count() - 1), menus.FleetsGridShow);
}

// What the "Флоты" menu offers on each kind of class page: the rotation
// table of a class without fleets is reachable there, and the commands
// that need fleets are not offered for it.
class FleetsMenuStateTest : public RotationTest {
 protected:
  // Finds an item of the fleets menu by name. A missing one is reported as a failure without
  // stopping the test, and null is returned, so callers have to allow for it.
  TMenuItem* Item(const std::string& name) {
    TMenuItem* menu = Regatta().MenuItems().FleetsMenu;
    for (int i = 0; i < menu->Count(); ++i)
      if (menu->Items(i)->Name == name) return menu->Items(i);
    ADD_FAILURE() << name;
    return nullptr;
  }
  // An item counts as usable only when it is both enabled and runnable. A missing item gives
  // false, which could match an expected false, but Item has already failed the test by then.
  bool Usable(const std::string& name) {
    TMenuItem* item = Item(name);
    return item && item->Enabled && item->Runnable();
  }
};

TEST_F(FleetsMenuStateTest, EachClassKindOffersItsOwnItems) {
  // The four classes cover each combination of fleets and rotation; the last argument turns
  // rotation on.
  AddFleetClass("Fleets", {"A", "B"}, {"a", "b"});
  AddFleetClass("FleetsRotating", {"A", "B"}, {"a", "b"}, true);
  AddFleetClass("Rotating", {}, {"a", "b"}, true);
  AddFleetClass("Plain", {}, {"a", "b"});
  // Fleets decide before rotation does: a class with both gets the fleet table, and the rotation
  // table is left to a class that rotates without fleets. With neither, the whole menu is
  // disabled.
  const struct {
    const char* page;
    bool menu, rotationTable, fleetTable, fleetCommands;
  } cases[] = {{"Fleets", true, false, true, true},
               {"FleetsRotating", true, false, true, true},
               {"Rotating", true, true, false, false},
               {"Plain", false, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_TRUE(SelectClass(c.page));
    EXPECT_EQ(Regatta().MenuItems().FleetsMenu->Enabled, c.menu);
    EXPECT_EQ(Usable("CircleCalc"), c.rotationTable);
    EXPECT_EQ(Usable("CircleFleetCalc"), c.fleetTable);
    for (const char* name : {"FleetsRandom", "FleetsCircleItem", "FleetsSnake", "FleetsSave", "FleetsSHow"})
      EXPECT_EQ(Usable(name), c.fleetCommands) << name;
    EXPECT_EQ(Regatta().MenuItems().FleetsSelectMenu->Enabled, c.fleetCommands);
  }
  // On the rotation class the menu's item opens its table.
  ASSERT_TRUE(SelectClass("Rotating"));
  // The answer is queued before the click, since the dialog is shown while the click is being
  // handled. Cancel leaves the class as it was.
  presenter.AnswerModal([](TForm& dialog) {
    EXPECT_EQ(dialog.Caption, "Таблица пересадок : Rotating");
    return static_cast<int>(mrCancel);
  });
  Item("CircleCalc")->Click();
  // The caption is checked inside the queued answer, which runs only if a dialog is shown, so the
  // count proves that the check took place.
  EXPECT_EQ(presenter.modalForms.size(), 1u);
}

}  // namespace
