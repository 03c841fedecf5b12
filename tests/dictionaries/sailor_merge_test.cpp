// The sailors of the open regatta merged into the sailors dictionary, from
// regattas built here.
#include <gtest/gtest.h>

#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "dictionaries/sailor_form.h"
#include "dictionary_document.h"
#include "document/columns_form.h"
#include "document/entry_rows.h"
#include "document/race_columns.h"
#include "platform/grid_table.h"
#include "scratch_program_folder.h"
#include "strict_presenter.h"

namespace {

// Each test builds a regatta in form, opens the dictionary window over grid rows of its own,
// queues the answers to the dialogs and then clicks the load button. The answers have to be queued
// before the click, because the dialogs are answered while the click is still running.
class SailorMergeTest : public DictionaryDocumentTest {
 protected:
  std::unique_ptr<TDicSailorsForm> window;
  // Borrowed from window, which owns the dictionary. It is null until OpenDictionary runs, and a
  // second OpenDictionary would leave older copies of the pointer dangling.
  TSailorDictionary* dic = nullptr;

  // A row's values go to the grid columns by position, so the SailorColumn order used by DicRow
  // must match the column order of a freshly opened dictionary.
  void OpenDictionary(const std::vector<std::vector<std::string>>& rows = {}) {
    window = std::make_unique<TDicSailorsForm>(scratch.Path("sailors.list"));
    window->Regatta = &form;
    dic = window->Dic.get();
    TAdvStringGrid& g = dic->SailorsGrid;
    // Row 0 is the header, so three rows need a count of 4. With no rows the count is still 2,
    // which leaves one blank data row for a merge to fill.
    g.SetRowCount(std::max<int>(2, static_cast<int>(rows.size()) + 1));
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t e = 0; e < rows[r].size(); ++e) g.SetCells(static_cast<int>(e), static_cast<int>(r) + 1, rows[r][e]);
    dic->RenumberRows();
    // Filling the grid is not a user's edit. With the mark cleared here, a later true value can
    // come from the merge alone.
    dic->SailorsChanged = false;
  }

  // One crew row: names, years and towns by line.
  void Crew(TAdvStringGrid* grid, int n, const std::string& country, const std::string& sail,
            const std::vector<std::string>& names, const std::vector<std::string>& years = {},
            const std::vector<std::string>& towns = {}) {
    // A whole crew shares one grid row: line i of the names, years and towns cells belongs to the
    // same person. n counts from 0 below the fixed rows.
    SetEntry(grid, n, country, sail, "", CellOf(names));
    const int row = grid->FixedRows() + n;
    SetCell(grid, COL_BD, row, CellOf(years));
    SetCell(grid, COL_TOWN, row, CellOf(towns));
  }

  // Answers both choosers with "Да", the columns ticked as the test wants.
  void AnswerChoosers(std::function<void(TCheckListBox&)> columns = {}) {
    // Answers are used in the order they are queued: the first chooser, the column chooser, then
    // the closing summary. The static_cast to TColumnsForm is valid only for the second dialog, so
    // the order matters.
    presenter.AnswerModal([](TForm&) { return mrOk; });
    presenter.AnswerModal([columns](TForm& form) {
      // An empty std::function throws when called, so tests that leave the ticks alone pass
      // through here without a call.
      if (columns) columns(*static_cast<TColumnsForm&>(form).Columns);
      return mrOk;
    });
    presenter.AnswerMessage(mrOk);
  }

  // Looks the column up through the dictionary instead of using the enum as a grid index.
  std::string Cell(SailorColumn column, int row) { return dic->SailorsGrid.Cells(dic->Column(column), row); }
  // The comparison is exact, letter case included, so it also checks how the merge wrote the name.
  // It gives the first match or -1, which callers should rule out before reading cells.
  int RowOf(const std::string& name, const std::string& year) {
    for (int r = 1; r < dic->SailorsGrid.RowCount(); ++r)
      if (Cell(scName, r) == name && Cell(scYear, r) == year) return r;
    return -1;
  }
  // The totals are in the last message shown. At least one message must exist, since back() on an
  // empty list is undefined.
  const std::string& Summary() { return presenter.messages.back().text; }
};

