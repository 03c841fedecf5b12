// Printing and preview send the built report table to the presenter's one
// print request, with the title lines, the orientation and the copies the
// dialog shows.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "document/race_columns.h"
#include "platform/grid_table.h"
#include "report_fixture.h"

namespace {

// The class here is scored rather than filled with hand-set results, so the printed table has real
// places behind it.
class ReportPrintTest : public ReportFixture<ScoredReportDocumentTest> {
 protected:
  // Places go in race by race and are scored by Recalc before the commands are bound. The regatta
  // name holds markup on purpose, for the test that a title shows it as plain text.
  void SetUp() override {
    ReportFixture<ScoredReportDocumentTest>::SetUp();
    SportClass(3, 2);
    SetPlaces({"1", "2", "3"}, 0);
    SetPlaces({"2", "1", "3"}, 1);
    Recalc();
    SetRegattaName({"Кубок <b>города</b>"});
    SetRegattaPlace("Озеро");
    BindReportCommands(form);
  }

  // Runs the command; the dialog presses `button` after `change`.
  void Press(GridCommandSlot slot, const char* button, std::function<void(TPrintForm&)> change = nullptr) {
    // Captured by value, so the answer keeps its own `change` and button name. The change comes
    // before the click, because the request is built from what the dialog shows at that moment.
    AnswerDialog([=](TPrintForm& dialog) {
      if (change) change(dialog);
      dialog.Find<TButton>(button)->Click();
    });
    RunCommand(slot);
  }

