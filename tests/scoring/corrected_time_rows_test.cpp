/*
 * Checks how the corrected-time code collects its input from the class grids and the race record.
 * Entries are written into the current class grid, then read back either as the group of yachts
 * sailing a race or as the main group and race values that belong to one yacht of a combined
 * group.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/document_fixture.h"
#include "document/race_record.h"
#include "platform/grid_table.h"
#include "scoring/corrected_time.h"

namespace {

class CorrectedTimeRowsTest : public DocumentTest {
 protected:
  // Yacht n of the current class grid with its name, certificate and ET/CT cell.
  void Entry(int n, const std::string& sail, const std::string& name, const std::string& certificate,
             const std::string& etCt) {
    // Writes to whichever class grid is current, so the class must have been added or selected
    // first.
    TAdvStringGrid* grid = form.CurClassGrid;
    SetEntry(grid, n, "RUS", sail, name);
    const int row = grid->FixedRows() + n;
    form.setgridcell(grid, COL_KOF, row, certificate);
    grid->SetCells(kEtCtCol, row, etCt);
  }
  static constexpr int kEtCtCol = 8;
};

// The middle row has no entry and is left out, but the yacht after it keeps its real grid row, so
// Row is no index into the group. A name cell of two lines gives its first line, and dashes read
// as ET 0.
TEST_F(CorrectedTimeRowsTest, GroupHoldsTheRowsWithAnEntry) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  AddClass("Основная", GroupParams(CALCTYPE_TOD));
  Entry(0, "7", CellOf({"Ласточка", "второе имя"}), "120", "2,5");
  Entry(1, "", "", "", "");
  Entry(2, "9", "Чайка", "130", "----");
  const std::vector<TCtYacht> group = CtGroupOfGrid(form, kEtCtCol);
  ASSERT_EQ(group.size(), 2u);
  EXPECT_EQ(group[0].Name, "Ласточка");
  EXPECT_EQ(group[0].Certificate, "120");
  EXPECT_NEAR(group[0].Et, 2.5, 1e-6);
  EXPECT_NE(group[0].Label.find("RUS 7"), std::string::npos);
  EXPECT_EQ(group[1].Row, form.CurClassGrid->FixedRows() + 2);
  EXPECT_EQ(group[1].Et, 0) << "no ET";
}

TEST_F(CorrectedTimeRowsTest, OwnMainGroupOfACombinedGroupsYacht) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  AddClass("Основная", GroupParams(CALCTYPE_RPO));
  Entry(0, "7", "Ласточка", "", "");
  AddClass("Сводная", GroupParams(CALCTYPE_RPO, COMMONCALC_GROUP));
  Entry(0, "7", "Ласточка", "", "");
  Entry(1, "9", "Чайка", "", "");
  TAdvStringGrid* combined = form.CurClassGrid;
  // The list is built once both classes have their entries; the combined page is then selected,
  // and the assertion makes sure its grid is the current one.
  form.CreateYachtsList("", "", "", "", 0, false, false, 0, "");
  ASSERT_TRUE(form.SelectClassPage("Сводная", false, ""));
  ASSERT_EQ(form.CurClassGrid, combined);

  RaceGroupParams own;
  own.distance = "15";
  own.courseType = "30%";
  RaceGroupParams whole;
  whole.distance = "20";
  const std::string classes =
      ComposeRaceClassesCell({{"Основная", own.Line()}, {"Сводная", whole.Line()}}, false);

  // Sail 7 stands in both classes, so its record is the main group's, with distance 15 and not the
  // combined 20.
  const TCtOwnGroup found = CtOwnMainGroup(form, combined->FixedRows(), classes);
  EXPECT_TRUE(found.Found);
  EXPECT_EQ(found.Name, "Основная");
  EXPECT_EQ(found.CalcType, CALCTYPE_RPO);
  EXPECT_EQ(found.Record.Distance, "15");
  EXPECT_EQ(found.Record.CourseType, "30%");
  EXPECT_FALSE(CtOwnMainGroup(form, combined->FixedRows() + 1, classes).Found) << "only in the combined group";
  EXPECT_EQ(CtGroupRecord(classes, "Сводная").Distance, "20");
}

}  // namespace
