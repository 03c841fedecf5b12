// Reading a stage from another regatta file: damaged, foreign and cut files
// are refused whole; results come with crews, conditions, a chosen race,
// renumbered places and a warning for participants that collide.
#include "cup/stage_file.h"

#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/text.h"
#include "cup/stage_results.h"
#include "cup_document.h"
#include "document/entry_rows.h"
#include "document/race_columns.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Builds one small sport regatta through the document helpers, saves it and reads it back, so the
// tests work on a real file and not on hand-made sections. SaveStage writes the file,
// ReadStageFile fills a StageFile from it, and Load turns that into result rows through a single
// class mapping. The tests change just one input at a time: the condition, the race, the identity
// rule or the file's bytes.
class StageFileTest : public CupFileTest {
 protected:
  // A sport regatta of one class "Лазер" with three entries and a race
  // "Финал", saved as stage1.rgd.
  std::string SaveStage() {
    NewRegatta(REGATTA_KIND_SPORT);
    SetRegattaName({"Первенство", "2024"});
    TAdvStringGrid* grid = AddClass("Лазер");
    AddRaceGroup("R_1");
    const int race = RaceCol(0);
    grid->SetCells(race, ROW_RACENAME, "Финал" + WRAPDELIMITER + "ветер");
    // The capitals are mixed on purpose: the loaded names are expected as "Иванова Анна" and
    // "Сидорова Мария".
    SetEntry(grid, 0, "RUS", "101", "7", CellOf({"ИВАНОВА анна", "Петрова Ольга", "сидорова мария"}));
    SetEntry(grid, 1, "UKR", "202", "8", "Петров Пётр");
    SetEntry(grid, 2, "", "303", "9", "Кузнецов");
    const struct {
      // "\r" marks a line break inside a cell. The first entry has three crew lines but two birth
      // years, so the third member must come out without a year.
      const char *place, *points, *birth, *sex, *racePlace, *racePoints;
    } rows[] = {{"2", "3", "2001\r1999", "Ж\rЖ\rЖ", "(12)", "(12)"},
                {"1", "1", "1990", "М", "1", "1"},
                {"DNF", "10", "", "", "DNF", "10"}};
    for (int i = 0; i < 3; ++i) {
      const int row = grid->FixedRows() + i;
      SetCell(grid, COL_PLACE, row, rows[i].place);
      SetCell(grid, COL_POINTS, row, rows[i].points);
      // The one-character mark becomes the document's own line delimiter, which lets line n of
      // years and sexes match line n of the crew names.
      SetCell(grid, COL_BD, row, ReplaceAll(rows[i].birth, "\r", WRAPDELIMITER));
      SetCell(grid, COL_SEX, row, ReplaceAll(rows[i].sex, "\r", WRAPDELIMITER));
      SetCell(grid, race, row, rows[i].racePlace);
      // A race takes two neighbouring columns, the place and then its points.
      SetCell(grid, race + 1, row, rows[i].racePoints);
    }
    const std::string path = Path("stage1.rgd");
    // EXPECT and not ASSERT, because a fatal gtest assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(SaveRegatta(path));
    return path;
  }

  Rows Load(const StageFile& file, const std::string& condition, const std::string& race = {},
            bool recalc = false, IdentityRule rule = IdentityRule::SportName, std::string* count = nullptr) {
    // The mapping row holds the cup class, the used flag, the stage class, the condition, the
    // participant count, the coefficient, the formula and the race. LoadStageResults takes the
    // rows by reference and writes the count into index 4, which starts empty here.
    Rows classes{{"Кубок", "1", "Лазер", condition, "", "1", "", race}};
    StageLoadOptions options;
    options.recalcPlaces = recalc;
    // The rule is asked for by class name; with a single class the same answer serves whatever the
    // name.
    options.rule = [rule](const std::string&) { return rule; };
    Rows results = LoadStageResults(file, classes, options);
    if (count) *count = classes[0][4];
    return results;
  }
  // Fields are numbered from 1, so field 4 is index 3, the place. Passing 0 would index out of
  // range.
  static std::vector<std::string> Column(const Rows& rows, size_t field) {
    std::vector<std::string> values;
    for (const auto& r : rows) values.push_back(r[field - 1]);
    return values;
  }
};

using V = std::vector<std::string>;

