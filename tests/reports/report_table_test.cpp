// The report table is built exactly from the scored class grids: every
// participant, in place order, with the race cells, totals and places the
// class grid holds, in the columns the options ask for.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "platform/grid_table.h"
#include "report_fixture.h"

namespace {

// A race cell as the report shows it.
std::string RaceTextOf(const std::string& cell) { return VisibleCellPart(DeleteChars(OWN_SMB, cell)); }

// ScoredClass prepares the class grid and binds the commands, then Official opens the report on
// it. The tests compare the built table with the grid itself through Place, Points and RowOf, so
// most expected values are read from the source and not written out twice.
class ReportTableTest : public ReportFixture<ScoredReportDocumentTest> {
 protected:
  // Four boats, three races, one discard; boat 4 has a code in race 2.
  void ScoredClass() {
    SportClass(4, 3);
    for (int race = 0; race < 3; ++race) NameRace(race, "Гонка " + std::to_string(race + 1));
    SetPlaces({"1", "2", "3", "4"}, 0);
    SetPlaces({"2", "1", "3", ResultCodeTextDNF()}, 1);
    SetPlaces({"3", "1", "2", "4"}, 2);
    // Comes after the last place is set, so the totals and places the tests read from the grid
    // cover all three races.
    Recalc();
    BindReportCommands(form);
  }

  // Opens the official results and lets `look` see the built table.
  void Official(std::function<void(TPrintForm&)> change, std::function<void(TPrintForm&, TAdvStringGrid&)> look) {
    // The answer is registered before the command runs. `change` is optional and goes first, so
    // `look` sees the table with the options already applied.
    AnswerDialog([&](TPrintForm& dialog) {
      if (change) change(dialog);
      look(dialog, *dialog.PrintGrid);
    });
    RunCommand(OfficialResultsSlot);
  }

