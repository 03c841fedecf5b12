// The fleet race table dialog: its inputs and the stored table, the boats
// handed out with rotation, saving with the races it makes, and its cells.
#include "rotation/fleet_race_form.h"

#include <gtest/gtest.h>

#include "core/random_pick.h"
#include "rotation/rotation_fixture.h"

namespace {

// Drives the fleet race dialog in two ways and checks what it shows and what it leaves in the
// regatta. Open goes through the command with a scripted modal answer, while some tests build
// TFleetForm directly and call FormShow to fill it without a modal result. Answers to the dialog's
// questions are queued before the click that asks them, in the order they will be asked. Save and
// Races then expose the result: the modal result after the button, and the races table as text
// rows. FleetRotationTest adds a class with boat rotation on top of the same helpers.
class FleetRaceFormTest : public RotationTest {
 protected:
  // Opens the dialog of the current class through its command; `work` runs
  // inside it and gives the button's result.
  int Open(std::function<int(TFleetForm&)> work) {
    // No modal result used in these tests equals -1, so a command that never opens the dialog
    // fails the comparison in the test.
    int result = -1;
    // The answer writes to the local by reference, so the dialog must run before Open returns. The
    // cast is unchecked: the next modal form has to be a TFleetForm.
    presenter.AnswerModal([&result, work = std::move(work)](TForm& dialog) {
      result = work(static_cast<TFleetForm&>(dialog));
      return result;
    });
    CircleFleetCalcClick(form);
    return result;
  }
  static int Save(TFleetForm& d) {
    // ModalResult stays 0 when the save is refused, which tells a dialog that remains open from a
    // finished one.
    d.SaveButton->Click();
    return d.ModalResult;
  }
  // The races-table rows: name, series, classes, fleets.
  Strings Races() {
    Strings rows;
    TAdvStringGrid* races = RacesGrid();
    for (int r = races->FixedRows(); r < races->RowCount(); ++r) {
      // Rows without a race name are unused space in the grid, so a test need not care how many
      // empty rows are left.
      if (IsBlank(races->Cells(COL_RACENAME, r))) continue;
      rows.push_back(races->Cells(COL_RACENAME, r) + "|" + races->Cells(COL_RACEGROUP, r) + "|" +
                     races->Cells(COL_CLASSES, r) + "|" + races->Cells(COL_RACEFLEET, r));
    }
    return rows;
  }
  static Strings Row(const TAdvStringGrid& g, int row) {
    Strings cells;
    // Empty trailing cells are included, so comparing a row also fixes the column count of the
    // grid.
    for (int c = 0; c < g.ColCount(); ++c) cells.push_back(g.Cells(c, row));
    return cells;
  }
};

TEST_F(FleetRaceFormTest, InputsStartFromTheFleetCountOrTheStoredTable) {
  // The start count is group races times fleets divided by fleets per start: 9 * 4 / 2 = 18, 8 * 3
  // / 2 = 12, 4 * 4 / 1 = 16 and 2 * 6 / 3 = 4. In the third case the stored "x" is not a number,
  // and the dialog falls back to one fleet per start.
  const struct {
    Strings fleets;
    Strings storedRow0;  // empty: nothing stored
    int groups, perStart, starts;
    std::string prefix;
    bool newCycleShown;
  } cases[] = {
      {{"A", "B", "C", "D"}, {}, 9, 2, 18, "старт_", true},
      {{"A", "B", "C"}, {}, 8, 2, 12, "старт_", false},
      {{"A", "B", "C", "D"}, {"4", "x", "", "S", "G"}, 4, 1, 16, "S", true},
      {{"A", "B", "C", "D", "E", "F"}, {"2", "3", "", "s_"}, 2, 3, 4, "s_", true},
  };
  int n = 0;
  for (const auto& c : cases) {
    // The trace takes n before it is incremented, so trace 0 belongs to the class "Класс1".
    SCOPED_TRACE(n);
    AddFleetClass("Класс" + std::to_string(++n), c.fleets, {"Иванов", "Петров"});
    if (!c.storedRow0.empty()) {
      // Five columns fit the longest stored row 0. The last case fills four of them and leaves the
      // fifth as it is.
      Regatta().FleetGrid()->SetColCount(5);
      Regatta().FleetGrid()->SetRowCount(3);
      for (size_t i = 0; i < c.storedRow0.size(); ++i) Regatta().FleetGrid()->SetCells(static_cast<int>(i), 0, c.storedRow0[i]);
    }
    TFleetForm dialog(form);
    dialog.FormShow();
    EXPECT_EQ(dialog.NumGroupRaces->Value(), c.groups);
    EXPECT_EQ(dialog.NumFleetsInRace->Value(), c.perStart);
    EXPECT_EQ(dialog.NumRaces->Value(), c.starts);
    EXPECT_EQ(dialog.Prefix->Text(), c.prefix);
    EXPECT_EQ(dialog.NewFleetInNewFullCircle->Visible, c.newCycleShown);
    // Two label columns come first, then one column per fleet as there is no rotation: two fleets
    // per start give 4 columns.
    EXPECT_EQ(dialog.CircleGrid->ColCount(), c.perStart + 2);
    EXPECT_EQ(dialog.CircleGrid->Cells(2, 0), "Флот 1");
    EXPECT_FALSE(dialog.YachtsButton->Visible);
  }
}

TEST_F(FleetRaceFormTest, ATableShownWithoutRotationKeepsOnlyItsStarts) {
  AddFleetClass("Optimist", {"A", "B", "C", "D"}, {"Иванов"});
  // 120 starts, each followed by a participant row repeating its labels.
  TAdvStringGrid& stored = *Regatta().FleetGrid();
  stored.SetColCount(5);
  // One input row plus two rows for each of the 120 starts makes 241.
  stored.SetRowCount(241);
  stored.SetCells(0, 0, "60");
  for (int s = 0; s < 120; ++s)
    for (int r : {1 + 2 * s, 2 + 2 * s}) {
      // Two starts share a group race number: s = 0 and 1 give 1, s = 119 gives 60, matching the
      // count in row 0.
      stored.SetCells(0, r, std::to_string(s / 2 + 1));
      stored.SetCells(1, r, "старт_" + std::to_string(s + 1));
      // Start s fills rows 1 + 2s and 2 + 2s, so the odd row is the fleet row and the even one the
      // participant's.
      stored.SetCells(2, r, r % 2 ? "A" : "Иванов");
    }
  TFleetForm dialog(form);
  dialog.FormShow();
  ASSERT_EQ(dialog.CircleGrid->RowCount(), 121);
  // A participant row that slipped through would show "Иванов" here instead of the fleet.
  for (int r = 1; r <= 120; ++r) EXPECT_EQ(dialog.CircleGrid->Cells(2, r), "A") << r;
}

TEST_F(FleetRaceFormTest, EvenFleetsMakeARacePerGroupRaceAndSaveAgainInPlace) {
  AddFleetClass("Optimist", {"A", "B", "C", "D"}, {"Иванов"});
  // There is one data row but two races are expected, so the save has to extend the grid.
  RacesGrid()->SetRowCount(RacesGrid()->FixedRows() + 1);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    // One answer is queued for each pass. The check for an empty queue after the loop would catch
    // a pass that did not ask.
    Answer(mrYes);
    const int result = Open([](TFleetForm& d) {
      d.NumGroupRaces->SetValue(2);
      d.RecalcButton->Click();
      return Save(d);
    });
    EXPECT_EQ(result, mrYes);
    // Four starts come out as A-B, D-C, B-D, A-C. Both starts of a group race go into one race,
    // separated by ";", and the class name is repeated for each start.
    EXPECT_EQ(Races(), (Strings{"1||Optimist;Optimist|A,B;D,C", "2||Optimist;Optimist|B,D;A,C"}));
    // Saving again updates the same rows and empties their variant lists.
    EXPECT_EQ(RacesGrid()->Cells(COL_RACEFLEETVARIANT, RacesGrid()->FixedRows()), "");
    // Gives the next pass a value to clear; without it the check above would also hold if saving
    // left the cell alone.
    RacesGrid()->SetCells(COL_RACEFLEETVARIANT, RacesGrid()->FixedRows(), "День1,");
  }
  EXPECT_TRUE(presenter.messageAnswers.empty());
}

