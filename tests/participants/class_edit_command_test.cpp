// Editing a class: a rename reaches the races table, the fleet variants and
// the page; extra scorings change exactly their own columns; fleet renames
// reach every place that names the fleet.
#include <gtest/gtest.h>

#include "class_command_fixture.h"
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "platform/grid_table.h"
#include "platform/key_codes.h"

namespace {

// Checks the command that edits a class by opening its dialog on a prepared regatta, changing a
// few controls and reading back the places that hold the class's data. SportRegatta and
// ClassWithScorings lay out that data, AnswerDialog queues the change, and RunOn selects the
// class's row and runs the command. A second class or a neighbouring column with a similar value
// is there to show that an edit touches nothing beyond its target. Tests that expect no change
// clear the changed mark after the layout and before the command.
constexpr int kCtrl = ssCtrl;

class ClassEditTest : public ClassCommandTest {
 protected:
  // Short names for the delimiters of stored cells: W stands between the records of a cell, P
  // between the fields of a record.
  const std::string P = PARDELIMITER, W = WRAPDELIMITER;

  // A sport regatta: "Лазер" sails in the fleets Красный and Желтый and has
  // raced; "Лазер-радиал" has neither. The races table, the class's fleet
  // table and the saved fleet variants name both.
  void SportRegatta() {
    NewRegatta(REGATTA_KIND_SPORT);
    TAdvStringGrid* grid = AddClass("Лазер", "", "", CellOf({"---", "0", "Красный|#FFAAAA", "Желтый|#FFFFA0"}));
    SetEntry(grid, 0, "RUS", "1");
    SetEntry(grid, 1, "RUS", "2");
    SetCell(grid, COL_FLEET, grid->FixedRows(), "Красный");
    SetCell(grid, COL_FLEET, grid->FixedRows() + 1, "Желтый");
    AddRaceGroup("R_1");
    // The fleet table is filled before the second class is added, while Лазер is still the class
    // being laid out.
    regatta.FleetGrid()->SetColCount(3);
    regatta.FleetGrid()->SetRowCount(2);
    regatta.FleetGrid()->SetCells(1, 1, "Красный");
    regatta.FleetGrid()->SetCells(2, 1, "Желтый");
    AddClass("Лазер-радиал");

    TAdvStringGrid* races = RacesGrid();
    races->SetRowCount(races->FixedRows() + 1);
    const int r = races->FixedRows();
    races->SetCells(COL_RACENAME, r, "Гонка 1");
    // One name is the beginning of the other, so a rename that replaced plain text would spoil
    // Лазер-радиал as well.
    races->SetCells(COL_CLASSES, r, "Лазер;Лазер-радиал");
    // After the opening word each record starts with W and holds a number, the class name and
    // further fields, each closed by P. A rename may change only the class field.
    races->SetCells(COL_FINISH, r, "Есть " + W + "1" + P + "Лазер" + P + "RUS" + P + W + "2" + P + "Лазер-радиал" + P);
    races->SetCells(COL_RACEFLEET, r, "Красный;Желтый");

    TAdvStringGrid& variants = *FleetsGrid();
    variants.SetColCount(5);
    variants.SetRowCount(3);
    variants.SetCells(0, 1, "Лазер");
    variants.SetCells(4, 1, "Красный");
    variants.SetCells(0, 2, "Лазер-радиал");
    // Both classes have a variant with Красный, so a fleet rename has to look at the class in
    // column 0 and not at the fleet name alone.
    variants.SetCells(4, 2, "Красный");
  }

