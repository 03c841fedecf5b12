// Columns that hold computed numbers (a cruising group's points and its
// "Сумма ET/CT") show them whole in the fonts they are painted with, after
// each command, whichever page the command ran from.
#include <gtest/gtest.h>

#include "core/class_columns.h"
#include "main_window_fixture.h"
#include "platform/grid_table.h"
#include "qt/grid_delegate.h"

namespace {

// A large cruising group: 150 yachts in 40 races, its totals long.
struct LargeCruisingGroupTest : MainWindowTest {
  static constexpr int kEntries = 150, kRaces = 40;
  TAdvStringGrid* grid = nullptr;

  void SetUp() override {
    MainWindowTest::SetUp();
    NewRegatta(2);  // cruising
    window->RunCommand([this] {
      form->AddClassPage("Группа А", "", "", "", "", "", "", 0, false, "", "", "");
      grid = form->CurClassGrid;
      for (int r = 0; r < kRaces; ++r) {
        form->SetClassParams(form->CurClassPage);
        grid->InsertCols(form->NewRaceCol, form->ColsPerRace);
        grid->SetCells(form->NewRaceCol, ROW_RACESID, "R_" + std::to_string(r + 1));
      }
      grid->InsertRows(grid->FixedRows(), kEntries - 1);
      form->SetClassParams(form->CurClassPage);
      for (int e = 0; e < kEntries; ++e) {
        const int row = grid->FixedRows() + e;
        grid->SetCells(COL_SAIL, row, std::to_string(1000 + e));
        grid->SetCells(COL_YACHT, row, "Яхта " + std::to_string(e + 1));
        grid->SetCells(COL_POINTS, row, std::to_string(e) + ",0");
        grid->SetCells(COL_SUMCTET, row, form->CreateEtCt("1:00:00", "0:59:00"));
      }
    });
    ASSERT_NE(grid, nullptr);
  }

  GridView* ClassView() {
    for (GridView* view : window->findChildren<GridView*>())
      if (view->HasGrid() && &view->grid() == grid) return view;
    return nullptr;
  }

  // The narrowest the column may be for every data cell to show whole, in
  // the font and mark-up it is painted with now.
  int NeededWidth(GridView& view, int col) {
    const auto* delegate = dynamic_cast<const GridDelegate*>(view.itemDelegate());
    int needed = 0;
    for (int row = grid->FirstDataRow(); row <= grid->LastDataRow(); ++row)
      needed = std::max(needed, delegate->ShownWidth(row, col));
    return needed;
  }

  // The width the view gives the column, in the part that shows it.
  static int ShownWidth(GridView& view, int col) {
    QTableView* part = col < view.grid().FixedCols() ? view.part(GridView::kLeft) : &view;
    return part->columnWidth(col);
  }
};

TEST_F(LargeCruisingGroupTest, TotalsShowWholeAfterEachCommandFromAnyPage) {
  // A recalculation's totals: four-digit points, sums of many hours.
  const auto recalculate = [this](int hours) {
    for (int e = 0; e < kEntries; ++e) {
      const int row = grid->FixedRows() + e;
      grid->SetCells(COL_POINTS, row, std::to_string(2000 + e * 7) + ",0");
      grid->SetCells(COL_SUMCTET, row,
                     form->CreateEtCt(std::to_string(hours + e) + ":45:06", std::to_string(hours + e) + ":02:33"));
    }
  };
  struct Case {
    const char* what;
    int pageBefore;  // the page shown when the command runs
    int hours;
  };
  for (const Case& c : {Case{"run on the class page", 2, 120}, Case{"run from the races page, then shown", 1, 1200},
                        Case{"run from the parameters page, then shown", 0, 12000}}) {
    SCOPED_TRACE(c.what);
    window->pages()->setCurrentIndex(c.pageBefore);
    QApplication::processEvents();
    window->RunCommand([&] { recalculate(c.hours); });
    // The class page is shown as a click on its tab shows it.
    window->pages()->setCurrentIndex(2);
    QApplication::processEvents();
    GridView* view = ClassView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    for (int col : {COL_POINTS, COL_SUMCTET}) EXPECT_GE(ShownWidth(*view, col), NeededWidth(*view, col)) << col;
  }
}

}  // namespace
