// What the grids show of their cells, and the hints over class-grid cells.
#include "class_grid_fixture.h"
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/time_text.h"
#include "document/race_record.h"
#include "platform/grid_table.h"

namespace {

// Checks the step between what a cell stores and what the user sees of it. Shown and Hint stand in
// for the grid: they hand a text to the display or hint function, which rewrites it in place, and
// return the result, while the cell keeps its content. The outcome depends on the regatta kind,
// the short-lines view and the column, so the tests build a class of the wanted kind before they
// fill cells. Some hints also need the matching race row in the races grid.
class GridTextsTest : public ClassGridTest {
 protected:
  std::string Shown(int col, int row) {
    std::string value = grid->Cells(col, row);
    ClassGridDisplText(grid, col, row, value);
    return value;
  }
  // The proposed text comes back unchanged when the hint function has nothing to add, so a caller
  // can pass a marker and see whether it survives.
  std::string Hint(int col, int row, std::string proposed = {}) {
    ClassGridHint(grid, row, col, proposed);
    return proposed;
  }
};

TEST_F(GridTextsTest, RaceHeaderIsMarkedUpOrShortened) {
  MakeClass(REGATTA_KIND_SPORT, 1, {"R_1"});
  Put(RaceCol(0), ROW_RACENAME, CellOf({"Гонка <1>", "ветер 5"}));
  // The full view is mark-up, so "<1>" from the race name is escaped; the first line goes bold and
  // the next one small. The short view below is plain text and keeps the brackets as typed.
  EXPECT_EQ(Shown(RaceCol(0), ROW_RACENAME),
            "<P align=\"center\"><B>Гонка &lt;1&gt;</FONT></B>" + WRAPDELIMITER + "<FONT size=\"8\">ветер 5</P>");
  SetShortLines(true);
  EXPECT_EQ(Shown(RaceCol(0), ROW_RACENAME), "Гонка <1>...");
}

TEST_F(GridTextsTest, ShortLinesByRegattaKind) {
  MakeClass(REGATTA_KIND_OFFSHORE, 1, {});
  SetShortLines(true);
  // A cruising name cell keeps two lines and shortens three.
  Put(COL_FIO, Row(0), CellOf({"Петров", "Сидоров"}));
  EXPECT_EQ(Shown(COL_FIO, Row(0)), CellOf({"Петров", "Сидоров"}));
  Put(COL_FIO, Row(0), CellOf({"Петров", "Сидоров", "Козлов"}));
  // In this kind the dots take a line of their own, replacing everything after the first name.
  EXPECT_EQ(Shown(COL_FIO, Row(0)), CellOf({"Петров", "..."}));
  // The yacht name: bold, its crew lines small, its own mark-up escaped.
  SetShortLines(false);
  Put(COL_YACHT, Row(0), CellOf({"<Ника>", "Экипаж"}));
  EXPECT_EQ(Shown(COL_YACHT, Row(0)), "<B>&lt;Ника&gt;</B><FONT size=\"6\">" + WRAPDELIMITER + "Экипаж");
  // Pressing the button is enough for the yacht cell: the short-lines view itself was switched off
  // before the full text was checked.
  SetShortLinesButtonDown(true);
  EXPECT_EQ(Shown(COL_YACHT, Row(0)), "<B>&lt;Ника&gt;</B>" + WRAPDELIMITER + "...");

  MakeClass(REGATTA_KIND_SPORT, 1, {});
  SetShortLines(true);
  Put(COL_FIO, Row(0), CellOf({"Петров", "Сидоров"}) + HIDEDELIMITER + "скрыто");
  // The sport kind puts the dots right behind the first line, and the part after HIDEDELIMITER
  // does not show.
  EXPECT_EQ(Shown(COL_FIO, Row(0)), "Петров...");
}

TEST_F(GridTextsTest, RacesGridAndClassListTexts) {
  MakeClass(REGATTA_KIND_SPORT, 0, {});
  TAdvStringGrid* races = RacesGrid();
  std::string value = CellOf({"первая", "вторая", "третья"});
  RacesGridGetDisplText(races, races->FixedCols(), races->FixedRows(), value);
  // The first of three lines is shown without dots, though this test never turns short lines on.
  EXPECT_EQ(value, "первая");

  NewRegatta(REGATTA_KIND_KUBOK);
  // The cell stores one keyword per line. Each is swapped for its readable caption and the
  // delimiter between them is kept.
  value = "KubokSportUniqFioBd_" + WRAPDELIMITER + "KubokCommonCrew_";
  RegClassesGetDisplText(ClassList(), 1, ClassList()->FixedRows(), value);
  EXPECT_EQ(value, "Спорт: ФИО рулевого + год рождения рулевого" + WRAPDELIMITER + "Объединение экипажей");
}

// A race row is as tall as what it shows of its protocols: a protocol of
// hundreds of lines shows its first line and makes its row no taller than
// that of a race with one line, and the row keeps its state button.
TEST_F(GridTextsTest, RaceRowsAreAsTallAsTheFirstLinesTheyShow) {
  struct Case {
    int kind;
    // Addresses are stored because the column numbers are variables. They are read after MakeClass
    // has set up the kind; numbers copied into this table could be those of an earlier layout.
    std::vector<int*> protocols;
  };
  const Case cases[] = {{REGATTA_KIND_SPORT, {&COL_START, &COL_FINISH, &COL_UMPAIR}},
                        {REGATTA_KIND_OFFSHORE, {&COL_START, &COL_FINISH}},
                        {REGATTA_KIND_KUBOK, {&COL_RESULTS, &COL_NOTE}}};
  std::vector<std::string> lines;
  for (int i = 0; i < 400; ++i) lines.push_back("Лазер;RUS;" + std::to_string(100 + i) + ";");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    MakeClass(c.kind, 1, {});
    AddRaceRow("Гонка 1");
    AddRaceRow("Гонка 2");
    TAdvStringGrid* races = RacesGrid();
    const int oneLine = races->FixedRows();
    const int hundreds = oneLine + 1;
    for (int* col : c.protocols) {
      races->SetCells(*col, oneLine, lines.front());
      races->SetCells(*col, hundreds, CellOf(lines));
    }
    // Row heights are worked out from the cell texts, so this runs after both rows are filled.
    SetRacesGridColsRows();
    EXPECT_EQ(races->RowHeights(hundreds), races->RowHeights(oneLine));
    // Equal heights alone would also pass if both rows were too tall; staying below the height of
    // two lines rules that out.
    EXPECT_LT(races->RowHeights(hundreds), TAdvStringGrid::TextHeight(CellOf({lines[0], lines[1]})));
    for (int row : {oneLine, hundreds}) {
      EXPECT_TRUE(races->HasButton(COL_RACEBUTTON, row)) << row;
      EXPECT_FALSE(races->ButtonText(COL_RACEBUTTON, row).empty()) << row;
    }
    // The whole protocol stays in the cell; only the view is short.
    EXPECT_EQ(races->Cells(*c.protocols.front(), hundreds), CellOf(lines));
  }
}

