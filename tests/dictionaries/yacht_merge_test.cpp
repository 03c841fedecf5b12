// The yachts of the open cruising regatta merged into the yacht dictionary,
// from regattas built here.
#include <gtest/gtest.h>

#include "core/class_columns.h"
#include "dictionaries/yacht_form.h"
#include "dictionary_document.h"
#include "document/entry_rows.h"
#include "document/race_columns.h"
#include "platform/grid_table.h"
#include "scratch_program_folder.h"
#include "strict_presenter.h"

namespace {

// Puts a dictionary window beside the regatta held by the base fixture. A test fills the regatta's
// groups, gives the dictionary its rows, runs the merge and then reads the dictionary cells
// through the names of their edits.
class YachtMergeTest : public DictionaryDocumentTest {
 protected:
  std::unique_ptr<TDicYachtForm> window;
  // Points into the window, so it is good only until the next OpenDictionary replaces that window.
  TYachtDictionary* dic = nullptr;

  // Dictionary rows as sail number and name.
  void OpenDictionary(const std::vector<std::pair<std::string, std::string>>& yachts = {}) {
    window = std::make_unique<TDicYachtForm>(scratch.Path("offshore.list"));
    // The merge reads the regatta set here. It stays the same object when a test calls NewRegatta
    // later, so the window need not be opened again.
    window->Regatta = &form;
    dic = window->Dic.get();
    TAdvStringGrid& g = dic->YachtsGrid;
    // At least one data row is kept: with no yachts given, the grid has its header rows and one
    // blank row.
    g.SetRowCount(g.FirstDataRow() + std::max<int>(1, static_cast<int>(yachts.size())));
    for (size_t i = 0; i < yachts.size(); ++i) {
      g.SetCells(dic->SailCol(), g.FirstDataRow() + static_cast<int>(i), yachts[i].first);
      g.SetCells(dic->NameCol(), g.FirstDataRow() + static_cast<int>(i), yachts[i].second);
    }
    // Filling the cells marks a change, so the flag is cleared and afterwards tells only what the
    // merge did.
    dic->YachtsChanged = false;
  }

  // Only the first group of a test creates the cruising regatta. Later calls add their groups to
  // the same one.
  TAdvStringGrid* Group(const std::string& name, const std::string& method) {
    if (!HasClasses()) NewRegatta(REGATTA_KIND_OFFSHORE);
    return AddClass(name, GroupParams(method));
  }

  // Entries count from 0 below the header rows. The yacht and coefficient texts may hold several
  // lines parted by a carriage return, which the merge reads separately.
  void Yacht(TAdvStringGrid* grid, int n, const std::string& country, const std::string& sail,
             const std::string& yacht, const std::string& coefficients = {}) {
    SetEntry(grid, n, country, sail);
    const int row = grid->FixedRows() + n;
    SetCell(grid, COL_YACHT, row, yacht);
    SetCell(grid, COL_KOF, row, coefficients);
  }

  // The merge asks before it starts, so the answer has to be queued before the click.
  void Run() {
    presenter.AnswerMessage(mrYes);
    window->RegLoadClick();
  }

  std::string Cell(const std::string& edit, int row) { return dic->YachtsGrid.Cells(dic->ColumnOfEdit(edit), row); }
  // Both ends are data rows, hence the added 1. A dictionary without yachts still counts its one
  // blank row.
  int Rows() { return dic->YachtsGrid.LastDataRow() - dic->YachtsGrid.FirstDataRow() + 1; }
  // The grid row of the first yacht, below two header rows. The yacht with index i is read at
  // kFirst + i.
  static constexpr int kFirst = 2;
};

}  // namespace

