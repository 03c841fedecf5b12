// The classes menu and the class list's buttons lead to the class commands
// once they are registered;
// the yacht entries stay disabled until their dialog registers.
#include "participants/participant_commands.h"

#include <gtest/gtest.h>

#include "document/main_form.h"
#include "participants/participant_slots.h"

TEST(ParticipantCommands, EntriesFollowTheirSlots) {
  TMainForm form;
  const MenuDecl menu = ClassesMenu(form);
  EXPECT_EQ(menu.Caption, "&Классы");
  ASSERT_EQ(menu.Items.size(), 9u);
  for (const CommandDecl& item : menu.Items)
    if (!item.Separator) {
      EXPECT_FALSE(item.IsEnabled()) << item.Caption;
    }

  BindParticipantCommands(form);
  for (const CommandDecl& item : menu.Items)
    if (!item.Separator) {
      EXPECT_TRUE(item.IsEnabled()) << item.Caption;
    }
  for (GridCommandSlot slot : {ClassAddSlot, ClassEditSlot, ClassDelSlot, SailorAddSlot, SailorEditSlot, SailorDelSlot,
                               SailorCopySlot, SailorImportSlot, YachtEditSlot})
    EXPECT_TRUE(form.HasGridCommand(slot)) << slot.Name;

  // An entry runs what its slot holds.
  int added = 0;
  form.GridCommands.Set(ClassAddSlot, [&added](int) { ++added; });
  menu.Items[0].Run();
  EXPECT_EQ(added, 1);
  // So does the class list's own button.
  form.AddClass->Click();
  EXPECT_EQ(added, 2);
}
