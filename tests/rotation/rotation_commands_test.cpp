// The fleets menu and the class grid's popup: every fleet item has its
// caption and a command.
#include "rotation/rotation_commands.h"

#include <gtest/gtest.h>

#include "document/document_fixture.h"
#include "platform/menus.h"
#include "document/main_form.h"
#include "rotation/rotation_fixture.h"

namespace {

class RotationMenusTest : public DocumentTest {};

TEST_F(RotationMenusTest, EveryFleetItemHasItsCaptionAndCommand) {
  NewRegatta(REGATTA_KIND_SPORT);
  BindRotationCommands(form);
  EXPECT_TRUE(RotationMenus(form).empty());
  const struct {
    TMenuItem* parent;
    const char* name;
    const char* caption;
  } items[] = {
      {form.FleetsMenu, "CircleCalc", "Таблица пересадок..."},
      {form.FleetsMenu, "CircleFleetCalc", "Таблица гонок флотов..."},
      {form.FleetsMenu, "FleetsRandom", "Распределить по флотам случайным образом..."},
      {form.FleetsMenu, "FleetsCircleItem", "Распределить по флотам с учетом текущей сортировки..."},
      {form.FleetsMenu, "FleetsSnake", "Распределить по флотам \"змейкой\" как любит ассоциация класса Оптимист"},
      {form.FleetsMenu, "FleetsSave", "Сохранить текущее распределение по флотам..."},
      {form.FleetsMenu, "FleetsSHow", "Сохранённые распределения по флотам"},
      {form.FleetsMenu, "FleetsSelectMenu", "Показать распределение по флотам"},
      {form.ClassGridMenu, "CircleTableItem", "Таблица пересадок..."},
      {form.ClassGridMenu, "CircleFleetTableItem", "Таблица гонок флотов..."},
      {form.ClassGridMenu, "ClassFleetRandomItem", "Распределить по флотам случайным образом..."},
      {form.ClassGridMenu, "ClassFleetCircleItem", "Распределить по флотам с учетом текущей сортировки..."},
      {form.ClassGridMenu, "FleetsGridSave", "Сохранить текущее распределение оп флотам"},
      {form.ClassGridMenu, "FleetsGridShow", "Сохранённые распределения по флотам"},
  };
  for (const auto& expected : items) {
    SCOPED_TRACE(expected.name);
    TMenuItem* item = nullptr;
    for (int i = 0; i < expected.parent->Count(); ++i)
      if (expected.parent->Items(i)->Name == expected.name) item = expected.parent->Items(i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, expected.caption);
    EXPECT_TRUE(item->OnClick != nullptr);
  }
  // The fleet items close the popup, after a dividing line.
  TMenuItem* popup = form.ClassGridMenu;
  EXPECT_EQ(popup->Items(popup->Count() - 7)->Caption, "-");
  EXPECT_EQ(popup->Items(popup->Count() - 1), form.FleetsGridShow);
}

// What the "Флоты" menu offers on each kind of class page: the rotation
// table of a class without fleets is reachable there, and the commands
// that need fleets are not offered for it.
class FleetsMenuStateTest : public RotationTest {
 protected:
  TMenuItem* Item(const std::string& name) {
    for (int i = 0; i < form.FleetsMenu->Count(); ++i)
      if (form.FleetsMenu->Items(i)->Name == name) return form.FleetsMenu->Items(i);
    ADD_FAILURE() << name;
    return nullptr;
  }
  bool Usable(const std::string& name) {
    TMenuItem* item = Item(name);
    return item && item->Enabled && item->Runnable();
  }
};

TEST_F(FleetsMenuStateTest, EachClassKindOffersItsOwnItems) {
  AddFleetClass("Fleets", {"A", "B"}, {"a", "b"});
  AddFleetClass("FleetsRotating", {"A", "B"}, {"a", "b"}, true);
  AddFleetClass("Rotating", {}, {"a", "b"}, true);
  AddFleetClass("Plain", {}, {"a", "b"});
  const struct {
    const char* page;
    bool menu, rotationTable, fleetTable, fleetCommands;
  } cases[] = {{"Fleets", true, false, true, true},
               {"FleetsRotating", true, false, true, true},
               {"Rotating", true, true, false, false},
               {"Plain", false, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_TRUE(form.SelectClassPage(c.page, true, ""));
    EXPECT_EQ(form.FleetsMenu->Enabled, c.menu);
    EXPECT_EQ(Usable("CircleCalc"), c.rotationTable);
    EXPECT_EQ(Usable("CircleFleetCalc"), c.fleetTable);
    for (const char* name : {"FleetsRandom", "FleetsCircleItem", "FleetsSnake", "FleetsSave", "FleetsSHow"})
      EXPECT_EQ(Usable(name), c.fleetCommands) << name;
    EXPECT_EQ(form.FleetsSelectMenu->Enabled, c.fleetCommands);
  }
  // On the rotation class the menu's item opens its table.
  ASSERT_TRUE(form.SelectClassPage("Rotating", true, ""));
  presenter.AnswerModal([](TForm& dialog) {
    EXPECT_EQ(dialog.Caption, "Таблица пересадок : Rotating");
    return static_cast<int>(mrCancel);
  });
  Item("CircleCalc")->Click();
  EXPECT_EQ(presenter.modalForms.size(), 1u);
}

}  // namespace
