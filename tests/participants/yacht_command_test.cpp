// Adding and editing cruising yachts through the yacht dialog: one row per
// ticked group with the rating of its method, the ratings loaded back for
// an edit, groups gained and given up, a new sail number carried into the
// protocols, and the questions asked before anything is lost.
#include <gtest/gtest.h>

#include "core/races_columns.h"
#include "core/time_text.h"
#include "participants/yacht_entry.h"
#include "races/rating_certificates.h"
#include "yacht_command_fixture.h"
#include "core/certificate_columns.h"

namespace {

// Plays the scorer's part in the yacht commands: each test queues its dialog answers first, then
// starts the command with Run or EditYacht, and reads the result back from the group tables
// through Yachts and GroupCell. The checks inside a queued answer run while the dialog is open, so
// they see what the command loaded into it. Nearly every test starts from the yacht AddChaika
// enters.
class YachtCommandsTest : public YachtCommandTest {
 protected:
  // Adds "Чайка" RUS 101 to IOR, TMF and RS through the add command.
  void AddChaika() {
    AnswerYacht([](TAddYachtForm& d) {
      EXPECT_EQ(d.Caption, "Добавление яхты");
      // The group of the page the command started from is ticked.
      EXPECT_TRUE(d.YachtGroups->Item(GroupIndex(d, "IOR")).Checked);
      // Name and crew go in without capitals; the tests expect them back as "Чайка" and "Иванов
      // Иван", so the capitalising is covered too.
      Identity(d, "чайка", "RUS", "101");
      d.YachtYear->SetText("2005");
      Type(*d.YachtCrewGrid, ycrName, 1, "иванов иван");
      Type(*d.YachtCrewGrid, ycrName, 2, "петров пётр");
      SetGroup(d, "TMF группа", true);
      SetGroup(d, "RS", true);
      d.TOTD_A->SetText("1.1");
      d.TOTD_B->SetText("0.9");
      d.TMF_A->SetText("0.95");
      d.TMF_R->SetText("4");
      d.TMF_R0->SetText("5");
      FillRs2000(d);
    });
    // An add run gets a cancel queued behind its confirmed answer, which the edits do not need.
    CancelDialog();
    Run(SailorAddSlot);
  }
  int AddRace(const std::string& finish) {
    TAdvStringGrid* races = RacesGrid();
    // Row indexes start at 0, so the old row count is the index of the row appended next.
    const int row = races->RowCount();
    races->SetRowCount(row + 1);
    races->SetCells(COL_RACENAME, row, "Гонка");
    races->SetCells(COL_FINISH, row, finish);
    races->SetCells(COL_START, row, finish);
    return row;
  }
};

TEST_F(YachtCommandsTest, AYachtIsWrittenIntoEveryTickedGroupWithItsMethodsRating) {
  AddChaika();
  for (const char* group : {"IOR", "TMF группа", "RS"}) {
    SCOPED_TRACE(group);
    EXPECT_EQ(Yachts(group), 1);
    // The second line of the cell has four places between commas, and only the year was entered,
    // hence the empty ones around 2005.
    EXPECT_EQ(GroupCell(group, COL_YACHT), Lines({"Чайка", "(,2005,,)"}));
    EXPECT_EQ(GroupCell(group, COL_FIO), Lines({"Иванов Иван", "Петров Пётр"}));
  }
  EXPECT_EQ(Yachts("ORC"), 0);
  EXPECT_EQ(GroupCell("IOR", COL_KOF), Lines({"1.1", "0.9"}));
  EXPECT_EQ(GroupCell("TMF группа", COL_KOF), Lines({"0.95", "4", "5"}));
  TAddYachtForm probe(form);
  // Rebuilds the values the RS grid was filled with, the row number plus a half in both columns:
  // row 5 holds 5.5. The expected text then comes from rs2000_to_line, so this compares values and
  // not the layout of the line.
  for (int row = ROW_RS2000_ROUND; row <= ROW_RS2000_OLYMPIC; ++row)
    for (int col : {COL_RS2000_A, COL_RS2000_B}) probe.RS2000Grid->SetCells(col, row, FloatToStrDigits(4, row + 0.5));
  EXPECT_EQ(GroupCell("RS", COL_KOF), rs2000_to_line(*probe.RS2000Grid));
  // A cancelled dialog adds nothing.
  CancelDialog();
  Run(SailorAddSlot);
  EXPECT_EQ(Yachts("IOR"), 1);
}

TEST_F(YachtCommandsTest, EditingLoadsTheRatingsBackAndMovesTheYachtBetweenGroups) {
  AddChaika();
  AnswerYacht([](TAddYachtForm& d) {
    EXPECT_EQ(d.Caption, "Изменение яхты");
    EXPECT_EQ(d.YachtName->Text(), "Чайка");
    EXPECT_EQ(d.YachtYear->Text(), "2005");
    EXPECT_EQ(d.YachtCrewGrid->Cells(ycrName, 2), "Петров Пётр");
    for (const char* group : {"IOR", "TMF группа", "RS"}) EXPECT_TRUE(d.YachtGroupsBefore->Item(GroupIndex(d, group)).Checked);
    EXPECT_EQ(d.TOTD_B->Text(), "0.9");
    EXPECT_EQ(d.TMF_R0->Text(), "5");
    EXPECT_EQ(d.RS2000Grid->Cells(COL_RS2000_B, ROW_RS2000_OLYMPIC), FloatToStrDigits(4, 5.5));
    // Nothing has been typed yet, so the ratings loaded from the groups must pass the check by
    // themselves.
    EXPECT_TRUE(d.Append->Enabled);
    SetGroup(d, "TMF группа", false);
    SetGroup(d, "IOR-2", true);
    d.TOTD_A->SetText("1.2");
  });
  EditYacht("IOR");
  EXPECT_EQ(Yachts("TMF группа"), 0);
  EXPECT_EQ(Yachts("IOR"), 1);
  EXPECT_EQ(Yachts("IOR-2"), 1);
  EXPECT_EQ(GroupCell("IOR", COL_KOF), Lines({"1.2", "0.9"}));
  // IOR and IOR-2 share one method and so the one TOTD pair of the dialog. The changed 1.2 must
  // reach both, the group kept and the group gained.
  EXPECT_EQ(GroupCell("IOR-2", COL_KOF), Lines({"1.2", "0.9"}));
  EXPECT_EQ(GroupCell("IOR-2", COL_FIO), Lines({"Иванов Иван", "Петров Пётр"}));
  // The R0 loaded by the edit is the default of the next new yacht.
  AnswerYacht([](TAddYachtForm& d) { EXPECT_EQ(d.TMF_R0->Text(), "5"); }, false);
  Run(SailorAddSlot);
}

TEST_F(YachtCommandsTest, ANewSailNumberReachesEveryProtocol) {
  AddChaika();
  // The sail number 101 stands once in the protocol text, which lets ReplaceAll build the expected
  // text below without touching other fields.
  const std::string line = "RUS" + PARDELIMITER + "101" + PARDELIMITER + "1" + WRAPDELIMITER;
  const std::string protocol = "Есть " + WRAPDELIMITER + line;
  const int race1 = AddRace(protocol), race2 = AddRace(protocol);
  AnswerYacht([](TAddYachtForm& d) { d.YachtSail->SetText("111"); });
  // The edit starts from one group only, yet the new number is expected in all three groups and in
  // both columns of both races.
  EditYacht("TMF группа");
  for (int race : {race1, race2})
    for (int col : {COL_FINISH, COL_START}) EXPECT_EQ(RacesGrid()->Cells(col, race), ReplaceAll(protocol, "101", "111"));
  for (const char* group : {"IOR", "TMF группа", "RS"}) EXPECT_EQ(GroupCell(group, COL_SAIL), "111");
}

TEST_F(YachtCommandsTest, AYachtStoredWithOtherBlanksOrCaseIsStillFoundInItsGroups) {
  AddChaika();
  const std::string yacht = " " + Cp1251UpperCase(GroupCell("IOR", COL_YACHT));
  // ClassGrid() is the table of the selected group, so the selection must come before the cells
  // are changed.
  ASSERT_TRUE(SelectClass("TMF группа", false));
  const int row = regatta.ClassGrid()->FixedRows();
  SetCell(regatta.ClassGrid(), COL_COUNTRY, row, "rus ");
  SetCell(regatta.ClassGrid(), COL_YACHT, row, yacht);
  AnswerYacht([](TAddYachtForm& d) {
    EXPECT_TRUE(d.YachtGroups->Item(GroupIndex(d, "TMF группа")).Checked);
    EXPECT_EQ(d.TMF_A->Text(), "0.95");
  });
  EditYacht("IOR");
  // Still one row: the edit found the altered row and rewrote it, which also brings "rus " back to
  // "RUS".
  EXPECT_EQ(Yachts("TMF группа"), 1);
  EXPECT_EQ(GroupCell("TMF группа", COL_COUNTRY), "RUS");
}

TEST_F(YachtCommandsTest, DifferentRatingsInGroupsOfOneMethodAreAskedAbout) {
  AddChaika();
  // Puts the yacht into IOR-2 with the same ratings as IOR; only the cell written below makes the
  // two differ.
  AnswerYacht([](TAddYachtForm& d) { SetGroup(d, "IOR-2", true); });
  EditYacht("IOR");
  ASSERT_TRUE(SelectClass("IOR-2", false));
  SetCell(regatta.ClassGrid(), COL_KOF, regatta.ClassGrid()->FixedRows(), Lines({"1.3", "0.8"}));
  // No has to come first. It leaves both groups as they were, so the second pass meets the same
  // difference, whereas Yes makes the ratings equal and would leave nothing to ask.
  for (const int answer : {mrNo, mrYes}) {
    SCOPED_TRACE(answer);
    AnswerYacht([](TAddYachtForm& d) {
      // The last group of the method wins.
      EXPECT_EQ(d.TOTD_A->Text(), "1.3");
      d.YachtTown->SetText("Сочи");
    });
    presenter.AnswerMessage(answer);
    EditYacht("IOR");
    ASSERT_FALSE(presenter.messages.empty());
    EXPECT_NE(presenter.messages.back().text.find("IOR-2"), std::string::npos);
    EXPECT_EQ(GroupCell("IOR", COL_KOF), answer == mrYes ? Lines({"1.3", "0.8"}) : Lines({"1.1", "0.9"}));
    // No drops the whole edit and not just the ratings: the town entered with it does not reach RS
    // either.
    EXPECT_EQ(GroupCell("RS", COL_TOWN), answer == mrYes ? "Сочи" : "");
  }
}

TEST_F(YachtCommandsTest, GivingUpAGroupWithResultsIsAskedAbout) {
  AddChaika();
  ASSERT_TRUE(SelectClass("RS", false));
  AddRaceGroup("R_1");
  ASSERT_TRUE(SelectClass("RS", false));
  ASSERT_GT(regatta.RaceCount(), 0);
  // A result in the first race column is what sets RS apart from the TMF group, which is given up
  // in the same edit.
  SetCell(regatta.ClassGrid(), regatta.FirstRaceCol(), regatta.ClassGrid()->FixedRows(), "3");
  for (const int answer : {mrNo, mrYes}) {
    SCOPED_TRACE(answer);
    AnswerYacht([](TAddYachtForm& d) {
      SetGroup(d, "RS", false);
      SetGroup(d, "TMF группа", false);
      EXPECT_TRUE(d.RemovesGroups());
    });
    presenter.AnswerMessage(answer);
    EditYacht("IOR");
    ASSERT_FALSE(presenter.messages.empty());
    EXPECT_NE(presenter.messages.back().text.find("RS"), std::string::npos);
    // The group without results loses the yacht whatever the answer.
    EXPECT_EQ(Yachts("TMF группа"), 0);
    EXPECT_EQ(Yachts("RS"), answer == mrYes ? 0 : 1);
    // After No the yacht is still in RS but already gone from the TMF group. It is put back there
    // so that the second pass gives up the same two groups.
    if (answer == mrNo) {
      AnswerYacht([](TAddYachtForm& d) { SetGroup(d, "TMF группа", true); });
      EditYacht("IOR");
    }
  }
}

TEST_F(YachtCommandsTest, EveryCrewLineIsKeptThroughAnEdit) {
  AddChaika();
  std::string names;
  // Sixty names are far more than the five rows of a fresh crew grid, so the grid has to grow
  // while loading or the tail would be lost.
  for (int i = 1; i <= 60; ++i) names += (names.empty() ? "" : WRAPDELIMITER) + "Матрос " + std::to_string(i);
  ASSERT_TRUE(SelectClass("IOR", false));
  SetCell(regatta.ClassGrid(), COL_FIO, regatta.ClassGrid()->FixedRows(), names);
  AnswerYacht([](TAddYachtForm& d) { EXPECT_EQ(d.YachtCrewGrid->Cells(ycrName, 60), "Матрос 60"); });
  EditYacht("IOR");
  EXPECT_EQ(GroupCell("IOR", COL_FIO), names);
  // The long crew was stored in IOR only; saving the edit writes it to the other groups of the
  // yacht as well.
  EXPECT_EQ(GroupCell("RS", COL_FIO), names);
}

TEST_F(YachtCommandsTest, AConfirmedYachtTheCheckRefusesIsNotWritten) {
  presenter.AnswerModal([](TForm& f) {
    auto& d = static_cast<TAddYachtForm&>(f);
    Identity(d, "Чайка", "RUS", "5");
    d.TOTD_A->SetText("-1");
    d.TOTD_B->SetText("1");
    EXPECT_FALSE(d.Append->Enabled);
    // Confirms although Append is disabled, going round the button. The command itself must
    // therefore refuse the yacht with its coefficient of -1.
    return static_cast<int>(mrOk);
  });
  CancelDialog();
  Run(SailorAddSlot);
  EXPECT_EQ(Yachts("IOR"), 0);
}

}  // namespace
