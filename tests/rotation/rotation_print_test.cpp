// The fleet race table and the rotation table on paper and handed to
// another program: title lines, signatures, every regatta text escaped, and
// a hand-off that finds no program says so.
#include <gtest/gtest.h>

#include "core/file_write.h"
#include "core/presenter.h"
#include "rotation/fleet_race_form.h"
#include "rotation/rotation_fixture.h"
#include "rotation/rotation_form.h"

namespace {

// The regatta, club, judge and class names, one boat and one participant hold markup characters,
// so text that reaches HTML unescaped fails the checks below.
class RotationPrintTest : public RotationTest {
 protected:
  void SetUp() override {
    RotationTest::SetUp();
    SetRegattaHeads({"Кубок <b>города</b>"}, "Клуб & \"Парус\"", "Судья <i>");
    AddFleetClass("Opti<mist>", {"A<1>", "B"}, {"Иван <Грозный>", "Пётр"}, true);
  }
  // An ASSERT cannot be used in a function that returns a value, so a failed read is recorded by
  // EXPECT and the test goes on with whatever the string holds.
  static std::string Read(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes, 1u << 20)) << path;
    return bytes;
  }
};

TEST_F(RotationPrintTest, TheFleetTablePrintsAndExportsEscapedTitles) {
  TFleetForm dialog(form);
  dialog.FormShow();
  dialog.NumGroupRaces->SetValue(1);
  Answer(mrOk);  // no participant has a fleet yet: the boat distribution says so
  dialog.RecalcButton->Click();

  dialog.PrintprotocolButton->Click();
  ASSERT_EQ(presenter.printed.size(), 1u);
  const PrintRequest& request = presenter.printed[0].request;
  ASSERT_EQ(request.titleLines.size(), 4u);
  EXPECT_EQ(request.titleLines[0], "<font>Кубок &lt;b&gt;города&lt;/b&gt;</font>");
  EXPECT_EQ(request.titleLines[3], "<font>Порядок гонок флотов и пересадок класса : Opti&lt;mist&gt;</font>");
  EXPECT_EQ(request.orientation, PrintOrientation::Portrait);
  EXPECT_TRUE(request.repeatHeaderRows);
  EXPECT_TRUE(Has(request.footerLines.back(), "Главный секретарь"));

  // Both exports must pass the same HTML checks; what differs is the extension, .doc for the one
  // button and .html for the other.
  for (TButton* button : {dialog.MsWordButton, dialog.BrowserButton}) {
    button->Click();
    ASSERT_FALSE(presenter.opened.empty());
    const std::string path = presenter.opened.back();
    EXPECT_EQ(path.find("TillerScoresCircleProtocol"), std::string::npos);
    EXPECT_TRUE(path.ends_with(button == dialog.MsWordButton ? ".doc" : ".html")) << path;
    const std::string html = Read(path);
    // In the exported page a title line ends in a line break tag, while the print request wraps it
    // in font tags. Quotation marks stay as they are; ampersands and angle brackets are replaced.
    for (const char* escaped : {"Кубок &lt;b&gt;города&lt;/b&gt;<br>", "Клуб &amp; \"Парус\"<br>",
                                "Opti&lt;mist&gt;<br>", "/Судья &lt;i&gt;/", "A&lt;1&gt;"})
      EXPECT_TRUE(Has(html, escaped)) << escaped;
    EXPECT_FALSE(Has(html, "<b>города"));
  }

  // No program for the file: the scorer is told.
  presenter.openSucceeds = false;
  // The answer is queued before the click, since the message is asked while Click is still
  // running.
  Answer(mrOk);
  dialog.MsWordButton->Click();
  EXPECT_TRUE(Has(LastMessage(), "нет программы для работы с файлами данного типа"));
}

TEST_F(RotationPrintTest, TheRotationTablePrintsAndExportsEscapedTitles) {
  TFormCircle dialog(form);
  dialog.PrintprotocolButton->Click();
  ASSERT_EQ(presenter.printed.size(), 1u);
  const std::vector<std::string>& title = presenter.printed[0].request.titleLines;
  ASSERT_EQ(title.size(), 7u);
  EXPECT_EQ(title[5], "<font>Порядок пересадки класса : Opti&lt;mist&gt;</font>");
  // The grid handed to the presenter keeps the raw name; the same name must come out escaped in
  // the exported page below.
  EXPECT_EQ(presenter.printed[0].grids[0][1][1], "Иван <Грозный>");

  dialog.MsWordButton->Click();
  ASSERT_EQ(presenter.opened.size(), 1u);
  const std::string html = Read(presenter.opened[0]);
  EXPECT_TRUE(Has(html, "Иван &lt;Грозный&gt;"));
  EXPECT_TRUE(Has(html, "Порядок пересадки класса : Opti&lt;mist&gt;<br>"));
}

}  // namespace
