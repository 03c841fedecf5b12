// The dictionaries menu and tool buttons are disabled until the dictionary
// windows register their commands, and each entry runs its own window's.
// The windows open beside the main window, from the per-user folder, and
// quitting asks about unsaved dictionaries.
#include "dictionaries/dictionary_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/file_write.h"
#include "core/text.h"
#include "core/web_address.h"
#include "dictionaries/certificate_download.h"
#include "document/subsystem_hooks.h"

#include "core/program_folders.h"
#include "document/main_form.h"
#include "fleets/fleet_slots.h"
#include "dictionaries/dictionaries_state.h"
#include "dictionaries/sailor_form.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "scratch_program_folder.h"
#include "strict_presenter.h"

// A main form whose per-user folder is a scratch one, with a presenter that
// fails the test on any question it was not told the answer of.
class DictionaryCommands : public ::testing::Test {
 protected:
  ScratchProgramFolder scratch;
  const bool userFolderSet = [this] {
    scratch.Keep(UserProgramPath);
    UserProgramPath = scratch.Path("user");
    return true;
  }();
  ScriptedPresenter presenter;
  ScopedPresenter scoped{presenter};
  const bool strict = (FailOnUnscripted(presenter), true);
  TMainForm form;
};

TEST_F(DictionaryCommands, EntriesFollowTheirSlots) {
  const MenuDecl menu = DictionariesMenu(form);
  const std::vector<CommandDecl> buttons = DictionaryToolButtons(form);
  ASSERT_EQ(menu.Items.size(), 3u);
  ASSERT_EQ(buttons.size(), 2u);
  for (const CommandDecl* entry : {&menu.Items[0], &menu.Items[1], &menu.Items[2], &buttons[0], &buttons[1]})
    EXPECT_FALSE(entry->IsEnabled()) << entry->Caption;
  BindDictionaryCommands(form);
  for (const CommandDecl* entry : {&menu.Items[0], &menu.Items[1], &buttons[0], &buttons[1]})
    EXPECT_TRUE(entry->IsEnabled()) << entry->Caption;
  // The fleet variants are the rotation commands' to fill in.
  EXPECT_FALSE(menu.Items[2].IsEnabled());
  EXPECT_EQ(menu.Items[2].Caption, "Распределение по флотам");

  std::vector<std::string> opened;
  form.GridCommands.Set(DicSailorsSlot, [&opened](int) { opened.push_back("sailors"); });
  form.GridCommands.Set(DicYachtsSlot, [&opened](int) { opened.push_back("yachts"); });
  form.GridCommands.Set(FleetsWindowSlot, [&opened](int) { opened.push_back("fleets"); });
  for (const CommandDecl* entry : {&menu.Items[0], &menu.Items[1], &menu.Items[2], &buttons[0], &buttons[1]}) {
    ASSERT_TRUE(entry->IsEnabled()) << entry->Caption;
    entry->Run();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"sailors", "yachts", "fleets", "sailors", "yachts"}));
}

TEST_F(DictionaryCommands, YachtWindowOpensBesideTheMainWindowFromTheUserFolder) {
  BindDictionaryCommands(form);
  DictionariesMenu(form).Items[1].Run();
  ASSERT_EQ(presenter.modelessShown, std::vector<std::string>{"DicYachtForm"});
  TDicYachtForm& window = form.State<TDictionariesState>().YachtForm();
  EXPECT_EQ(window.Dic->YachtsFileName, scratch.Path("user/offshore.list"));
  EXPECT_FALSE(window.AcceptButton->Visible);
}

TEST_F(DictionaryCommands, SailorsWindowOpensBesideTheMainWindowOnce) {
  BindDictionaryCommands(form);
  DictionaryToolButtons(form)[0].Run();
  TDicSailorsForm& window = form.State<TDictionariesState>().SailorsForm();
  window.Dic->SailorsGrid.SetCells(window.Dic->NameCol(), 1, "Иванов");
  DictionariesMenu(form).Items[0].Run();
  EXPECT_EQ(presenter.modelessShown, (std::vector<std::string>{"DicSailorsForm", "DicSailorsForm"}));
  EXPECT_EQ(window.Dic->SailorsFileName, scratch.Path("user/sailors.list"));
  EXPECT_EQ(window.Dic->SailorsGrid.Cells(window.Dic->NameCol(), 1), "Иванов") << "the dictionary stays in memory";
}

// The sailors window offers ranks as the regatta's "international" box says:
// national names unless it is ticked, at the time the list is opened.
TEST_F(DictionaryCommands, TheSailorsRankListFollowsTheRegattasInternationalBox) {
  TDicSailorsForm& window = form.State<TDictionariesState>().SailorsForm();
  TAdvStringGrid& grid = *window.SailorsGrid;
  const int col = window.Dic->Column(scRank);
  for (const bool international : {false, true, false}) {
    form.RegInternational->SetChecked(international);
    TEditorType type = edNormal;
    grid.OnGetEditorType(&grid, col, grid.FirstDataRow(), type);
    EXPECT_EQ(type, edComboEdit);
    const std::vector<std::string>& ranks = grid.ComboStrings();
    const bool national = std::find(ranks.begin(), ranks.end(), "КМС") != ranks.end();
    const bool english = std::find(ranks.begin(), ranks.end(), "KMS") != ranks.end();
    EXPECT_EQ(national, !international) << international;
    EXPECT_EQ(english, international) << international;
  }
}

