// The fleet and rotation commands add no menu of their own and leave the
// document's fleets menu items without a command until they are built.
#include "rotation/rotation_commands.h"

#include <gtest/gtest.h>

#include "document/main_form.h"

TEST(RotationCommands, UnbuiltCommandsStayDisabled) {
  TMainForm form;
  BindRotationCommands(form);
  EXPECT_TRUE(RotationMenus(form).empty());
  for (TMenuItem* item : {form.CircleCalc, form.CircleTableItem, form.CircleFleetCalc, form.CircleFleetTableItem,
                          form.ClassFleetRandomItem, form.ClassFleetCircleItem})
    EXPECT_FALSE(item->Runnable()) << item->Name;
}
