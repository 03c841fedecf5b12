// Help pages, opening documents, the templates menu and the about box.
#include <filesystem>

#include "platform/grid_table.h"
#include "platform/menus.h"
#include "reports/documents_menu.h"
#include "settings_fixture.h"
#include "shell/help_viewers.h"
#include "strict_presenter.h"

namespace {

// The help and document commands run here against small files made by Touch, and each result is
// read back from the presenter, which records the messages shown and the documents opened.
class HelpTest : public SettingsTest {
 protected:
  // The content is the same tiny page whatever the extension, so a ".doc" made here is told apart
  // by its name only. A failed ASSERT leaves this helper alone; the calling test goes on.
  void Touch(const std::string& name, bool executable = false) {
    ASSERT_TRUE(WriteFileAtomically(Path(name), "<html></html>"));
    // The add option keeps the read and write bits. The default option would replace the whole
    // mode with the execute bit.
    if (executable)
      std::filesystem::permissions(NativePath(Path(name)), std::filesystem::perms::owner_exec,
                                   std::filesystem::perm_options::add);
  }
};

// Nothing is created first, so the lookup has to fail: the message must carry the full path and no
// viewer may be left behind.
TEST_F(HelpTest, AMissingHelpFileIsNamedInTheMessage) {
  HelpPkgClick();
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_EQ(presenter.messages[0].text, "Не найден файл справки \n\n<b>" + Path("TillerScoresPkg.htm"));
  EXPECT_EQ(HelpViewer(HelpViewerKind::Pkg), nullptr);
}

TEST_F(HelpTest, ContentsAndFaqShareOneViewerWhoseHomeIsTheFirstPage) {
  Touch("TillerScores.htm");
  Touch("TillerScoresFAQ.htm");
  std::vector<std::string> shown;
  FailOnUnscripted(presenter);
  // The hook stands in for showing the window and notes the page each command opened. It captures
  // a local by reference, so it has to be taken off before the test returns.
  SetHelpViewerShow([&](THelpForm& viewer) {
    shown.push_back(viewer.WebBrowser->LocationURL());
    return true;
  });
  HelpContents();
  HelpFaqClick();
  SetHelpViewerShow(nullptr);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], Path("TillerScoresFAQ.htm"));
  THelpForm* viewer = HelpViewer(HelpViewerKind::Help);
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->Caption, "Как работать с программой");
  // Home goes to the contents page although the FAQ was opened last, and it counts as a step in
  // the history: Back returns to the FAQ.
  viewer->HomeButton->Click();
  EXPECT_EQ(viewer->WebBrowser->LocationURL(), Path("TillerScores.htm"));
  viewer->BackButton->Click();
  EXPECT_EQ(viewer->WebBrowser->LocationURL(), Path("TillerScoresFAQ.htm"));
}

TEST_F(HelpTest, OpenAnyFileHandsOnlyDocumentsToTheDesktop) {
  Touch("Бланк.doc");
  Touch("run.sh", true);
  Touch("launcher.desktop");
  EXPECT_TRUE(OpenAnyFile("Бланк.doc", false, ""));
  ASSERT_EQ(presenter.opened.size(), 1u);
  EXPECT_EQ(presenter.opened[0], Path("Бланк.doc")) << "taken from the program folder";
  EXPECT_TRUE(presenter.messages.empty());

  struct Case {
    std::string path, reason;
  } cases[] = {
      {Path("run.sh"), "программой"},
      {Path("launcher.desktop"), "программой"},
      {Path("нет.doc"), "Файл не найден"},
      {Path(""), "не файл"},
  };
  // Each refusal must show one message with the common opening and its own reason. The list is
  // cleared per case so that messages[0] belongs to this path.
  for (const Case& c : cases) {
    presenter.messages.clear();
    EXPECT_FALSE(OpenAnyFile(c.path, false, "")) << c.path;
    ASSERT_EQ(presenter.messages.size(), 1u) << c.path;
    EXPECT_EQ(presenter.messages[0].text.rfind("Невозможно открыть файл\n\n<b>", 0), 0u);
    EXPECT_NE(presenter.messages[0].text.find(c.reason), std::string::npos) << presenter.messages[0].text;
  }
  EXPECT_EQ(presenter.opened.size(), 1u) << "nothing else reached the desktop";

  // The file exists and passed the checks above, so this refusal can only come from the desktop.
  // The find-only call below succeeds while the desktop still refuses.
  presenter.messages.clear();
  presenter.openSucceeds = false;
  EXPECT_FALSE(OpenAnyFile(Path("Бланк.doc"), false, ""));
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("нет программы для работы с файлами данного типа"), std::string::npos);
  EXPECT_TRUE(OpenAnyFile(Path("Бланк.doc"), true, "")) << "find-only asks nothing of the desktop";
}