  // Reads the first data row, which is the only race SportRegatta makes.
  std::string RaceCell(int col) { return RacesGrid()->Cells(col, RacesGrid()->FixedRows()); }
  // The caption must match exactly, case included; -1 means that no page has it.
  int PageIndex(const std::string& caption) {
    for (int i = 0; i < PageCount(); ++i)
      if (PageCaption(i) == caption) return i;
    return -1;
  }
};

TEST_F(ClassEditTest, ARenameReachesTheRacesTheFleetVariantsAndThePage) {
  // The second name differs from the old one only in case, so it must not be refused as a
  // duplicate of the class being edited. The regatta is laid out afresh for each name.
  for (const std::string newName : {"Лазер 4.7", "ЛАЗЕР"}) {
    SportRegatta();
    AnswerDialog([&](TAddClassForm& d) {
      EXPECT_EQ(d.Caption, "Изменение класса");
      EXPECT_EQ(d.OldClassName->Text(), "Лазер");
      EXPECT_TRUE(d.Append->Enabled);
      EXPECT_EQ(d.ClassGroupPage->ActivePageIndex(), 1);  // the class has fleets
      d.SelectClass->SetText(newName);
    });
    RunOn(ClassEditSlot, "Лазер");
    EXPECT_EQ(RaceCell(COL_CLASSES), newName + ";Лазер-радиал") << newName;
    EXPECT_EQ(RaceCell(COL_FINISH), "Есть " + W + "1" + P + newName + P + "RUS" + P + W + "2" + P + "Лазер-радиал" + P);
    EXPECT_EQ(FleetsGrid()->Cells(0, 1), newName);
    EXPECT_EQ(FleetsGrid()->Cells(0, 2), "Лазер-радиал");
    // Pages 0 and 1 are not class pages, so the renamed page has to be found from 2 on.
    EXPECT_GE(PageIndex(newName), 2);
    EXPECT_EQ(PageIndex("Лазер"), -1);
    EXPECT_EQ(ListCell(newName, COL_DIVISION), CellOf({"---", "0", "Красный|#FFAAAA", "Желтый|#FFFFA0"}));
    EXPECT_EQ(regatta.ClassNames(), (std::vector<std::string>{newName, "Лазер-радиал"}));
    EXPECT_TRUE(IsChanged());
  }
}

TEST_F(ClassEditTest, ARenameWithoutItsPageIsReportedAndChangesNothing) {
  SportRegatta();
  // The page gets a foreign caption, so the rename cannot find it. The list, the races and the
  // variants must all keep the old name, which means the page has to be looked up before anything
  // is written.
  SetPageCaption(PageIndex("Лазер"), "Другой");
  SetChanged(false);
  presenter.AnswerMessage(mrOk);
  AnswerDialog([](TAddClassForm& d) { d.SelectClass->SetText("Лазер 4.7"); });
  RunOn(ClassEditSlot, "Лазер");
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("не найдена"), std::string::npos);
  EXPECT_GE(RowOf("Лазер"), 0);
  EXPECT_EQ(RowOf("Лазер 4.7"), -1);
  EXPECT_EQ(RaceCell(COL_CLASSES), "Лазер;Лазер-радиал");
  EXPECT_EQ(FleetsGrid()->Cells(0, 1), "Лазер");
  EXPECT_FALSE(IsChanged());
}

TEST_F(ClassEditTest, CancelChangesNothing) {
  SportRegatta();
  SetChanged(false);
  AnswerDialog([](TAddClassForm& d) { d.SelectClass->SetText("Лазер 4.7"); }, mrCancel);
  RunOn(ClassEditSlot, "Лазер");
  EXPECT_GE(RowOf("Лазер"), 0);
  EXPECT_EQ(RaceCell(COL_CLASSES), "Лазер;Лазер-радиал");
  EXPECT_FALSE(IsChanged());
}

TEST_F(ClassEditTest, AFleetRenameReachesEveryPlaceThatNamesTheFleet) {
  SportRegatta();
  AnswerDialog([](TAddClassForm& d) {
    // A failed ASSERT leaves only this lambda; the dialog is still confirmed and the test goes on.
    ASSERT_EQ(d.FleetGrid->Cells(0, 1), "Красный");
    d.FleetGrid->SetCells(0, 1, "Си;ний");  // the separator is dropped
  });
  RunOn(ClassEditSlot, "Лазер");
  ASSERT_TRUE(SelectClass("Лазер", false));
  TAdvStringGrid* grid = regatta.ClassGrid();
  EXPECT_EQ(Cell(grid, COL_FLEET, grid->FixedRows()), "Синий");
  EXPECT_EQ(Cell(grid, COL_FLEET, grid->FixedRows() + 1), "Желтый");
  EXPECT_EQ(regatta.FleetGrid()->Cells(1, 1), "Синий");
  EXPECT_EQ(regatta.FleetGrid()->Cells(2, 1), "Желтый");
  EXPECT_EQ(FleetsGrid()->Cells(4, 1), "Синий");
  EXPECT_EQ(FleetsGrid()->Cells(4, 2), "Красный");  // another class's variant
  // The separator dropped from the typed name is the one that divides the fleets in this cell;
  // kept, it would turn one fleet into two.
  EXPECT_EQ(RaceCell(COL_RACEFLEET), "Синий;Желтый");
  EXPECT_EQ(ListCell("Лазер", COL_DIVISION), CellOf({"---", "0", "Синий|#FFAAAA", "Желтый|#FFFFA0"}));
}

