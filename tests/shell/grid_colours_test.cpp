// Cell colours, fonts and borders of the class grids, by skin, fleet, race
// kind and error.
#include "class_grid_fixture.h"
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/result_codes.h"
#include "document/error_mark.h"
#include "platform/grid_table.h"
#include "shell/grid_colours.h"

namespace {

struct Painted {
  TColor brush;
  TFont font;
};

class GridColoursTest : public ClassGridTest {
 protected:
  Painted Paint(int col, int row, TColor under = clWindow) {
    TBrush brush{under};
    TFont font;
    ClassGridGetCellColor(grid, row, col, 0, brush, font);
    return {brush.Color, font};
  }
  void SetSkin(const char* name, TColor background, TColor fontColor = clBlack) {
    TRadioButton* skin = setup.Skin(name);
    ASSERT_NE(skin, nullptr) << name;
    skin->Color = background;
    skin->Font.Color = fontColor;
  }
  std::string ErrorMark() { return grid->Cells(COL_PERROR, ROW_ERROR); }
};

TEST_F(GridColoursTest, RaceCellsTakeTheirSkinOverTheOddOrEvenGroup) {
  MakeClass(REGATTA_KIND_SPORT, 2, {"R_1", "R_2"});
  SetSkin("SkinColumnOddRace", clYellow);
  SetSkin("SkinColumnEvenRace", clAqua);
  SetSkin("SkinColumnPlaceInRace", clWindow, clBlue);  // background shows through
  SetSkin("SkinColumnPointsInRace", clLime, clMaroon);
  SetSkin("SkinColumnRaceOut", clSilver, clGray);
  Put(RaceCol(0), Row(0), "2");
  Put(RaceCol(0, 1), Row(0), "2");
  Put(RaceCol(1), Row(0), "(5)");
  Put(RaceCol(1, 1), Row(0), "(5)");

  Painted place1 = Paint(RaceCol(0), Row(0));
  EXPECT_EQ(place1.brush, clYellow);
  EXPECT_EQ(place1.font.Color, clBlue);
  Painted points1 = Paint(RaceCol(0, 1), Row(0));
  EXPECT_EQ(points1.brush, clLime);
  EXPECT_EQ(points1.font.Color, clMaroon);
  Painted discarded = Paint(RaceCol(1), Row(0));
  EXPECT_EQ(discarded.brush, clSilver);
  EXPECT_EQ(discarded.font.Color, clGray);
  // An empty points cell beside a place is drawn red, even without error.
  Put(RaceCol(1), Row(1), "4");
  EXPECT_EQ(Paint(RaceCol(1), Row(1)).font.Color, clRed);
  EXPECT_EQ(Paint(RaceCol(1), Row(1)).brush, clAqua);
  EXPECT_EQ(ErrorMark(), "");
}

TEST_F(GridColoursTest, CupSwapsThePlaceAndPointsFontsButNotBackgrounds) {
  MakeClass(REGATTA_KIND_KUBOK, 1, {"R_1"});
  SetSkin("SkinColumnPlaceInRace", clYellow, clBlue);
  SetSkin("SkinColumnPointsInRace", clLime, clMaroon);
  Put(RaceCol(0), Row(0), "1");
  Put(RaceCol(0, 1), Row(0), "1");
  EXPECT_EQ(Paint(RaceCol(0), Row(0)).brush, clYellow);
  EXPECT_EQ(Paint(RaceCol(0), Row(0)).font.Color, clMaroon);
  EXPECT_EQ(Paint(RaceCol(0, 1), Row(0)).brush, clLime);
  EXPECT_EQ(Paint(RaceCol(0, 1), Row(0)).font.Color, clBlue);
}

TEST_F(GridColoursTest, BadResultsAreRedAndRaiseTheErrorMarkOutsideQualifyingRaces) {
  MakeClass(REGATTA_KIND_SPORT, 2, {"K_1", "R_2"});
  // The mark follows the values; painting itself writes nothing.
  auto markAfterValuesChanged = [this] {
    NoteClassGridErrors(form);
    return ErrorMark();
  };
  Put(RaceCol(0), Row(0), BADRESULT);
  Painted qualifying = Paint(RaceCol(0), Row(0));
  EXPECT_NE(qualifying.font.Color, clRed);
  EXPECT_EQ(markAfterValuesChanged(), "");

  Put(RaceCol(1), Row(0), BADRESULT);
  Painted bad = Paint(RaceCol(1), Row(0));
  EXPECT_EQ(bad.font.Color, clRed);
  EXPECT_TRUE(bad.font.Style & fsBold);
  EXPECT_EQ(ErrorMark(), "");
  EXPECT_EQ(markAfterValuesChanged(), "Ошибки");

  // A hand-fixed value is flagged but is no error.
  Put(RaceCol(1), Row(0), "3");
  grid->SetCells(COL_PERROR, ROW_ERROR, "");
  Put(RaceCol(1), Row(1), "3!");
  EXPECT_EQ(Paint(RaceCol(1), Row(1)).font.Color, clRed);
  EXPECT_EQ(markAfterValuesChanged(), "");

  // A no-value total is red in its own cell and in the fixed columns.
  Put(COL_POINTS, Row(1), BADRESULT);
  EXPECT_EQ(Paint(COL_POINTS, Row(1)).font.Color, clRed);
  EXPECT_EQ(Paint(COL_NN, Row(1)).font.Color, clRed);
  EXPECT_EQ(ErrorMark(), "");
  EXPECT_EQ(markAfterValuesChanged(), "Ошибки");
  EXPECT_TRUE(IsNoValue(99999000));
  EXPECT_FALSE(IsNoValue(99998999));

  // Only the recalculation takes the mark away: values put right keep it.
  Put(COL_POINTS, Row(1), "4");
  EXPECT_EQ(markAfterValuesChanged(), "Ошибки");
}

TEST_F(GridColoursTest, MedalRaceGroupsTakeTheMedalBackground) {
  MakeClass(REGATTA_KIND_SPORT, 1, {"R_1", "R_2"});
  AddRaceRow("Финал");
  RacesGrid()->SetCells(COL_MEDALRACE, RacesGrid()->FixedRows(), "Да");
  Put(RaceCol(1), ROW_RACENAME, "Финал");
  SetSkin("SkinColumnMedalRace", clFuchsia);
  SetSkin("SkinColumnEvenRace", clAqua);
  SetSkin("SkinColumnPointsInRace", clWindow);
  EXPECT_EQ(Paint(RaceCol(1, 1), Row(0)).brush, clFuchsia);
}

TEST_F(GridColoursTest, FleetColumnShowsTheFleetColourOrWindow) {
  MakeClass(REGATTA_KIND_SPORT, 3, {"R_1"});
  SetClassFleets({"Желтый", "Синий"}, {"#FFFF00", ""});
  const int fleetCol = grid->ColCount() - 1;  // COL_FLEET is -1: the last column
  Put(fleetCol, Row(0), "Желтый");
  Put(fleetCol, Row(1), "Синий");     // no colour
  Put(fleetCol, Row(2), "Зеленый");   // not a fleet of the class
  EXPECT_EQ(Paint(fleetCol, Row(0), clSilver).brush, clYellow);
  EXPECT_EQ(Paint(fleetCol, Row(1), clSilver).brush, clWindow);
  EXPECT_EQ(Paint(fleetCol, Row(2), clSilver).brush, clWindow);

  // The name column follows the fleet only when the setting asks for it.
  EXPECT_EQ(Paint(COL_FIO, Row(0), clSilver).brush, clSilver);
  setup.PaintSailorToFleetColor->SetChecked(true);
  EXPECT_EQ(Paint(COL_FIO, Row(0), clSilver).brush, clYellow);
}

TEST_F(GridColoursTest, PlainModeAndOtherPagesLeaveTheLookAlone) {
  MakeClass(REGATTA_KIND_SPORT, 1, {"R_1"});
  SetSkin("SkinColumnSumPoints", clLime);
  setup.NotUseSkins->SetChecked(true);
  Painted nn = Paint(COL_NN, Row(0));
  EXPECT_EQ(nn.font.Style, fsBold);
  EXPECT_EQ(Paint(COL_POINTS, Row(0)).brush, clWindow);

  setup.NotUseSkins->SetChecked(false);
  EXPECT_EQ(Paint(COL_POINTS, Row(0)).brush, clLime);
  ShowPage(1);
  EXPECT_EQ(Paint(COL_POINTS, Row(0)).brush, clWindow);
}

TEST_F(GridColoursTest, BordersFrameEachRaceGroup) {
  MakeClass(REGATTA_KIND_SPORT, 1, {"R_1", "R_2"});
  auto borders = [&](int col) {
    TPen pen;
    TCellBorders b = 0;
    ClassGridGetCellBorder(grid, Row(0), col, pen, b);
    return b;
  };
  EXPECT_EQ(borders(RaceCol(0)), cbLeft);
  EXPECT_EQ(borders(RaceCol(0, 1)), 0);
  EXPECT_EQ(borders(RaceCol(1)), cbLeft);
  EXPECT_EQ(borders(RaceCol(1, 1)), cbRight);
  EXPECT_EQ(borders(RaceCol(2)), cbLeft);  // the column after the last group
  EXPECT_EQ(borders(COL_FIO), 0);

  MakeClass(REGATTA_KIND_SPORT, 1, {});
  EXPECT_EQ(borders(FirstRaceCol()), 0);
}

using RacesGridColours = ClassGridTest;

TEST_F(RacesGridColours, StateColumnIsRedForHeldRaces) {
  TAdvStringGrid* races = RacesGrid();
  races->SetRowCount(races->FixedRows() + 2);
  races->SetCells(0, races->FixedRows(), ACTIVE_RACE);
  races->SetCells(0, races->FixedRows() + 1, NOTACTIVE_RACE);
  TBrush brush;
  TFont held, notHeld;
  RacesGridGetCellColor(races, races->FixedRows(), 0, 0, brush, held);
  RacesGridGetCellColor(races, races->FixedRows() + 1, 0, 0, brush, notHeld);
  EXPECT_EQ(held.Color, clRed);
  EXPECT_EQ(notHeld.Color, clGreen);
  EXPECT_EQ(held.Size, 8);
  EXPECT_TRUE(notHeld.Style & fsBold);
}

}  // namespace

