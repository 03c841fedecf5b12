// The user's clicks on the report dialog's class list: one class at a time
// or several, a class with its extra rankings, merging, start groups and the
// order of the classes.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "document/race_columns.h"
#include "report_fixture.h"

namespace {

using Texts = std::vector<std::string>;
// These tests open the report dialog through a command and act on its class list as a user would.
// AnswerDialog registers what to do in the dialog and has to come before RunCommand, which opens
// it. The checks run inside that answer, while the dialog exists. Extra rankings are separate
// items of the list, told from classes by the DOP_TEXT prefix, so expected lists name both in list
// order.
const std::string A1 = DOP_TEXT + "A1", A2 = DOP_TEXT + "A2";

class ClassSelectionTest : public ReportTest {
 protected:
  // Classes A (extra rankings A1, A2), B and C of a sport regatta, the
  // regatta page active so nothing is preselected.
  void SetUp() override {
    ReportTest::SetUp();
    NewRegatta(REGATTA_KIND_SPORT);
    AddClass("A", {}, "A1" + std::string(WRAPDELIMITER) + "A2");
    AddClass("B");
    AddClass("C");
    SelectClass(FirstPageCaption());
    BindReportCommands(form);
  }

  // Clicks the items in turn (by text) in the dialog of the command.
  void Clicks(GridCommandSlot slot, std::function<void(TPrintForm&)> before, const std::vector<std::string>& clicks,
              const Texts& checked) {
    // The answer captures the parameters by reference, which holds because RunCommand is called
    // before this method returns. The optional step goes first, so that merging is already on when
    // the clicks arrive.
    AnswerDialog([&](TPrintForm& dialog) {
      if (before) before(dialog);
      for (const std::string& text : clicks) Click(dialog, text);
      EXPECT_EQ(ReportTest::Items(dialog, true), checked);
    });
    RunCommand(slot);
  }