// RUS 12 with Ника finds the row RUS-12 and updates it. RUS 13 with НИКА differs from the second
// row by letter case, so it is added as a third row.
TEST_F(YachtMergeTest, SailAndNameMatchWithoutSeparatorsButWithLetterCase) {
  TAdvStringGrid* grid = Group("Группа", "TOTD");
  // The second line of the yacht cell gives type, year, body year and measurement number in this
  // order. The two coefficient lines go to TOTD_A and TOTD_B.
  Yacht(grid, 0, "RUS", "RUS 12", "Ника\r(First 40, 2005, 2006, R-77)", "1,0523\r0,98");
  Yacht(grid, 1, "RUS", "RUS 13", "НИКА");
  OpenDictionary({{"RUS-12", "Ника"}, {"RUS13", "Ника"}});
  FailOnUnscripted(presenter);
  Run();
  EXPECT_EQ(Rows(), 3) << "НИКА is not Ника";
  // A matched row takes the regatta's spelling of the sail number, so the hyphen is gone.
  EXPECT_EQ(Cell("YachtSail", kFirst), "RUS 12");
  EXPECT_EQ(Cell("YachtCountry", kFirst), "RUS");
  EXPECT_EQ(Cell("YachtType", kFirst), "First 40");
  EXPECT_EQ(Cell("YachtYear", kFirst), "2005");
  EXPECT_EQ(Cell("YachtBodyYear", kFirst), "2006");
  EXPECT_EQ(Cell("YachtMerilka", kFirst), "R-77");
  EXPECT_EQ(Cell("TOTD_A", kFirst), "1,0523");
  // Coefficients are written with four decimals and a comma, so 0,98 becomes 0,9800.
  EXPECT_EQ(Cell("TOTD_B", kFirst), "0,9800");
  EXPECT_EQ(Cell("YachtName", kFirst + 2), "НИКА");
  EXPECT_EQ(Cell("TOTD_A", kFirst + 2), "0,0000") << "a cell that holds no number gives 0";
  EXPECT_EQ(Cell("YachtType", kFirst + 2), "") << "no certificate line: the fields are emptied";
  EXPECT_TRUE(dic->YachtsChanged);
  EXPECT_EQ(dic->YachtsGrid.Cells(0, kFirst + 2), "3");
}

TEST_F(YachtMergeTest, SecondLineJoinsTheKeyAndCountryFollowsItsRule) {
  TAdvStringGrid* grid = Group("Группа", "TOD");
  // The second line is not in brackets here. Ветер and Два are joined with a space to find the
  // dictionary's Ветер Два.
  Yacht(grid, 0, "Ветер Два", "7", "Ветер\rДва");  // country used for a name
  Yacht(grid, 1, "", "8", "Луна");
  OpenDictionary({{"7", "Ветер Два"}, {"8", "Луна"}});
  // Both rows start with a country, so that replacing it in the first and emptying it in the
  // second can be seen.
  dic->YachtsGrid.SetCells(dic->ColumnOfEdit("YachtCountry"), kFirst, "RUS");
  dic->YachtsGrid.SetCells(dic->ColumnOfEdit("YachtCountry"), kFirst + 1, "RUS");
  Run();
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(Cell("YachtName", kFirst), "Ветер") << "key 2 matched the joined name; line 1 is written";
  EXPECT_EQ(Cell("YachtCountry", kFirst), "Ветер Два") << "differs from line 1, so written";
  EXPECT_EQ(Cell("YachtCountry", kFirst + 1), "") << "a blank country empties Страна";
}

TEST_F(YachtMergeTest, RatingMethodsWriteTheirOwnColumnsAndRejectedCertificatesLeaveThem) {
  TAdvStringGrid* rs = Group("RS", "RS-2000");
  // Each line holds five numbers. The first of line one, 0.85, lands in RS2000_ROUND_A and the
  // last of line two, 160, in RS2000_OLYMP_B.
  Yacht(rs, 0, "RUS", "1", "Полный", "0.85; 0.9; 1.1; 12.5; 1\r120; 130; 140; 150; 160");
  // One number in each line instead of five makes this certificate unusable, while its yacht is
  // still found in the dictionary.
  Yacht(rs, 1, "RUS", "2", "Короткий", "0.85\r120");
  TAdvStringGrid* rpo = Group("РПО", "РПО");
  Yacht(rpo, 0, "RUS", "1", "Полный", "5.1; 6.2; 6.9; 7.4; \r6.0; 7.5; 8.1; 8.8; ");
  OpenDictionary({{"2", "Короткий"}});
  dic->YachtsGrid.SetCells(dic->ColumnOfEdit("RS2000_LOOP_A"), kFirst, "old");
  Run();
  // Sail 1 is entered in both groups but gives one new row, placed after the row of sail 2 that
  // was there already.
  ASSERT_EQ(Rows(), 2);
  const int full = kFirst + 1;
  EXPECT_EQ(Cell("RS2000_ROUND_A", full), "0,8500");
  EXPECT_EQ(Cell("RS2000_OLYMP_B", full), "160,0000");
  // These ratings have two decimals: 5.1 is the first number of line one and 8.8 the last of line
  // two.
  EXPECT_EQ(Cell("RPO_VLAV_14", full), "5,10") << "the yacht of both groups has both sets";
  EXPECT_EQ(Cell("RPO_VPOL_28", full), "8,80");
  EXPECT_EQ(Cell("RS2000_LOOP_A", kFirst), "old") << "a certificate the picker rejects changes nothing";
  // No group here uses the TOTD method, so its columns of the new row stay empty.
  EXPECT_EQ(Cell("TOTD_A", full), "");
}