// Quitting asks about each changed dictionary in turn: Yes saves it, No
// drops it, Cancel (or a save that failed) keeps the program open.
TEST_F(DictionaryCommands, QuittingAsksAboutEachChangedDictionary) {
  struct Case {
    std::vector<int> answers;
    bool quits, sailorsSaved, yachtsSaved;
  } cases[] = {{{mrYes, mrYes}, true, true, true},
               {{mrNo, mrYes}, true, false, true},
               {{mrNo, mrCancel}, false, false, false},
               {{mrCancel}, false, false, false}};
  for (const Case& c : cases) {
    ScratchProgramFolder scratch;
    scratch.Keep(UserProgramPath);
    UserProgramPath = scratch.Path("user");
    std::filesystem::create_directories(NativePath(UserProgramPath));
    ScriptedPresenter presenter;
    ScopedPresenter scoped(presenter);
    FailOnUnscripted(presenter);
    TMainForm form;
    Subsystems().MayQuit = [](TMainForm& main) { return QueryUnsavedDictionaries(main); };
    BindDictionaryCommands(form);
    EXPECT_TRUE(form.FormCloseQuery()) << "no window opened: nothing to ask";
    DictionariesMenu(form).Items[0].Run();
    DictionariesMenu(form).Items[1].Run();
    EXPECT_TRUE(form.FormCloseQuery()) << "nothing changed: nothing to ask";
    TDicSailorsForm& sailors = form.State<TDictionariesState>().SailorsForm();
    TDicYachtForm& yachts = form.State<TDictionariesState>().YachtForm();
    sailors.SailorsGrid->SetCells(sailors.Dic->NameCol(), 1, "Иванов");
    yachts.YachtsGrid->SetCells(yachts.Dic->NameCol(), 2, "Ника");
    for (int answer : c.answers) presenter.AnswerMessage(answer);
    EXPECT_EQ(form.FormCloseQuery(), c.quits);
    Subsystems().MayQuit = nullptr;
    EXPECT_EQ(presenter.messages.size(), c.answers.size());
    EXPECT_EQ(FileExists(sailors.Dic->SailorsFileName), c.sailorsSaved);
    EXPECT_EQ(FileExists(yachts.Dic->YachtsFileName), c.yachtsSaved);
    EXPECT_NE(presenter.messages[0].text.find(EscapeHtml(sailors.Dic->SailorsFileName)), std::string::npos);
  }
}

TEST_F(DictionaryCommands, QuittingStaysOpenWhenTheSaveFails) {
  std::filesystem::create_directories(NativePath(UserProgramPath));
  ShowSailorDictionary(form);
  TDicSailorsForm& sailors = form.State<TDictionariesState>().SailorsForm();
  sailors.SailorsGrid->SetCells(sailors.Dic->NameCol(), 1, "Иванов");
  std::filesystem::create_directories(NativePath(sailors.Dic->SailorsFileName));  // in the way of the file
  presenter.AnswerMessage(mrYes);
  presenter.AnswerMessage(mrOk);  // the failure is reported
  EXPECT_FALSE(QueryUnsavedDictionaries(form));
  EXPECT_TRUE(sailors.Dic->SailorsChanged);
}

// Editing wants room: the window opens at 95% of the main window, rounded
// down; picking a yacht keeps the size the user left the window at.
TEST_F(DictionaryCommands, EditModeOpensAtMostOfTheMainWindowPickingAtItsOwnSize) {
  BindDictionaryCommands(form);
  form.WindowWidth = 1001;
  form.WindowHeight = 703;
  DictionariesMenu(form).Items[1].Run();
  TDicYachtForm& window = form.State<TDictionariesState>().YachtForm();
  EXPECT_EQ(window.ShowWidth, 950);
  EXPECT_EQ(window.ShowHeight, 667);

  presenter.AnswerModal([](TForm&) { return static_cast<int>(mrCancel); });
  EXPECT_FALSE(PickYachtFromDictionary(form));
  EXPECT_EQ(window.ShowWidth, 0);
  EXPECT_EQ(window.ShowHeight, 0);
}

// The certificate page's link opens the rating body's page in the browser,
// and only ever a web page; a browser that does not start is said.
TEST_F(DictionaryCommands, CertificatePageLinkOpensTheRatingBodysPage) {
  ASSERT_FALSE(form.OrcSiteLink->OnClick) << "a plain text until the command is bound";
  BindDictionaryCommands(form);
  const std::string address = CertificateSiteAddress();
  EXPECT_TRUE(IsWebAddress(address));
  form.OrcSiteLink->Click();
  EXPECT_EQ(presenter.opened, std::vector<std::string>{address});
  EXPECT_TRUE(presenter.plainMessages.empty());

  presenter.openSucceeds = false;
  form.OrcSiteLink->Click();
  ASSERT_EQ(presenter.plainMessages.size(), 1u);
  EXPECT_NE(presenter.plainMessages[0].find(address), std::string::npos);

  presenter.opened.clear();
  presenter.openSucceeds = true;
  for (const char* other : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:x", ""})
    EXPECT_FALSE(OpenWebAddress(other)) << other;
  EXPECT_TRUE(presenter.opened.empty()) << "nothing but a web page reaches the desktop";
}
