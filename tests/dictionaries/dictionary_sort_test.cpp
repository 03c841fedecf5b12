// The sorts by keys made once per row give the order of the comparisons
// they stand for, ties kept in place, over cells that are hard to order.
#include "dictionaries/dictionary_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "dictionaries/sailor_form.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "scratch_folder.h"
#include "strict_presenter.h"

namespace {

// Blanks, decimal commas and points, signs, zeros of both signs, codes,
// words that read like numbers, letter case, cp1251 letters, a zero byte,
// a number too large for a float, and repeats whose order must be kept.
const std::vector<std::string> kCells{
    "", " ", "  ", "0", "-0", "+0", "0,0", "0.0", " 1 ", "1", "1,0", "1.0", "1,5", "1.5", "1,50", "-2", "10", "9,99",
    "1e3", "1000", "1e40", "2e40", "-1e40", "nan", "NaN", "inf", "-inf", "12a", "5%", "DNF", "dnf", "DNS", "abc",
    "Abc", "ABC", "яхта", "Яхта", "ЯХТА", "ё", "Ё", "а б", std::string("a\0b", 3), "a", "a\xFF", "1", "", "DNF", "1,5"};

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }
int KeyOrder(const std::string& a, const std::string& b) { return Sign(a.compare(b)); }

// Rows of the cells, column 1 telling each row's place at the start.
void Fill(TAdvStringGrid& g, const std::vector<std::string>& cells) {
  g.SetColCount(2);
  g.SetRowCount(static_cast<int>(cells.size()) + 1);
  for (size_t i = 0; i < cells.size(); ++i) {
    g.SetCells(0, static_cast<int>(i) + 1, cells[i]);
    g.SetCells(1, static_cast<int>(i) + 1, std::to_string(i));
  }
}

std::vector<std::string> Tags(const TAdvStringGrid& g) {
  std::vector<std::string> tags;
  for (int r = g.FirstDataRow(); r <= g.LastDataRow(); ++r) tags.push_back(g.Cells(1, r));
  return tags;
}

}  // namespace

TEST(DictionarySortKeys, KeysOrderAsTheComparisons) {
  for (const std::string& a : kCells)
    for (const std::string& b : kCells) {
      EXPECT_EQ(KeyOrder(DictionarySortKey(a), DictionarySortKey(b)), DictionaryRawCompare(a, b)) << a << " / " << b;
      for (const TSortStyle style : {ssAutomatic, ssAlphabetic, ssNumeric})
        EXPECT_EQ(KeyOrder(GridSortKey(a, style), GridSortKey(b, style)), CompareGridCells(a, b, style))
            << a << " / " << b << " style " << style;
    }
}

// A grid sorted through the keys and one sorted through the comparison
// alone end in the same rows, equal cells in their first order, both ways.
TEST(DictionarySortKeys, KeyedSortKeepsTheComparisonsOrder) {
  for (const bool ascending : {true, false})
    for (const TSortStyle style : {ssRaw, ssAutomatic, ssAlphabetic, ssNumeric}) {
      TAdvStringGrid keyed("Keyed", 2, 2), compared("Compared", 2, 2);
      for (TAdvStringGrid* g : {&keyed, &compared}) {
        g->SetFixedRows(1);
        Fill(*g, kCells);
        g->OnGetFormat = [style](TAdvStringGrid*, int, TSortStyle& s, std::string&, std::string&) { s = style; };
        g->OnRawCompare = [](TAdvStringGrid* grid, int col, int r1, int r2, int& result) {
          result = DictionaryRawCompare(grid->CellView(col, r1), grid->CellView(col, r2));
        };
      }
      keyed.OnGetSortKey = [](TAdvStringGrid* grid, int col, int row, std::string& key) {
        key = DictionarySortKey(grid->CellView(col, row));
      };
      // The comparison path, as every sort ran before keys.
      std::vector<int> expected(kCells.size());
      std::iota(expected.begin(), expected.end(), 0);
      std::stable_sort(expected.begin(), expected.end(), [&](int x, int y) {
        const int order = style == ssRaw ? DictionaryRawCompare(kCells[x], kCells[y])
                                         : CompareGridCells(kCells[x], kCells[y], style);
        return ascending ? order < 0 : order > 0;
      });
      keyed.SortByColumn(0, ascending);
      compared.SortByColumn(0, ascending);
      std::vector<std::string> tags;
      for (int i : expected) tags.push_back(std::to_string(i));
      EXPECT_EQ(Tags(keyed), tags) << "style " << style << (ascending ? " ascending" : " descending");
      if (style == ssRaw) {
        EXPECT_EQ(Tags(compared), tags);
      }
    }
}

// The sailors window's key joins the clicked column and those to its right:
// rows equal in one column are ordered by the next, as CompareRows does.
TEST(DictionarySortKeys, SailorsKeyedSortMatchesTheRowComparison) {
  ScratchFolder scratch;
  ScriptedPresenter presenter;
  ScopedPresenter scoped{presenter};
  FailOnUnscripted(presenter);
  std::vector<std::unique_ptr<TDicSailorsForm>> forms;
  for (int k = 0; k < 2; ++k) {
    forms.push_back(std::make_unique<TDicSailorsForm>(scratch.Path("sailors" + std::to_string(k) + ".list")));
    TSailorDictionary& dic = *forms.back()->Dic;
    TAdvStringGrid& g = *forms.back()->SailorsGrid;
    g.SetRowCount(g.FixedRows() + static_cast<int>(kCells.size()));
    for (size_t i = 0; i < kCells.size(); ++i) {
      const int r = g.FixedRows() + static_cast<int>(i);
      // Few names, so the years and then the later columns decide.
      g.SetCells(dic.NameCol(), r, kCells[i % 5]);
      g.SetCells(dic.YearCol(), r, kCells[(i * 7) % kCells.size()]);
      g.SetCells(dic.SailCol(), r, kCells[(i * 11) % kCells.size()].substr(0, 1));
      g.SetCells(g.ColCount() - 1, r, std::to_string(i));
    }
  }
  forms[1]->SailorsGrid->OnGetSortKey = nullptr;  // the comparison alone
  for (const int col : {forms[0]->Dic->NameCol(), forms[0]->Dic->YearCol(), forms[0]->Dic->SailCol()})
    for (const bool ascending : {true, false}) {
      forms[0]->SailorsGrid->SortByColumn(col, ascending);
      forms[1]->SailorsGrid->SortByColumn(col, ascending);
      for (int r = forms[0]->SailorsGrid->FirstDataRow(); r <= forms[0]->SailorsGrid->LastDataRow(); ++r)
        for (int c = 0; c < forms[0]->SailorsGrid->ColCount(); ++c)
          ASSERT_EQ(forms[0]->SailorsGrid->Cells(c, r), forms[1]->SailorsGrid->Cells(c, r))
              << "column " << col << " row " << r << (ascending ? " ascending" : " descending");
    }
}