// A participant row without sail number and name is no yacht; a blank row is
// reused, a row holding only coefficients is not.
TEST_F(YachtMergeTest, EmptyEntriesAreSkippedAndOnlyBlankRowsReused) {
  TAdvStringGrid* grid = Group("Группа", "TOD");
  // A country and a coefficient alone do not make a yacht, so this entry adds no row.
  Yacht(grid, 0, "RUS", "", "", "1.1");
  Yacht(grid, 1, "RUS", "5", "Новая", "1.2");
  OpenDictionary({{"", ""}, {"", ""}});
  // The coefficient makes the second row count as used. Новая must go to the first row, and 0.95
  // must survive as typed, without being formatted.
  dic->YachtsGrid.SetCells(dic->ColumnOfEdit("TOD_B"), kFirst + 1, "0.95");
  Run();
  // The new yacht fitted into the blank row, so the dictionary did not grow.
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(Cell("YachtName", kFirst), "Новая");
  EXPECT_EQ(Cell("TOD_B", kFirst), "1,2000");
  EXPECT_EQ(Cell("TOD_B", kFirst + 1), "0.95");
}

// Goes through the refusal of a sport regatta, the answer No, a real merge and the refusal of a
// cup regatta. All of them use one window, so each step starts from what the step before left.
TEST_F(YachtMergeTest, RefusalsAndNoChangeNothingAndThePageComesBack) {
  NewRegatta(REGATTA_KIND_SPORT);
  Yacht(AddClass("Лазер"), 0, "RUS", "1", "Ника");
  OpenDictionary();
  FailOnUnscripted(presenter);
  // The refusal is a message that needs its own answer. The question of the merge itself is never
  // reached.
  presenter.AnswerMessage(mrOk);
  window->RegLoadClick();
  EXPECT_EQ(presenter.messages.back().text, "Для пополнения справочника текущая регата должна быть регатой крейсерских яхт.");
  EXPECT_EQ(Rows(), 1);
  EXPECT_FALSE(dic->YachtsChanged);

  NewRegatta(REGATTA_KIND_OFFSHORE);
  TAdvStringGrid* grid = Group("Первая", "TOD");
  Yacht(grid, 0, "RUS", "1", "Ника", "1.1");
  Group("Вторая", "TOD");
  ASSERT_TRUE(SelectClass("Первая"));
  presenter.AnswerMessage(mrNo);
  window->RegLoadClick();
  // After No the blank row must still be blank. The same click answered with Yes then fills it.
  EXPECT_EQ(Cell("YachtName", kFirst), "");
  Run();
  EXPECT_EQ(Cell("YachtName", kFirst), "Ника");
  // Первая was selected before the merge, so both the page shown and the class bound have to be
  // that one again afterwards.
  EXPECT_EQ(ShownPageCaption(), "Первая");
  EXPECT_EQ(BoundClassName(), "Первая");

  // The regatta is still a cruising one with yachts, so it is the cup setting alone that leads to
  // this refusal.
  SetKubok(true);
  presenter.AnswerMessage(mrOk);
  window->RegLoadClick();
  EXPECT_EQ(presenter.messages.back().text, "Загрузка справочника не возможна для кубковых регат");
}

// The window merges the yachts of its own regatta, whichever form the
// program made last: a second form alive (a file read for an import) used
// to be merged instead, a sport regatta with no yachts that was refused.
TEST_F(YachtMergeTest, ASecondFormAliveLeavesTheMergeItsOwnRegatta) {
  TAdvStringGrid* grid = Group("Группа", "TOD");
  Yacht(grid, 0, "RUS", "5", "Новая", "1.2");
  OpenDictionary();
  FailOnUnscripted(presenter);
  // The merge runs inside the callback, while the second regatta is alive. The results are read
  // after it has ended.
  WithSecondRegatta(REGATTA_KIND_SPORT, [this] { Run(); });
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(Cell("YachtName", kFirst), "Новая");
  EXPECT_EQ(Cell("TOD_B", kFirst), "1,2000");
  EXPECT_TRUE(dic->YachtsChanged);
}