// Columns not given here stay empty. In the lock column "1" marks a locked row, while "" and "0"
// leave it open to the merge.
std::vector<std::string> DicRow(const std::string& lock, const std::string& name, const std::string& year,
                                const std::string& town = {}) {
  std::vector<std::string> row(SAILOR_COLUMN_COUNT);
  row[scLock] = lock;
  row[scName] = name;
  row[scYear] = year;
  row[scTown] = town;
  return row;
}

}  // namespace

TEST_F(SailorMergeTest, FindsByNameAndYearIgnoringCaseAndKeepsLockedRows) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* grid = AddClass("Лазер");
  // The three crews cover three outcomes: a match in other letter case, a match that is locked,
  // and a known name with a different year.
  Crew(grid, 0, "RUS", "101", {"иванов иван"}, {"1990"}, {"Москва"});
  Crew(grid, 1, "RUS", "102", {"ПЕТРОВ ПЁТР"}, {"1985"}, {"Казань"});
  Crew(grid, 2, "RUS", "103", {"Сидоров Олег"}, {"2001"}, {"Самара"});
  OpenDictionary({DicRow("", "ИВАНОВ ИВАН", "1990", "Тверь"), DicRow("1", "Петров Пётр", "1985", "Уфа"),
                  DicRow("", "Сидоров Олег", "1999", "Сочи")});
  FailOnUnscripted(presenter);
  AnswerChoosers();
  window->RegLoadButtonClick();

  const int ivanov = RowOf("Иванов Иван", "1990");
  ASSERT_GT(ivanov, 0) << "found in other letter case and written in capitalised form";
  EXPECT_EQ(Cell(scTown, ivanov), "Москва");
  EXPECT_EQ(Cell(scClass, ivanov), "Лазер");
  EXPECT_EQ(Cell(scSail, ivanov), "101");
  EXPECT_EQ(Cell(scCountry, ivanov), "RUS");
  EXPECT_EQ(Cell(scTown, RowOf("Петров Пётр", "1985")), "Уфа") << "a locked row keeps what it holds";
  EXPECT_EQ(Cell(scTown, RowOf("Сидоров Олег", "1999")), "Сочи");
  EXPECT_EQ(Cell(scTown, RowOf("Сидоров Олег", "2001")), "Самара") << "another year is another sailor";
  // The header, three loaded rows and the one sailor added for 2001 make 5.
  EXPECT_EQ(dic->SailorsGrid.RowCount(), 5);
  // Sorting moves rows, so the numbers in column 0 must be written again afterwards to run 1 to 4
  // from the top.
  for (int r = 1; r < 5; ++r) EXPECT_EQ(dic->SailorsGrid.Cells(0, r), std::to_string(r));
  EXPECT_EQ(Cell(scName, 1), "Иванов Иван") << "sorted by name";
  EXPECT_TRUE(dic->SailorsChanged);
  EXPECT_EQ(Summary(),
            "Обновлено записей - <B>2</B><BR><BR>Добавлено записей - <B>1</B><BR><BR>Найдено для обновления,<BR> "
            "но заблокированных от изменения записей - <B>1<BR><BR><BR>");
  EXPECT_EQ(BoundClassName(), "Лазер");
}

TEST_F(SailorMergeTest, TownsCarryOverTheCrewAndContinueBesideNoCrew) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* grid = AddClass("Кильбот");
  // One town line for three names: the last town given carries down to the second and third
  // sailor.
  Crew(grid, 0, "RUS", "7", {"Первый", "Второй", "Третий"}, {"1990", "1991", "1992"}, {"Москва"});
  // Two town lines for one name: the second has no sailor beside it, so it is joined to the first
  // with a comma.
  Crew(grid, 1, "RUS", "8", {"Одиночка"}, {"1980"}, {"Москва", "Химки"});
  OpenDictionary();
  AnswerChoosers();
  window->RegLoadButtonClick();
  for (const auto& [name, year] : {std::pair{"Первый", "1990"}, {"Второй", "1991"}, {"Третий", "1992"}})
    EXPECT_EQ(Cell(scTown, RowOf(name, year)), "Москва") << name;
  EXPECT_EQ(Cell(scTown, RowOf("Одиночка", "1980")), "Москва, Химки");
}