  // A line matches when it contains the text anywhere, since title lines may carry more than the
  // words looked for.
  static bool Holds(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

// Three copies make one request that carries the number, not three requests. The job name is also
// the last title line, so the two must be kept equal.
TEST_F(ReportPrintTest, PrintSendsTheTableWithItsTitleAndCopies) {
  Press(OfficialResultsSlot, "PrintButton", [](TPrintForm& dialog) { dialog.Copyes->SetValue(3); });
  ASSERT_EQ(presenter.printed.size(), 1u) << "one printer dialog for every copy";
  const ScriptedPresenter::PrintedRequest& printed = presenter.printed[0];
  const PrintRequest& request = printed.request;
  EXPECT_EQ(request.target, PrintTarget::Printer);
  EXPECT_EQ(request.copies, 3);
  // No orientation is chosen in this test, so landscape is what the dialog starts with.
  EXPECT_EQ(request.orientation, PrintOrientation::Landscape);
  EXPECT_EQ(request.jobName, "Официальные результаты, класс \"Лазер\"");
  EXPECT_EQ(request.titleLines.back(), request.jobName);
  EXPECT_TRUE(Holds(request.titleLines, "Кубок &lt;b&gt;города&lt;/b&gt;")) << "the user's text is shown as text";
  EXPECT_TRUE(Holds(request.titleLines, "Озеро"));
  // The print time would stand in the first title line and bring a colon with it; the preliminary
  // results below use the same sign to show that it is there.
  EXPECT_FALSE(Holds({request.titleLines.front()}, ":")) << "official results carry no print time";
  ASSERT_EQ(printed.grids.size(), 1u);
  const auto& rows = printed.grids[0];
  // The whole grid is searched, so the test does not depend on which column holds the names.
  for (const char* sailor : {"Гонщик 1", "Гонщик 2", "Гонщик 3"}) {
    bool found = false;
    for (const auto& row : rows)
      for (const std::string& cell : row) found = found || cell == sailor;
    EXPECT_TRUE(found) << sailor;
  }
}

TEST_F(ReportPrintTest, PreviewOfPreliminaryResultsCarriesThePrintTime) {
  Press(ReportResultsSlot, "ViewButton", [](TPrintForm& dialog) { dialog.Portrait->SetChecked(true); });
  ASSERT_EQ(presenter.printed.size(), 1u);
  const PrintRequest& request = presenter.printed[0].request;
  EXPECT_EQ(request.target, PrintTarget::Preview);
  EXPECT_EQ(request.orientation, PrintOrientation::Portrait);
  EXPECT_EQ(request.jobName, "Предварительные результаты, класс \"Лазер\"");
  // Stops the test before front() is called on an empty list.
  ASSERT_FALSE(request.titleLines.empty());
  EXPECT_TRUE(Holds({request.titleLines.front()}, ":")) << "date and time above the title";
}

// The binding side alone changes nothing; it is a size above 0 that ends centring. The dialog
// keeps ten units for each millimetre typed, so 15 becomes 150, and the request adds the 15 to an
// ordinary margin of 10, giving 25 mm.
TEST_F(ReportPrintTest, BindingMarginWidensItsSideAndStopsCentring) {
  AnswerDialog([](TPrintForm& dialog) {
    dialog.IndentLeft->SetChecked(true);
    dialog.IndentSize->SetValue(0);
    EXPECT_TRUE(dialog.Print.Centered) << "a margin of 0 keeps the table centred";
    dialog.IndentSize->SetValue(15);
    EXPECT_FALSE(dialog.Print.Centered);
    EXPECT_EQ(dialog.Print.LeftSize, 150);
    dialog.ViewButton->Click();
  });
  RunCommand(OfficialResultsSlot);
  ASSERT_EQ(presenter.printed.size(), 1u);
  EXPECT_EQ(presenter.printed[0].request.marginLeftMm, 10 + 15);
  EXPECT_FALSE(presenter.printed[0].request.centred);
}

// The page options reach the painter: fitting (with centring unless a
// binding margin is set), the title on every page, centred and bold.
TEST_F(ReportPrintTest, PageOptionsReachThePrintRequest) {
  struct Case {
    bool fit, titles, bold;
    int margin;
    bool centred;
  };
  // The cases part the two conditions for centring: fitting with no margin is centred, no fitting
  // is not, and fitting with a margin of 12 is not either.
  for (const Case c : {Case{true, true, true, 0, true}, Case{false, false, false, 0, false},
                       Case{true, false, true, 12, false}}) {
    // Every pass prints once, so the old request is dropped to let the count of one hold each
    // time.
    presenter.printed.clear();
    AnswerDialog([c](TPrintForm& dialog) {
      dialog.FitToPage->SetChecked(c.fit);
      dialog.TitlesOnEveryPage->SetChecked(c.titles);
      dialog.UseBold->SetChecked(c.bold);
      dialog.IndentLeft->SetChecked(true);
      dialog.IndentSize->SetValue(c.margin);
      dialog.ViewButton->Click();
    });
    RunCommand(OfficialResultsSlot);
    ASSERT_EQ(presenter.printed.size(), 1u);
    const PrintRequest& request = presenter.printed[0].request;
    EXPECT_EQ(request.fitToPage, c.fit) << c.margin;
    EXPECT_EQ(request.centred, c.centred) << c.fit << " " << c.margin;
    EXPECT_EQ(request.titleOnEveryPage, c.titles);
    EXPECT_EQ(request.titleBold, c.bold);
    // This holds in all the cases, whatever the options say.
    EXPECT_TRUE(request.titleCentred);
  }
}

// With the secretary switched off two signatures remain, and a line of one space stands before,
// between and after them.
TEST_F(ReportPrintTest, SignaturesStandOnTopSeparatedByBlankLines) {
  AnswerDialog([](TPrintForm& dialog) {
    dialog.SecretarSign->SetChecked(false);
    const std::vector<std::string> expected = {" ", "Председатель ГК_____________/_____________/", " ",
                                               "Главный меритель_____________/_____________/", " "};
    EXPECT_EQ(dialog.ReportSignLines, expected);
    // In the cell the spaces are gone and each of the five lines ends in a line break. The blank
    // first line gives the leading break, and the pair of breaks after each name is its own end
    // plus the blank line.
    EXPECT_EQ(dialog.PrintGrid->Cells(0, 0),
              "\rПредседатель ГК_____________/_____________/\r\rГлавный меритель_____________/_____________/\r\r");
    dialog.SignOneLine->SetChecked(true);
    // On one line the order turns round, the measurer coming first, and four spaces follow each
    // signature, the last one included. The joined text still stands at index 1, after the blank
    // line.
    EXPECT_EQ(dialog.ReportSignLines[1],
              "Главный меритель_____________/_____________/    Председатель ГК_____________/_____________/    ");
  });
  RunCommand(OfficialResultsSlot);
}

}  // namespace

namespace {

using ReportEdgeTest = ReportTest;

// A regatta without classes leaves the class list empty and the table hidden, and neither button
// may then send a request.
TEST_F(ReportEdgeTest, NothingToPrintPrintsNothing) {
  NewRegatta(REGATTA_KIND_SPORT);
  BindReportCommands(form);
  AnswerDialog([](TPrintForm& dialog) {
    EXPECT_EQ(dialog.PrintClasses->Count(), 0);
    dialog.PrintButton->Click();
    dialog.ViewButton->Click();
    EXPECT_FALSE(dialog.PrintGrid->Visible);
  });
  RunCommand(OfficialResultsSlot);
  EXPECT_TRUE(presenter.printed.empty());
}

TEST_F(ReportEdgeTest, AClassWhosePageIsGoneIsSkippedWithItsMessage) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  SetEntry(ShownClassGrid(), 0, "RUS", "7", "", "Петров");
  BindReportCommands(form);
  // The missing class raises a message, so its answer has to be waiting before the dialog is
  // worked.
  presenter.AnswerMessage(mrOk);
  AnswerDialog([](TPrintForm& dialog) {
    // The name is added to the dialog's list only; no class page is called so, which is how a
    // vanished page looks to the report.
    dialog.PrintClasses->AddItem("Финн", true);
    dialog.CommonTable->SetChecked(true);
    dialog.PrintClasses->SetChecked(0, true);
    dialog.PrintClasses->SetChecked(1, true);
    // Before the class that is there: a later class shows the table again.
    dialog.SelectedClass = 1;
    // Moves the selected Финн from index 1 to 0, so the missing class is met first and Лазер has
    // to be built after the failure.
    dialog.UpButton->Click();
    dialog.ViewButton->Click();
  });
  RunCommand(OfficialResultsSlot);
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("Финн"), std::string::npos);
  ASSERT_EQ(presenter.printed.size(), 1u) << "the classes that are there still print";
  bool found = false;
  for (const auto& row : presenter.printed[0].grids[0])
    for (const std::string& cell : row) found = found || cell == "Петров";
  EXPECT_TRUE(found);
}

}  // namespace