  // Looks a boat up by its sail text, because the report's rows follow the places and not the sail
  // numbers. The country prefix is part of the cell. Returns -1 when the boat is not in the table,
  // so check the result where it may be missing.
  static int ReportRowOf(const TAdvStringGrid& table, const TPrintForm& dialog, const std::string& sail) {
    for (int r = table.FixedRows(); r < table.RowCount(); ++r)
      if (table.Cells(dialog.PrintCols.Sail, r) == "RUS " + sail) return r;
    return -1;
  }
};

TEST_F(ReportTableTest, ResultsMatchTheClassGridCellForCell) {
  ScoredClass();
  Official(nullptr, [&](TPrintForm& dialog, TAdvStringGrid& table) {
    ASSERT_TRUE(table.Visible);
    ASSERT_TRUE(dialog.PrintTwoHeaderRows);
    const ReportColumns& c = dialog.PrintCols;
    ASSERT_GE(c.FirstRace, 0);
    EXPECT_EQ(c.LastRace - c.FirstRace + 1, 3) << "one column a race: points are not shown";
    EXPECT_EQ(table.Cells(c.FirstRace, PrintTitleRows), "Гонки");
    EXPECT_EQ(table.Cells(c.FirstRace, PrintTitleRows + 1), "гн.1");
    EXPECT_EQ(table.RowCount() - table.FixedRows(), 4) << "every participant once";
    // Goes through the boats by sail number and finds each one's row in both tables, since the two
    // may order them differently.
    for (int sail = 1; sail <= 4; ++sail) {
      SCOPED_TRACE(sail);
      const int row = ReportRowOf(table, dialog, std::to_string(sail));
      ASSERT_GE(row, 0);
      for (int race = 0; race < 3; ++race)
        EXPECT_EQ(table.Cells(c.FirstRace + race, row), RaceTextOf(Place(sail, race)));
      EXPECT_EQ(table.Cells(c.TotalPoints, row), grid->Cells(COL_POINTS, RowOf(sail)));
      EXPECT_EQ(table.Cells(c.TotalPlace, row), grid->Cells(COL_PLACE, RowOf(sail)));
      EXPECT_EQ(table.Cells(c.Name, row), "Гонщик " + std::to_string(sail));
    }
    // In place order, numbered from 1.
    for (int r = table.FixedRows(); r < table.RowCount(); ++r) {
      // Place and running number both equal the row's position, which holds because the four boats
      // of ScoredClass end on four different places.
      EXPECT_EQ(table.Cells(c.TotalPlace, r), std::to_string(r - table.FixedRows() + 1));
      EXPECT_EQ(table.Cells(0, r), std::to_string(r - table.FixedRows() + 1));
    }
  });
}

TEST_F(ReportTableTest, RacePointsSeparateOrWithThePlace) {
  ScoredClass();
  const struct {
    bool points, common;
    int columnsPerRace;
    // The header expected in the lower row: the place alone, or place and points as two lines of
    // one cell.
    const char* placeHeader;
  } cases[] = {{true, false, 2, "Место"}, {true, true, 1, "Место\rОчки"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.common);
    Official(
        [&](TPrintForm& dialog) {
          dialog.PointsInRacesCheck->SetChecked(k.points);
          dialog.PointsInRacesCommon->SetChecked(k.common);
        },
        [&](TPrintForm& dialog, TAdvStringGrid& table) {
          const ReportColumns& c = dialog.PrintCols;
          // Separate points give 3 * 2 = 6 race columns, points shown with the place give 3 * 1 =
          // 3.
          EXPECT_EQ(c.LastRace - c.FirstRace + 1, 3 * k.columnsPerRace);
          EXPECT_FALSE(dialog.PrintRacesBand);
          EXPECT_EQ(table.Cells(c.FirstRace, PrintTitleRows + 1), k.placeHeader);
          const int row = ReportRowOf(table, dialog, "1");
          // Boat 1's first race is read either as one cell with a line break between place and
          // points, or from the column right after the place.
          if (k.common)
            EXPECT_EQ(table.Cells(c.FirstRace, row), RaceTextOf(Place(1, 0)) + "\r" + RaceTextOf(Points(1, 0)));
          else
            EXPECT_EQ(table.Cells(c.FirstRace + 1, row), RaceTextOf(Points(1, 0)));
        });
  }
}

TEST_F(ReportTableTest, CrewDataMergedIntoOneColumnLineByLine) {
  ScoredClass();
  TAdvStringGrid* g = grid;
  // The lines of the three cells belong together by position: the first member is М with 11, the
  // second Ж with 22.
  SetCell(g, COL_FIO, RowOf(1), "Иванов\rПетрова");
  SetCell(g, COL_SEX, RowOf(1), "М\rЖ");
  SetCell(g, COL_ID, RowOf(1), "11\r22");
  Official(
      [](TPrintForm& dialog) {
        // The other crew columns are switched off, so only the sex and the number are left to
        // share the merged column.
        for (TCheckBox* box :
             {dialog.BdCheck, dialog.RzrCheck, dialog.CoachCheck, dialog.TownCheck, dialog.TeamCheck})
          box->SetChecked(false);
        dialog.SexCheck->SetChecked(true);
        dialog.IDCheck->SetChecked(true);
        dialog.CrewDataCommon->SetChecked(true);
      },
      [&](TPrintForm& dialog, TAdvStringGrid& table) {
        const ReportColumns& c = dialog.PrintCols;
        EXPECT_GE(c.CrewData, 0);
        // Merged columns all point to the same index, so code that looks up the sex or the number
        // still finds a valid column.
        EXPECT_EQ(c.Sex, c.CrewData);
        EXPECT_EQ(c.Id, c.CrewData);
        EXPECT_EQ(table.Cells(c.CrewData, ReportRowOf(table, dialog, "1")), "М, 11\rЖ, 22");
      });
}

TEST_F(ReportTableTest, ClassWithoutRacesHasOneHeaderRowAndNoResults) {
  SportClass(2, 0);
  BindReportCommands(form);
  Official(nullptr, [](TPrintForm& dialog, TAdvStringGrid& table) {
    EXPECT_FALSE(dialog.PrintTwoHeaderRows);
    EXPECT_EQ(table.FixedRows(), PrintTitleRows + 1);
    // -1 marks a column the table does not have. The two boats are still listed without any
    // results.
    EXPECT_EQ(dialog.PrintCols.FirstRace, -1);
    EXPECT_EQ(dialog.PrintCols.TotalPoints, -1);
    EXPECT_EQ(table.RowCount() - table.FixedRows(), 2);
  });
}

TEST_F(ReportTableTest, SortingTheClassGridByPlaceIsAChange) {
  ScoredClass();
  // Rows out of place order, as after an edit.
  grid->MoveRow(grid->FirstDataRow(), grid->LastDataRow());
  // Cleared after the setup, which may have set the flag itself, so a change seen below comes from
  // the report command.
  SetChanged(false);
  Official(nullptr, [](TPrintForm&, TAdvStringGrid&) {});
  EXPECT_EQ(grid->Cells(COL_PLACE, grid->FirstDataRow()), "1");
  EXPECT_TRUE(IsChanged());
  SetChanged(false);
  Official(nullptr, [](TPrintForm&, TAdvStringGrid&) {});
  EXPECT_FALSE(IsChanged()) << "a grid already in order is left as it is";
}

TEST_F(ReportTableTest, OneChosenExtraRankingStandsInForThePlace) {
  // The two extra rankings are given as one text with WRAPDELIMITER between them. Their places are
  // kept in the columns after COL_PLACE, the juniors' in the first.
  SportClass(3, 1, {}, "Юниоры" + std::string(WRAPDELIMITER) + "Ветераны");
  NameRace(0, "Гонка 1");
  SetPlaces({"1", "2", "3"}, 0);
  Recalc();
  // Junior places of boats 1 and 3; boat 2 is no junior.
  SetCell(grid, COL_PLACE + 1, RowOf(1), "1");
  SetCell(grid, COL_PLACE + 1, RowOf(3), "2");
  BindReportCommands(form);
  const std::string juniors = DOP_TEXT + "Юниоры", veterans = DOP_TEXT + "Ветераны";
  // Without the replacement all three boats appear with their own places and one extra column.
  // With it boat 2, which has no junior place, drops out, and boats 1 and 3 show 1 and 2 as their
  // place.
  const struct {
    bool replace;
    std::vector<std::string> sails, places;
    int dopColumns;
  } cases[] = {{false, {"1", "2", "3"}, {"1", "2", "3"}, 1}, {true, {"1", "3"}, {"1", "2"}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.replace);
    Official(
        [&](TPrintForm& dialog) {
          dialog.SingleDopReplaceMainPlace->SetChecked(c.replace);
          // A click turns the veterans' tick off, and the check after it confirms that the class
          // and the juniors are what stays ticked.
          for (int i = 0; i < dialog.PrintClasses->Count(); ++i)
            if (dialog.PrintClasses->Item(i).Text == veterans) dialog.PrintClasses->ClickCheck(i);
          ASSERT_EQ(Items(dialog, true), (std::vector<std::string>{"Лазер", juniors}));
        },
        [&](TPrintForm& dialog, TAdvStringGrid& table) {
          const ReportColumns& cols = dialog.PrintCols;
          std::vector<std::string> sails, places;
          for (int r = table.FixedRows(); r < table.RowCount(); ++r) {
            // Skips the four characters of "RUS " to get the bare sail number.
            sails.push_back(table.Cells(cols.Sail, r).substr(4));
            places.push_back(table.Cells(cols.TotalPlace, r));
          }
          EXPECT_EQ(sails, c.sails) << "only those placed in the ranking";
          EXPECT_EQ(places, c.places);
          // ColCount() - 1 is the last column's index, so subtracting the place column gives the
          // number of columns after it. Taking off the 3 fixed ones leaves the extra rankings: 1
          // or 0.
          EXPECT_EQ(table.ColCount() - 1 - cols.TotalPlace - 3, c.dopColumns) << "then coach, town and team";
        });
  }
}

}  // namespace