TEST_F(SailorMergeTest, CountryAsNameStartsUntickedAndEmptiesTheHelmsmansCountry) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* grid = AddClass("Кильбот");
  // With the country-as-name setting the country cell holds the helmsman's name. For the helmsman
  // that would repeat his own name, so his country is emptied; the crew member keeps it as his
  // country.
  Crew(grid, 0, "Рулевой Роман", "7", {"рулевой роман", "Матрос Марк"}, {"1990", "1991"});
  SetCountryAsName(true);
  OpenDictionary({DicRow("", "Рулевой Роман", "1990")});
  // A value to start from, so that the empty cell expected later shows the merge cleared it.
  dic->SailorsGrid.SetCells(dic->Column(scCountry), 1, "RUS");
  bool countryTicked = true;
  AnswerChoosers([&countryTicked](TCheckListBox& columns) {
    // The tick is read before it is set, which catches the state the chooser opened with. The
    // captured local outlives the call, as the callback runs inside the button click.
    countryTicked = columns.Item(scCountry).Checked;
    columns.SetChecked(scCountry, true);
  });
  window->RegLoadButtonClick();
  EXPECT_FALSE(countryTicked);
  EXPECT_EQ(Cell(scCountry, RowOf("Рулевой Роман", "1990")), "");
  EXPECT_EQ(Cell(scCountry, RowOf("Матрос Марк", "1991")), "Рулевой Роман");
}

TEST_F(SailorMergeTest, RotationClassWritesNoSailAndListsItAmongTheIgnored) {
  NewRegatta(REGATTA_KIND_SPORT);
  // The crew rotation text in the class parameters is what makes the merge leave sail "12" out.
  TAdvStringGrid* grid = AddClass("Луч", "", "", CellOf({PERESADKA_TEXT, ""}));
  Crew(grid, 0, "RUS", "12", {"Иванов"}, {"1990"});
  OpenDictionary();
  // Unticking the team puts a column the user refused beside the sail that the class itself rules
  // out. The summary must list both.
  AnswerChoosers([](TCheckListBox& columns) { columns.SetChecked(scTeam, false); });
  window->RegLoadButtonClick();
  const int row = RowOf("Иванов", "1990");
  ASSERT_GT(row, 0);
  EXPECT_EQ(Cell(scSail, row), "");
  EXPECT_NE(Summary().find("<B>Игнорированные данные\n </B>\nКоманда\nПарус"), std::string::npos) << Summary();
  EXPECT_FALSE(dic->SailorsColumns[scTeam].Update) << "the ticks stay for the next run";
}

TEST_F(SailorMergeTest, NewSailorsFillBlankRowsFromTheBottomThenAppend) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* grid = AddClass("Лазер");
  Crew(grid, 0, "", "", {"Яковлев", "Юрьев", "Эмов"}, {"1", "2", "3"});
  // The blank rows differ only in their lock cell, which a filled row keeps.
  OpenDictionary({DicRow("0", "", ""), DicRow("", "Аветисян", "1"), DicRow("", "", "")});
  window->SailorsGrid->SortSettings.Ascending = false;  // the merge keeps the user's direction
  AnswerChoosers();
  window->RegLoadButtonClick();
  EXPECT_EQ(dic->SailorsGrid.RowCount(), 5);
  std::vector<std::string> names, locks;
  for (int r = 1; r < 5; ++r) names.push_back(Cell(scName, r)), locks.push_back(Cell(scLock, r));
  EXPECT_EQ(names, (std::vector<std::string>{"Яковлев", "Юрьев", "Эмов", "Аветисян"}));
  EXPECT_EQ(locks, (std::vector<std::string>{"", "0", "", ""})) << "the lower blank row was filled first";
  EXPECT_NE(Summary().find("Добавлено записей - <B>3</B>"), std::string::npos) << Summary();
}

// A new sailor never lands on a locked row or on one that holds anything.
TEST_F(SailorMergeTest, LockedOrPartlyFilledRowsAreNeverReused) {
  NewRegatta(REGATTA_KIND_SPORT);
  Crew(AddClass("Лазер"), 0, "", "", {"Новиков"}, {"1990"});
  // Neither row may be reused, the first for its town and the second for its lock, so the sailor
  // is appended: a header, two old rows and one new give 4.
  OpenDictionary({DicRow("", "", "", "Тверь"), DicRow("1", "", "")});
  AnswerChoosers();
  window->RegLoadButtonClick();
  ASSERT_EQ(dic->SailorsGrid.RowCount(), 4);
  const int row = RowOf("Новиков", "1990");
  ASSERT_GT(row, 0);
  EXPECT_EQ(Cell(scTown, row), "");
  EXPECT_EQ(Cell(scLock, row), "");
  EXPECT_NE(Summary().find("Добавлено записей - <B>1</B>"), std::string::npos);
  // In the summary the locked total is the one followed by <BR> without a closing </B>, so this
  // text cannot match the other two totals.
  EXPECT_NE(Summary().find("записей - <B>0<BR>"), std::string::npos) << "nothing counted locked";
}

