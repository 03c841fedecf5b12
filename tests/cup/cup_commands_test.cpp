// The class cup's stage commands are not registered until the cup is built,
// so the controls that lead to them stay disabled.
#include "cup/cup_commands.h"

#include <gtest/gtest.h>

#include "cup/stage_slots.h"
#include "document/main_form.h"
#include "scoring/stage_activation_slot.h"

TEST(CupCommands, UnbuiltCommandsStayDisabled) {
  TMainForm form;
  BindCupCommands(form);
  EXPECT_TRUE(CupMenus(form).empty());
  for (GridCommandSlot slot : {RegataAddSlot, RegataEditSlot, RegataActivateSlot})
    EXPECT_FALSE(form.HasGridCommand(slot)) << slot.Name;
}
