// The yacht dictionary's file, columns, look-up and save.
#include "dictionaries/yacht_dictionary.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dictionaries/dictionary_test_files.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "scratch_folder.h"
#include "strict_presenter.h"

namespace {

// A dictionary read from `path`, every question answered by the script.
struct YachtFixture {
  // Members are built in this order and destroyed in reverse: path needs scratch, and scoped holds
  // a reference to presenter. Tests declare the fixture before the dictionary, so the dictionary
  // goes first.
  ScratchFolder scratch;
  ScriptedPresenter presenter;
  ScopedPresenter scoped{presenter};
  // Nothing is created at this path yet. A test that writes no file there starts with a new
  // dictionary.
  std::string path = scratch.Path("offshore.list");
  YachtFixture() { FailOnUnscripted(presenter); }
};

// The header lines of a new dictionary, as the file holds them.
std::vector<std::string> StandardHeaderFields(int row) {
  // Row 0 gives the top header line and any other value the bottom one. The index of a field is
  // its column's number in the standard order.
  std::vector<std::string> fields;
  for (int e = 0; e < YACHT_COLUMN_COUNT; ++e)
    fields.push_back(row == 0 ? YachtColumns()[static_cast<size_t>(e)].Top : YachtHeaderBottom(e));
  return fields;
}

std::string EmptyRowLine() {
  // resize fills only the added places, so "1" stays in NN and the other 70 fields become a quoted
  // empty string. JoinFields takes fields already in file form, quotes included.
  std::vector<std::string> fields{"1"};
  fields.resize(YACHT_COLUMN_COUNT, "\"\"");
  return JoinFields(fields);
}

}  // namespace

TEST(YachtDictionary, NewDictionaryWritesTheStandardHeadersAndReadsBackByteExact) {
  YachtFixture f;
  TYachtDictionary dic;
  dic.CreateYachtsDic(f.path);
  EXPECT_EQ(dic.YachtsGrid.ColCount(), 71);
  // Two header rows and one empty data row, so data starts at grid row 2.
  EXPECT_EQ(dic.YachtsGrid.RowCount(), 3);
  EXPECT_EQ(dic.YachtsGrid.Cells(0, 2), "1");
  // Col maps a column's number to its place in the grid. In a new dictionary the two are equal.
  for (int e = 0; e < YACHT_COLUMN_COUNT; ++e) EXPECT_EQ(dic.Col[static_cast<size_t>(e)], e);
  EXPECT_EQ(dic.YachtsGrid.ColWidths(13), 0) << "RS-2000 columns are hidden";
  EXPECT_TRUE(dic.YachtsGrid.IsMergedCell(0, 1)) << "a single column's two header cells are one";

  ASSERT_TRUE(dic.SaveButtonClick());
  const std::string written = FileText(f.path);
  const auto lines = FileLines(written);
  ASSERT_EQ(lines.size(), 3u);
  // rfind with position 0 tests the start of the line alone. The literal text guards the column
  // table itself, which the comparisons with StandardHeaderFields below cannot do, since they read
  // the same table.
  EXPECT_EQ(lines[0].rfind("NN,Страна,Парус,Название,Тип,Год.постр.,Год.корпус.,Мерилка,Город,Команда,   RRS   ,TOTD,", 0), 0u);
  EXPECT_EQ(lines[1].rfind("NN,Страна,Парус,Название,Тип,Год.постр.,Год.корпус.,Мерилка,Город,Команда,   RRS   ,     A     ,", 0),
            0u);
  EXPECT_EQ(lines[0], JoinFields(StandardHeaderFields(0))) << "RS-2000 and the other headers stand unquoted";
  EXPECT_EQ(lines[1], JoinFields(StandardHeaderFields(1)));
  EXPECT_EQ(lines[2], EmptyRowLine());

  // A second dictionary reads the saved file and saves it unchanged. The same bytes show that
  // reading and writing lose nothing and add nothing.
  TYachtDictionary back;
  back.CreateYachtsDic(f.path);
  for (int e = 0; e < YACHT_COLUMN_COUNT; ++e) EXPECT_EQ(back.Col[static_cast<size_t>(e)], e);
  ASSERT_TRUE(back.SaveButtonClick());
  EXPECT_EQ(FileText(f.path), written);
}

