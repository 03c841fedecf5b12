// The questions of the rating methods during the cruising race stage: Yes
// goes on, Cancel stops the stage and empties the race and the totals, but
// keeps what the scorer typed.
#include "certificate_texts.h"
#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "cruising_fixture.h"
#include "platform/grid_table.h"

namespace {

// Ten values make up the full RS-2000 certificate here. The R2 case gives Bravo only one, 0.9, and
// that shortage raises its question.
const std::string kRs2000 = "0.91;0.92;0.93;0.94;0.95;0.011;0.012;0.013;0.014;0.015";
const std::string kRpo = "6.1234;6.5;7;7.5;7.5678;8;8.5;9";

struct QuestionCase {
  const char* name;
  std::string method, course, good, bad;
  // Answers before the one that is Cancel (or Yes).
  std::vector<int> before;
  const char* question;
};

// Answers are used in the order they are queued, so `before` has to settle whatever is asked ahead
// of the question under test: O4 says Yes once, and its Cancel then meets the course-type
// question. In that row both certificates are the same; in the others Bravo's text differs from
// Alfa's.
const QuestionCase kCases[] = {
    {"R2", CALCTYPE_RS2000, "Круговая", kRs2000, "0.9", {}, "Заданы не все коэффициенты RS-2000"},
    {"O2", CALCTYPE_ORC, "Coastal", Orc({{1, "600"}}), Orc({{1, "650"}}), {}, "Не возможно определить тип дистанции"},
    {"O3", CALCTYPE_ORC, "Coastal, Time On Distance", Orc({{1, "600"}}), Orc({}), {}, "Заданы не все коэффициенты ORC"},
    {"O4", CALCTYPE_ORC, "Coastal", Orc({}), Orc({}), {mrYes}, "Задан тип дистанции не по правилам ORC"},
    {"P2", CALCTYPE_RPO, "40%", kRpo, "", {}, "Заданы не все коэффициенты РПО"},
};

class CruisingQuestionsTest : public CruisingTest {
 protected:
  void Setup(const QuestionCase& c) {
    MakeGroup(c.method, "2");
    RaceGroupParams r = Record("3", "10", "1", "500%", c.course);
    r.wind = "10";
    AddRace(r);
    Yacht(0, "1", "Alfa", "2", "", c.good);
    Yacht(1, "2", "Bravo", "2,5", "", c.bad);
    Yacht(2, "3", "Charlie", CellOf({"3!", "2,5"}));
    // Old totals are filled in because empty cells after a Cancel would otherwise prove nothing.
    // Charlie's points and place are then overwritten with a note and a place ending in `!`, the
    // two forms that must outlive the clearing.
    for (int n = 0; n < 3; ++n) {
      const int row = grid->FixedRows() + n;
      grid->SetCells(COL_PLACE, row, std::to_string(n + 1));
      grid->SetCells(COL_POINTS, row, std::to_string(n + 1));
      grid->SetCells(COL_SUMCTET, row, "2");
    }
    grid->SetCells(COL_POINTS, RowOf("3"), "снят");
    grid->SetCells(COL_PLACE, RowOf("3"), "5!");
  }
};

TEST_F(CruisingQuestionsTest, CancelStopsTheStageAndKeepsTypedCells) {
  for (const QuestionCase& c : kCases) {
    Setup(c);
    presenter.messages.clear();
    for (int a : c.before) presenter.AnswerMessage(a);
    presenter.AnswerMessage(mrCancel);
    // The run object is created here and kept, because the outcome of the stage is read from its
    // RaceStageFailed afterwards.
    TScoringRun run = Run();
    CruisingRaceStage(run, col, Stats(3));
    EXPECT_TRUE(run.RaceStageFailed) << c.name;
    EXPECT_TRUE(Said(c.question)) << c.name << ::testing::PrintToString(Messages());
    for (const char* sail : {"1", "2"}) {
      EXPECT_EQ(Place(sail), "") << c.name << " " << sail;
      EXPECT_EQ(Points(sail), "") << c.name << " " << sail;
      EXPECT_EQ(EtCt(sail), "") << c.name << " " << sail;
    }
    EXPECT_EQ(EtCt("3"), CellOf({"3!", "2,5"})) << c.name;
    for (const char* sail : {"1", "2"})
      for (int total : {COL_PLACE, COL_POINTS, COL_SUMCTET}) EXPECT_EQ(grid->Cells(total, RowOf(sail)), "") << c.name;
    // A note in place of the total and a typed place stay.
    EXPECT_EQ(grid->Cells(COL_POINTS, RowOf("3")), "снят") << c.name;
    EXPECT_EQ(grid->Cells(COL_PLACE, RowOf("3")), "5!") << c.name;

    // The next complete run, answered Yes, scores the race again.
    Setup(c);
    for (int i = 0; i < 10; ++i) presenter.AnswerMessage(mrYes);
    TScoringRun again = Run();
    CruisingRaceStage(again, col, Stats(3));
    EXPECT_FALSE(again.RaceStageFailed) << c.name;
    EXPECT_FALSE(Place("1").empty()) << c.name;
    EXPECT_FALSE(Points("2").empty()) << c.name;
    EXPECT_EQ(EtCt("3"), CellOf({"3!", "2,5"})) << c.name;
    // Ten Yes answers were queued to cover whatever the stage asks. Leftovers must go, or the next
    // case would take a Yes at the point where it expects its own Cancel.
    presenter.messageAnswers.clear();
  }
}

}  // namespace
