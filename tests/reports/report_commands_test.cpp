// Every report command opens the one report dialog with its kind, the
// kind's stored settings and the classes preselected; what the user changed
// is stored back in the kind's section, and nothing else is.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "core/rating_terms.h"
#include "document/race_columns.h"
#include "report_fixture.h"

namespace {

// A table pairs each report menu item with the flags its dialog must get and the settings section
// it uses, and the tests then follow those settings through the dialog. Opening a command fills
// the dialog from the stored section; closing it after a change writes the section back. The
// fixture records the written sections in writes and can make writing fail through
// settingsWritable. ReportSettingsFromFile decides whether the regatta file is read ahead of the
// settings file, and a successful write turns it off.
struct KindCase {
  const char* item;
  bool html;
  ReportKind expected;
  const char* section;
};

// The arguments are positional and the table passes them as 0 and 1, so their order must match the
// columns there. Flags can combine: the winners report is a list with Winners set as well.
ReportKind Kind(bool official, bool preliminary, bool list, bool listCommon, bool winners, bool start, bool stat,
                bool html) {
  ReportKind kind;
  kind.Official = official;
  kind.Preliminary = preliminary;
  kind.List = list;
  kind.ListCommon = listCommon;
  kind.Winners = winners;
  kind.StartProtocol = start;
  kind.Stat = stat;
  kind.Html = html;
  return kind;
}

// An HTML item shares the section of its printed twin, so a change made in one shows in the other:
// ReportSailorsItem and HTMLlist both use PrintListParams. The statistics report has no printed
// item.
const KindCase kKinds[] = {
    {"ReportSailorsItem", false, Kind(0, 0, 1, 0, 0, 0, 0, 0), "PrintListParams"},
    {"ReportListCommonItem", false, Kind(0, 0, 1, 1, 0, 0, 0, 0), "PrintListCommon"},
    {"ReportResultsItem", false, Kind(0, 1, 0, 0, 0, 0, 0, 0), "PrintPreParams"},
    {"OfficialtResultsItem", false, Kind(1, 0, 0, 0, 0, 0, 0, 0), "PrintOfficialParams"},
    {"PrintStartProtocolItem", false, Kind(0, 0, 0, 0, 0, 1, 0, 0), "PrintStartProtocol"},
    {"PrintWinersItem", false, Kind(0, 0, 1, 0, 1, 0, 0, 0), "PrintWiners"},
    {"HTMLlist", true, Kind(0, 0, 1, 0, 0, 0, 0, 1), "PrintListParams"},
    {"HTMLlistCommon", true, Kind(0, 0, 1, 1, 0, 0, 0, 1), "PrintListCommon"},
    {"HTMLperl", true, Kind(0, 1, 0, 0, 0, 0, 0, 1), "PrintPreParams"},
    {"HTMLofficial", true, Kind(1, 0, 0, 0, 0, 0, 0, 1), "PrintOfficialParams"},
    {"HTMLstat", true, Kind(0, 0, 0, 0, 0, 0, 1, 1), "PrintStatReport"},
};

}  // namespace

TEST_F(ReportTest, EveryMenuItemOpensTheDialogOfItsKind) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  BindReportCommands(form);
  std::vector<std::string> names;
  // Separators are recognised by their caption and compared as "-", so their names do not matter.
  for (const auto& child : ReportMenu()->Children()) names.push_back(child->Caption == "-" ? "-" : child->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"ReportSailorsItem", "ReportListCommonItem", "ReportResultsItem",
                                             "OfficialtResultsItem", "-", "PrintStartProtocolItem",
                                             "PrintWinersItem", "-", "HTMLlist", "HTMLlistCommon", "HTMLperl",
                                             "HTMLofficial", "-", "HTMLstat"}));
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.item);
    // Without this flag an item that opened nothing would pass, since the checks are inside the
    // answer.
    bool opened = false;
    AnswerDialog([&](TPrintForm& dialog) {
      opened = true;
      const ReportKind& k = dialog.Kind;
      EXPECT_EQ(std::tuple(k.Official, k.Preliminary, k.List, k.ListCommon, k.Winners, k.StartProtocol, k.Stat,
                           k.Html),
                std::tuple(c.expected.Official, c.expected.Preliminary, c.expected.List, c.expected.ListCommon,
                           c.expected.Winners, c.expected.StartProtocol, c.expected.Stat, c.expected.Html));
      EXPECT_EQ(dialog.PrintButton->Visible, !c.html);
      EXPECT_EQ(dialog.PanelStatParams->Visible, c.expected.Stat);
      // The winners report is a list too, but its sort order stays hidden.
      EXPECT_EQ(dialog.SortOrder->Visible, (c.expected.List && !c.expected.Winners) || c.expected.StartProtocol);
    });
    ReportMenu()->Find<TMenuItem>(c.item)->Click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(ReportSettingsSection(c.expected, false), c.section);
    // An offshore regatta keeps its settings apart, for example in PrintListParamsOffshore.
    EXPECT_EQ(ReportSettingsSection(c.expected, true), std::string(c.section) + "Offshore");
  }
  EXPECT_TRUE(writes.empty()) << "a dialog closed unchanged stores nothing";
  EXPECT_FALSE(ReportsChanged());
}

