// Files of older versions: the warning notes and the conversions each
// version needs, and the older keys of the races table.
#include <gtest/gtest.h>

#include "document/regatta_file_fixture.h"
#include "document/version_conversions.h"

namespace {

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

TEST(VersionConversionsTest, EachVersionGetsItsConversions) {
  struct Case {
    std::string version;
    bool sport, offshore;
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
    SCOPED_TRACE(c.version + (c.sport ? " sport" : " cruising"));
    const VersionConversions v = VersionConversionsFor(ParseFileVersion(c.version), c.sport, c.offshore);
    EXPECT_EQ(v.sexColumn, c.sex);
    EXPECT_EQ(v.crewColumns, c.crew);
    EXPECT_EQ(v.oldCrewOrder, c.oldCrew);
    EXPECT_EQ(v.bowColumn, c.bow);
    EXPECT_EQ(v.fleetColumn, c.fleet);
    EXPECT_EQ(v.roleColumn, c.role);
    EXPECT_EQ(v.idColumn, c.id);
    for (const std::string& piece : c.notes) EXPECT_NE(v.notes.find(piece), std::string::npos) << piece;
    if (c.notes.empty() && !c.crew) {
      EXPECT_TRUE(v.notes.empty());
    }
  }
  // Notes about sport-only fields stay out of a cruising warning.
  EXPECT_EQ(VersionConversionsFor(ParseFileVersion("1.3"), false, true).notes.find("Роль"), std::string::npos);
}

class OldRegattaFiles : public RegattaFileTest {
 protected:
  void Load(const std::string& name) {
    const std::string path = Path(name);
    WriteBytes(path, Bytes(DataFile(name)));
    ASSERT_TRUE(form.LoadRegatta(path, 0, false));
  }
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
  EXPECT_EQ(warning.find("Флот"), std::string::npos);

  ASSERT_TRUE(form.SelectClassPage("Лазер", false, ""));
  TAdvStringGrid* grid = form.CurClassGrid;
  EXPECT_EQ(grid->ColCount(), 17);
  EXPECT_EQ(grid->Cells(17 + COL_SEX, ROW_HEADERS), "Пол");
  // The key's number does not matter: the first participant row is filled.
  EXPECT_EQ(grid->Cells(COL_FIO, grid->FixedRows()), "Иванов");

  // Older sport keys: 1 is the race name, 5 the finish protocol.
  const int row = form.RacesGrid->FixedRows();
  EXPECT_EQ(form.RacesGrid->Cells(COL_RACENAME, row), "Гонка A");
  EXPECT_EQ(form.RacesGrid->Cells(COL_FINISH, row), "RUS" + PARDELIMITER + "101" + PARDELIMITER);
  EXPECT_EQ(form.RacesGrid->Cells(COL_CLASSES, row), "Лазер;");
}

TEST_F(OldRegattaFiles, Version19GetsTheFederationIdOnly) {
  Load("sport_1_9.rgd");
  const std::string warning = Warning();
  EXPECT_NE(warning.find("\"ID ВФПС\""), std::string::npos);
  EXPECT_NE(warning.find("\"1.9.0 : 06-07-09\""), std::string::npos);
  EXPECT_EQ(warning.find("Бортовой"), std::string::npos);
  ASSERT_TRUE(form.SelectClassPage("Лазер", false, ""));
  TAdvStringGrid* grid = form.CurClassGrid;
  ASSERT_EQ(grid->ColCount(), 17);
  EXPECT_EQ(grid->Cells(17 + COL_ID, ROW_HEADERS), COL_ID_NAME);
  EXPECT_EQ(grid->Cells(COL_SAIL, ROW_HEADERS), "Парус");  // "colnames" row skipped
  const int row = form.RacesGrid->FixedRows();
  EXPECT_EQ(form.RacesGrid->Cells(COL_FINISH, row), "RUS" + PARDELIMITER + "101" + PARDELIMITER);
  EXPECT_EQ(form.RacesGrid->Cells(COL_RACENAME, row), "Гонка A");
}

TEST_F(OldRegattaFiles, Cruising11FoldsCourseCoefficientsIntoTheGroupRecords) {
  Load("cruising_1_1.rgd");
  ASSERT_TRUE(form.IsOffshore());
  const int row = form.RacesGrid->FixedRows();
  const std::string p = PARDELIMITER;
  EXPECT_EQ(form.RacesGrid->Cells(COL_CLASSES, row),
            "Группа А;" + WRAPDELIMITER + p + p + "Группа А" + p + DIST_ROUND + p + "1.1" + p + "2.2" + p + "10" +
                WRAPDELIMITER);
  EXPECT_EQ(form.RacesGrid->Cells(COL_ZONE, row), "старт");
  EXPECT_EQ(form.RacesGrid->Cells(COL_START, row), "финиш");
}

// Files from before 1.9 get the bow, fleet, federation id (and for 1.3 the
// role) columns; each must land where the present layout has it, so that
// the old cells stay under their own headers.
TEST_F(OldRegattaFiles, OldSportFilesPutInsertedColumnsWhereTheLayoutHasThem) {
  struct Case {
    std::string file, role;
  };
  for (const Case& c : {Case{"sport_1_3.rgd", ""}, Case{"sport_1_4.rgd", "рулевой"}}) {
    SCOPED_TRACE(c.file);
    Load(c.file);
    ASSERT_TRUE(form.SelectClassPage("Лазер", false, ""));
    TAdvStringGrid* grid = form.CurClassGrid;
    const int n = grid->ColCount();
    ASSERT_EQ(n, 17);
    const int row = grid->FixedRows();
    struct Column {
      int col;
      std::string header, value;
    };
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

}  // namespace