TEST_F(HelpTest, DocumentsMenuFollowsTheTemplates) {
  createdocsmenu();
  TMenuItem* menu = DocumentsMenu();
  ASSERT_NE(menu, nullptr);
  // Rebuilding hides surplus items instead of removing them, so Count() alone would not show how
  // many templates are on offer.
  auto visible = [&] {
    int n = 0;
    for (int i = 0; i < menu->Count(); ++i) n += menu->Items(i)->Visible;
    return n;
  };
  EXPECT_EQ(visible(), 4) << "two built-in templates";
  EXPECT_EQ(menu->Items(0)->Caption, "Настроить это меню...");
  EXPECT_EQ(menu->Items(2)->Caption, "Мерительная декларация");
  EXPECT_EQ(menu->Items(2)->ImageName, DOCUMENT_ICON_PREFIX + Path("МерительнаяДекларация.doc"));

  // Row 0 is the heading and two fixed items lead the menu, so grid row r lands on item r + 1: ten
  // rows give twelve items, and row 4, "README", is item 5.
  TAdvStringGrid& grid = *setup->TemplatesGrid;
  grid.SetRowCount(11);
  for (int r = 1; r <= 10; ++r) {
    grid.SetCells(1, r, "Документ " + std::to_string(r));
    grid.SetCells(2, r, r == 4 ? "README" : "doc" + std::to_string(r) + ".odt");
  }
  createdocsmenu();
  EXPECT_EQ(visible(), 12);
  EXPECT_EQ(menu->Items(10)->Name, "template_10");
  EXPECT_EQ(menu->Items(11)->Name, "template_11");
  EXPECT_EQ(menu->Items(11)->Tag, 11);
  EXPECT_TRUE(menu->Items(5)->ImageName.empty()) << "a path without extension has no picture";

  // Rows 1 to 3 remain and row 2 is blank, so row 3 moves up to item 3 and item 4 goes unused: two
  // fixed items plus two templates make four.
  grid.SetRowCount(4);
  grid.SetCells(1, 2, "");
  createdocsmenu();
  EXPECT_EQ(visible(), 4) << "a blank caption is skipped, the rest hidden";
  EXPECT_FALSE(menu->Items(4)->Enabled);
  EXPECT_EQ(menu->Items(3)->Caption, "Документ 3");

  // The click opens the first row of that caption with a path, by any case.
  grid.SetCells(1, 2, "документ 3");
  grid.SetCells(2, 2, "");
  Touch("doc3.odt");
  // The accelerator mark and the trailing space must not stop the caption from matching its row.
  menu->Items(3)->Caption = "&Документ 3 ";
  menu->Items(3)->Click();
  ASSERT_EQ(presenter.opened.size(), 1u);
  EXPECT_EQ(presenter.opened[0], Path("doc3.odt"));

  grid.SetRowCount(2);
  grid.ClearRows(1, 1);
  createdocsmenu();
  EXPECT_EQ(visible(), 2) << "an empty list leaves the command and the separator";
}

TEST_F(HelpTest, AboutBoxShowsNameAndVersionOnly) {
  std::string version;
  // The caption is copied while the box is up, inside the scripted answer, because the test holds
  // no pointer to the form afterwards.
  presenter.AnswerModal([&](TForm& f) {
    version = static_cast<TAboutForm&>(f).Version->Caption;
    return mrOk;
  });
  HelpAbout();
  EXPECT_EQ(version, "1.13.91 : 25-04-2024");
  HelpWWWClick();
  ASSERT_EQ(presenter.opened.size(), 1u);
  EXPECT_EQ(presenter.opened[0].rfind("https://", 0), 0u);
}

}  // namespace