TEST_F(FleetRaceFormTest, OddFleetsMakeARacePerStartWithItsSeries) {
  AddFleetClass("Optimist", {"A", "B", "C"}, {"Иванов"});
  Answer(mrYes);
  EXPECT_EQ(Open([](TFleetForm& d) {
              d.NumGroupRaces->SetValue(2);
              d.RecalcButton->Click();
              return Save(d);
            }),
            mrYes);
  EXPECT_EQ(Races(), (Strings{"старт_1|1|Optimist|A,B", "старт_2|1-2|Optimist|C,A", "старт_3|2|Optimist|B,C"}));
  // The table is kept with the class, its inputs in row 0.
  const TAdvStringGrid& stored = *Regatta().FleetGrid();
  // The boats default to the class grid's sail numbers.
  EXPECT_EQ(Row(stored, 0), (Strings{"2", "2", "1", "старт_", ""}));
  // Row 0 holds the inputs, so row 2 is the second start: group races, start label, then its two
  // fleets.
  EXPECT_EQ(Row(stored, 2), (Strings{"1-2", "старт_2", "C", "A", ""}));

  // Shown again, the stored table comes back as it was saved.
  Answer(mrNo);
  Open([](TFleetForm& d) {
    EXPECT_EQ(d.NumGroupRaces->Value(), 2);
    // A header and 3 * 2 / 2 = 3 starts. The row of inputs is not shown as a start.
    EXPECT_EQ(d.CircleGrid->RowCount(), 4);
    EXPECT_EQ(d.CircleGrid->Cells(3, 2), "A");
    EXPECT_EQ(d.FormedGroupRaces, 2);
    return Save(d);
  });
}

