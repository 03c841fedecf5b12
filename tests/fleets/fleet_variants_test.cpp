// Which classes sail in fleets, and the saved fleet distributions applied to
// a class grid.
#include "fleets/fleet_variants.h"

#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "document/document_fixture.h"
#include "platform/grid_table.h"

namespace {

using Strings = std::vector<std::string>;

class FleetVariantsTest : public DocumentTest {
 protected:
  void SetUp() override {
    NewRegatta(REGATTA_KIND_SPORT);
    grid = AddClass("Optimist");
    for (int n = 0; n < 3; ++n) SetEntry(grid, n, "RUS", std::to_string(n + 1), "", "Яхтсмен " + std::to_string(n + 1));
    form.SelectClassPage("Optimist", false, "");
  }
  // A variant column of the store with the fleets of RUS 1, RUS 2 (and a
  // participant of another class).
  void AddVariant(const std::string& name, const Strings& fleets) {
    TAdvStringGrid& store = *form.FleetsGrid;
    const int col = store.ColCount();
    store.SetColCount(col + 1);
    store.SetCells(col, 0, name);
    if (store.RowCount() < 4) store.SetRowCount(4);
    const Strings classes{"Optimist", "Optimist", "Laser"}, sails{"1", "2", "3"};
    for (int r = 1; r <= 3; ++r) {
      store.SetCells(0, r, classes[r - 1]);
      store.SetCells(1, r, "RUS");
      store.SetCells(2, r, sails[r - 1]);
      store.SetCells(col, r, fleets[r - 1]);
    }
  }
  Strings Fleets() {
    Strings cells;
    for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r) cells.push_back(Cell(grid, COL_FLEET, r));
    return cells;
  }
  TAdvStringGrid* grid = nullptr;
};

TEST_F(FleetVariantsTest, RegattaWithFleetsTellsFleetsFromRotationAndBlanks) {
  const struct {
    const char* cell;
    bool fleets;
  } cases[] = {{"", false}, {"   ", false}, {"---", false}, {"Пересадка", false}, {"Пересадка\r4", true},
               {"\r\rСиний|#0000ff", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    SetCell(form.RegClasses, COL_DIVISION, form.RegClasses->FixedRows(), c.cell);
    EXPECT_EQ(form.Is_Regata_With_Fleets(), c.fleets);
  }
}

TEST_F(FleetVariantsTest, TheFirstNamedVariantIsApplied) {
  form.FleetsGrid->SetColCount(4);
  AddVariant("День", {"A", "A", "A"});
  AddVariant("День1", {"Синий", "Жёлтый", "Зелёный"});
  AddVariant("День2", {"Жёлтый", "Синий", ""});
  presenter.messages.clear();
  // "День1" does not name "День"; of the two named, the first column wins.
  form.setfleetvariant("День2,День1,", "Optimist");
  EXPECT_EQ(form.CurFleetVariant, "День1");
  EXPECT_EQ(Cell(grid, COL_FLEET, ROW_RACENAME), "День1");
  // RUS 3 of this class is missing from the store: kept, and reported once.
  EXPECT_EQ(Fleets(), (Strings{"Синий", "Жёлтый", ""}));
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("Яхтсмен 3"), std::string::npos);

  // A list of commas names nothing and changes nothing.
  form.setfleetvariant(",,", "Optimist");
  EXPECT_EQ(presenter.messages.size(), 1u);
  EXPECT_EQ(Fleets(), (Strings{"Синий", "Жёлтый", ""}));

  // An unknown variant is reported and changes nothing.
  form.setfleetvariant("Ночь,", "Optimist");
  EXPECT_EQ(presenter.messages.size(), 2u);
  EXPECT_EQ(form.CurFleetVariant, "День1");
}

TEST_F(FleetVariantsTest, FindingARacesVariants) {
  form.FleetsGrid->SetColCount(4);
  AddVariant("День1", {"A", "B", "C"});
  presenter.messages.clear();
  EXPECT_TRUE(form.findfleetvariant(""));
  EXPECT_TRUE(form.findfleetvariant(",,"));
  EXPECT_TRUE(form.findfleetvariant(PARDELIMITER));
  EXPECT_TRUE(form.findfleetvariant("Ночь,День1,"));
  EXPECT_TRUE(presenter.messages.empty());
  EXPECT_FALSE(form.findfleetvariant("День,"));
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("Не найден вариант распределения по флотам."), std::string::npos);
  EXPECT_EQ(FindFleetVariantColumn(*form.FleetsGrid, "x,День1"), FIRST_FLEET_VARIANT_COL);
}

}  // namespace