// Data with commas, quotes, blanks and empty cells, and columns standing in
// another order, read and written again give the same bytes.
TEST(YachtDictionary, SavedFilesRoundTripByteExact) {
  YachtFixture f;
  auto header0 = StandardHeaderFields(0), header1 = StandardHeaderFields(1);
  // Both header lines are swapped together, so each column keeps its own pair of headings and is
  // recognised at its new place.
  std::swap(header0[8], header0[9]);  // Команда before Город
  std::swap(header1[8], header1[9]);
  std::vector<std::string> row1(71, "\"\""), row2(71, "\"\"");
  // Fields are given as they stand in the file. A comma inside needs surrounding quotes, and an
  // inner quote is doubled, while the blanks around 77 stand unquoted and must survive.
  row1[0] = "1", row1[1] = "RUS", row1[2] = "1234", row1[3] = "\"Alfa, Beta\"", row1[8] = "Team", row1[9] = "Town";
  row1[10] = "1.025", row1[64] = "6.5";
  row2[0] = "2", row2[2] = " 77 ", row2[3] = "\"say \"\"hi\"\"\"", row2[4] = "Х-99";
  const std::string text = JoinFields(header0) + "\r\n" + JoinFields(header1) + "\r\n" + JoinFields(row1) + "\r\n" +
                           JoinFields(row2) + "\r\n";
  WriteText(f.path, text);

  TYachtDictionary dic;
  dic.CreateYachtsDic(f.path);
  // The columns stay where the file had them: the town is found at 9 and the team at 8, and saving
  // does not put them back in standard order.
  EXPECT_EQ(dic.Col[ycTown], 9);
  EXPECT_EQ(dic.Col[ycTeam], 8);
  EXPECT_EQ(dic.YachtsGrid.Cells(dic.NameCol(), 2), "Alfa, Beta");
  EXPECT_EQ(dic.YachtsGrid.Cells(dic.NameCol(), 3), "say \"hi\"");
  EXPECT_EQ(dic.YachtsGrid.Cells(dic.Col[ycTown], 2), "Town");
  ASSERT_TRUE(dic.SaveButtonClick());
  EXPECT_EQ(FileText(f.path), text);
}