TEST_F(FleetRaceFormTest, TheGeneratorRefusesAnOddGroupRaceCountAndAsksBeforeReplacing) {
  AddFleetClass("Optimist", {"A", "B", "C", "D", "E"}, {"Иванов"});
  Answer(mrOk);
  Answer(mrNo);
  Open([this](TFleetForm& d) {
    // Five fleets in nine group races need 45 places, which cannot be split into starts of two.
    d.NumGroupRaces->SetValue(9);
    d.RecalcButton->Click();
    EXPECT_TRUE(Has(LastMessage(), "число гонок <b>9</b> должно быть четным"));
    EXPECT_EQ(d.CircleGrid->Cells(2, 1), "");
    d.NumGroupRaces->SetValue(2);
    d.RecalcButton->Click();
    // The generator puts A here, so the hand-made E shows whether the old table was kept or
    // replaced.
    d.CircleGrid->SetCells(2, 1, "E");
    d.NumGroupRaces->SetValue(4);
    d.RecalcButton->Click();  // answered No: the table is made anew
    EXPECT_TRUE(Has(LastMessage(), "Хотите оставить уже имеющееся распределение"));
    EXPECT_EQ(d.CircleGrid->Cells(2, 1), "A");
    // 4 * 5 / 2 = 10 starts and the header.
    EXPECT_EQ(d.CircleGrid->RowCount(), 11);
    return static_cast<int>(mrCancel);
  });
  // The table was generated twice in the dialog, yet cancelling leaves nothing in the stored one.
  EXPECT_EQ(Regatta().FleetGrid()->Cells(0, 0), "");
}

TEST_F(FleetRaceFormTest, AStartsFleetListLeavesOutItsOtherFleets) {
  AddFleetClass("Optimist", {"A", "B", "C", "D"}, {"Иванов"});
  Open([](TFleetForm& d) {
    d.NumGroupRaces->SetValue(1);
    d.RecalcButton->Click();
    // The first start is A against B. A cell offers its own fleet and those not in the start, so
    // column 2 lacks B and column 3 lacks A.
    EXPECT_EQ(d.CellChoices(2, 1), (Strings{"A", "C", "D"}));
    EXPECT_EQ(d.CellChoices(3, 1), (Strings{"B", "C", "D"}));
    EXPECT_TRUE(d.CellChoices(1, 1).empty());
    const struct {
      int col, row;
      bool editable;
    } cells[] = {{0, 1, false}, {1, 2, false}, {2, 0, false}, {2, 1, true}, {3, 2, true}};
    // CircleGridCanEditCell takes the row first, unlike Cells and CellChoices, which take the
    // column first.
    for (const auto& c : cells) EXPECT_EQ(d.CircleGridCanEditCell(c.row, c.col), c.editable) << c.col << "," << c.row;
    return static_cast<int>(mrCancel);
  });
}