TEST_F(ReportTest, ToolButtonsOfferThePrintedAndTheHtmlResults) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  // Taken before binding, to compare the disabled state with the bound one below.
  const std::vector<CommandDecl> before = ReportToolButtons(form);
  ASSERT_EQ(before.size(), 2u);
  EXPECT_FALSE(before[0].IsEnabled()) << "disabled until the commands are bound";
  BindReportCommands(form);
  const std::vector<CommandDecl> buttons = ReportToolButtons(form);
  ASSERT_TRUE(buttons[1].IsEnabled());
  ASSERT_NE(buttons[1].Dynamic, nullptr);
  EXPECT_EQ(buttons[1].Dynamic->Find<TMenuItem>("POfficialResultsItem")->Caption, "Официальные результаты");
  bool official = false, html = false;
  // Both variables stay false unless a dialog really opens. The button itself gives the printed
  // results, and the HTML ones come from its drop-down menu.
  AnswerDialog([&](TPrintForm& dialog) { official = dialog.ReportOfficial && !dialog.ReportHtml; });
  buttons[1].Run();
  AnswerDialog([&](TPrintForm& dialog) { html = dialog.ReportOfficial && dialog.ReportHtml; });
  buttons[1].Dynamic->Find<TMenuItem>("PHTMLOfficialResultsItem")->Click();
  EXPECT_TRUE(official);
  EXPECT_TRUE(html);
}

TEST_F(ReportTest, ChangedSettingsAreStoredWithoutPagesAndCopiesAndReadBack) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  AddClass("Финн");
  BindReportCommands(form);
  // Switched on so that the test can see the write switch it off.
  ReportSettingsFromFile = true;
  AnswerDialog([](TPrintForm& dialog) {
    EXPECT_FALSE(dialog.IsChanged->Checked()) << "set-up before showing is no change";
    // Three controls are changed, but just the coach setting is meant to be stored; the page range
    // and the number of copies belong to one printing.
    dialog.CoachCheck->SetChecked(false);
    dialog.PrintRange->SetChecked(true);
    dialog.Copyes->SetValue(3);
  });
  RunCommand(OfficialResultsSlot);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].front(), "[PrintOfficialParams]");
  for (const std::string& line : writes[0])
    for (const char* key : {"PageEnd=", "PageBeg=", "PrintAll=", "PrintRange=", "Copyes="})
      EXPECT_NE(line.rfind(key, 0), 0u) << line;
  EXPECT_TRUE(ReportsChanged());
  EXPECT_FALSE(ReportSettingsFromFile);

  // The reopened dialog shows the stored coach setting, while the range is back to all pages and
  // the copies to 1.
  AnswerDialog([](TPrintForm& dialog) {
    EXPECT_FALSE(dialog.CoachCheck->Checked());
    EXPECT_TRUE(dialog.PrintAll->Checked());
    EXPECT_EQ(dialog.Copyes->Value(), 1);
    EXPECT_TRUE(dialog.Landscape->Checked()) << "results default to landscape";
  });
  RunCommand(OfficialResultsSlot);
  // Preliminary results have a section of their own, so the coach change made for the official
  // results does not reach them.
  AnswerDialog([](TPrintForm& dialog) { EXPECT_TRUE(dialog.CoachCheck->Checked()) << "another kind"; });
  RunCommand(ReportResultsSlot);
  // The two dialogs closed without a change have added no write.
  EXPECT_EQ(writes.size(), 1u);
}

