// The class-list row codec: the fleets and discards cells as texts, a sport
// row written and read back, and the cup identity rules read from the row.
#include "document/class_row_cells.h"

#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "document/cup_identity.h"
#include "regatta_document.h"
#include "platform/grid_table.h"

namespace {

// Runs the fleets and discards codecs on plain values first, with no regatta open, then through a
// real class list. A row test has to call NewRegatta and then AddClass before there is a row to
// write, and the first class sits at row FixedRows(). The sport test follows one set of cells from
// the written row back into a struct and on to the bound class page. The cup test puts two rows
// under one name, so it shows which of them the lookups read.
TEST(FleetsCell, TextOfEachShape) {
  struct Case {
    TFleetsCell cell;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {{false, 0, {}}, {}},
      {{true, 0, {}}, {"Пересадка"}},
      {{false, 0, {{"Красный", "#FFAAAA"}, {"Желтый", "#FFFFA0"}}}, {"---", "0", "Красный|#FFAAAA", "Желтый|#FFFFA0"}},
      {{true, 12, {{"Синий", ""}}}, {"Пересадка", "12", "Синий|"}},
      // A fleet without a name is no fleet: with none left, no header lines.
      {{false, 5, {{"  ", "#FFAAAA"}}}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FleetsCellText(c.cell), CellOf(c.lines));
    // The last case has one fleet going in and no text coming out, so comparing sizes after
    // reading back would give 0 against 1. Cases with no lines are therefore checked only for
    // their text.
    if (!c.lines.empty()) {
      EXPECT_EQ(ReadFleetsCell(CellOf(c.lines)).Fleets.size(), c.cell.Fleets.size());
    }
  }
}

TEST(FleetsCell, ReadsEitherLineBreakAndSkipsBlankLines) {
  // The nameless "|#000000" and the blank line are dropped, the spaces around the bar are trimmed,
  // and a name without a bar gets an empty colour.
  const TFleetsCell cell =
      ReadFleetsCell("Пересадка" + FILEWRAPDELIMITER + "x7" + FILEWRAPDELIMITER + " Красный | #FFAAAA" +
                     WRAPDELIMITER + "  " + WRAPDELIMITER + "|#000000" + WRAPDELIMITER + "Желтый");
  EXPECT_TRUE(cell.Rotation);
  EXPECT_EQ(cell.Sailors, 0);  // a text that is no number
  const std::vector<TFleetLine> expected = {{"Красный", "#FFAAAA"}, {"Желтый", ""}};
  EXPECT_EQ(cell.Fleets, expected);
  // The rotation word is matched with its case.
  EXPECT_FALSE(ReadFleetsCell("пересадка").Rotation);
}

TEST(DiscardsCell, SixThresholds) {
  struct Case {
    std::vector<std::string> values;
    std::string text;
  };
  // Zeros are kept once some threshold is set, each followed by a comma, but six zeros or six
  // blanks give an empty text. A first value with the rest blank is written bare, as "5".
  const std::vector<Case> cases = {
      {{"10", "0", "0", "0", "0", "0"}, "10,0,0,0,0,0,"},
      {{"0", "0", "0", "0", "0", "0"}, ""},
      {{"", "", "", "", "", ""}, ""},
      {{"5", "", "", "", "", ""}, "5"},
      {{"6", "9", "0", "0", "0", "0"}, "6,9,0,0,0,0,"},
  };
  for (const Case& c : cases) EXPECT_EQ(DiscardsCellText(c.values), c.text);
  // Reading pads to six values and keeps a gap in its place, so 3 stays the fourth threshold.
  EXPECT_EQ(ReadDiscardsCell("6,9,,3"), (std::vector<std::string>{"6", "9", "", "3", "", ""}));
  EXPECT_EQ(ReadDiscardsCell("5"), (std::vector<std::string>{"5", "", "", "", "", ""}));
}

class ClassRowCellsTest : public RegattaDocumentTest {};

TEST_F(ClassRowCellsTest, SportRowWrittenAndReadBackAsEntered) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  const int row = ClassList()->FixedRows();
  TSportClassCells cells;
  cells.Short = " ЛЗ ";
  cells.DopNames = {"Юниоры", "Женщины", "Ветераны"};
  // Blank first places keep their line, the first one included.
  cells.DopFirstPlaces = {"", "3", ""};
  cells.Fleets = {false, 0, {{"Красный", "#FFAAAA"}}};
  cells.FirstPlace = "2";
  cells.Sailboard = true;
  cells.Discards = "5";
  WriteSportClassCells(*ClassList(), row, cells);

  // The places pair with DopNames by position: without the leading blank line, "3" would move from
  // the second name to the first.
  EXPECT_EQ(ClassList()->Cells(COL_DOPBEG, row), CellOf({"", "3", ""}));
  EXPECT_EQ(ClassList()->Cells(COL_DOSKA, row), "Да");
  EXPECT_EQ(ClassList()->Cells(COL_SEPARATED, row), "Нет");
  const TSportClassCells back = ReadSportClassCells(*ClassList(), row);
  EXPECT_EQ(back.Short, "ЛЗ");
  EXPECT_EQ(back.DopNames, cells.DopNames);
  EXPECT_EQ(back.DopFirstPlaces, cells.DopFirstPlaces);
  EXPECT_EQ(back.Fleets, cells.Fleets);
  EXPECT_TRUE(back.Sailboard);
  EXPECT_FALSE(back.SeparateStarts);
  EXPECT_EQ(back.Discards, "5");

  // The class pages bind the same cells.
  ASSERT_TRUE(SelectClass("Лазер", false));
  // Binding splits each fleet into two parallel lists, names and colours, which must stay in step.
  const TBoundClass bound = BoundClass();
  EXPECT_EQ(bound.fleets, std::vector<std::string>{"Красный"});
  EXPECT_EQ(bound.fleetColors, std::vector<std::string>{"#FFAAAA"});
  EXPECT_EQ(bound.extraFirstPlaces, cells.DopFirstPlaces);
  EXPECT_EQ(bound.discards, "5");
}

TEST_F(ClassRowCellsTest, CupIdentityRulesFollowTheFirstRowOfTheName) {
  NewRegatta(REGATTA_KIND_KUBOK);
  AddClass("Лазер", "KubokSportUniqFioBd_" + WRAPDELIMITER + "kubokoffshoreuniqsailyacht_");
  AddClass("Лазер", "KubokSportUniqBow_" + WRAPDELIMITER + "KubokOffshoreUniqSail_");
  // The "x" in front shows that the crew mark need not begin the cell.
  SetGridCell(ClassList(), COL_DOP, ClassList()->FixedRows(), "x" + KUBOK_COMMON_CREW);

  EXPECT_TRUE(is_KubokSportUniqFioBd(ClassList(), "Лазер"));
  EXPECT_FALSE(is_KubokSportUniqFio(ClassList(), "Лазер"));  // a keyword inside no other
  EXPECT_FALSE(is_KubokSportUniqBow(ClassList(), "Лазер"));   // only the first row counts
  EXPECT_TRUE(is_KubokOffshoreUniqSailYacht(ClassList(), "Лазер"));  // case ignored
  EXPECT_FALSE(is_KubokOffshoreUniqSail(ClassList(), "Лазер"));
  EXPECT_TRUE(is_KubokCommonCrew(ClassList(), "Лазер"));
  EXPECT_FALSE(is_KubokSportUniqFioBd(ClassList(), "Оптимист"));
  EXPECT_FALSE(is_KubokCommonCrew(ClassList(), "Оптимист"));
}

}  // namespace
