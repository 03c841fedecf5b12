// The dictionaries menu and tool buttons are disabled until the dictionary
// windows register their commands, and each entry runs its own window's.
// The yacht window opens beside the main window, from the per-user folder.
#include "dictionaries/dictionary_commands.h"

#include <gtest/gtest.h>

#include "document/main_form.h"
#include "dictionaries/dictionaries_state.h"
#include "platform/scripted_presenter.h"
#include "scratch_folder.h"
#include "strict_presenter.h"

TEST(DictionaryCommands, EntriesFollowTheirSlots) {
  TMainForm form;
  BindDictionaryCommands(form);
  const MenuDecl menu = DictionariesMenu(form);
  const std::vector<CommandDecl> buttons = DictionaryToolButtons(form);
  ASSERT_EQ(menu.Items.size(), 2u);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_FALSE(menu.Items[0].IsEnabled());
  EXPECT_FALSE(buttons[0].IsEnabled());
  EXPECT_TRUE(menu.Items[1].IsEnabled());
  EXPECT_TRUE(buttons[1].IsEnabled());

  std::vector<std::string> opened;
  form.GridCommands.Set(DicSailorsSlot, [&opened](int) { opened.push_back("sailors"); });
  form.GridCommands.Set(DicYachtsSlot, [&opened](int) { opened.push_back("yachts"); });
  for (const CommandDecl* entry : {&menu.Items[0], &menu.Items[1], &buttons[0], &buttons[1]}) {
    ASSERT_TRUE(entry->IsEnabled()) << entry->Caption;
    entry->Run();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"sailors", "yachts", "sailors", "yachts"}));
}

TEST(DictionaryCommands, YachtWindowOpensBesideTheMainWindowFromTheUserFolder) {
  ScratchProgramFolder scratch;
  scratch.Keep(UserProgramPath);
  UserProgramPath = scratch.Path("user");
  ScriptedPresenter presenter;
  ScopedPresenter scoped(presenter);
  FailOnUnscripted(presenter);
  TMainForm form;
  BindDictionaryCommands(form);
  DictionariesMenu(form).Items[1].Run();
  ASSERT_EQ(presenter.modelessShown, std::vector<std::string>{"DicYachtForm"});
  TDicYachtForm& window = form.Dictionaries().YachtForm();
  EXPECT_EQ(window.Dic->YachtsFileName, scratch.Path("user/offshore.list"));
  EXPECT_FALSE(window.AcceptButton->Visible);
}
