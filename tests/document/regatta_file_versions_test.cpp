// Files of older versions: the warning notes and the conversions each
// version needs, and the older keys of the races table.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/decimal_point.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "regatta_document.h"
#include "document/version_conversions.h"
#include "platform/grid_table.h"

namespace {

// The second part of the version is read as a whole number and multiplied by ten, so "1.3" gives
// 30 and "1.10" gives 100. That keeps 1.10 above 1.9 (90) when minors are compared. What follows
// the second part is dropped: "1.13.91 : 25-04-2024" gives 130. A missing minor counts as 0, and
// text that is empty or not numeric gives 0 and 0 instead of failing.
TEST(FileVersionTest, MinorPartIsReadAsTenths) {
  struct Case {
    std::string text;
    int major, minor;
  };
  for (const Case& c : {Case{"1.13.91 : 25-04-2024", 1, 130}, Case{"1.3", 1, 30}, Case{"1.9.0 : 06-07-09", 1, 90},
                        Case{"1.10", 1, 100}, Case{"", 0, 0}, Case{"2", 2, 0}, Case{"x.y", 0, 0}}) {
    const FileVersion v = ParseFileVersion(c.text);
    EXPECT_EQ(v.major, c.major) << c.text;
    EXPECT_EQ(v.minor, c.minor) << c.text;
  }
}

// Each row pairs a version and a regatta kind with the exact set of conversions it needs. A file
// without a version is a case of its own, not the oldest one: in a sport regatta it gets the sex
// column only, while 1.4 gets bow, fleet and federation id but not sex.
TEST(VersionConversionsTest, EachVersionGetsItsConversions) {
  struct Case {
    std::string version;
    bool sport, offshore;
    // The rows below fill these flags by position, so a new flag has to go into every row at the
    // same place; two swapped flags would still compile.
    bool sex, crew, oldCrew, bow, fleet, role, id;
    std::vector<std::string> notes;  // pieces the notes must hold
  };
  const std::vector<Case> cases = {
      {"1.13.91 : 25-04-2024", true, false, false, false, false, false, false, false, false, {}},
      {"", true, false, true, false, false, false, false, false, false, {"1.02", "1.3", "\"Пол\""}},
      {"", false, true, false, false, true, false, false, false, false, {"1.02"}},
      {"1.9.0 : 06-07-09", true, false, false, false, false, false, false, false, true, {"\"ID ВФПС\""}},
      {"1.8", true, false, false, false, false, false, true, false, true, {"1.9.0", "\"Флот\""}},
      {"1.3", false, true, false, true, false, true, true, true, true, {"изменен набор колонок"}},
      {"1.1", false, true, false, true, true, true, true, true, true, {}},
      {"1.4", true, false, false, false, false, true, true, false, true, {"\"Бортовой номер\""}},
  };
  for (const Case& c : cases) {
    // Several rows share the empty version, so the trace adds the kind to tell them apart.
    SCOPED_TRACE(c.version + (c.sport ? " sport" : " cruising"));
    const VersionConversions v = VersionConversionsFor(ParseFileVersion(c.version), c.sport, c.offshore);
    EXPECT_EQ(v.sexColumn, c.sex);
    EXPECT_EQ(v.crewColumns, c.crew);
    EXPECT_EQ(v.oldCrewOrder, c.oldCrew);
    EXPECT_EQ(v.bowColumn, c.bow);
    EXPECT_EQ(v.fleetColumn, c.fleet);
    EXPECT_EQ(v.roleColumn, c.role);
    EXPECT_EQ(v.idColumn, c.id);
    // Only pieces of the notes are searched for, so their wording may change around the quoted
    // column names and version numbers.
    for (const std::string& piece : c.notes) EXPECT_NE(v.notes.find(piece), std::string::npos) << piece;
    // A row with neither pieces nor crew conversion must produce no notes at all, as 1.13.91 does.
    // The cruising 1.1 row lists no pieces either, but it converts the crew columns, so its notes
    // are left unchecked here.
    if (c.notes.empty() && !c.crew) {
      EXPECT_TRUE(v.notes.empty());
    }
  }
  // Notes about sport-only fields stay out of a cruising warning.
  EXPECT_EQ(VersionConversionsFor(ParseFileVersion("1.3"), false, true).notes.find("Роль"), std::string::npos);
}

class OldRegattaFiles : public RegattaFileDocumentTest {
 protected:
  // Loads a copy of the data file written under the test's own path, so the document never has the
  // original open. The assertion leaves only this method: a test that calls it runs on after a
  // failed load.
  void Load(const std::string& name) {
    const std::string path = Path(name);
    WriteBytes(path, Bytes(DataFile(name)));
    ASSERT_TRUE(LoadRegatta(path));
  }
  // Finds the version warning among the recorded messages by a fixed phrase and returns the first
  // match, or an empty text if there was none. An empty text also satisfies a check that some word
  // is absent, so the tests pair such checks with one for a word that must be there.
  std::string Warning() {
    for (const MessageRequest& m : presenter.messages)
      if (m.text.find("Текущая версия программы") != std::string::npos) return m.text;
    return {};
  }
};

TEST_F(OldRegattaFiles, FileWithoutVersionGetsSexColumnAndOldRaceKeys) {
  Load("sport_no_version.rgd");
  const std::string warning = Warning();
  EXPECT_NE(warning.find("1.02"), std::string::npos);
  EXPECT_NE(warning.find("\"Пол\""), std::string::npos);
  // The fleet conversion starts from a known old version; a file without one does not get it, so
  // its note must not appear.
  EXPECT_EQ(warning.find("Флот"), std::string::npos);

  ASSERT_TRUE(SelectClass("Лазер", false));
  TAdvStringGrid* grid = ShownClassGrid();
  EXPECT_EQ(grid->ColCount(), 17);
  // Columns right of the races have negative constants counted from the right edge, so adding the
  // column count gives the real index.
  EXPECT_EQ(grid->Cells(17 + COL_SEX, ROW_HEADERS), "Пол");
  // The key's number does not matter: the first participant row is filled.
  EXPECT_EQ(grid->Cells(COL_FIO, grid->FixedRows()), "Иванов");

  // Older sport keys: 1 is the race name, 5 the finish protocol.
  const int row = RacesGrid()->FixedRows();
  EXPECT_EQ(RacesGrid()->Cells(COL_RACENAME, row), "Гонка A");
  // Country and sail number each end with the delimiter, the last one too, so a mark without the
  // closing delimiter would not match.
  EXPECT_EQ(RacesGrid()->Cells(COL_FINISH, row), "RUS" + PARDELIMITER + "101" + PARDELIMITER);
  EXPECT_EQ(RacesGrid()->Cells(COL_CLASSES, row), "Лазер;");
}

// The version text is taken from the file and put into a message that understands markup. Its
// angle brackets must arrive as &lt; and &gt;, so that a tag written in the version shows as
// characters and does not format the warning.
TEST(VersionWarningTest, TheFilesVersionTextShowsAsText) {
  const std::string text = VersionWarningText("1.9 <font size=7 color=red>big</font><a href=\"x\">link</a>", "");
  EXPECT_EQ(text.find("<font"), std::string::npos) << text;
  EXPECT_EQ(text.find("<a "), std::string::npos) << text;
  EXPECT_NE(text.find("1.9 &lt;font size=7 color=red&gt;big"), std::string::npos) << text;
}

TEST_F(OldRegattaFiles, Version19GetsTheFederationIdOnly) {
  Load("sport_1_9.rgd");
  const std::string warning = Warning();
  EXPECT_NE(warning.find("\"ID ВФПС\""), std::string::npos);
  // The warning quotes the version as the file spells it, with the date that ParseFileVersion
  // drops.
  EXPECT_NE(warning.find("\"1.9.0 : 06-07-09\""), std::string::npos);
  // The bow column is inserted for sport files such as 1.4 but not for 1.9, so a note about it
  // here would mean the version limits have moved.
  EXPECT_EQ(warning.find("Бортовой"), std::string::npos);
  ASSERT_TRUE(SelectClass("Лазер", false));
  TAdvStringGrid* grid = ShownClassGrid();
  ASSERT_EQ(grid->ColCount(), 17);
  EXPECT_EQ(grid->Cells(17 + COL_ID, ROW_HEADERS), COL_ID_NAME);
  EXPECT_EQ(grid->Cells(COL_SAIL, ROW_HEADERS), "Парус");  // "colnames" row skipped
  const int row = RacesGrid()->FixedRows();
  EXPECT_EQ(RacesGrid()->Cells(COL_FINISH, row), "RUS" + PARDELIMITER + "101" + PARDELIMITER);
  EXPECT_EQ(RacesGrid()->Cells(COL_RACENAME, row), "Гонка A");
}

TEST_F(OldRegattaFiles, Cruising11FoldsCourseCoefficientsIntoTheGroupRecords) {
  Load("cruising_1_1.rgd");
  ASSERT_TRUE(IsOffshore());
  const int row = RacesGrid()->FixedRows();
  const std::string p = PARDELIMITER;
  // The cell holds the class list first and then one record for each group, each part closed by
  // WRAPDELIMITER. Split at PARDELIMITER, the single record here reads: two empty fields, the
  // group name, DIST_ROUND, 1.1, 2.2 and 10. The empty fields must stay, since the later ones are
  // found by position.
  EXPECT_EQ(RacesGrid()->Cells(COL_CLASSES, row),
            "Группа А;" + WRAPDELIMITER + p + p + "Группа А" + p + DIST_ROUND + p + "1.1" + p + "2.2" + p + "10" +
                WRAPDELIMITER);
  EXPECT_EQ(RacesGrid()->Cells(COL_ZONE, row), "старт");
  EXPECT_EQ(RacesGrid()->Cells(COL_START, row), "финиш");
}

// Files from before 1.9 get the bow, fleet, federation id (and for 1.3 the
// role) columns; each must land where the present layout has it, so that
// the old cells stay under their own headers.
TEST_F(OldRegattaFiles, OldSportFilesPutInsertedColumnsWhereTheLayoutHasThem) {
  struct Case {
    std::string file, role;
  };
  // Version 1.3 has no role column, so the inserted one is empty, while 1.4 already has it and
  // must keep its value "рулевой".
  for (const Case& c : {Case{"sport_1_3.rgd", ""}, Case{"sport_1_4.rgd", "рулевой"}}) {
    SCOPED_TRACE(c.file);
    Load(c.file);
    ASSERT_TRUE(SelectClass("Лазер", false));
    TAdvStringGrid* grid = ShownClassGrid();
    const int n = grid->ColCount();
    ASSERT_EQ(n, 17);
    const int row = grid->FixedRows();
    struct Column {
      int col;
      std::string header, value;
    };
    // Header and value are checked together for each column. The inserted columns must be empty
    // and the old ones keep their data; an insertion one place off would put a value such as
    // "Иванов" under its neighbour's header.
    for (const Column& k : {Column{COL_BOW, "Борт", ""}, Column{COL_FIO, "Участник (ФИО)", "Иванов"},
                            Column{n + COL_BD, "ДатаР", "1990"}, Column{n + COL_SEX, "Пол", "М"},
                            Column{n + COL_RZR, "Рзр", "КМС"}, Column{n + COL_ROLE, "Роль", c.role},
                            Column{n + COL_ID, COL_ID_NAME, ""}, Column{n + COL_COACH, "Тренер", "Тренеров"},
                            Column{n + COL_TOWN, "Город", "Москва"}, Column{n + COL_TEAM, "Команда", "Клуб"},
                            Column{n + COL_FLEET, COL_FLEET_NAME, ""}}) {
      EXPECT_EQ(grid->Cells(k.col, ROW_HEADERS), k.header) << k.col;
      EXPECT_EQ(grid->Cells(k.col, row), k.value) << k.col;
    }
  }
}

// An old file's results are respelled (decimal separator, code case) on
// the first load, in the columns they have once the conversions are done:
// the save of that load loads back unchanged, so save, load, save agree.
TEST_F(OldRegattaFiles, ResultsOfOldFilesAreRespelledOnceOnTheFirstLoad) {
  const std::string p = PARDELIMITER;
  // Builds one stored row: every cell is followed by the delimiter, and cells past the given texts
  // are empty. Two texts at width 4 give two filled and two empty cells, so the row always has as
  // many cells as ColCount says.
  const auto cells = [&](const std::vector<std::string>& texts, int width) {
    std::string row;
    for (int c = 0; c < width; ++c) row += (c < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(c)] : "") + p;
    return row;
  };
  // Version 1.4 lacks the bow column left of the results; a file without a
  // version has it, and a race, and lacks the sex column on the right.
  struct Layout {
    std::string version;
    int width;
    std::vector<std::string> headers, raceNames, entry;
    std::vector<std::pair<int, std::string>> expected;  // column after loading, lower-case spelling
  };
  // In the 1.4 layout "3.5" is stored in column 4 and has to be found in column 5, because the bow
  // column goes in at 3; respelling before that insertion would work on the wrong columns. In the
  // layout without a version nothing moves on the left, so the race result stays in 7 and its
  // points in 8. "DNF" and "ocs" are stored in opposite cases, so each setting of PenaltyUpper has
  // a code to change.
  const Layout layouts[] = {
      {"1.4", 14, {"№", "Страна", "Парус", "Участник (ФИО)", "Очки", "Место", "", "ДатаР", "Пол"}, {},
       {"1", "RUS", "101", "Иванов", "3.5", "DNF"}, {{COL_POINTS, "3,5"}, {COL_PLACE, "dnf"}}},
      {"", 16, {"№", "Страна", "Парус", "Борт", "Экипаж", "Очки", "Место", "R_1", "Очки"}, {"", "", "", "", "", "", "", "Гонка A"},
       {"1", "RUS", "101", "", "Иванов", "4,5", "2", "ocs", "2.5"},
       {{COL_POINTS, "4,5"}, {COL_PLACE, "2"}, {7, "ocs"}, {8, "2,5"}}}};
  for (const Layout& layout : layouts) {
    for (const bool upperCodes : {false, true}) {
      SCOPED_TRACE("version \"" + layout.version + "\"" + (upperCodes ? ", upper-case codes" : ""));
      std::string file = "[RegattaParams]\r\n";
      if (!layout.version.empty()) file += "Version=" + layout.version + "\r\n";
      file += "RegName=Старая регата\r\nRegSport=yes\r\n";
      file += std::string("PenaltyUpper=") + (upperCodes ? "yes" : "no") + "\r\n\r\n";
      // The class name and nine delimiters make nine cells, as many as the class list of a sport
      // regatta has; all but the first are empty.
      file += "[Classes]\r\nRow_1=Лазер" + std::string(9, PARDELIMITER[0]) + "\r\n\r\n";
      // Three rows: the two header rows and one entry.
      file += "[Лазер]\r\nRowCount=3\r\nColCount=" + std::to_string(layout.width) + "\r\n";
      file += "Rowh_headers=" + cells(layout.headers, layout.width) + "\r\n";
      file += "Rowh_racename=" + cells(layout.raceNames, layout.width) + "\r\n";
      file += "Row_1=" + cells(layout.entry, layout.width) + "\r\n";
      const std::string path = Path("old.rgd");
      WriteBytes(path, file);
      ASSERT_TRUE(LoadRegatta(path));
      ASSERT_TRUE(SelectClass("Лазер", false));
      const TAdvStringGrid* grid = ShownClassGrid();
      // The expected texts are written with a comma and turned to the program's DecimalPoint here,
      // so the test does not depend on which separator is set. Upper case changes the codes and
      // leaves the numbers alone.
      for (const auto& [col, lower] : layout.expected)
        EXPECT_EQ(grid->Cells(col, grid->FixedRows()),
                  ReplaceAll(upperCodes ? Cp1251UpperCase(lower) : lower, ",", DecimalPoint))
            << col;

      const std::string once = Path("once.rgd"), twice = Path("twice.rgd");
      ASSERT_TRUE(SaveRegatta(once));
      // Loading the first save replaces the document made from the old file, so the second save
      // can only hold what the first one wrote. Any respelling or conversion repeated on this load
      // would show as a byte difference.
      ASSERT_TRUE(LoadRegatta(once));
      ASSERT_TRUE(SaveRegatta(twice));
      EXPECT_EQ(Bytes(once), Bytes(twice));
    }
  }
}

}  // namespace
