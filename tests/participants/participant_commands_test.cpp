// Until the class and participant dialogs register their commands, every
// entry leading to them is shown disabled; registering one makes its
// entries usable and run it.
#include "participants/participant_commands.h"

#include <gtest/gtest.h>

#include "document/main_form.h"
#include "participants/participant_slots.h"

TEST(ParticipantCommands, EntriesFollowTheirSlots) {
  TMainForm form;
  BindParticipantCommands(form);
  const MenuDecl menu = ClassesMenu(form);
  EXPECT_EQ(menu.Caption, "&Классы");
  ASSERT_EQ(menu.Items.size(), 1u);
  const CommandDecl& add = menu.Items[0];
  EXPECT_FALSE(add.IsEnabled());
  for (GridCommandSlot slot : {ClassAddSlot, ClassEditSlot, ClassDelSlot, SailorAddSlot, SailorEditSlot,
                               SailorDelSlot, SailorCopySlot, YachtEditSlot})
    EXPECT_FALSE(form.HasGridCommand(slot)) << slot.Name;

  int added = 0;
  form.GridCommands.Set(ClassAddSlot, [&added](int) { ++added; });
  ASSERT_TRUE(add.IsEnabled());
  add.Run();
  EXPECT_EQ(added, 1);
}