TEST_F(StageFileTest, ReadsClassesRacesAndParticipants) {
  StageFile file;
  ASSERT_EQ(ReadStageFile(SaveStage(), file), "");
  EXPECT_EQ(file.classes, V{"Лазер"});
  EXPECT_EQ(file.regattaName, "Первенство");
  EXPECT_TRUE(file.sport);
  EXPECT_FALSE(file.offshore);

  std::string count;
  const Rows rows = Load(file, "", "", false, IdentityRule::SportName, &count);
  ASSERT_EQ(rows.size(), 3u);
  // Places 2 and 1 count, DNF does not, although its row is still loaded.
  EXPECT_EQ(count, "2") << "placed participants";
  // The first crew line gives the name, year and sex of the row. The others are packed as
  // name;year;sex, and a missing year is dropped without leaving an empty part: "Сидорова
  // Мария;Ж".
  EXPECT_EQ(rows[0], (V{"Кубок", "RUS 101", "Иванова Анна", "2", "", "2001", "", "Ж",
                        "Петрова Ольга;1999;Ж" + WRAPDELIMITER + "Сидорова Мария;Ж", "", "", "", "3"}));
  // The third entry has no country, so its sail is the bare number with no leading space.
  EXPECT_EQ(Column(rows, 2), (V{"RUS 101", "UKR 202", "303"}));
  EXPECT_EQ(Column(rows, 4), (V{"2", "1", "DNF"}));

  // By bow number the name is the bow and the helmsman stays in the crew.
  const Rows byBow = Load(file, "", "", false, IdentityRule::SportBow);
  EXPECT_EQ(Column(byBow, 3), (V{"7", "8", "9"}));
  EXPECT_EQ(FieldCount(byBow[0][8], WRAPDELIMITER), 3);

  // A chosen race gives its places and points without discard brackets.
  const Rows fromRace = Load(file, "", "Финал");
  EXPECT_EQ(Column(fromRace, 4), (V{"12", "1", "DNF"}));
  EXPECT_EQ(Column(fromRace, 13), (V{"12", "1", "10"}));
  EXPECT_TRUE(presenter.messages.empty());
  // An unknown race gives no rows and one message. The check before it that nothing was told yet
  // makes the count of 1 belong to this call.
  EXPECT_TRUE(Load(file, "", "Полуфинал").empty());
  EXPECT_EQ(presenter.messages.size(), 1u);
}

TEST_F(StageFileTest, ConditionsAndRenumberedPlaces) {
  StageFile file;
  ASSERT_EQ(ReadStageFile(SaveStage(), file), "");
  // Two sexes are alternatives, while a sex and a year must both hold: "<2000 ж" finds nobody,
  // since Иванова is of 2001 and Петров is a man. The year tested is the helmsman's, as her crew
  // member of 1999 does not let Иванова through "<2000". In ">=01" the year means 2001, which
  // leaves out Петров of 1990; Кузнецов, who has no year, passes this condition but not "<2000".
  const struct {
    const char* condition;
    V names;
  } cases[] = {
      {"ж", {"Иванова Анна"}},
      {"ж,м", {"Иванова Анна", "Петров Пётр"}},
      {"м ж", {"Иванова Анна", "Петров Пётр"}},
      {"<2000", {"Петров Пётр"}},
      {">=01", {"Иванова Анна", "Кузнецов"}},
      {"=1990", {"Петров Пётр"}},
      {"<2000 ж", {}},
      {">1980 м", {"Петров Пётр"}},
  };
  for (const auto& c : cases) {
    std::string count;
    EXPECT_EQ(Column(Load(file, c.condition, "", false, IdentityRule::SportName, &count), 3), c.names)
        << c.condition;
    // This holds even where the condition lets nobody through: the count is taken from the whole
    // class, not from the rows kept.
    EXPECT_EQ(count, "2") << "without renumbering every placed participant counts";
  }
  std::string count;
  // The race places are 12 for Иванова and 1 for Петров. Renumbering closes the gap to 2 and 1,
  // and the rows come back in the order of the new places, not in file order.
  const Rows renumbered = Load(file, "ж,м", "Финал", true, IdentityRule::SportName, &count);
  EXPECT_EQ(Column(renumbered, 3), (V{"Петров Пётр", "Иванова Анна"}));
  EXPECT_EQ(Column(renumbered, 4), (V{"1", "2"}));
  EXPECT_EQ(count, "2");
}

