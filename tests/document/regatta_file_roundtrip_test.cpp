// A regatta written, read back and written again gives the same bytes, for
// every regatta kind, and the file has the documented layout.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/decimal_point.h"
#include "core/fixed_words.h"
#include "core/ini_text.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "regatta_document.h"
#include "document/regatta_file_keys.h"
#include "document/regatta_writer.h"
#include "platform/grid_table.h"
#include "platform/write_queue.h"
#include "strict_presenter.h"

namespace {

class RegattaRoundTrip : public RegattaFileDocumentTest, public ::testing::WithParamInterface<int> {};
using RegattaFiles = RegattaFileDocumentTest;

std::vector<std::string> SectionNames(const std::string& bytes) {
  IniText text;
  text.SetText(bytes);
  std::vector<std::string> names;
  for (const std::string& line : text.Lines())
    if (!line.empty() && line[0] == '[') names.push_back(line);
  return names;
}

TEST_P(RegattaRoundTrip, WriteReadWriteGivesIdenticalBytes) {
  FillRegatta(GetParam());
  const std::string first = Path("first.rgd");
  const std::string second = Path("second.rgd");
  ASSERT_TRUE(SaveRegatta(first));
  FailOnUnscripted(presenter);
  ASSERT_TRUE(LoadRegatta(first));
  ASSERT_TRUE(SaveRegatta(second));
  const std::string a = Bytes(first), b = Bytes(second);
  ASSERT_EQ(a, b);

  // cp1251 text, CR LF after every line, sections in the fixed order.
  EXPECT_EQ(a.rfind("[RegattaParams]\r\nVersion=1.13.91 : 25-04-2024\r\n", 0), 0u);
  EXPECT_EQ(a.substr(a.size() - 2), "\r\n");
  EXPECT_EQ(a.find('\n'), a.find("\r\n") + 1);
  EXPECT_NE(a.find("Кубок города"), std::string::npos);
  std::vector<std::string> expected = {"[RegattaParams]", "[Classes]", "[Лазер]", "[Оптимист]", "[Race_1]", "[Race_2]"};
  if (GetParam() == REGATTA_KIND_SPORT) expected.push_back("[Fleets]");
  EXPECT_EQ(SectionNames(a), expected);
}

TEST_P(RegattaRoundTrip, LoadRestoresTheDocument) {
  FillRegatta(GetParam());
  const std::string file = Path("regatta.rgd");
  ASSERT_TRUE(SaveRegatta(file));
  NewRegatta(REGATTA_KIND_SPORT);
  ASSERT_TRUE(LoadRegatta(file));

  EXPECT_EQ(IsOffshore(), GetParam() == REGATTA_KIND_OFFSHORE);
  EXPECT_EQ(IsKubok(), GetParam() == REGATTA_KIND_KUBOK);
  EXPECT_EQ(RegattaName(), (std::vector<std::string>{"Кубок города", "2024"}));
  EXPECT_EQ(RegattaFileName, file);
  EXPECT_FALSE(IsChanged());
  ASSERT_TRUE(SelectClass("Лазер", false));
  TAdvStringGrid* grid = ShownClassGrid();
  EXPECT_EQ(grid->Cells(COL_FIO, 2), CellOf({"Иванов Иван", "Петров Пётр"}));
  EXPECT_EQ(grid->Cells(FirstRaceCol() + ColsPerRace(), 3), "DNF");
  EXPECT_EQ(grid->SortSettings.Column, COL_PLACE);
  EXPECT_EQ(ShownFleetGrid()->Cells(1, 1), "Жёлтый");
  const int r1 = RacesGrid()->FixedRows();
  EXPECT_TRUE(IsActiveRace(RacesGrid()->Cells(COL_RACEBUTTON, r1)));
  EXPECT_EQ(RacesGrid()->Cells(COL_NOTE, r1), CellOf({"ветер", "сильный"}));
  EXPECT_FALSE(IsActiveRace(RacesGrid()->Cells(COL_RACEBUTTON, r1 + 1)));
  if (GetParam() == REGATTA_KIND_SPORT) {
    EXPECT_EQ(FleetsGrid()->Cells(4, 1), "Жёлтый");
    EXPECT_EQ(ChosenFleetVariant(), "4");
  }
}

// The first recovery copy after a load is made in room the file worker
// made beforehand, off the window's thread, and holds only its own bytes.
TEST_F(RegattaFiles, ALoadPlansRoomForTheRegattasNextBytesAndMakesNoneYet) {
  FillRegatta(REGATTA_KIND_SPORT);
  const std::string file = Path("regatta.rgd");
  ASSERT_TRUE(SaveRegatta(file));
  // Nothing the save left behind.
  FileWrites().Flush();
  FileWrites().TakeBuffer();
  NewRegatta(REGATTA_KIND_SPORT);
  ASSERT_TRUE(LoadRegatta(file));
  // A regatta only looked at holds no room.
  FileWrites().Flush();
  EXPECT_LT(FileWrites().TakeBuffer().capacity(), Bytes(file).size());
  // Asked for (as the first edit does), the room fits the file.
  ReserveFileRoom(form);
  FileWrites().Flush();
  const std::string buffer = FileWrites().TakeBuffer();
  EXPECT_TRUE(buffer.empty());
  EXPECT_GE(buffer.capacity(), Bytes(file).size());

  // Made in far more room than it needs, the copy is the bytes made in
  // fresh memory, not a byte more.
  FileWrites().Reserve(4 * buffer.capacity());
  FileWrites().Flush();
  ASSERT_TRUE(SaveRegatta(TempFileName));
  FileWrites().Flush();
  FileWrites().TakeBuffer();
  EXPECT_EQ(Bytes(TempFileName), RegattaFileBytes(form, true));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RegattaRoundTrip,
                         ::testing::Values(REGATTA_KIND_SPORT, REGATTA_KIND_OFFSHORE, REGATTA_KIND_KUBOK));

// A class of many entries is read in pieces side by side: every row still
// lands in its own place, with its own cells converted and respelled.
TEST_F(RegattaFiles, EveryRowOfALargeClassKeepsItsPlaceAndCells) {
  FillRegatta(REGATTA_KIND_SPORT);
  ASSERT_TRUE(SelectClass("Лазер", false));
  TAdvStringGrid* grid = ShownClassGrid();
  const int entries = 2000;
  grid->InsertRows(grid->FixedRows() + 3, entries - 3);
  const int first = FirstRaceCol();
  // Per row: a long name with a line break, a short sail number, and race
  // cells that are plain numbers, codes to respell or decimals.
  const auto name = [](int e) { return CellOf({"Участник " + std::to_string(e), "Тренер " + std::to_string(e % 13)}); };
  const auto race = [](int e) { return e % 3 == 0 ? std::string("dnf") : e % 3 == 1 ? std::to_string(e) : std::to_string(e % 50) + ",5"; };
  for (int e = 0; e < entries; ++e) {
    const int row = grid->FixedRows() + e;
    SetEntry(grid, e, "RUS", std::to_string(e), "", name(e));
    grid->SetCells(first, row, race(e));
    grid->SetCells(first + ColsPerRace(), row, race(e + 1));
  }
  const std::string file = Path("large.rgd");
  ASSERT_TRUE(SaveRegatta(file));
  // Large enough for its rows to be split on all cores, not on this thread.
  ASSERT_GT(Bytes(file).size(), 128u * 1024u);
  NewRegatta(REGATTA_KIND_SPORT);
  ASSERT_TRUE(LoadRegatta(file));

  ASSERT_TRUE(SelectClass("Лазер", false));
  grid = ShownClassGrid();
  ASSERT_EQ(grid->LastDataRow() - grid->FixedRows() + 1, entries);
  const std::string dnf = ResultCodeTextDNF();
  const auto respelled = [&](int e) { const std::string text = race(e); return text == "dnf" ? dnf : ReplaceAll(text, ",", DecimalPoint); };
  for (int e = 0; e < entries; ++e) {
    const int row = grid->FixedRows() + e;
    SCOPED_TRACE("entry " + std::to_string(e));
    ASSERT_EQ(grid->Cells(COL_SAIL, row), std::to_string(e));
    ASSERT_EQ(grid->Cells(COL_FIO, row), name(e));
    ASSERT_EQ(grid->Cells(first, row), respelled(e));
    ASSERT_EQ(grid->Cells(first + ColsPerRace(), row), respelled(e + 1));
  }
}

TEST_F(RegattaFiles, MergedRunIsStoredOnceAndEqualUnmergedCellsTwice) {
  FillRegatta(REGATTA_KIND_SPORT);
  ASSERT_TRUE(SelectClass("Лазер", false));
  TAdvStringGrid* grid = ShownClassGrid();
  for (int c = 5; c < 8; ++c) grid->SetCells(c, ROW_RACENAME, "X");
  grid->MergeCells(5, ROW_RACENAME, 3, 1);
  grid->SetCells(9, ROW_RACENAME, "Y");
  grid->SetCells(10, ROW_RACENAME, "Y");
  const IniText text = RegattaFileText(form, false, {});
  const std::string row = IniReadString(text, "Лазер", "Rowh_racename", "");
  const std::string p = PARDELIMITER;
  EXPECT_NE(row.find(p + "X" + p + p + p), std::string::npos) << row;
  EXPECT_NE(row.find(p + "Y" + p + "Y" + p), std::string::npos) << row;
}

TEST_F(RegattaFiles, RaceStatesAndKeysFollowTheKind) {
  struct Case {
    int kind;
    std::string buttonKey, nameKey;
  };
  for (const Case& c : {Case{REGATTA_KIND_SPORT, "RaceCol_Button", "RaceCol_Name"},
                        Case{REGATTA_KIND_OFFSHORE, "RaceCol_0", "RaceCol_1"},
                        Case{REGATTA_KIND_KUBOK, "RaceCol_0", "RaceCol_1"}}) {
    FillRegatta(c.kind);
    RacesGrid()->SetCells(COL_RACEBUTTON, 2, "Гонка 2" + BLOCKED_RACE);
    const IniText text = RegattaFileText(form, false, {});
    EXPECT_EQ(IniReadString(text, "Race_1", c.buttonKey, "?"), "1") << c.kind;
    EXPECT_EQ(IniReadString(text, "Race_1", c.nameKey, "?"), "Гонка 1") << c.kind;
    EXPECT_EQ(IniReadString(text, "Race_2", c.buttonKey, "?"), "") << c.kind;
    // The races table's last row (the add button) is no race.
    EXPECT_FALSE(IniFindValue(text, "Race_3", c.nameKey)) << c.kind;
  }
}

TEST_F(RegattaFiles, UnknownSportRaceColumnsKeepTheirPlace) {
  FillRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* races = RacesGrid();
  const int extra = races->ColCount();
  races->SetColCount(extra + 2);
  races->SetCells(extra, 1, "a");
  races->SetCells(extra + 1, 1, "b");
  const std::string file = Path("cols.rgd");
  ASSERT_TRUE(SaveRegatta(file));
  ASSERT_TRUE(LoadRegatta(file));
  EXPECT_EQ(RacesGrid()->Cells(extra, 1), "a");
  EXPECT_EQ(RacesGrid()->Cells(extra + 1, 1), "b");
}

TEST_F(RegattaFiles, ReportSectionsAreCopiedForTheRegattaKind) {
  const std::vector<std::string> settings = {"[Main]",         "AutoRecalc=yes", "[PrintResults]", "Title=1",
                                             "",               "[PrintResultsOffshore]", "Title=2", "[Other]",
                                             "Key=3"};
  IniText sport, offshore;
  CopyReportSections(settings, false, sport);
  CopyReportSections(settings, true, offshore);
  EXPECT_EQ(sport.Lines(), (std::vector<std::string>{"[PrintResults]", "Title=1"}));
  EXPECT_EQ(offshore.Lines(), (std::vector<std::string>{"[PrintResultsOffshore]", "Title=2"}));
}

TEST_F(RegattaFiles, HiddenRacesColumnsBelongToTheLoadedRegatta) {
  FillRegatta(REGATTA_KIND_SPORT);
  for (TRacesGridColumn& column : RacesGridColumns) column.Hidden = std::string(column.Key) == "COL_NOTE";
  const std::string file = Path("hidden.rgd");
  ASSERT_TRUE(SaveRegatta(file));
  for (TRacesGridColumn& column : RacesGridColumns) column.Hidden = std::string(column.Key) == "COL_ZONE";
  ASSERT_TRUE(LoadRegatta(file));
  for (const TRacesGridColumn& column : RacesGridColumns)
    EXPECT_EQ(column.Hidden, std::string(column.Key) == "COL_NOTE") << column.Key;
  for (TRacesGridColumn& column : RacesGridColumns) column.Hidden = false;
}

TEST_F(RegattaFiles, StoredUseFirstFinishPlaceSurvivesTheSportDefault) {
  FillRegatta(REGATTA_KIND_SPORT);
  SetUseFirstFinishPlace(false);
  const std::string file = Path("first_finish.rgd");
  ASSERT_TRUE(SaveRegatta(file));
  ASSERT_TRUE(LoadRegatta(file));
  EXPECT_FALSE(UsesFirstFinishPlace());

  // A file that never stored the choice gets the sport default.
  std::string bytes = Bytes(file);
  const size_t at = bytes.find("UseFirstFinishPlace=");
  ASSERT_NE(at, std::string::npos);
  bytes.erase(at, bytes.find("\r\n", at) + 2 - at);
  const std::string older = Path("no_key.rgd");
  WriteBytes(older, bytes);
  ASSERT_TRUE(LoadRegatta(older));
  EXPECT_TRUE(UsesFirstFinishPlace());
}

TEST_F(RegattaFiles, RaceSectionsAfterAGapAreRead) {
  FillRegatta(REGATTA_KIND_SPORT);
  const std::string file = Path("gap.rgd");
  ASSERT_TRUE(SaveRegatta(file));
  std::string bytes = Bytes(file);
  bytes.replace(bytes.find("[Race_2]"), 8, "[Race_7]");
  WriteBytes(file, bytes);
  ASSERT_TRUE(LoadRegatta(file));
  EXPECT_EQ(RacesGrid()->Cells(COL_RACENAME, 2), "Гонка 2");
}

// A cell holding the cell separator (a race name a recalculation copied
// into the race-name row, a name from elsewhere) is saved with a blank in
// its place: the file the program writes is one it reads back.
TEST_F(RegattaFiles, ACellHoldingTheSeparatorIsSavedAsAFileThatLoads) {
  FillRegatta(REGATTA_KIND_SPORT);
  ASSERT_TRUE(SelectClass("Лазер", false));
  TAdvStringGrid* grid = ShownClassGrid();
  const std::string p = PARDELIMITER;
  struct Case {
    int col, row;
    std::string text, saved;
  };
  // Short texts are copied a word at a time, long ones byte by byte.
  const Case cases[] = {{FirstRaceCol(), ROW_RACENAME, "Гонка" + p + "1", "Гонка 1"},
                        {COL_FIO, grid->FixedRows(), "a" + p + "b", "a b"},
                        {COL_FIO, grid->FixedRows() + 1, p, " "},
                        {COL_COUNTRY, grid->FixedRows() + 2, "Очень длинное имя" + p + "с разделителем" + p,
                         "Очень длинное имя с разделителем "}};
  for (const Case& c : cases) grid->SetCells(c.col, c.row, c.text);
  RacesGrid()->SetCells(COL_RACENAME, RacesGrid()->FixedRows(), "Гонка" + p + "1");
  const std::string path = Path("separated.rgd");
  ASSERT_TRUE(SaveRegatta(path));
  presenter.messages.clear();
  ASSERT_TRUE(LoadRegatta(path));
  EXPECT_TRUE(presenter.messages.empty());
  ASSERT_TRUE(SelectClass("Лазер", false));
  for (const Case& c : cases) EXPECT_EQ(ShownClassGrid()->Cells(c.col, c.row), c.saved) << c.saved;
  EXPECT_EQ(RacesGrid()->Cells(COL_RACENAME, RacesGrid()->FixedRows()), "Гонка 1");
}

// Protocol cells are texts of the races table like any other: what they
// hold (with the program's marker line or without it, as another program
// may write them) never moves a race's cells or rows.
TEST_F(RegattaFiles, RacesKeepTheirRowsAndColumnsWhateverTheirProtocolCellsHold) {
  FillRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* races = RacesGrid();
  const int count = 5;
  races->SetRowCount(races->FixedRows() + count + 1);
  const std::string p = PARDELIMITER;
  const std::string lines = "Лазер" + p + "RUS" + p + "101" + p + WRAPDELIMITER + "Лазер" + p + "UKR" + p + "202" + p + WRAPDELIMITER;
  const std::string cells[] = {lines, EST_TEXT + " " + WRAPDELIMITER + " " + WRAPDELIMITER + lines, "", " ", NET_TEXT + " " + WRAPDELIMITER};
  for (int r = 0; r < count; ++r) {
    const int row = races->FixedRows() + r;
    const std::string name = "Гонка " + std::to_string(r + 1);
    races->SetCells(COL_RACEBUTTON, row, name + ACTIVE_RACE);
    races->SetCells(COL_RACENAME, row, name);
    races->SetCells(COL_RACEDATE, row, "0" + std::to_string(r + 1) + ".06.2024");
    races->SetCells(COL_CLASSES, row, ALL_TEXT);
    races->SetCells(COL_FINISH, row, cells[r]);
    races->SetCells(COL_START, row, cells[(r + 1) % count]);
  }
  const std::string path = Path("protocols.rgd");
  ASSERT_TRUE(SaveRegatta(path));
  NewRegatta(REGATTA_KIND_SPORT);
  ASSERT_TRUE(LoadRegatta(path));
  races = RacesGrid();
  for (int r = 0; r < count; ++r) {
    const int row = races->FixedRows() + r;
    SCOPED_TRACE("race " + std::to_string(r + 1));
    EXPECT_EQ(races->Cells(COL_RACENAME, row), "Гонка " + std::to_string(r + 1));
    EXPECT_EQ(races->Cells(COL_RACEDATE, row), "0" + std::to_string(r + 1) + ".06.2024");
    EXPECT_EQ(races->Cells(COL_CLASSES, row), ALL_TEXT);
    EXPECT_EQ(races->Cells(COL_FINISH, row), cells[r]);
    EXPECT_EQ(races->Cells(COL_START, row), cells[(r + 1) % count]);
  }
}

// A file is read ahead while the regatta open before it is still there: its
// races go under their own headers whatever kind that regatta was of.
TEST_F(RegattaFiles, RacesGoUnderTheirHeadersWhateverKindWasOpenBefore) {
  for (const int file : {REGATTA_KIND_SPORT, REGATTA_KIND_OFFSHORE, REGATTA_KIND_KUBOK}) {
    FillRegatta(file);
    const std::string path = Path("races.rgd");
    ASSERT_TRUE(SaveRegatta(path));
    for (const int open : {REGATTA_KIND_SPORT, REGATTA_KIND_OFFSHORE, REGATTA_KIND_KUBOK}) {
      SCOPED_TRACE("file of kind " + std::to_string(file) + " opened over kind " + std::to_string(open));
      NewRegatta(open);
      ASSERT_TRUE(LoadRegatta(path));
      const TAdvStringGrid& races = *RacesGrid();
      const int r1 = races.FixedRows();
      ASSERT_GE(races.RowCount(), r1 + 2);
      EXPECT_EQ(races.Cells(COL_RACENAME, r1), "Гонка 1");
      EXPECT_EQ(races.Cells(COL_RACEDATE, r1), "01.06.2024");
      EXPECT_EQ(races.Cells(COL_CLASSES, r1), ALL_TEXT);
      EXPECT_EQ(races.Cells(COL_RACEBUTTON, r1), "Гонка 1" + ACTIVE_RACE);
      EXPECT_EQ(races.Cells(COL_RACENAME, r1 + 1), "Гонка 2");
      EXPECT_EQ(races.Cells(COL_CLASSES, r1 + 1), "Лазер;");
    }
  }
}

}  // namespace
