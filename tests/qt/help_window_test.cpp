// The help and rule viewers as windows of the program: shown without
// blocking, kept for the run, their buttons and links run through the
// command path, Escape hides them, "Печать..." previews the page.
#include "qt/help_window.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>

#include "core/file_write.h"
#include "document/main_form.h"
#include "platform/scripted_presenter.h"
#include "qt/form_view.h"
#include "qt/qtext.h"
#include "qt/web_view.h"
#include "qt_app.h"
#include "scratch_program_folder.h"
#include "settings/setup_form.h"
#include "shell/attach_subsystems.h"
#include "shell/help_viewers.h"

namespace {

// Gives each test a program folder of its own, a scripted presenter and a main form with its
// subsystems attached. Help windows run their actions through the runner installed in `SetUp`,
// which counts each one in `runs` before performing it. A test writes its pages with `Page`, calls
// a help command on the form, then looks up the window with `Viewer`.
class HelpWindowTest : public ::testing::Test {
 protected:
  ScratchProgramFolder scratch;
  ScriptedPresenter presenter;
  ScopedPresenter scope{presenter};
  TSetupForm setup;
  TMainForm form;
  int runs = 0;

  void SetUp() override {
    TestApp();
    AttachSubsystems(form);
    InstallHelpWindows([this](const UserAction& action) {
      ++runs;
      action();
    });
  }
  // The installed runner captures this fixture, so it is removed here, while the members it uses
  // still exist.
  void TearDown() override { RemoveHelpWindows(); }

  // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test carries
  // on.
  void Page(const std::string& name, const std::string& body) {
    ASSERT_TRUE(WriteFileAtomically(scratch.Path(name), "<html><body>" + body + "</body></html>"));
  }
  static QPushButton* Button(HelpWindow& window, const char* name) {
    return window.findChild<QPushButton*>(QLatin1String(name));
  }
  // The viewer of that kind and its window, once a command showed it.
  static std::pair<THelpForm*, HelpWindow*> Viewer(HelpViewerKind kind) {
    // The window is looked up only when there is a viewer, so a window that is not null proves the
    // viewer too. That is why the tests check just the window before they dereference either.
    THelpForm* viewer = HelpViewer(kind);
    return {viewer, viewer ? HelpWindowOf(*viewer) : nullptr};
  }
  // Without a browser the text is empty, so a check for expected words fails instead of crashing.
  static QString Shown(HelpWindow& window) {
    auto* page = window.findChild<QTextBrowser*>(QStringLiteral("WebBrowser"));
    return page ? page->toPlainText() : QString();
  }
};

}  // namespace

TEST_F(HelpWindowTest, ContentsAndFaqShowInOneKeptWindowWithItsButtons) {
  Page("TillerScores.htm", "Contents <a href=\"TillerScoresFAQ.htm\">faq</a> <a href=\"http://example.org/\">web</a>");
  Page("TillerScoresFAQ.htm", "Questions");
  form.HelpContents();
  const auto [viewer, window] = Viewer(HelpViewerKind::Help);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(FromQ(window->windowTitle()), "Как работать с программой");
  EXPECT_TRUE(Shown(*window).contains(QStringLiteral("Contents")));
  EXPECT_TRUE(presenter.opened.empty()) << "the page is not handed to the desktop";
  for (const char* name : {"BackButton", "HomeButton", "ForwardButton", "ViewPrintButton"})
    EXPECT_NE(Button(*window, name), nullptr) << name;

  form.HelpFaqClick();
  EXPECT_EQ(HelpWindowOf(*viewer), window) << "one window, kept";
  EXPECT_TRUE(Shown(*window).contains(QStringLiteral("Questions")));
  // Home adds a step instead of rewinding: the history becomes contents, questions, contents. Back
  // therefore lands on the questions, and Forward on the contents again.
  Button(*window, "HomeButton")->click();
  EXPECT_TRUE(Shown(*window).contains(QStringLiteral("Contents")));
  Button(*window, "BackButton")->click();
  EXPECT_TRUE(Shown(*window).contains(QStringLiteral("Questions")));
  Button(*window, "ForwardButton")->click();
  EXPECT_TRUE(Shown(*window).contains(QStringLiteral("Contents")));
  // The two help commands were called directly on the form and are not counted, which leaves Home,
  // Back and Forward.
  EXPECT_EQ(runs, 3) << "each button through the command path";

  auto* page = window->findChild<WebView*>(QStringLiteral("WebBrowser"));
  ASSERT_NE(page, nullptr);
  emit page->anchorClicked(QUrl(QStringLiteral("http://example.org/")));
  EXPECT_EQ(presenter.opened, std::vector<std::string>{"http://example.org/"});
  emit page->anchorClicked(QUrl(QStringLiteral("TillerScoresFAQ.htm")));
  EXPECT_TRUE(Shown(*window).contains(QStringLiteral("Questions"))) << "a local page stays in the viewer";
  // Both link clicks count as well, the one handed to the presenter and the one kept in the
  // viewer: 3 + 2 = 5.
  EXPECT_EQ(runs, 5);
}

TEST_F(HelpWindowTest, EscapeHidesTheViewerAndTheNextCommandShowsItAgain) {
  Page("TillerScoresPkg.htm", "Rules");
  form.HelpPkgClick();
  const auto [viewer, window] = Viewer(HelpViewerKind::Pkg);
  ASSERT_NE(window, nullptr);
  auto* page = window->findChild<QTextBrowser*>(QStringLiteral("WebBrowser"));
  page->setFocus();
  // Escape is sent to the page, not the window, because the page has the focus while someone
  // reads. The viewer must hide even though a child widget gets the key first.
  PressKey(page, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  // The model has to follow the widget, so both sides are checked.
  EXPECT_FALSE(viewer->Visible);
  form.HelpPkgClick();
  EXPECT_EQ(HelpWindowOf(*viewer), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(Shown(*window).contains(QStringLiteral("Rules")));
}

TEST_F(HelpWindowTest, PrintPreviewsThePageShown) {
  Page("TillerScoresPpg.htm", "Appendix A");
  form.HelpPpgClick();
  HelpWindow* window = Viewer(HelpViewerKind::Ppg).second;
  ASSERT_NE(window, nullptr);
  QString previewed;
  // The hook outlives this test, while the lambda holds a reference to a local string. It is
  // cleared right after the click, with no ASSERT in between that could return early and leave it
  // set.
  WebView::PreviewHook() = [&](QTextDocument& page) { previewed = page.toPlainText(); };
  Button(*window, "ViewPrintButton")->click();
  WebView::PreviewHook() = nullptr;
  EXPECT_TRUE(previewed.contains(QStringLiteral("Appendix A")));
}
