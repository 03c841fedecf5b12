// The fleets menu and the class grid's popup: every fleet item has its
// caption and a command.
#include "rotation/rotation_commands.h"

#include <gtest/gtest.h>

#include "document/document_fixture.h"
#include "platform/menus.h"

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

}  // namespace