namespace {

// The weather list alternates a race with its weather, and each pair becomes one piece of the
// text. Pieces are kept whole when a line is full: the next race goes down as a unit.
TEST_F(ReportEdgeTest, WeatherWrapsAtTheWidestSignatureOrEveryRace) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  BindReportCommands(form);
  AnswerDialog([](TPrintForm& dialog) {
    const std::vector<std::string> weather = {"гн.1", "ветер 3 м/с", "гн.2", "ветер 5 м/с", "гн.3", "штиль"};
    dialog.ReportWeatherLines = weather;
    const std::string label = "Погодные условия: ";
    const std::string r1 = "гн.1 - ветер 3 м/с; ", r2 = "гн.2 - ветер 5 м/с; ", r3 = "гн.3 - штиль; ";
    // The label takes a line for itself here, unlike in the wrapped form below, where the first
    // races follow it directly.
    EXPECT_EQ(dialog.WeatherText(), label + "\r" + r1 + "\r" + r2 + "\r" + r3) << "one race a line";
    dialog.WeatherEveryRaceOnNewLine->SetChecked(false);
    dialog.ReportWeatherLines = weather;  // the rebuild asked the races again
    // The x line is exactly as long as the label and the first two races together. These therefore
    // still fit, which shows that the limit itself is allowed, and the third race wraps.
    dialog.ReportSignLines = {" ", std::string(label.size() + r1.size() + r2.size(), 'x'), " "};
    EXPECT_EQ(dialog.WeatherText(), label + r1 + r2 + "\r" + r3) << "as wide as the signature line";
    dialog.ReportSignLines.clear();
    EXPECT_EQ(dialog.WeatherText(), label + r1 + r2 + r3) << "80 characters without signatures";
  });
  RunCommand(OfficialResultsSlot);
}

// The regatta is made international before the dialog opens, and the form with its 14 lines is
// already there when the dialog is first seen. The lines reach the table as text in its second
// header row.
TEST_F(ReportEdgeTest, StartProtocolFormAndClosingLine) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  SetEntry(ShownClassGrid(), 0, "RUS", "7", "", "Петров");
  SetInternational(true);
  BindReportCommands(form);
  AnswerDialog([](TPrintForm& dialog) {
    EXPECT_EQ(dialog.StartProtocolLines.size(), 14u);
    EXPECT_NE(dialog.PrintGrid->Cells(0, 1).find("Судья на старте"), std::string::npos);
    dialog.ViewButton->Click();
  });
  RunCommand(PrintStartProtocolSlot);
  ASSERT_EQ(presenter.printed.size(), 1u);
  const std::vector<std::string>& footer = presenter.printed[0].request.footerLines;
  ASSERT_EQ(footer.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // beginning of the line and leaves the version after it open.
  EXPECT_EQ(footer[0].rfind("Powered by TillerScores ver. ", 0), 0u);
  EXPECT_NE(footer[0].find("<a href=\"" + MY_URL + "\">"), std::string::npos);
}

}  // namespace