// Comparing old and new fleets by position would take Зеленый in row 1 for a renamed Красный. The
// entries and races must therefore keep Красный, although the class no longer lists it.
TEST_F(ClassEditTest, AFleetRemovedOrInsertedRenamesNoOtherFleet) {
  SportRegatta();
  AnswerDialog([this](TAddClassForm& d) {
    d.FleetGrid->SetRow(1);
    Press(d.FleetGrid, kKeyDelete, kCtrl);  // Красный goes
    // After the deletion Желтый stands in row 1, so the insertion puts the new fleet there and
    // moves Желтый to row 2.
    d.FleetGrid->SetRow(1);
    Press(d.FleetGrid, kKeyInsert, kCtrl);  // a new fleet before Желтый
    d.FleetGrid->SetCells(0, 1, "Зеленый");
  });
  RunOn(ClassEditSlot, "Лазер");
  ASSERT_TRUE(SelectClass("Лазер", false));
  TAdvStringGrid* grid = regatta.ClassGrid();
  EXPECT_EQ(Cell(grid, COL_FLEET, grid->FixedRows()), "Красный");
  EXPECT_EQ(Cell(grid, COL_FLEET, grid->FixedRows() + 1), "Желтый");
  EXPECT_EQ(RaceCell(COL_RACEFLEET), "Красный;Желтый");
  // The inserted fleet was given no colour, so nothing follows its bar.
  EXPECT_EQ(ListCell("Лазер", COL_DIVISION), CellOf({"---", "0", "Зеленый|", "Желтый|#FFFFA0"}));
}

class ExtraScoringEditTest : public ClassEditTest {
 protected:
  // "Лазер" with the extra scorings A, B and C, first places 1, 2 and 3;
  // each scoring's column holds its own mark in the first data row.
  void ClassWithScorings() {
    NewRegatta(REGATTA_KIND_SPORT);
    TAdvStringGrid* grid = AddClass("Лазер", "", "A" + FILEWRAPDELIMITER + "B" + FILEWRAPDELIMITER + "C");
    SetCell(ClassList(), COL_DOPBEG, RowOf("Лазер"), CellOf({"1", "2", "3"}));
    SetEntry(grid, 0, "RUS", "1");
    // The marks a, b and c go into the columns right after COL_PLACE and show later which old
    // column a scoring kept.
    for (int i = 0; i < 3; ++i) grid->SetCells(COL_PLACE + 1 + i, grid->FixedRows(), std::string(1, char('a' + i)));
    // Taken once the layout is complete, so that a test which removes one scoring and adds another
    // can expect the same count.
    columns_ = grid->ColCount();
  }
  // Header and mark of each extra-scoring column, as "A:a".
  std::vector<std::string> Scorings(int count) {
    // Only the first `count` scoring columns are read; the tests compare ColCount as well to
    // notice a column too many or too few.
    EXPECT_TRUE(SelectClass("Лазер", false));
    TAdvStringGrid* grid = regatta.ClassGrid();
    std::vector<std::string> cells;
    for (int i = 0; i < count; ++i)
      cells.push_back(grid->Cells(COL_PLACE + 1 + i, ROW_HEADERS) + ":" +
                      grid->Cells(COL_PLACE + 1 + i, grid->FixedRows()));
    EXPECT_EQ(grid->Cells(COL_PLACE + 1 + count, ROW_HEADERS), grid->Cells(COL_PLACE + 1 + count, ROW_HEADERS));
    return cells;
  }
  int columns_ = 0;
};

