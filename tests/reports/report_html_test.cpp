// The report as an HTML document: shown in the dialog, saved where the user
// says, handed to other programs from the run's private folder; the user's
// texts in it are text, only the program's mark-up is mark-up.
#include <gtest/gtest.h>

#include "core/file_write.h"
#include "core/private_temp.h"
#include "platform/grid_table.h"
#include "core/text.h"
#include "html5_check.h"
#include "platform/progress_form.h"
#include "report_fixture.h"

namespace {

// A regatta whose name, class and first competitor carry mark-up characters, so that unescaped
// text shows up in any document. The dialog opens inside RunCommand, so each test queues its
// answers first; the lambda given to AnswerDialog runs while the dialog is up, and the checks
// after RunCommand see what it left behind.
class ReportHtmlTest : public ReportTest {
 protected:
  void SetUp() override {
    // The base goes first: it makes unscripted dialogs fail the test and redirects the report
    // settings before a command can run.
    ReportTest::SetUp();
    NewRegatta(REGATTA_KIND_SPORT);
    SetRegattaName({"Кубок <b>залива</b> & друзей"});
    TAdvStringGrid* g = AddClass("Лазер <i>");
    SetEntry(g, 0, "RUS", "1", "", "<script>alert(1)</script>");
    // The two spaces are deliberate: HTML would collapse them, so the document has to carry them
    // as non-breaking ones.
    SetEntry(g, 1, "RUS", "2", "", "Петров  Иван");
    BindReportCommands(form);
  }