TEST_F(GridTextsTest, FullContentHintOnlyForShortenedCells) {
  MakeClass(REGATTA_KIND_SPORT, 1, {});
  Put(COL_FIO, Row(0), CellOf({"<Петров>", "Сидоров"}));
  EXPECT_EQ(Hint(COL_FIO, Row(0), "grid's own"), "grid's own");
  SetShortLines(true);
  // The hint is mark-up as well, so the brackets around the name are escaped although the cell
  // holds them plain.
  EXPECT_EQ(Hint(COL_FIO, Row(0)), "&lt;Петров&gt;" + WRAPDELIMITER + "Сидоров");
}

TEST_F(GridTextsTest, EtCtHintExplainsBothTimes) {
  MakeClass(REGATTA_KIND_OFFSHORE, 1, {"R_1"}, GroupParams(CALCTYPE_TOD));
  Put(RaceCol(0, 2), Row(0), CellOf({"1.5", "1.25"}));
  // In this calculation type the first line of the cell is ET and the second CT; each is repeated
  // in bold as a duration.
  EXPECT_EQ(Hint(RaceCol(0, 2), Row(0)), "ET=1.5 (<b>" + DurationText(1.5) + "</b>)<br>CT=1.25 (<b>" +
                                             DurationText(1.25) + "</b>)");
  // The total of a non-RPO group explains too; that of an RPO group does not.
  Put(COL_SUMCTET, Row(0), CellOf({"2", "3"}));
  EXPECT_NE(Hint(COL_SUMCTET, Row(0)).find("CT=3"), std::string::npos);
}