// Files of older versions: the columns they lack are put in place and every
// column keeps its own data.
TEST(YachtDictionary, OlderFilesGetTheirMissingColumns) {
  struct Case {
    const char* what;
    std::vector<int> dropped;  // entries the file lacks
    bool emptyNNBottom = false;
  };
  const std::vector<Case> cases{
      {"without Мерилка", {ycMerilka}},
      {"without Тип and Город", {ycType, ycTown}},
      {"NN's row 1 empty", {}, true},
      {"without the last columns", {67, 68, 69, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    YachtFixture f;
    std::vector<std::string> h0, h1, row;
    for (int e = 0; e < YACHT_COLUMN_COUNT; ++e) {
      if (std::find(c.dropped.begin(), c.dropped.end(), e) != c.dropped.end()) continue;
      h0.push_back(YachtColumns()[static_cast<size_t>(e)].Top);
      h1.push_back(e == ycNN && c.emptyNNBottom ? "\"\"" : YachtHeaderBottom(e));
      // Each cell carries its column's number, so data that slipped shows at once. Without
      // Мерилка, number 7, the file's eighth field is "v8" and must end up under column 8, not 7.
      row.push_back("v" + std::to_string(e));
    }
    WriteText(f.path, JoinFields(h0) + "\r\n" + JoinFields(h1) + "\r\n" + JoinFields(row) + "\r\n");
    TYachtDictionary dic;
    dic.CreateYachtsDic(f.path);
    EXPECT_TRUE(f.presenter.messages.empty()) << "completed silently";
    // An NN column with an empty bottom heading is not taken for NN. It stays as an extra column
    // and a new NN is put in front, which makes 71 + 1 = 72.
    ASSERT_EQ(dic.YachtsGrid.ColCount(), c.emptyNNBottom ? 72 : 71);
    // NN is left out because its values are written anew: "v0" becomes the row number "1", checked
    // at the end of the loop.
    for (int e = 1; e < YACHT_COLUMN_COUNT; ++e) {
      const bool dropped = std::find(c.dropped.begin(), c.dropped.end(), e) != c.dropped.end();
      EXPECT_EQ(dic.YachtsGrid.Cells(dic.Col[static_cast<size_t>(e)], 2), dropped ? "" : "v" + std::to_string(e)) << e;
      EXPECT_EQ(dic.YachtsGrid.Cells(dic.Col[static_cast<size_t>(e)], 0), YachtColumns()[static_cast<size_t>(e)].Top);
    }
    if (c.emptyNNBottom) {
      EXPECT_EQ(dic.Col[ycNN], 0) << "a new NN column in front";
      // The new NN is at 0 and the old one at 1, so the country moves from 1 to 2.
      EXPECT_EQ(dic.Col[ycCountry], 2);
    } else {
      // Missing columns are inserted at their standard places, not appended, so every number
      // equals its position again.
      for (int e = 0; e < YACHT_COLUMN_COUNT; ++e) EXPECT_EQ(dic.Col[static_cast<size_t>(e)], e);
    }
    EXPECT_EQ(dic.YachtsGrid.Cells(dic.Col[ycNN], 2), "1");
  }
}

// A file with a column the program does not know is never written over
// unasked: saving keeps it under a backup name, or leaves it alone.
TEST(YachtDictionary, DamagedFileIsKeptUnlessTheUserAgreesAndThenBackedUp) {
  YachtFixture f;
  auto h0 = StandardHeaderFields(0), h1 = StandardHeaderFields(1);
  // A column is known by its two headings together. With the bottom one changed the pair matches
  // nothing, and the warning names the pair that was not found.
  h1[40] = "PTL";  // misspelt ORC INshore PLT
  const std::string text = JoinFields(h0) + "\r\n" + JoinFields(h1) + "\r\n" + EmptyRowLine() + "\r\n";
  WriteText(f.path, text);
  f.presenter.AnswerMessage(mrOk);
  TYachtDictionary dic;
  dic.CreateYachtsDic(f.path);
  ASSERT_EQ(f.presenter.messages.size(), 1u);
  EXPECT_NE(f.presenter.messages[0].text.find("[ORC INshore] [PLT]"), std::string::npos);
  // The damaged content is not shown: the grid holds an empty standard dictionary, which is why a
  // plain save would lose the file's data.
  EXPECT_EQ(dic.YachtsGrid.RowCount(), 3);
  EXPECT_EQ(dic.YachtsGrid.ColCount(), 71);
  // This state makes the next save ask first.
  EXPECT_EQ(dic.FileState, DictionaryFileState::Unread);

  // A text to look for in the saved file, to tell the new content from the old.
  dic.YachtsGrid.SetCells(dic.NameCol(), 2, "Alfa");
  f.presenter.AnswerMessage(mrCancel);
  EXPECT_FALSE(dic.SaveButtonClick());
  EXPECT_EQ(FileText(f.path), text) << "Cancel leaves the file";

  f.presenter.AnswerMessage(mrYes);
  // Set by hand, as the test must see that a successful save clears it.
  dic.YachtsChanged = true;
  EXPECT_TRUE(dic.SaveButtonClick());
  EXPECT_FALSE(dic.YachtsChanged);
  // The backup holds the old bytes unchanged, so agreeing to the save loses nothing.
  EXPECT_EQ(FileText(f.path + ".bak"), text);
  EXPECT_NE(FileText(f.path).find("Alfa"), std::string::npos);
  EXPECT_NE(f.presenter.messages.back().text.find(f.path + ".bak"), std::string::npos);
  // No answer is left in the script, so a repeated question would fail the test.
  EXPECT_TRUE(dic.SaveButtonClick()) << "the file is the program's own now: no question";
}

TEST(YachtDictionary, AFileThatIsNoDictionaryIsKeptAndNotSavedOverUnasked) {
  YachtFixture f;
  // A readable text file whose headings belong to no yacht column. It gets the same protection as
  // a damaged dictionary, with a message of its own.
  const std::string text = "Покупки,Цена\r\nхлеб,40\r\n";
  WriteText(f.path, text);
  f.presenter.AnswerMessage(mrOk);
  TYachtDictionary dic;
  dic.CreateYachtsDic(f.path);
  ASSERT_EQ(f.presenter.messages.size(), 1u);
  EXPECT_NE(f.presenter.messages[0].text.find("не является справочником яхт"), std::string::npos);
  EXPECT_EQ(dic.FileState, DictionaryFileState::Unread);
  EXPECT_EQ(dic.YachtsGrid.ColCount(), 71);

  f.presenter.AnswerMessage(mrCancel);
  EXPECT_FALSE(dic.SaveButtonClick());
  EXPECT_EQ(FileText(f.path), text);
  f.presenter.AnswerMessage(mrYes);
  EXPECT_TRUE(dic.SaveButtonClick());
  EXPECT_EQ(FileText(f.path + ".bak"), text);
}

TEST(YachtDictionary, UnreadableFileGivesAnEmptyDictionaryAndIsNotSavedOver) {
  YachtFixture f;
  // A directory at the path exists but cannot be read as a file, which gives a read failure
  // without relying on access rights.
  std::filesystem::create_directory(NativePath(f.path));  // there, but no file to read
  f.presenter.AnswerMessage(mrOk);
  TYachtDictionary dic;
  dic.CreateYachtsDic(f.path);
  ASSERT_EQ(f.presenter.messages.size(), 1u);
  EXPECT_EQ(dic.YachtsGrid.ColCount(), 71);
  f.presenter.AnswerMessage(mrCancel);
  EXPECT_FALSE(dic.SaveButtonClick());
  EXPECT_TRUE(std::filesystem::is_directory(NativePath(f.path)));
}

TEST(YachtDictionary, FailedSaveIsReportedAndKeepsTheMark) {
  YachtFixture f;
  TYachtDictionary dic;
  // The missing folder raises no message on opening, since none is scripted yet; it counts as a
  // new dictionary. The save is what fails.
  dic.CreateYachtsDic(f.scratch.Path("gone/offshore.list"));  // a folder that is not there
  dic.YachtsGrid.SetCells(dic.NameCol(), 2, "Alfa");
  dic.YachtsChanged = true;
  f.presenter.AnswerMessage(mrOk);
  EXPECT_FALSE(dic.SaveButtonClick());
  ASSERT_EQ(f.presenter.messages.size(), 1u);
  EXPECT_NE(f.presenter.messages[0].text.find("gone/offshore.list"), std::string::npos);
  // The edit is not on disk, so the dictionary must still count as changed.
  EXPECT_TRUE(dic.YachtsChanged);
}

// Rows blank in every column but NN go; a yacht without coefficients, or
// with only its fixed cells, stays; the last row always stays.
TEST(YachtDictionary, SaveRemovesOnlyWhollyBlankRows) {
  YachtFixture f;
  TYachtDictionary dic;
  dic.CreateYachtsDic(f.path);
  TAdvStringGrid& g = dic.YachtsGrid;
  // Seven rows are two headers and data rows 2 to 6. Rows 2 and 4 are blank and row 6 holds a
  // single space, which counts as blank too. Rows 3 and 5 move up to 2 and 3, leaving a count of
  // 4.
  g.SetRowCount(7);
  g.SetCells(dic.SailCol(), 3, "1234");
  g.SetCells(dic.NameCol(), 5, "Alfa");
  g.SetCells(dic.Col[ycRpoVpol14], 6, " ");
  // Puts a number in NN on the blank rows as well, so the save has to disregard that column when
  // it looks for blank rows.
  dic.RenumberRows();
  ASSERT_TRUE(dic.SaveButtonClick());
  ASSERT_EQ(g.RowCount(), 4);
  EXPECT_EQ(g.Cells(dic.SailCol(), 2), "1234");
  EXPECT_EQ(g.Cells(dic.NameCol(), 3), "Alfa");

  g.SetRowCount(4);
  // Empties both remaining data rows. One is removed and the other kept, so the grid never drops
  // below its headers and one data row.
  g.ClearRows(2, 2);
  ASSERT_TRUE(dic.SaveButtonClick());
  EXPECT_EQ(g.RowCount(), 3) << "the only data row stays, empty";
}

TEST(YachtDictionary, FoundYachtMatchesNonBlankCriteriaAndCopiesTheRow) {
  YachtFixture f;
  TYachtDictionary dic;
  dic.CreateYachtsDic(f.path);
  TAdvStringGrid& g = dic.YachtsGrid;
  g.SetRowCount(5);
  const std::vector<std::vector<std::string>> rows{
      {"RUS", "1234", "Альфа"}, {"UKR", " 77 ", "Бета"}, {"RUS", "77", "Гамма"}};
  // Relies on country, sail and name having consecutive numbers from ycCountry. The three yachts
  // land on rows 2, 3 and 4.
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k) g.SetCells(dic.Col[static_cast<size_t>(ycCountry + k)], r + 2, rows[r][k]);
  g.SetCells(dic.Col[ycRpoVlav14 + 1], 4, "6.1");
  g.SetCells(dic.Col[ycRpoVlav14 + 2], 4, "6.9");

  struct Case {
    std::string country, sail, name;
    int row;
  };
  // A blank criterion matches everything, so three blanks find the first row, 2. Sail "77" alone
  // stops at row 3, stored as " 77 "; adding "rus" passes over it to row 4. UKR and Гамма are on
  // different rows, so together they find nothing and give -1.
  const std::vector<Case> cases{
      {"", "77", "", 3},       {"", "", "  альфа ", 2}, {"rus", "77", "", 4},
      {"", "", "", 2},         {"", "", "ГАММА", 4},    {"UKR", "", "Гамма", -1},
  };
  for (const Case& c : cases) {
    // A marker that shows whether the look-up wrote the edits: a hit replaces it with the stored
    // name, a miss must leave it.
    dic.Edit("YachtName") = "unchanged";
    EXPECT_EQ(dic.FoundYacht(c.country, c.sail, c.name), c.row) << c.country << "/" << c.sail << "/" << c.name;
    EXPECT_EQ(dic.Edit("YachtName"), c.row < 0 ? "unchanged" : g.Cells(dic.NameCol(), c.row));
  }
  dic.FoundYacht("", "", "Гамма");
  EXPECT_EQ(dic.Edit("RPO_VLAV_20"), "6.1");
  EXPECT_EQ(dic.Edit("RPO_VLAV_24"), "6.9");
  EXPECT_EQ(dic.Edit("YachtCountry"), "RUS");

  // Row 2 now stands before row 3 with the same sail, so the answer changes from 3 to 2.
  g.SetCells(dic.SailCol(), 2, "77");  // an edit is seen by the next look-up
  EXPECT_EQ(dic.FoundYacht("", "77", ""), 2);
}