TEST_F(StageFileTest, CollidingParticipantsAreBothWrittenAfterOneMessage) {
  StageFile file;
  ASSERT_EQ(ReadStageFile(SaveStage(), file), "");
  // Copying the whole row makes name and sail equal at once, so the pair collides under both
  // identity rules checked below.
  file.sections[0].rows[1] = file.sections[0].rows[0];
  const Rows rows = Load(file, "");
  EXPECT_EQ(rows.size(), 3u);
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("Кубок Иванова Анна"), std::string::npos);
  // The colliding pair is reported once, as class and name, and not once per row.
  EXPECT_EQ(DuplicateStageRows(rows, [](const std::string&) { return IdentityRule::SportName; }),
            V{"Кубок Иванова Анна"});
  EXPECT_TRUE(DuplicateStageRows(rows, [](const std::string&) { return IdentityRule::SportSail; }).size() == 1);
}

TEST_F(StageFileTest, DamagedForeignAndCutFilesAreRefusedWhole) {
  const std::string good = Bytes(SaveStage());
  StageFile file;
  // A sentinel: if a refused reading had already stored anything in the path, the checks below
  // would see it.
  file.path = "before";
  const std::string colCount = "ColCount=";
  // The search starts at the class section so that a ColCount of an earlier section is not the one
  // changed. If the section is absent, find starts from npos and yields npos, which the assertion
  // catches.
  const size_t at = good.find(colCount, good.find("[Лазер]"));
  ASSERT_NE(at, std::string::npos);
  const size_t end = good.find_first_of("\r\n", at);
  // Swaps the value alone and keeps the line break that follows it, so with "-5" the line reads
  // ColCount=-5 and the rest of the file is as saved.
  auto withColCount = [&](const std::string& value) {
    return good.substr(0, at) + colCount + value + good.substr(end);
  };
  const struct {
    const char* name;
    // A std::string and not a char pointer, because the "binary" case holds a zero byte that would
    // end a C string early.
    std::string bytes;
  } cases[] = {
      {"binary", good.substr(0, 100) + std::string(1, '\0') + good.substr(100)},
      {"cut", good.substr(0, good.size() / 2)},
      {"foreign", "Это не регата\r\n"},
      {"huge", withColCount("999999999")},
      {"negative", withColCount("-5")},
  };
  for (const auto& c : cases) {
    const std::string path = Path(std::string(c.name) + ".rgd");
    WriteBytes(path, c.bytes);
    const std::string message = ReadStageFile(path, file);
    EXPECT_NE(message.find("не является файлом регаты или поврежден"), std::string::npos) << c.name << ": " << message;
    EXPECT_EQ(file.path, "before") << c.name;
  }
  // A missing file has its own message, which must begin with this text. The file name in it is
  // escaped, since the message is markup and a raw <b> in a name would be taken as a tag.
  EXPECT_EQ(ReadStageFile(Path("none & <b>.rgd"), file).find("Файл с данными этапа\n<b>"), 0u);
  EXPECT_NE(ReadStageFile(Path("none & <b>.rgd"), file).find("none &amp; &lt;b&gt;.rgd"), std::string::npos);
  EXPECT_EQ(file.path, "before");
}

// Outer spaces are trimmed first. A blank name stays empty and does not turn into the folder
// itself.
TEST(StageFilePath, BareNamesLieInTheProgramFolder) {
  EXPECT_EQ(StageFilePath(" stage.rgd ", "/opt/tiller/"), "/opt/tiller/stage.rgd");
  EXPECT_EQ(StageFilePath("/home/u/stage.rgd", "/opt/tiller/"), "/home/u/stage.rgd");
  EXPECT_EQ(StageFilePath("  ", "/opt/tiller/"), "");
}

TEST(IdentityKeys, ComparePartByPartIgnoringCaseAndSpaces) {
  EXPECT_EQ(IdentityKey({"Кубок", "ИВАНОВ  иван"}), IdentityKey({"кубок", "Иванов Иван"}));
  // Joined together both keys would read "abc"; the boundary between the parts must keep them
  // apart.
  EXPECT_FALSE(IdentityKey({"ab", "c"}) == IdentityKey({"a", "bc"}));
  EXPECT_NE(IdentityKeyHash()(IdentityKey({"ab", "c"})), IdentityKeyHash()(IdentityKey({"a", "bc"})));
  // Equal keys must hash equally, so the hash has to ignore the same case and spaces as the
  // comparison does.
  EXPECT_EQ(IdentityKeyHash()(IdentityKey({"A B"})), IdentityKeyHash()(IdentityKey({"ab"})));
  EXPECT_EQ(SkipperOf("Петров;1990" + WRAPDELIMITER + "Иванов"), "Петров");
}

}  // namespace