TEST_F(GridTextsTest, RpoHintShowsTheCalculationOrWhyItIsImpossible) {
  MakeClass(REGATTA_KIND_OFFSHORE, 1, {"R_1"}, GroupParams(CALCTYPE_RPO));
  AddRaceRow("Гонка 1");
  RaceGroupParams params;
  params.admitted = "5";
  params.courseType = "50";
  params.distance = "10";
  params.distanceCoefficient = "1.1";
  params.wind = "16";
  // The group's parameters sit in the race row under the class name, and the header set below
  // carries the same race name. The hint needs both to find the figures of this race for this
  // class.
  RacesGrid()->SetCells(COL_CLASSES, RacesGrid()->FixedRows(),
                           ComposeRaceClassesCell({{"Лазер", params.Line()}}, false));
  Put(RaceCol(0), ROW_RACENAME, "Гонка 1");
  // Makes the page's class current once its cells and the race row are filled, so the hints work
  // with these parameters.
  ASSERT_TRUE(SetClassParams(ShownClassPage()));

  Put(RaceCol(0, 2), Row(0), CellOf({"1.8", "2"}));  // RPO: CT first, ET second
  const std::string hint = Hint(RaceCol(0, 2), Row(0));
  EXPECT_NE(hint.find("D=<b>10</b><br>"), std::string::npos) << hint;
  EXPECT_NE(hint.find("ET=2 ("), std::string::npos) << hint;
  EXPECT_NE(hint.find("Vист=<b>5"), std::string::npos) << hint;
  EXPECT_NE(hint.find("t=<b>" + FloatToStrDigits(1, 0.5) + "</b>"), std::string::npos) << hint;
  EXPECT_NE(hint.find("Квтр=<b>14</b>"), std::string::npos) << hint;
  EXPECT_NE(hint.find("НГ=<b>1.8</b>"), std::string::npos) << hint;

  // Only ET changes, to 0. The hint then gives the reason in place of the calculation, which the
  // missing "Vтеор" confirms.
  Put(RaceCol(0, 2), Row(0), CellOf({"1.8", "0"}));
  const std::string zero = Hint(RaceCol(0, 2), Row(0));
  EXPECT_NE(zero.find("<b>Расчет РПО невозможен т.к. ЕТ=0</b><br>"), std::string::npos) << zero;
  EXPECT_EQ(zero.find("Vтеор"), std::string::npos);
}

TEST_F(GridTextsTest, RotationHintNamesTheBoatOfTheRace) {
  MakeClass(REGATTA_KIND_SPORT, 1, {"R_1", "R_2"});
  AddRaceRow("Гонка 1");
  AddRaceRow("Гонка 2");
  Put(RaceCol(0), ROW_RACENAME, "Гонка 1");
  Put(RaceCol(1), ROW_RACENAME, "Гонка 2");
  SetRotation(true);
  // Every race row names the class, so both races belong to it and the first one gets number 1.
  for (int row = RacesGrid()->FixedRows(); row < RacesGrid()->RowCount(); ++row)
    RacesGrid()->SetCells(COL_CLASSES, row, "Лазер");
  // The sail cell lists one boat per race in race order: 7 sails the first race, and "-" means no
  // part in the second.
  Put(COL_SAIL, Row(0), "7,-");
  const std::string first = Hint(RaceCol(0), Row(0));
  EXPECT_NE(first.find("<b>1</b> - порядковый номер гонки в классе"), std::string::npos) << first;
  EXPECT_NE(first.find("\"<b>7\"</b> - номер яхты участника в гонке"), std::string::npos) << first;
  EXPECT_NE(Hint(RaceCol(1), Row(0)).find("участник не участвует в гонке"), std::string::npos);
}

}  // namespace
