// The dictionaries menu and tool buttons are disabled until the dictionary
// windows register their commands, and each entry runs its own window's.
#include "dictionaries/dictionary_commands.h"

#include <gtest/gtest.h>

#include "document/main_form.h"

TEST(DictionaryCommands, EntriesFollowTheirSlots) {
  TMainForm form;
  BindDictionaryCommands(form);
  const MenuDecl menu = DictionariesMenu(form);
  const std::vector<CommandDecl> buttons = DictionaryToolButtons(form);
  ASSERT_EQ(menu.Items.size(), 2u);
  ASSERT_EQ(buttons.size(), 2u);
  for (const CommandDecl* entry : {&menu.Items[0], &menu.Items[1], &buttons[0], &buttons[1]})
    EXPECT_FALSE(entry->IsEnabled()) << entry->Caption;

  std::vector<std::string> opened;
  form.GridCommands.Set(DicSailorsSlot, [&opened](int) { opened.push_back("sailors"); });
  form.GridCommands.Set(DicYachtsSlot, [&opened](int) { opened.push_back("yachts"); });
  for (const CommandDecl* entry : {&menu.Items[0], &menu.Items[1], &buttons[0], &buttons[1]}) {
    ASSERT_TRUE(entry->IsEnabled()) << entry->Caption;
    entry->Run();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"sailors", "yachts", "sailors", "yachts"}));
}
