// The sailors dictionary's file, columns, getters and save.
#include "dictionaries/sailor_dictionary.h"

#include <gtest/gtest.h>

#include "dictionaries/dictionary_test_files.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "scratch_folder.h"
#include "strict_presenter.h"

namespace {

// Counted from 0, ФиО is column 2, Год 5, Тренер 12 and Команда 14. The numeric positions expected
// in the tests below follow from this order.
const std::string kStandardHeader =
    "NN,Обновление,ФиО,ID ВФПС,Пол,Год,Разряд,Квалификация,Должность,Класс,Страна,Парус,Тренер,Город,Команда";

// The order of the members matters: `path` is made from `scratch`, and `scoped` refers to
// `presenter`, so each must come after the one it uses.
struct SailorFixture {
  ScratchFolder scratch;
  ScriptedPresenter presenter;
  ScopedPresenter scoped{presenter};
  std::string path = scratch.Path("sailors.list");
  SailorFixture() { FailOnUnscripted(presenter); }
};

}  // namespace

TEST(SailorDictionary, NewDictionarySavesItsHeaderAndOneEmptyRow) {
  SailorFixture f;
  TSailorDictionary dic;
  dic.CreateSailorsDic(f.path);
  EXPECT_EQ(dic.SailorsGrid.ColCount(), 15);
  // One header row and one blank sailor row, so a new dictionary has a row to type in.
  EXPECT_EQ(dic.SailorsGrid.RowCount(), 2);
  ASSERT_TRUE(dic.SaveButtonClick());
  const std::string written = FileText(f.path);
  // The number is written bare and each of the 14 empty cells as a pair of quotes.
  EXPECT_EQ(written, kStandardHeader + "\r\n1" + [] {
    std::string empty;
    for (int i = 0; i < 14; ++i) empty += ",\"\"";
    return empty;
  }() + "\r\n");
  // A load and save without edits must give the same bytes, or a file would drift each time it is
  // opened.
  TSailorDictionary back;
  back.CreateSailorsDic(f.path);
  ASSERT_TRUE(back.SaveButtonClick());
  EXPECT_EQ(FileText(f.path), written);
}

TEST(SailorDictionary, OldTenColumnFileGetsTheFiveLaterColumnsInPlace) {
  SailorFixture f;
  // Missing here are Обновление, ID ВФПС, Класс, Страна and Парус. They are put in at their
  // standard places without a warning, which makes 10 + 5 = 15 columns. The row's old number 7
  // comes back as 1, and the town keeps its quotes because it holds a comma.
  WriteText(f.path,
            "NN,ФиО,Пол,Год,Разряд,Квалификация,Должность,Тренер,Город,Команда\r\n"
            "7,Иванов Иван,м,1990,КМС,,Рулевой,Петров,\"Москва, Химки\",Ветер\r\n");
  TSailorDictionary dic;
  dic.CreateSailorsDic(f.path);
  EXPECT_TRUE(f.presenter.messages.empty());
  ASSERT_TRUE(dic.SaveButtonClick());
  EXPECT_EQ(FileText(f.path), kStandardHeader +
                                  "\r\n1,\"\",Иванов Иван,\"\",м,1990,КМС,\"\",Рулевой,\"\",\"\",\"\",Петров,"
                                  "\"Москва, Химки\",Ветер\r\n");
}

// Columns in another order keep it, in memory and in the file; getters and
// accessors follow the located columns.
TEST(SailorDictionary, ReorderedColumnsAreFollowedAndKept) {
  SailorFixture f;
  const std::string text =
      "NN,Обновление,Город,ФиО,ID ВФПС,Пол,Год,Разряд,Квалификация,Должность,Класс,Страна,Парус,Тренер,Команда\r\n"
      "1,1,Казань,Сидорова Анна,123,ж,2001,\"\",\"\",\"\",Лазер,RUS,\"say \"\"hi\"\"\",Орлов,\"\"\r\n";
  WriteText(f.path, text);
  TSailorDictionary dic;
  dic.CreateSailorsDic(f.path);
  // The getters read the grid's current row, so it has to be chosen first.
  dic.SailorsGrid.SetRow(1);
  EXPECT_EQ(dic.NameCol(), 3);
  EXPECT_EQ(dic.GetNames(), "Сидорова Анна");
  EXPECT_EQ(dic.GetTowns(), "Казань");
  // Doubled quotes in the file stand for one quote in the cell, and the save must double them
  // again for the texts to be equal at the end.
  EXPECT_EQ(dic.GetSails(), "say \"hi\"");
  EXPECT_EQ(dic.YearCol(), 6) << "Город stands left of Год but does not contain it";
  EXPECT_FALSE(dic.IsRowUpdatable(1));
  ASSERT_TRUE(dic.SaveButtonClick());
  EXPECT_EQ(FileText(f.path), text);
}

