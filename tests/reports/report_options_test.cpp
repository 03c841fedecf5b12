// The report dialog's options: what counts as the user's change, the
// options that depend on others, the page range and the report font.
#include <gtest/gtest.h>

#include "core/fixed_words.h"
#include "document/race_columns.h"
#include "report_fixture.h"

namespace {

class ReportOptionsTest : public ReportTest {
 protected:
  // The captions are copied before a test can change them, and the commands are bound once the
  // regatta and its class exist.
  void SetUp() override {
    ReportTest::SetUp();
    kept = ReportCaptionTexts();
    NewRegatta(REGATTA_KIND_SPORT);
    AddClass("Лазер");
    BindReportCommands(form);
  }
  void TearDown() override {
    // The short captions last for the run; each test starts from its own.
    ReportCaptionTexts() = kept;
    ReportTest::TearDown();
  }
  // The answer must be in place before the command runs, because the expectations are carried out
  // while the dialog is shown.
  void Dialog(GridCommandSlot slot, std::function<void(TPrintForm&)> fill) {
    AnswerDialog(std::move(fill));
    RunCommand(slot);
  }
  // A copy, not a reference: the optimal parameters change the shared captions themselves, and
  // TearDown needs the old values to put back.
  ReportCaptions kept;
};

// Opening the dialog does not count as a change by the user, but the first box set afterwards
// does. The boxes are taken one after another in the same dialog, so later steps start from the
// state earlier ones left.
TEST_F(ReportOptionsTest, DependentOptionsFollowTheirBoxes) {
  Dialog(OfficialResultsSlot, [](TPrintForm& dialog) {
    EXPECT_FALSE(dialog.IsChanged->Checked());
    EXPECT_FALSE(dialog.PointsInRacesCommon->Enabled);
    dialog.PointsInRacesCheck->SetChecked(true);
    EXPECT_TRUE(dialog.PointsInRacesCommon->Enabled);
    EXPECT_TRUE(dialog.IsChanged->Checked());
    // The common-column option goes grey when all three of its boxes are off, as there is then
    // nothing to put together.
    for (TCheckBox* box : {dialog.CoachCheck, dialog.TownCheck, dialog.TeamCheck}) box->SetChecked(false);
    EXPECT_FALSE(dialog.CoachTownTeamCommon->Enabled);
    EXPECT_FALSE(dialog.WeatherEveryRaceOnNewLine->Enabled);
    dialog.PrintWeather->SetChecked(true);
    EXPECT_TRUE(dialog.WeatherEveryRaceOnNewLine->Enabled);
    EXPECT_FALSE(dialog.CommonClassName->Visible);
    dialog.CommonTable->SetChecked(true);
    EXPECT_TRUE(dialog.CommonClassName->Visible);
    dialog.UseBold->SetChecked(false);
    // The three strings are joined so that one comparison shows that each of them is empty.
    EXPECT_EQ(dialog.HtmlBoldOpen + dialog.HtmlBoldClose + dialog.HtmlBoldStyle, "");
  });
}

// The result of the button depends on the scoring: linear scoring switches the points in races
// off, the other system keeps them and puts them in the common column.
TEST_F(ReportOptionsTest, OptimalParametersDependOnTheScoringSystem) {
  const struct {
    bool linear;
    bool pointsInRaces, pointsCommon;
  } cases[] = {{true, false, false}, {false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.linear);
    ScoreLinear(c.linear);
    Dialog(OfficialResultsSlot, [&](TPrintForm& dialog) {
      // Both boxes are ticked first, so an unticked box after the click is the work of the button
      // and not a leftover default.
      dialog.PointsInRacesCheck->SetChecked(true);
      dialog.SexCheck->SetChecked(true);
      dialog.OtimalButton->Click();
      EXPECT_EQ(dialog.PointsInRacesCheck->Checked(), c.pointsInRaces);
      EXPECT_EQ(dialog.PointsInRacesCommon->Checked(), c.pointsCommon);
      EXPECT_FALSE(dialog.SexCheck->Checked());
      EXPECT_TRUE(dialog.CrewDataCommon->Checked());
      EXPECT_EQ(dialog.RacesHeadersText->Text(), "");
    });
  }
  // The dialogs are closed by now, so this reads the shared captions that outlive them.
  EXPECT_EQ(ReportCaptionTexts().Place, "М") << "the short captions stay for later reports";
  EXPECT_TRUE(ReportCaptionTexts().OptimalParamsApplied);
}

TEST_F(ReportOptionsTest, PageRangeStaysOrdered) {
  const struct {
    bool changeBegin;
    int begin, end, value;
    int wantBegin, wantEnd;
  } cases[] = {
      {true, 1, 3, 5, 5, 5},  // a start after the end moves the end
      {true, 2, 3, 0, 1, 3},  // pages count from 1
      {false, 4, 6, 2, 2, 2},  // an end before the start moves the start
      {false, 2, 6, 4, 2, 4},
  };
  for (const auto& c : cases) {
    Dialog(OfficialResultsSlot, [&](TPrintForm& dialog) {
      TAdvSpinEdit* begin = dialog.PageBeg;
      TAdvSpinEdit* end = dialog.PageEnd;
      EXPECT_FALSE(begin->Enabled) << "all pages until a range is chosen";
      // No case has its start above its end, so setting the start second leaves the end as given
      // and the case begins from the intended pair.
      end->SetValue(c.end);
      begin->SetValue(c.begin);
      (c.changeBegin ? begin : end)->SetValue(c.value);
      // Nobody chose the range option here; setting a page number is enough to select it.
      EXPECT_TRUE(dialog.PrintRange->Checked());
      EXPECT_TRUE(begin->Enabled);
      EXPECT_EQ(std::pair(begin->Value(), end->Value()), std::pair(c.wantBegin, c.wantEnd));
      // Only the end is cut to the page count: 2 to 4 on three pages gives (2, 3), and 5 to 5
      // gives (5, 3), where the start stays as typed.
      EXPECT_EQ(dialog.PageRange(3), std::pair(c.wantBegin, std::min(3, c.wantEnd))) << "cut at the last page";
      dialog.PrintAll->SetChecked(true);
      EXPECT_FALSE(begin->Enabled);
      EXPECT_EQ(dialog.PageRange(3), std::pair(1, 3));
    });
  }
}

// The first dialog takes the font from the scripted answer, and the second, opened by the same
// command, must find it again without asking.
TEST_F(ReportOptionsTest, ChosenFontIsStoredAndTheDefaultFollowsTheSettings) {
  TFont chosen;
  chosen.Name = "Liberation Serif";
  chosen.Size = 12;
  chosen.Style = fsBold | fsItalic;
  presenter.fontAnswers.push_back(chosen);
  Dialog(OfficialResultsSlot, [&](TPrintForm& dialog) {
    dialog.FontButton->Click();
    EXPECT_EQ(dialog.PrintFont->Text(), "Liberation Serif");
    EXPECT_EQ(dialog.PrintFontSize->Value(), 12);
    EXPECT_EQ(dialog.PrintFontStyle->Value(), fsBold | fsItalic);
    EXPECT_EQ(dialog.PrintGrid->Font.Name, "Liberation Serif");
    EXPECT_TRUE(dialog.IsChanged->Checked());
  });
  Dialog(OfficialResultsSlot, [&](TPrintForm& dialog) {
    EXPECT_EQ(dialog.PrintFont->Text(), "Liberation Serif") << "stored with the section";
    dialog.FontDefault->Click();
    // The field shows the word for the default instead of a font name, while the panel shows the
    // real font taken from the settings.
    EXPECT_EQ(dialog.PrintFont->Text(), DEFAULT_TEXT);
    EXPECT_EQ(dialog.FontPanel->Font.Name, Settings().ReportFont->Font.Name);
  });
}

}  // namespace
