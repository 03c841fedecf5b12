// The report as an HTML document: shown in the dialog, saved where the user
// says, handed to other programs from the run's private folder; the user's
// texts in it are text, only the program's mark-up is mark-up.
#include <gtest/gtest.h>

#include "core/file_write.h"
#include "core/private_temp.h"
#include "platform/grid_table.h"
#include "report_fixture.h"

namespace {

class ReportHtmlTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    NewRegatta(REGATTA_KIND_SPORT);
    form.RegName->SetLines({"Кубок <b>залива</b> & друзей"});
    TAdvStringGrid* g = AddClass("Лазер <i>");
    SetEntry(g, 0, "RUS", "1", "", "<script>alert(1)</script>");
    SetEntry(g, 1, "RUS", "2", "", "Петров  Иван");
    BindReportCommands(form);
  }

  static std::string Read(const std::string& path) {
    std::string bytes;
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
    EXPECT_EQ(shown.rfind(PrivateTempFolder(), 0), 0u) << "in the run's own folder";
    const std::string html = Read(shown);
    for (const char* text : {"<script>", "<b>залива", "<i>"}) EXPECT_EQ(html.find(text), std::string::npos) << text;
    for (const char* text : {"&lt;script&gt;alert(1)&lt;/script&gt;", "Кубок &lt;b&gt;залива&lt;/b&gt; &amp; друзей",
                             "Петров&nbsp;&nbsp;Иван", "<table", "<th", "</html>"})
      EXPECT_NE(html.find(text), std::string::npos) << text;
    EXPECT_NE(html.find("\r\n"), std::string::npos) << "lines end as the program's files do";
  });
  form.RunGridCommand(HtmlListSlot);
}

TEST_F(ReportHtmlTest, ExportWritesTheChosenFileAndHandOffsUsePrivateFiles) {
  const std::string chosen = scratch.Path("отчет.html");
  presenter.AnswerFile(chosen);
  AnswerDialog([&](TPrintForm& dialog) {
    dialog.Find<TButton>("ExportButton")->Click();
    for (const char* button : {"BrowserButton", "EditorButton", "ExcelButton"}) dialog.Find<TButton>(button)->Click();
  });
  form.RunGridCommand(HtmlOfficialSlot);
  EXPECT_NE(Read(chosen).find("Официальные результаты"), std::string::npos);
  ASSERT_EQ(presenter.opened.size(), 3u);
  const char* endings[] = {".html", ".doc", ".xls"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(endings[i]);
    EXPECT_EQ(presenter.opened[i].rfind(PrivateTempFolder(), 0), 0u);
    EXPECT_TRUE(presenter.opened[i].ends_with(endings[i]));
    EXPECT_NE(Read(presenter.opened[i]).find("&lt;script&gt;"), std::string::npos);
  }
}

TEST_F(ReportHtmlTest, AFileThatCannotBeWrittenIsToldAndNothingOpens) {
  presenter.AnswerFile(scratch.Path("нет такой папки/отчет.html"));
  AnswerDialog([&](TPrintForm& dialog) { dialog.Find<TButton>("ExportButton")->Click(); });
  form.RunGridCommand(HtmlOfficialSlot);
  ASSERT_EQ(presenter.plainMessages.size(), 1u);
  EXPECT_EQ(presenter.plainMessages[0].rfind("Не создать файл", 0), 0u);
  EXPECT_TRUE(presenter.opened.empty());
}

}  // namespace