TEST(SailorDictionary, HeadersMatchByContainmentIgnoringCase) {
  SailorFixture f;
  WriteText(f.path, "NN,Обновление,полное фио,Год рождения\r\n1,,Иванов,1990\r\n");
  // More answers than are counted afterwards: the test checks where the columns land, not how many
  // warnings the short header brings.
  for (int i = 0; i < 10; ++i) f.presenter.AnswerMessage(mrOk);
  TSailorDictionary dic;
  dic.CreateSailorsDic(f.path);
  EXPECT_EQ(dic.NameCol(), 2);
  EXPECT_EQ(dic.YearCol(), 4) << "after ID ВФПС was put in after ФиО";
  // The value moved from column 3 to 4 together with its header.
  EXPECT_EQ(dic.SailorsGrid.Cells(dic.YearCol(), 1), "1990");
}

// A column that is neither found nor one of the later ones is named in a
// warning and appended, so it never takes another column's place.
TEST(SailorDictionary, UnknownMissingColumnIsAppendedAfterTheWarning) {
  SailorFixture f;
  // The header is cut before Тренер and goes on with Город, so the file has 14 columns and Город
  // stands at 12, the place Тренер has in a standard file. Taking columns by position would read
  // Самара as the coach.
  WriteText(f.path, kStandardHeader.substr(0, kStandardHeader.find(",Тренер")) + ",Город,Команда\r\n"
                    "1,,Иванов,,м,1990,,,,,,,Самара,Ветер\r\n");
  f.presenter.AnswerMessage(mrOk);
  TSailorDictionary dic;
  dic.CreateSailorsDic(f.path);
  ASSERT_EQ(f.presenter.messages.size(), 1u);
  EXPECT_NE(f.presenter.messages[0].text.find("[Тренер]"), std::string::npos);
  // The file's columns end at 13, so the appended one is 14.
  EXPECT_EQ(dic.Column(scCoach), 14);
  EXPECT_EQ(dic.SailorsGrid.Cells(14, 0), "Тренер");
  dic.SailorsGrid.SetRow(1);
  EXPECT_EQ(dic.GetTowns(), "Самара");
  EXPECT_EQ(dic.GetCoaches(), "");
}

// Any text file at the dictionary's name is not a dictionary: it is kept,
// and a save asks and keeps it under a backup name.
TEST(SailorDictionary, AFileThatIsNoDictionaryIsKeptAndNotSavedOverUnasked) {
  SailorFixture f;
  const std::string text = "Покупки,Цена\r\nхлеб,40\r\n";
  WriteText(f.path, text);
  f.presenter.AnswerMessage(mrOk);
  TSailorDictionary dic;
  dic.CreateSailorsDic(f.path);
  ASSERT_EQ(f.presenter.messages.size(), 1u);
  EXPECT_NE(f.presenter.messages[0].text.find("не является справочником яхтсменов"), std::string::npos);
  EXPECT_EQ(dic.FileState, DictionaryFileState::Unread);
  // The grid falls back to the standard empty table; nothing of the foreign text gets into it.
  EXPECT_EQ(dic.SailorsGrid.Cells(dic.Column(scName), 0), "ФиО");
  EXPECT_EQ(dic.SailorsGrid.Cells(dic.Column(scName), 1), "");

  // Cancel must leave the file's bytes alone. Only the Yes that follows moves them to the .bak
  // name and writes the dictionary in their place.
  f.presenter.AnswerMessage(mrCancel);
  EXPECT_FALSE(dic.SaveButtonClick());
  EXPECT_EQ(FileText(f.path), text);
  f.presenter.AnswerMessage(mrYes);
  EXPECT_TRUE(dic.SaveButtonClick());
  EXPECT_EQ(FileText(f.path + ".bak"), text);
  EXPECT_EQ(FileText(f.path).rfind("NN,", 0), 0u);
}