TEST_F(SailorMergeTest, CruisingRegattaFillsQualificationNotCoachOrClass) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  TAdvStringGrid* grid = AddClass("Группа", GroupParams("ORC"));
  Crew(grid, 0, "RUS", "RUS-1", {"Шкипер"}, {"1970"});
  // Crew 0 stands on the first row below the fixed ones, hence FixedRows() with nothing added.
  SetCell(grid, COL_KVAL, grid->FixedRows(), "Яхтенный капитан");
  OpenDictionary({DicRow("", "Шкипер", "1970")});
  // Filled beforehand, so the test can tell a coach left alone from a coach overwritten with
  // nothing.
  dic->SailorsGrid.SetCells(dic->Column(scCoach), 1, "Тренер Т.");
  AnswerChoosers();
  window->RegLoadButtonClick();
  EXPECT_EQ(Cell(scQualification, 1), "Яхтенный капитан");
  EXPECT_EQ(Cell(scCoach, 1), "Тренер Т.");
  EXPECT_EQ(Cell(scClass, 1), "");
}

TEST_F(SailorMergeTest, CupRegattaAndCancelChangeNothing) {
  NewRegatta(REGATTA_KIND_SPORT);
  Crew(AddClass("Лазер"), 0, "RUS", "1", {"Иванов"}, {"1990"});
  OpenDictionary();
  // No message is scripted for the two cancelled runs, so a summary shown after either of them
  // would fail the test.
  FailOnUnscripted(presenter);
  presenter.AnswerModal([](TForm&) { return mrCancel; });
  window->RegLoadButtonClick();
  // The second run gets past the first chooser and is cancelled in the column chooser, after a
  // tick has been changed.
  presenter.AnswerModal([](TForm&) { return mrOk; });
  presenter.AnswerModal([](TForm& form) {
    static_cast<TColumnsForm&>(form).Columns->SetChecked(scTown, false);
    return mrCancel;
  });
  window->RegLoadButtonClick();
  EXPECT_FALSE(dic->SailorsColumns[scTown].Update) << "a cancelled column chooser still keeps its ticks";
  EXPECT_EQ(Cell(scName, 1), "");
  EXPECT_FALSE(dic->SailorsChanged);

  SetKubok(true);
  presenter.AnswerMessage(mrOk);
  window->RegLoadButtonClick();
  EXPECT_EQ(presenter.messages.back().text, "Кубковая регата не может буть загружена в справочник");
  EXPECT_EQ(Cell(scName, 1), "");
  // One dialog from the first run and two from the second make 3; the cup run adds none.
  EXPECT_EQ(presenter.modalForms.size(), 3u) << "the cup regatta is refused before any chooser";
}

// The window merges the sailors of its own regatta, whichever form the
// program made last: a second form alive (a file read for an import) used
// to be merged instead, an empty regatta that added no one.
TEST_F(SailorMergeTest, ASecondFormAliveLeavesTheMergeItsOwnRegatta) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* grid = AddClass("Лазер");
  Crew(grid, 0, "RUS", "101", {"Иванов Иван"}, {"1990"}, {"Москва"});
  OpenDictionary();
  FailOnUnscripted(presenter);
  // The merge runs inside the callback, while the second regatta is alive. The window was given
  // its own regatta in OpenDictionary, before the second one was made.
  WithSecondRegatta(REGATTA_KIND_OFFSHORE, [this] {
    AnswerChoosers();
    window->RegLoadButtonClick();
  });
  const int ivanov = RowOf("Иванов Иван", "1990");
  ASSERT_GT(ivanov, 0);
  EXPECT_EQ(Cell(scTown, ivanov), "Москва");
  EXPECT_EQ(Cell(scClass, ivanov), "Лазер");
  EXPECT_TRUE(dic->SailorsChanged);
}