TEST_F(ExtraScoringEditTest, RowsRemovedOutrightOrInsertedBetweenChangeOnlyTheirColumns) {
  ClassWithScorings();
  AnswerDialog([this](TAddClassForm& d) {
    ASSERT_EQ(d.DopGrid->Cells(0, 2), "B");
    d.DopGrid->SetRow(2);
    Press(d.DopGrid, kKeyDelete, kCtrl);  // B removed outright
    // The deletion leaves C in row 2, and the row is not set again, so the new row goes in before
    // C and starts with first place 1.
    Press(d.DopGrid, kKeyInsert, kCtrl);  // a new row before C
    EXPECT_EQ(d.DopGrid->Cells(1, 2), "1");
    d.DopGrid->SetCells(0, 2, "N");
    d.DopGrid->SetCells(1, 2, "");
  });
  RunOn(ClassEditSlot, "Лазер");
  // N stands where B stood but must come up empty: the mark b goes with the removed column, and c
  // stays with C.
  EXPECT_EQ(Scorings(3), (std::vector<std::string>{"A:a", "N:", "C:c"}));
  EXPECT_EQ(regatta.ClassGrid()->ColCount(), columns_);
  EXPECT_EQ(ListCell("Лазер", COL_DOP), CellOf({"A", "N", "C"}));
  // A first place cleared by the user is stored blank and does not fall back to 1.
  EXPECT_EQ(ListCell("Лазер", COL_DOPBEG), CellOf({"1", "", "3"}));
}

TEST_F(ExtraScoringEditTest, MarkedRemovalsGoAndAddedScoringsComeLast) {
  ClassWithScorings();
  AnswerDialog([](TAddClassForm& d) {
    d.DopGrid->SetRow(1);
    // The button only marks the row as removed and leaves it in the grid, so C is still in row 3
    // when it is renamed below.
    d.DelDop->Click();
    EXPECT_EQ(d.DopGrid->Cells(2, 1), DOP_REMOVED_TEXT);
    d.AddDop->Click();
    d.DopGrid->SetCells(0, d.DopGrid->Row(), "Z");
    d.DopGrid->SetCells(0, 3, "C2");  // a kept scoring renamed
  });
  RunOn(ClassEditSlot, "Лазер");
  EXPECT_EQ(Scorings(3), (std::vector<std::string>{"B:b", "C2:c", "Z:"}));
  EXPECT_EQ(regatta.ClassGrid()->ColCount(), columns_);
  EXPECT_EQ(ListCell("Лазер", COL_DOP), CellOf({"B", "C2", "Z"}));
  // B and C2 keep their first places 2 and 3, while Z has the 1 that a new row starts with.
  EXPECT_EQ(ListCell("Лазер", COL_DOPBEG), CellOf({"2", "3", "1"}));
}

TEST_F(ClassEditTest, DiscardsAreStoredWhenChangedAndKeptOtherwise) {
  SportRegatta();
  SetCell(ClassList(), COL_CLASSVIBROS, RowOf("Лазер"), "5");
  AnswerDialog([](TAddClassForm& d) {
    EXPECT_EQ(d.ClassOutRace[0]->Value(), 5);
    d.ClassShort->SetText("Л");
  });
  RunOn(ClassEditSlot, "Лазер");
  // Only the short name was edited, so the cell keeps its lone 5 and is not rewritten as the full
  // list of thresholds.
  EXPECT_EQ(ListCell("Лазер", COL_CLASSVIBROS), "5");
  EXPECT_EQ(ListCell("Лазер", COL_SHORT), "Л");

  AnswerDialog([](TAddClassForm& d) {
    // With all the thresholds at zero the cell is emptied and no row of zeros is stored.
    for (TAdvSpinEdit* edit : d.ClassOutRace) edit->SetValue(0);
  });
  RunOn(ClassEditSlot, "Лазер");
  EXPECT_EQ(ListCell("Лазер", COL_CLASSVIBROS), "");
}