  // Uses ClickCheck and not SetChecked, so that the dialog reacts as it does to the user.
  static void Click(TPrintForm& dialog, const std::string& text) {
    for (int i = 0; i < dialog.PrintClasses->Count(); ++i)
      if (dialog.PrintClasses->Item(i).Text == text) return dialog.PrintClasses->ClickCheck(i);
    ADD_FAILURE() << "no item " << text;
  }
};

TEST_F(ClassSelectionTest, ClassesWithExtraRankings) {
  auto common = [](TPrintForm& dialog) { dialog.CommonTable->SetChecked(true); };
  const struct {
    const char* what;
    bool commonTable;
    std::vector<std::string> clicks;
    Texts checked;
  } cases[] = {
      {"one class takes its extra rankings", false, {"A"}, {"A", A1, A2}},
      {"another class replaces it", false, {"A", "B"}, {"B"}},
      {"unchecking a class unchecks its rankings", false, {"A", "A"}, {}},
      {"a ranking alone brings its class", false, {"B", A2}, {"A", A2}},
      {"a ranking unchecked leaves its class", false, {"A", A1}, {"A", A2}},
      {"merged classes add up", true, {"A", "B"}, {"A", A1, A2, "B"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Clicks(OfficialResultsSlot, c.commonTable ? std::function<void(TPrintForm&)>(common) : nullptr, c.clicks,
           c.checked);
  }
}

TEST_F(ClassSelectionTest, OneClassAtATimeOrAnyNumber) {
  Clicks(ReportSailorsSlot, nullptr, {"A", "B"}, {"B"});
  AnswerDialog([](TPrintForm& dialog) {
    ASSERT_TRUE(dialog.AllClasses->Visible);
    // Clears whatever the dialog preselected, so the clicks start from an empty choice.
    for (int i = 0; i < 3; ++i) dialog.PrintClasses->SetChecked(i, false);
    dialog.AllClasses->SetChecked(false);
    Click(dialog, "A");
    Click(dialog, "C");
    EXPECT_EQ(ReportTest::Items(dialog, true), (Texts{"A", "C"}));
    // AllClasses follows the items: it is off with A and C, on once B completes the three, and off
    // again when C is unchecked. Setting it checks the missing C.
    EXPECT_FALSE(dialog.AllClasses->Checked());
    Click(dialog, "B");
    EXPECT_TRUE(dialog.AllClasses->Checked()) << "the last unchecked item checks all";
    Click(dialog, "C");
    EXPECT_FALSE(dialog.AllClasses->Checked());
    dialog.AllClasses->SetChecked(true);
    EXPECT_EQ(ReportTest::Items(dialog, true), (Texts{"A", "B", "C"}));
  });
  RunCommand(PrintWinersSlot);
}

TEST_F(ClassSelectionTest, MergingKeepsOnlyTheFirstCheckedClass) {
  AnswerDialog([](TPrintForm& dialog) {
    dialog.CommonTable->SetChecked(true);
    Click(dialog, "A");
    Click(dialog, "C");
    // Switching merging off must return to one class at a time, so C is dropped.
    dialog.CommonTable->SetChecked(false);
    EXPECT_EQ(ReportTest::Items(dialog, true), (Texts{"A"}));
    dialog.CommonTable->SetChecked(true);
    // The title is taken from the typed name without its surrounding spaces.
    dialog.CommonClassName->SetText("  Все  ");
    EXPECT_EQ(dialog.SelectedClassesTitle, "Все");
  });
  RunCommand(OfficialResultsSlot);
}

TEST_F(ClassSelectionTest, UpAndDownMoveAClassWithItsRankings) {
  // Each case opens a new dialog in the order A, A1, A2, B, C. Moving a ranking moves its whole
  // class, so A2 down equals A down. A at the top and C at the bottom have nowhere to go and leave
  // the order as it was.
  const struct {
    std::string item;
    bool up;
    Texts order;
  } cases[] = {
      {"B", true, {"B", "A", A1, A2, "C"}},
      {"A", false, {"B", "A", A1, A2, "C"}},
      {A2, false, {"B", "A", A1, A2, "C"}},
      {"A", true, {"A", A1, A2, "B", "C"}},
      {"C", false, {"A", A1, A2, "B", "C"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item + (c.up ? " up" : " down"));
    AnswerDialog([&](TPrintForm& dialog) {
      Click(dialog, "A");
      for (int i = 0; i < dialog.PrintClasses->Count(); ++i)
        if (dialog.PrintClasses->Item(i).Text == c.item) dialog.SelectedClass = i;
      dialog.Find<TButton>(c.up ? "UpButton" : "DownButton")->Click();
      EXPECT_EQ(ReportTest::Items(dialog, false), c.order);
      EXPECT_EQ(ReportTest::Items(dialog, true), (Texts{"A", A1, A2})) << "checks move with their items";
      // SelectedClass is an index and has to follow the item: B moves from 3 to 0.
      EXPECT_EQ(dialog.PrintClasses->Item(dialog.SelectedClass).Text, c.item) << "stays selected";
    });
    RunCommand(OfficialResultsSlot);
  }
}

TEST_F(ClassSelectionTest, TitleCountsClassesNotRankings) {
  AnswerDialog([](TPrintForm& dialog) {
    // Merging is needed to have two classes checked. Four items are then checked, but the rankings
    // A1 and A2 count neither in the number nor in the title.
    dialog.CommonTable->SetChecked(true);
    Click(dialog, "A");
    Click(dialog, "B");
    EXPECT_EQ(dialog.SelectedMainClassCount, 2);
    EXPECT_EQ(dialog.SelectedClassesTitle, "\"A\", \"B\"");
    EXPECT_EQ(dialog.ReportTitle(), "Официальные результаты, классы \"A\", \"B\"");
  });
  RunCommand(OfficialResultsSlot);
}

}  // namespace