// The sides of a cell's frame as "LTRB", a side drawn as its colour's
// letter (b blue, r red) and "." when not drawn.
std::string Frame(const TFleetForm& d, int row, int col) {
  TPen pens[4];
  d.CircleGridGetCellBorderProp(row, col, pens[0], pens[1], pens[2], pens[3]);
  std::string sides;
  // Width is tested before colour, so an undrawn side gives "." whatever its colour. The "?" makes
  // an unexpected colour fail the comparison.
  for (const TPen& pen : pens) sides += pen.Width == 0 ? '.' : pen.Color == clBlue ? 'b' : pen.Color == clRed ? 'r' : '?';
  return sides;
}

TEST_F(FleetRaceFormTest, GroupRacesAreFramedInTheirColours) {
  // With three fleets, C in row 2 still belongs to group race 1 and A beside it to group race 2.
  // The blue outline therefore has no top side at C, where it continues up into row 1, and the red
  // one has no bottom side at A, where it continues down into row 3.
  const struct {
    Strings fleets;
    std::vector<std::pair<std::pair<int, int>, std::string>> frames;  // (row, col): LTRB
  } cases[] = {
      // Even: each group race boxed, odd numbers in blue, even in red.
      {{"A", "B", "C", "D"}, {{{1, 2}, "bb.."}, {{1, 3}, ".bb."}, {{2, 3}, "..bb"}, {{3, 2}, "rr.."}, {{4, 2}, "r..r"}}},
      // Odd: the shared start "1-2" between the two group races.
      {{"A", "B", "C"}, {{{1, 2}, "bb.."}, {{2, 2}, "b.bb"}, {{2, 3}, "rrr."}, {{3, 3}, "..rr"}}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(n);
    AddFleetClass("Класс" + std::to_string(++n), c.fleets, {"Иванов"});
    TFleetForm d(form);
    d.FormShow();
    d.NumGroupRaces->SetValue(2);
    d.RecalcButton->Click();
    for (const auto& [cell, frame] : c.frames)
      EXPECT_EQ(Frame(d, cell.first, cell.second), frame) << cell.first << "," << cell.second;
    // Labels, the header and a row of no group race have no frame.
    EXPECT_EQ(Frame(d, 1, 1), "....");
    EXPECT_EQ(Frame(d, 0, 2), "....");
    // Blanking the group race label in column 0 takes the frame away, so frames follow that text.
    // This comes last because it alters the grid the earlier checks read.
    d.CircleGrid->SetCells(0, 1, "");
    EXPECT_EQ(Frame(d, 1, 2), "....");
  }
}

TEST_F(FleetRaceFormTest, TheClassListButtonOpensTheTableOfItsClass) {
  AddFleetClass("Optimist", {"A", "B"}, {"Иванов"});
  AddFleetClass("Finn", {}, {"Ким"}, true);
  AddFleetClass("Laser", {"C", "D"}, {"Ли"});
  // Optimist has fleets and gets the fleet dialog; Finn has none and gets the other one. Neither
  // is the class added last, so the button itself has to select the class.
  const struct {
    const char* name;
    const char* dialog;
  } cases[] = {{"Optimist", "FleetForm"}, {"Finn", "FormCircle"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int row = -1;
    TAdvStringGrid& classes = Regatta().ClassList();
    for (int r = classes.FixedRows(); r < classes.RowCount(); ++r)
      if (classes.Cells(COL_CLASS, r) == c.name) row = r;
    presenter.AnswerModal([](TForm&) { return static_cast<int>(mrCancel); });
    classes.OnButtonClick(&classes, COL_DIVISION, row);
    // Calling back() on an empty list is undefined, so the test stops here if no dialog opened.
    ASSERT_FALSE(presenter.modalForms.empty());
    EXPECT_EQ(presenter.modalForms.back(), c.dialog);
    EXPECT_EQ(Regatta().ClassName(), c.name);
    EXPECT_EQ(classes.Row(), row);
  }
}

// Sets up a rotation class of six participants, two each in fleets A and B and one each in C and
// D. The uneven sizes matter for the boats needed and the participant rows. The fixed seed makes
// the draw repeatable.
class FleetRotationTest : public FleetRaceFormTest {
 protected:
  void SetUp() override {
    FleetRaceFormTest::SetUp();
    SeedRandomGenerator(11);
    grid = AddFleetClass("Optimist", {"A", "B", "C", "D"}, {"a1", "b1", "c1", "d1", "a2", "b2"}, true);
    const Strings fleets = {"A", "B", "C", "D", "A", "B"};
    for (size_t i = 0; i < fleets.size(); ++i) SetCell(grid, COL_FLEET, grid->FixedRows() + static_cast<int>(i), fleets[i]);
    Bind("Optimist");
  }
  TAdvStringGrid* grid = nullptr;
};

TEST_F(FleetRotationTest, TooFewBoatsAreRefusedWithBothNumbers) {
  Answer(mrOk);
  Open([](TFleetForm& d) {
    // A and B have two participants each, so their start needs four boats and three are one short.
    d.YachtsMemo->SetLines({"1", "2", "3"});
    d.YachtsButton->Click();
    return static_cast<int>(mrCancel);
  });
  EXPECT_EQ(LastMessage(), "Число имеющихся яхт <b>3</b> меньше требуемого количества <b>4</b>");
}

TEST_F(FleetRotationTest, EveryStartHandsOutBoatsAndSavingWritesOnePerStart) {
  // Declining the question still saves the table: the dialog ends with mrOk rather than mrYes.
  Answer(mrNo);
  EXPECT_EQ(Open([](TFleetForm& d) {
              EXPECT_TRUE(d.YachtsButton->Visible);
              d.YachtsMemo->SetLines({"11", "12", "13", "14"});
              d.NumGroupRaces->SetValue(1);
              d.RecalcButton->Click();
              // Two starts, each with two participant rows under it.
              EXPECT_EQ(d.CircleGrid->RowCount(), 7);
              // Each fleet column, 2 and 4, is followed by its boat column.
              EXPECT_EQ(d.BoatColumns, (std::vector<int>{3, 5}));
              EXPECT_TRUE(d.IsFleetRow(1));
              EXPECT_FALSE(d.IsFleetRow(2));
              EXPECT_TRUE(d.IsFleetRow(4));
              return Save(d);
            }),
            mrOk);
  // The first start is A against B, the second D against C: each
  // participant sails one and gets "-" in the other.
  const Strings sails = [this] {
    Strings cells;
    for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r) cells.push_back(Cell(grid, COL_SAIL, r));
    return cells;
  }();
  for (const std::string& sail : sails) {
    ASSERT_EQ(FieldCount(sail, ","), 2) << sail;
    const std::string first = ExtractField(sail, ",", 1), second = ExtractField(sail, ",", 2);
    // Exactly one of the two fields may be "-": a participant with boats in both starts, or in
    // neither, fails.
    EXPECT_TRUE((first == "-") != (second == "-")) << sail;
  }
  EXPECT_EQ(ExtractField(sails[0], ",", 2), "-");   // a1 sails in A's start
  EXPECT_EQ(ExtractField(sails[2], ",", 1), "-");   // c1 sails in C's start
  // The boat list is stored as one cell, its lines joined by "|".
  EXPECT_EQ(Regatta().FleetGrid()->Cells(2, 0), "11|12|13|14");
}

TEST_F(FleetRotationTest, DecliningTheHeldRacesQuestionKeepsTheDialogAndStoresNothing) {
  AddRaceGroup("R_1");
  Bind("Optimist");
  Answer(mrCancel);
  const int result = Open([](TFleetForm& d) {
    EXPECT_TRUE(d.IsRacesText->Visible);
    d.YachtsMemo->SetLines({"11", "12", "13", "14"});
    d.NumGroupRaces->SetValue(1);
    d.RecalcButton->Click();
    d.SaveButton->Click();
    // A result of 0 means the dialog is still open; the mrCancel below comes from the test itself.
    EXPECT_EQ(d.ModalResult, 0);
    return static_cast<int>(mrCancel);
  });
  EXPECT_EQ(result, mrCancel);
  EXPECT_TRUE(Has(presenter.messages.back().caption + LastMessage(), "Нельзя изменять таблицу гонок"));
  EXPECT_EQ(Regatta().FleetGrid()->Cells(0, 0), "");
  // The sail number is still the one from before the dialog, so the boats drawn in it were not
  // written to the class.
  EXPECT_EQ(Cell(grid, COL_SAIL, grid->FixedRows()), "1");
}

}  // namespace