  static std::string Read(const std::string& path) {
    std::string bytes;
    // A function that returns a value cannot use ASSERT, so a failed read marks the test failed
    // and the caller goes on with whatever was read.
    EXPECT_TRUE(ReadFileBytes(path, bytes, 1 << 20)) << path;
    return bytes;
  }
};

TEST_F(ReportHtmlTest, TheDocumentShowsTheUsersTextsAsText) {
  std::string shown;
  AnswerDialog([&](TPrintForm& dialog) {
    ASSERT_NE(dialog.WebBrowser, nullptr);
    shown = dialog.WebBrowser->LocationURL();
    ASSERT_FALSE(shown.empty()) << "the dialog opened on the document shows it";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(shown.rfind(PrivateTempFolder(), 0), 0u) << "in the run's own folder";
    const std::string html = Read(shown);
    // The bold tag is looked for together with the user's word, which leaves bold tags elsewhere
    // in the document out of the check.
    for (const char* text : {"<script>", "<b>залива", "<i>"}) EXPECT_EQ(html.find(text), std::string::npos) << text;
    for (const char* text : {"&lt;script&gt;alert(1)&lt;/script&gt;", "Кубок &lt;b&gt;залива&lt;/b&gt; &amp; друзей",
                             "Петров&nbsp;&nbsp;Иван", "<table", "<th", "</html>"})
      EXPECT_NE(html.find(text), std::string::npos) << text;
    EXPECT_NE(html.find("\r\n"), std::string::npos) << "lines end as the program's files do";
  });
  RunCommand(HtmlListSlot);
}

TEST_F(ReportHtmlTest, ExportWritesTheChosenFileAndHandOffsUsePrivateFiles) {
  const std::string chosen = scratch.Path("отчет.html");
  presenter.AnswerFile(chosen);
  AnswerDialog([&](TPrintForm& dialog) {
    dialog.ExportButton->Click();
    // The click order matters: the files are opened in this order, and the endings below are
    // matched to them by index.
    for (const char* button : {"BrowserButton", "EditorButton", "ExcelButton"}) dialog.Find<TButton>(button)->Click();
  });
  RunCommand(HtmlOfficialSlot);
  EXPECT_NE(Read(chosen).find("Официальные результаты"), std::string::npos);
  // Fatal, because the loop below indexes three opened files.
  ASSERT_EQ(presenter.opened.size(), 3u);
  const char* endings[] = {".html", ".doc", ".xls"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(endings[i]);
    EXPECT_EQ(presenter.opened[i].rfind(PrivateTempFolder(), 0), 0u);
    EXPECT_TRUE(presenter.opened[i].ends_with(endings[i]));
    // Whatever its ending, each file holds the HTML text, with the competitor's name escaped.
    EXPECT_NE(Read(presenter.opened[i]).find("&lt;script&gt;"), std::string::npos);
  }
}

// "в HTML" proposes the regatta's name, made safe for a file name; a hand-off
// whose program does not start says so.
TEST_F(ReportHtmlTest, ExportProposesTheRegattasSafeNameAndAProgramThatDoesNotStartIsTold) {
  // No file is chosen, so the export leaves just its proposal to examine; the message answer is
  // for the editor hand-off, whose opening is made to fail.
  presenter.AnswerFile(std::nullopt);
  presenter.AnswerMessage(mrOk);
  presenter.openSucceeds = false;
  AnswerDialog([&](TPrintForm& dialog) {
    dialog.ExportButton->Click();
    dialog.EditorButton->Click();
  });
  RunCommand(HtmlOfficialSlot);
  ASSERT_EQ(presenter.fileChoices.size(), 1u);
  const FileChoice& choice = presenter.fileChoices[0];
  EXPECT_EQ(choice.fileName, SafeFileName("Кубок <b>залива</b> & друзей") + ".html");
  // Checked apart from SafeFileName, so that the test does not rest on that function alone.
  EXPECT_EQ(choice.fileName.find_first_of("<>&/"), std::string::npos) << choice.fileName;
  EXPECT_FALSE(choice.initialDir.empty());
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_EQ(presenter.messages[0].text.rfind("Невозможно открыть файл", 0), 0u);
  EXPECT_NE(presenter.messages[0].text.find(".doc"), std::string::npos);
}

// A document saved or handed off counts its classes in the progress window,
// which is gone when the document is written.
TEST_F(ReportHtmlTest, ASavedDocumentShowsItsProgressByClass) {
  // A second class, so that the count has two steps.
  SetEntry(AddClass("Финн"), 0, "RUS", "3", "", "Сидоров");
  const std::string chosen = scratch.Path("отчет.html");
  presenter.AnswerFile(chosen);
  std::vector<std::pair<int, int>> seen;
  std::string header;
  Connection watch = ProgressForm().OnUpdate.Connect([&](const TProgressForm& p, bool) {
    // Updates of a hidden window or of other work are ignored.
    if (!p.Visible || p.Header1.Caption != "Подготовка HTML документа") return;
    header = p.Header2.Caption;
    seen.emplace_back(p.ProgressBar.Position, p.ProgressBar.Max);
  });
  AnswerDialog([&](TPrintForm& dialog) {
    // ClickCheck toggles, so items already ticked are left alone.
    for (int i = 0; i < dialog.PrintClasses->Count(); ++i)
      if (!dialog.PrintClasses->Item(i).Checked) dialog.PrintClasses->ClickCheck(i);
    // Drops whatever was recorded while the dialog opened and the classes were ticked; what
    // remains comes from the export.
    seen.clear();
    dialog.ExportButton->Click();
  });
  RunCommand(HtmlOfficialSlot);
  EXPECT_EQ(header, chosen) << "the file named";
  ASSERT_FALSE(seen.empty());
  // Both steps must occur, 1 of 2 and 2 of 2, but repeated or additional updates are allowed.
  for (const std::pair<int, int>& step : {std::pair(1, 2), std::pair(2, 2)})
    EXPECT_NE(std::find(seen.begin(), seen.end(), step), seen.end()) << step.first << " of " << step.second;
  EXPECT_FALSE(ProgressForm().Visible);
}

TEST_F(ReportHtmlTest, AFileThatCannotBeWrittenIsToldAndNothingOpens) {
  // The parent folder does not exist, so the file cannot be created.
  presenter.AnswerFile(scratch.Path("нет такой папки/отчет.html"));
  AnswerDialog([&](TPrintForm& dialog) { dialog.ExportButton->Click(); });
  RunCommand(HtmlOfficialSlot);
  ASSERT_EQ(presenter.plainMessages.size(), 1u);
  EXPECT_EQ(presenter.plainMessages[0].rfind("Не создать файл", 0), 0u);
  EXPECT_TRUE(presenter.opened.empty());
}

// Every kind of HTML document, with and without the stylesheet, is a
// document an HTML5 parser reads without an error: a doctype, a valid
// generator tag, a body tag with no stray ";", a class break on a block
// that browsers honour, and tables framed in the chosen border colour.
TEST_F(ReportHtmlTest, EveryDocumentParsesAsHtml5WithItsOptionsHonoured) {
  // A break between classes needs a second class.
  SetEntry(AddClass("Финн"), 0, "RUS", "3", "", "Сидоров");
  const struct Case {
    GridCommandSlot slot;
    bool css, newPage;
    TColor border;
  } cases[] = {{HtmlOfficialSlot, true, true, clRed},   {HtmlOfficialSlot, false, true, clRed},
               {HtmlPreliminarySlot, false, false, clBlack}, {HtmlListSlot, true, true, clBlack},
               {HtmlListCommonSlot, false, false, clBlack}, {HtmlStatSlot, true, false, clBlack}};
  // Each case queues its own answer and runs its own command. The document is written directly to
  // a path, so no file choice has to be scripted.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slot.Name) + (c.css ? " css" : " plain"));
    std::string html;
    AnswerDialog([&](TPrintForm& dialog) {
      dialog.UseCss->SetChecked(c.css);
      dialog.ClassOnNewPage->SetChecked(c.newPage);
      dialog.BorderColor->SetSelected(c.border);
      for (int i = 0; i < dialog.PrintClasses->Count(); ++i)
        if (!dialog.PrintClasses->Item(i).Checked) dialog.PrintClasses->ClickCheck(i);
      const std::string path = scratch.Path("отчет.html");
      ASSERT_TRUE(dialog.WriteHtmlReport(path));
      html = Read(path);
    });
    RunCommand(c.slot);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\r\n<html>", 0), 0u);
    EXPECT_NE(html.find("<meta name=\"generator\" content=\"TillerScores, (version "), std::string::npos);
    const size_t body = html.find("<body");
    ASSERT_NE(body, std::string::npos);
    // Cuts the body tag from its opening up to, but not including, its closing bracket, so
    // semicolons elsewhere in the document do not count.
    EXPECT_EQ(html.substr(body, html.find('>', body) - body).find(';'), std::string::npos);
    EXPECT_EQ(html.find("<br style"), std::string::npos);
    // The list case also asks for new pages, but the break is looked for in the official results
    // alone.
    if (c.newPage && c.slot.Name == HtmlOfficialSlot.Name) {
      EXPECT_NE(html.find("<div style=\"break-before:page; page-break-before:always\"></div>"), std::string::npos);
    }
    if (c.border == clRed) {
      // The colour stands in the table's style rule with the stylesheet, and in an attribute
      // without it.
      EXPECT_NE(html.find(c.css ? ".reztabl {  border:1px #FF0000 solid;}" : "bordercolor=\"#FF0000\""),
                std::string::npos);
    }
    const std::optional<std::string> errors = Html5Errors(html, scratch.Root());
    // No value means the parser could not be run, while an empty string means it found no errors.
    // The skip returns at once, so the remaining cases are not run; the text checks above have by
    // then been made for the first case.
    if (!errors) GTEST_SKIP() << "python3 is not installed";
    EXPECT_EQ(*errors, "") << html;
  }
}

}  // namespace