TEST_F(ReportTest, RegattaFileSettingsWinUntilSettingsAreWritten) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  BindReportCommands(form);
  // The two files disagree on RzrCheck, and TownCheck is in the settings file alone. The dialog
  // must show 0 for both: the first from the regatta file, the second from the settings file.
  ASSERT_TRUE(WriteFileAtomically(SetupFileName, "[PrintListParams]\r\nRzrCheck=1\r\nTownCheck=0\r\n"));
  RegattaFileName = scratch.Path("regatta.rgd");
  ASSERT_TRUE(WriteFileAtomically(RegattaFileName, "[PrintListParams]\r\nRzrCheck=0\r\n"));
  ReportSettingsFromFile = true;
  AnswerDialog([](TPrintForm& dialog) {
    EXPECT_FALSE(dialog.RzrCheck->Checked()) << "the regatta file wins";
    EXPECT_FALSE(dialog.TownCheck->Checked()) << "keys it lacks come from the settings file";
    EXPECT_TRUE(dialog.Portrait->Checked()) << "lists default to portrait";
  });
  RunCommand(ReportSailorsSlot);

  // A failed write keeps the regatta file's settings in force.
  settingsWritable = false;
  AnswerDialog([](TPrintForm& dialog) { dialog.TeamCheck->SetChecked(false); });
  RunCommand(ReportSailorsSlot);
  // The failed attempt is recorded too, so the count shows that a write was tried.
  EXPECT_EQ(writes.size(), 1u);
  EXPECT_TRUE(ReportSettingsFromFile);

  settingsWritable = true;
  // The change is made again, because the failed write stored nothing.
  AnswerDialog([](TPrintForm& dialog) { dialog.TeamCheck->SetChecked(false); });
  RunCommand(ReportSailorsSlot);
  EXPECT_FALSE(ReportSettingsFromFile);
  AnswerDialog([](TPrintForm& dialog) {
    // The settings file began with RzrCheck=1. It now gives 0 because the write stored the values
    // on show, including those that came from the regatta file.
    EXPECT_FALSE(dialog.RzrCheck->Checked()) << "what the dialog showed was stored";
    EXPECT_FALSE(dialog.TeamCheck->Checked());
  });
  ASSERT_TRUE(WriteFileAtomically(RegattaFileName, "[PrintListParams]\r\nTeamCheck=1\r\n"));
  RunCommand(ReportSailorsSlot);
}

TEST_F(ReportTest, ClassListAndPreselectionFollowTheKindAndThePage) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("A", {}, "X" + std::string(WRAPDELIMITER) + "Y");
  AddClass("B");
  BindReportCommands(form);
  // The page open when the command runs decides the preselection: here A together with its
  // rankings.
  SelectClass("A");

  AnswerDialog([](TPrintForm& dialog) {
    EXPECT_EQ(Items(dialog, false), (std::vector<std::string>{"A", DOP_TEXT + "X", DOP_TEXT + "Y", "B"}));
    EXPECT_EQ(Items(dialog, true), (std::vector<std::string>{"A", DOP_TEXT + "X", DOP_TEXT + "Y"}));
    EXPECT_TRUE(dialog.DopCheck->Checked());
    EXPECT_EQ(dialog.ParamsPageControl->ActivePageIndex(), 1) << "a preselected report opens on its document";
    EXPECT_EQ(dialog.SelectedClassesTitle, "\"A\"");
  });
  RunCommand(OfficialResultsSlot);

  AnswerDialog([](TPrintForm& dialog) {
    // The sailors list has no use for extra rankings, so they are left out of the list altogether.
    EXPECT_EQ(Items(dialog, false), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(dialog.DopCheck->Checked());
  });
  RunCommand(ReportSailorsSlot);

  AnswerDialog([](TPrintForm& dialog) { EXPECT_EQ(Items(dialog, true), (std::vector<std::string>{"A"})); });
  RunCommand(PrintStartProtocolSlot);
  // From the regatta page the start protocol preselects all the classes, and the dialog opens on
  // its first page instead of the document page.
  SelectClass(FirstPageCaption());
  AnswerDialog([](TPrintForm& dialog) {
    EXPECT_EQ(Items(dialog, true), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(dialog.ParamsPageControl->ActivePageIndex(), 0);
  });
  RunCommand(PrintStartProtocolSlot);
}

TEST_F(ReportTest, CruisingRegattaShowsGroupsAndTheirStartGroups) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  // Two groups share a start group, which the dialog must offer once, in the order of first
  // appearance.
  AddClass("ORC 1", GroupParams(CALCTYPE_RPO, {}, "Утро"));
  AddClass("ORC 2", GroupParams(CALCTYPE_RPO, {}, "Утро"));
  AddClass("Круиз", GroupParams(CALCTYPE_RPO, {}, "День"));
  BindReportCommands(form);
  AnswerDialog([](TPrintForm& dialog) {
    EXPECT_EQ(Items(dialog, false), (std::vector<std::string>{"ORC 1", "ORC 2", "Круиз"}));
    EXPECT_FALSE(dialog.MultiLinesFIO->Visible);
    EXPECT_TRUE(dialog.RacesNamesInHeaders->Checked());
    EXPECT_EQ(dialog.GroupBoxClasses->Caption, "Включить группы");
    EXPECT_EQ(dialog.StartGroupBox->Items, (std::vector<std::string>{"Утро", "День"}));
    // Choosing a start group replaces the checks: both ORC groups are checked and the third is
    // not, so AllClasses goes off.
    dialog.StartGroupBox->SetText("Утро");
    EXPECT_EQ(Items(dialog, true), (std::vector<std::string>{"ORC 1", "ORC 2"}));
    EXPECT_FALSE(dialog.AllClasses->Checked());
    // An unknown name clears the previous choice instead of keeping it.
    dialog.StartGroupBox->SetText("Вечер");
    EXPECT_TRUE(Items(dialog, true).empty()) << "a start group no class has chooses nothing";
  });
  RunCommand(PrintWinersSlot);
}
