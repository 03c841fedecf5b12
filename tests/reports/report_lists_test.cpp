// Lists instead of results: the winners of each class and extra ranking,
// the summary list of a cruising regatta, the start protocol in two halves;
// and what the print request carries of the dialog's print options.
#include <gtest/gtest.h>

#include "core/class_columns.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "platform/grid_table.h"
#include "report_fixture.h"

namespace {

// Expectations on the dialog run inside the answer given to Open, while the dialog is up; what was
// sent to print is read from the presenter after the command has returned.
class ReportListTest : public ReportTest {
 protected:
  // The answer is queued before the command runs, since it is the command that shows the dialog.
  // `look` is held by reference, so the dialog has to be answered before Open returns.
  void Open(GridCommandSlot slot, std::function<void(TPrintForm&)> look) {
    BindReportCommands(form);
    AnswerDialog([&](TPrintForm& dialog) { look(dialog); });
    RunCommand(slot);
  }

  // The cells of a column below the header rows.
  static std::vector<std::string> Column(const TAdvStringGrid& table, int col) {
    // Heading rows inside the table body are kept, so an index into the result counts body rows
    // from 0 with the headings included.
    std::vector<std::string> cells;
    for (int r = table.FixedRows(); r < table.RowCount(); ++r) cells.push_back(table.Cells(col, r));
    return cells;
  }
};

// A place of 3/4 still counts as a third, while Д at 5 drops out of the main ranking. The same Д
// is third among the juniors, so each ranking applies the limit to its own places.
TEST_F(ReportListTest, WinnersListThePlacesUpToTheLimitForEachRanking) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* g = AddClass("Лазер", {}, "Юниоры");
  const struct {
    const char *name, *place, *junior;
  } boats[] = {{"А", "1", ""}, {"Б", "2", "1"}, {"В", "3", ""}, {"Г", "3/4", "2"}, {"Д", "5", "3"}};
  for (int e = 0; e < 5; ++e) {
    SetEntry(g, e, "RUS", std::to_string(e + 1), "", boats[e].name);
    g->SetCells(COL_PLACE, g->FixedRows() + e, boats[e].place);
    // The column right after the place holds the place in the extra ranking; an empty cell means
    // the boat has none there.
    g->SetCells(COL_PLACE + 1, g->FixedRows() + e, boats[e].junior);
  }
  const struct {
    bool onlyDops;
    std::vector<std::string> numbers;
  } cases[] = {{false, {"", "1", "2", "3", "3/4", "", "1", "2", "3"}}, {true, {"", "1", "2", "3"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.onlyDops);
    Open(PrintWinersSlot, [&](TPrintForm& dialog) {
      dialog.OnlyDopWinners->SetChecked(c.onlyDops);
      const TAdvStringGrid& table = *dialog.PrintGrid;
      std::vector<std::string> numbers = Column(table, 0);
      // Heading rows name the block; they are shown as "" here.
      for (std::string& number : numbers)
        if (number.find("Лазер") != std::string::npos) number.clear();
      EXPECT_EQ(numbers, c.numbers);
      if (!c.onlyDops) {
        // The column is read again because the headings in `numbers` were cleared above. Index 5
        // is the second heading: one heading and four boats come before it.
        const std::vector<std::string> cells = Column(table, 0);
        EXPECT_NE(cells[5].find("Лазер (Юниоры)"), std::string::npos) << "the ranking's block names it";
      }
    });
  }
}

TEST_F(ReportListTest, SummaryListOfCruisingGroupsListsAYachtOnce) {
  // Both groups hold the same sail number and yacht name but different coefficients, so merging
  // the rows must not lose either value: each group gets its own line in the cell, in the order
  // the groups were added.
  NewRegatta(REGATTA_KIND_OFFSHORE);
  for (const char* group : {"ORC", "Круиз"}) {
    TAdvStringGrid* g = AddClass(group, GroupParams(CALCTYPE_RPO));
    SetEntry(g, 0, "RUS", "7");
    g->SetCells(COL_YACHT, g->FixedRows(), "Ветер");
    SetCell(g, COL_KOF, g->FixedRows(), std::string(group) == "ORC" ? "1,1" : "2,2");
  }
  Open(ReportListCommonSlot, [&](TPrintForm& dialog) {
    dialog.KofCheck->SetChecked(true);
    dialog.ParamsPageControl->SetActivePageIndex(1);
    const TAdvStringGrid& table = *dialog.PrintGrid;
    const ReportColumns& c = dialog.PrintCols;
    ASSERT_EQ(table.RowCount() - table.FixedRows(), 1) << "one yacht, one row";
    EXPECT_EQ(table.Cells(c.Group, table.FixedRows()), "ORC\rКруиз");
    EXPECT_EQ(table.Cells(c.Kof, table.FixedRows()), CALCTYPE_RPO + ": 1,1\r" + CALCTYPE_RPO + ": 2,2");
  });
}

// Two lines on a page and two halves make four entries a page: 1 and 2 on the left, 3 and 4 on the
// right. Then come a continuation row and a repeated header, and the second page holds 5 and the
// entry without a number. That last one shows as "" in the left half, just as the unused places on
// the right do.
TEST_F(ReportListTest, StartProtocolFillsTwoHalvesAndBreaksThePages) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* g = AddClass("Лазер");
  for (int e = 0; e < 5; ++e) SetEntry(g, e, "RUS", std::to_string(e + 1), "", "Гонщик");
  // An entry known by its crew alone keeps its row.
  SetEntry(g, 5, "", "", "", "Без номера");
  Open(PrintStartProtocolSlot, [&](TPrintForm& dialog) {
    dialog.LinesOnPage->SetValue(2);
    // Keeping the order of the class table makes the position of each entry follow from the loop
    // above.
    dialog.SortOrder->SetText("Также как в таблице класса");
    const TAdvStringGrid& table = *dialog.PrintGrid;
    const StartColumns& s = dialog.StartCols;
    // One column separates the halves, so a column of the left half has its twin HalfWidth + 1
    // further right, and the whole table is 2 * HalfWidth + 1 wide.
    const int right = s.HalfWidth + 1;
    ASSERT_EQ(table.ColCount(), 2 * s.HalfWidth + 1);
    const std::vector<std::string> left = Column(table, s.Number), rightHalf = Column(table, s.Number + right);
    const std::string more = "продолжение";
    EXPECT_EQ(left, (std::vector<std::string>{"1", "2", more, "№ пар.", "5", ""}));
    EXPECT_EQ(rightHalf, (std::vector<std::string>{"3", "4", more, "№ пар.", "", ""}));
    EXPECT_EQ(table.Cells(s.Numbers, table.FixedRows() + 1), "2\r") << "numbers run down the left half";
    EXPECT_TRUE(dialog.IsContinuationRow(table.FixedRows() + 2));
    dialog.ViewButton->Click();
  });
  ASSERT_EQ(presenter.printed.size(), 1u);
  const PrintRequest& request = presenter.printed[0].request;
  EXPECT_FALSE(request.repeatHeaderRows) << "the start protocol repeats its header itself";
  ASSERT_EQ(request.pageBreakRows.size(), 1u);
  // The break is given as a row index into the grid that was sent, and it points at the
  // continuation row. Six entries at four a page need just this one break.
  EXPECT_EQ(presenter.printed[0].grids[0][static_cast<size_t>(request.pageBreakRows[0])][0], "продолжение");
}