TEST_F(ClassEditTest, AGroupsNewMethodIsStoredAndNeedsItsProtocolsRecalculated) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  AddClass("Группа 1", GroupParams(CALCTYPE_TOD, COMMON_GROUP, "A"));
  AnswerDialog([](TAddClassForm& d) {
    EXPECT_EQ(d.Append->Caption, "Изменить эту группу");
    EXPECT_TRUE(d.TOD->Checked());
    EXPECT_TRUE(d.GroupType->Checked());
    EXPECT_TRUE(d.CalcCtInCommonGroup->Enabled);
    EXPECT_EQ(d.StartGroupBox->Text(), "A");
    // Choosing another rating method is what brings up the warning; the recalculation of the
    // protocols is then already ticked.
    d.ORC->SetChecked(true);
    EXPECT_TRUE(d.WarningText->Visible);
    EXPECT_TRUE(d.ProtoRecalc->Checked());
    d.CalcCtInCommonGroup->SetChecked(true);
  });
  RunOn(ClassEditSlot, "Группа 1");
  EXPECT_EQ(ListCell("Группа 1", COL_CALCTYPE), CALCTYPE_ORC);
  // The group was a common one, and ticking the box above turns its stored type into
  // COMMONCALC_GROUP.
  EXPECT_EQ(ListCell("Группа 1", COL_TYPE), COMMONCALC_GROUP);
  EXPECT_EQ(ListCell("Группа 1", COL_STARTGROUP), "A");
}

TEST_F(ClassEditTest, TheGroupDialogOpensOnTheGroupsPointsSystem) {
  // The group's own code names its system; a blank code shows the regatta's.
  const struct {
    std::string code;
    OffshoreScoring regattaDefault;
    std::string shown;
  } cases[] = {{"1", OffshoreScoring::Premial, "1"},
               {"3", OffshoreScoring::Pkg, "3"},
               {"5", OffshoreScoring::Linear, "5"},
               {"", OffshoreScoring::Linear75, "3"},
               {"", OffshoreScoring::Premial, "4"}};
  for (const auto& c : cases) {
    NewRegatta(REGATTA_KIND_OFFSHORE);
    ScoreOffshoreBy(c.regattaDefault);
    AddClass("Группа 1", GroupParams(CALCTYPE_TOD, NORMAL_GROUP, "A"));
    // Written after AddClass so that the case's code replaces whatever the new group was given.
    SetCell(ClassList(), COL_CALCPOINTS, RowOf("Группа 1"), c.code);
    // Stays in place if the dialog never opens, so that the comparison fails then too.
    std::string shown = "not opened";
    // The dialog is cancelled because only the system it opens on matters.
    AnswerDialog([&shown](TAddClassForm& d) { shown = d.CalcPointsCode(); }, mrCancel);
    RunOn(ClassEditSlot, "Группа 1");
    EXPECT_EQ(shown, c.shown) << "code " << c.code;
  }
}

TEST_F(ClassEditTest, ACupClassKeepsItsNewIdentityRulesWithoutARecalculation) {
  NewRegatta(REGATTA_KIND_KUBOK);
  AddClass("Лазер", "KubokSportUniqFio_" + W + "KubokOffshoreUniqYacht_");
  AnswerDialog([](TAddClassForm& d) {
    EXPECT_TRUE(d.ClassKubokSportUniqFio->Checked());
    EXPECT_TRUE(d.ClassKubokOffshoreUniqYacht->Checked());
    // The sport rules exclude one another: choosing this one replaces the Fio rule, while the
    // offshore rule stays as it was.
    d.ClassKubokSportUniqBow->SetChecked(true);
    d.KubokCommonCrew->SetChecked(true);
    EXPECT_FALSE(d.Recalc->Checked());
  });
  RunOn(ClassEditSlot, "Лазер");
  EXPECT_EQ(ListCell("Лазер", COL_SHORT), "KubokSportUniqBow_" + W + "KubokOffshoreUniqYacht_");
  EXPECT_EQ(ListCell("Лазер", COL_DOP), "KubokCommonCrew_");
}

}  // namespace