TEST(SailorDictionary, SaveDropsBlankRowsLockOnlyRowsIncluded) {
  SailorFixture f;
  TSailorDictionary dic;
  dic.CreateSailorsDic(f.path);
  TAdvStringGrid& g = dic.SailorsGrid;
  // Row 1 gets only a lock, row 3 stays empty and row 4 holds two blanks, so these three are
  // dropped. Иванов and Ветер remain, which with the header makes three rows.
  g.SetRowCount(6);
  g.SetCells(dic.Column(scLock), 1, "1");
  g.SetCells(dic.NameCol(), 2, "Иванов");
  g.SetCells(dic.Column(scTeam), 4, "  ");
  g.SetCells(dic.Column(scTeam), 5, "Ветер");
  dic.RenumberRows();
  ASSERT_TRUE(dic.SaveButtonClick());
  ASSERT_EQ(g.RowCount(), 3);
  EXPECT_EQ(g.Cells(dic.NameCol(), 1), "Иванов");
  // Ветер was row 5 when the rows were numbered and keeps that number after moving up to row 2.
  EXPECT_EQ(g.Cells(0, 2), "5") << "not renumbered before writing";
}

TEST(SailorDictionary, GettersReadTheCurrentRowAndCollectColumns) {
  SailorFixture f;
  TSailorDictionary dic;
  dic.CreateSailorsDic(f.path);
  TAdvStringGrid& g = dic.SailorsGrid;
  g.SetRowCount(5);
  const std::vector<std::string> names{" Иванов ", "", "иванов", "Петров"};
  for (int r = 0; r < 4; ++r) g.SetCells(dic.NameCol(), r + 1, names[static_cast<size_t>(r)]);
  g.SetRow(4);
  EXPECT_EQ(dic.GetNames(), "Петров");

  std::vector<std::string> all{"x"};
  EXPECT_EQ(dic.GetNames(&all, false), "Петров");
  // Without the unique flag each row adds an entry after those already in the list, trimmed, with
  // empty names included.
  EXPECT_EQ(all, (std::vector<std::string>{"x", "Иванов", "", "иванов", "Петров"}));

  // With the unique flag an entry is skipped if the list already holds it in any letter case.
  // ПЕТРОВ, there from the start, keeps out Петров, and Иванов keeps out иванов; the empty name is
  // added once.
  std::vector<std::string> unique{"ПЕТРОВ"};
  dic.GetNames(&unique, true);
  EXPECT_EQ(unique, (std::vector<std::string>{"ПЕТРОВ", "Иванов", ""}));

  g.SetColCount(3);  // a column beyond the grid reads empty and adds nothing
  std::vector<std::string> none;
  EXPECT_EQ(dic.GetTeams(&none, false), "");
  EXPECT_TRUE(none.empty());
}

TEST(SailorDictionary, OnlyAnExactOneLocksARow) {
  SailorFixture f;
  TSailorDictionary dic;
  dic.CreateSailorsDic(f.path);
  // The cell is compared whole, without trimming, so a 1 with a blank on either side leaves the
  // row open to updates.
  const std::vector<std::pair<std::string, bool>> cases{{"1", false}, {" 1", true}, {"1 ", true}, {"0", true}, {"", true}};
  for (const auto& [cell, updatable] : cases) {
    dic.SailorsGrid.SetCells(dic.Column(scLock), 1, cell);
    EXPECT_EQ(dic.IsRowUpdatable(1), updatable) << "[" << cell << "]";
  }
  std::string caption;
  // The result is the column's Update flag, and the caption is filled in either case. An index
  // with no column, such as 99, gives true and clears the caption left from the call before.
  dic.SailorsColumns[scCountry].Update = false;
  EXPECT_FALSE(dic.ColumnCaption(dic.Column(scCountry), caption));
  EXPECT_EQ(caption, "Страна");
  EXPECT_TRUE(dic.ColumnCaption(99, caption));
  EXPECT_EQ(caption, "");
}

TEST(SailorDictionary, UnreadFileIsBackedUpBeforeTheFirstSave) {
  SailorFixture f;
  // One line of 3001 empty fields, then 20000 bare line feeds. The grid must not take its size
  // from such a file, so 15 columns are expected after the load.
  std::string foreign(3000, ',');  // no table of ours
  foreign.append("\r\n").append(20000, '\n');
  WriteText(f.path, foreign);
  const std::string text = FileText(f.path);
  f.presenter.AnswerMessage(mrOk);
  TSailorDictionary dic;
  dic.CreateSailorsDic(f.path);
  EXPECT_EQ(dic.SailorsGrid.ColCount(), 15);
  f.presenter.AnswerMessage(mrYes);
  ASSERT_TRUE(dic.SaveButtonClick());
  EXPECT_EQ(FileText(f.path + ".bak"), text);
  EXPECT_EQ(FileLines(FileText(f.path))[0], kStandardHeader);
}