TEST_F(ReportListTest, PrintRequestCarriesTheChosenPagesAndFont) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* g = AddClass("Лазер");
  SetEntry(g, 0, "RUS", "1", "", "Гонщик");
  const struct {
    bool range;
    // Without a range the request carries 0 and 0. In the last case the start is set to 4 and then
    // the end to 2, which pulls the start down, so 2 to 2 is sent; the opposite order of setting
    // would give 4 to 4.
    int from, to, first, last;
  } cases[] = {{false, 1, 1, 0, 0}, {true, 2, 3, 2, 3}, {true, 4, 2, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    // Each pass presses the font button once and so needs one queued answer of its own.
    presenter.fontAnswers.push_back(TFont{});
    presenter.fontAnswers.back()->Name = "Liberation Serif";
    presenter.fontAnswers.back()->Size = 12;
    presenter.fontAnswers.back()->Style = fsBold;
    Open(ReportSailorsSlot, [&](TPrintForm& dialog) {
      dialog.FontButton->Click();
      if (c.range) {
        dialog.PageBeg->SetValue(c.from);
        dialog.PageEnd->SetValue(c.to);
      }
      dialog.PrintButton->Click();
    });
    ASSERT_FALSE(presenter.printed.empty());
    // Requests pile up in the presenter over the cases, so the last one belongs to this pass.
    const PrintRequest& request = presenter.printed.back().request;
    EXPECT_EQ(request.firstPage, c.first);
    EXPECT_EQ(request.lastPage, c.last);
    EXPECT_EQ(request.fontName, "Liberation Serif");
    EXPECT_EQ(request.fontSize, 12);
    EXPECT_EQ(request.fontStyle, fsBold);
  }
}

}  // namespace
