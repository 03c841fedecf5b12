/*
 * Checks that a `TWebBrowser` model and the `QTextBrowser` a `FormView` builds for it share one
 * navigation history. Two small pages go into a temporary folder, then the test moves by model
 * calls and by emitting the widget's link signal. The scripted presenter records whatever is
 * opened outside the view.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextBrowser>
#include <fstream>

#include "platform/scripted_presenter.h"
#include "qt/form_view.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "shell/help_viewers.h"

namespace {

// The stream is a temporary, so the file is flushed and closed when the statement ends, before any
// navigation reads it.
void WritePage(const QString& path, const char* text) { std::ofstream(path.toStdString()) << text; }

struct PageForm : TForm {
  TWebBrowser* browser = Add<TWebBrowser>("WebBrowser");
  PageForm() : TForm("HelpForm") {}
};

}  // namespace

TEST(HelpPageView, ShowsTheModelsLocalPageAndFollowsItsLinks) {
  TestApp();
  ScriptedPresenter presenter;
  ScopedPresenter scope(presenter);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString first = folder.filePath(QStringLiteral("first.htm"));
  const QString second = folder.filePath(QStringLiteral("second.htm"));
  WritePage(first,
            "<html><body><p>First page</p><a href=\"second.htm\">next</a>"
            "<a href=\"http://example.org/rules\">web</a><a href=\"rules.pdf\">pdf</a></body></html>");
  WritePage(second, "<html><body><p>Second page</p></body></html>");

  PageForm form;
  // The view works on this form, so it is declared after it and destroyed first.
  FormView view(form);
  auto* page = view.findChild<QTextBrowser*>(QStringLiteral("WebBrowser"));
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isReadOnly());
  EXPECT_TRUE(page->toPlainText().isEmpty()) << "no page before the first";

  form.browser->Navigate(FromQ(first));
  EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("First page")));

  // The address is relative, as in the page's own link, and must resolve against the folder of
  // first.htm.
  emit page->anchorClicked(QUrl(QStringLiteral("second.htm")));
  EXPECT_EQ(ToQ(form.browser->LocationURL()), second) << "a local page goes into the history";
  EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("Second page")));
  form.browser->GoBack();
  EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("First page")));

  emit page->anchorClicked(QUrl(QStringLiteral("http://example.org/rules")));
  emit page->anchorClicked(QUrl(QStringLiteral("rules.pdf")));
  // Order counts here: the web address arrives unchanged, the pdf as a full path in the page's
  // folder.
  EXPECT_EQ(presenter.opened,
            (std::vector<std::string>{"http://example.org/rules", FromQ(folder.filePath(QStringLiteral("rules.pdf")))}));
  EXPECT_EQ(ToQ(form.browser->LocationURL()), first) << "what the user's programs open stays out of the history";

  form.browser->Navigate("http://example.org/");
  EXPECT_TRUE(page->toPlainText().isEmpty()) << "the view fetches nothing from the network";
}