namespace {

// Saving walks through every class page, and a progress window lets the
// page in view repaint meanwhile: its cells are drawn from its own grid,
// whichever class the walk has reached (one with fewer rows).
TEST_F(GridColoursTest, APageIsDrawnFromItsOwnGridWhileAnotherClassIsCurrent) {
  MakeClass(REGATTA_KIND_KUBOK, 6, {"R_1"});
  TAdvStringGrid* shown = grid;
  TTabSheet* shownPage = ShownClassPage();
  TAdvStringGrid* small = AddClass("Финн");
  SetEntry(small, 0, "RUS", "7", "", "Петров");
  ASSERT_LT(small->RowCount(), shown->RowCount());
  // Each cell as drawn: brush/font/text.
  auto drawAll = [&] {
    std::vector<std::string> looks;
    for (int row = 0; row < shown->RowCount(); ++row)
      for (int col = 0; col < shown->ColCount(); ++col) {
        TBrush brush{clWindow};
        TFont font;
        ClassGridGetCellColor(shown, row, col, 0, brush, font);
        std::string text = shown->Cells(col, row);
        ClassGridDisplText(shown, col, row, text);
        looks.push_back(std::to_string(brush.Color) + "/" + std::to_string(font.Color) + "/" + text);
      }
    return looks;
  };
  ASSERT_TRUE(SetClassParams(shownPage));
  const std::vector<std::string> current = drawAll();
  ASSERT_TRUE(SelectClass("Финн", false));
  ASSERT_EQ(ShownClassGrid(), small);
  const std::vector<std::string> meanwhile = drawAll();
  EXPECT_EQ(presenter.plainMessages, std::vector<std::string>{}) << "no cell outside a grid is read";
  // The texts are the page's own (its participants), not blanks of a
  // shorter grid.
  ASSERT_EQ(meanwhile.size(), current.size());
  for (size_t i = 0; i < current.size(); ++i) {
    const std::string shownText = current[i].substr(current[i].rfind('/') + 1);
    EXPECT_EQ(meanwhile[i].substr(meanwhile[i].rfind('/') + 1), shownText) << i;
  }
}

}  // namespace
