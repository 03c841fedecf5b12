// A regatta entered from nothing the way a scorer enters it (classes through
// the class dialog, sailors with their crews through the dictionary
// look-ups of the sailor dialog, races typed into the race dialog and then
// included) scores exactly as the same regatta read from a file: every cell
// of every class grid is the same.
#include <gtest/gtest.h>

#include <map>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/fixed_words.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "platform/grid_table.h"
#include "races/race_dialog_commands.h"
#include "races/race_form.h"
#include "races/race_slots.h"
#include "scoring/scoring_commands.h"
#include "sailor_command_fixture.h"
#include "class_grid_cells.h"

namespace {

using Strings = std::vector<std::string>;

class EnteredRegattaTest : public SailorCommandTest {
 protected:
  void SetUp() override {
    SailorCommandTest::SetUp();
    BindRaceCommands(form);
    BindScoringCommands(form);
  }

  // --- the sailors dictionary the look-ups offer
  void FillDictionary() {
    AddDictionarySailor(0, {{scName, "Иванов Иван"}, {scYear, "2005"}, {scId, "1001"}, {scCountry, "RUS"},
                            {scSail, "11"}, {scTown, "Москва"}, {scCoach, "Петров П."}});
    AddDictionarySailor(1, {{scName, "Смирнов Олег"}, {scYear, "2006"}, {scId, "1002"}, {scCountry, "RUS"},
                            {scSail, "12"}, {scRank, "КМС"}});
    AddDictionarySailor(2, {{scName, "Кузнецова Анна"}, {scYear, "2004"}, {scSex, "ж"}, {scId, "1003"},
                            {scCountry, "BLR"}, {scSail, "99"}, {scTeam, "Динамо"}});
    AddDictionarySailor(3, {{scName, "Попов Пётр"}, {scYear, "2003"}, {scId, "1004"}, {scTeam, "Динамо"}});
  }

  // Chooses in the crew cell the look-up entry that begins with `start`,
  // after typing its first character, as a scorer picks it from the list.
  static void Choose(TAddSailorForm& d, int crewRow, int col, const std::string& start) {
    TAdvStringGrid* crew = d.CrewGrid;
    const int row = crew->FixedRows() + crewRow;
    crew->SetRow(row);
    crew->SetCol(col);
    ASSERT_TRUE(crew->OpenEditor(col, row));
    ASSERT_EQ(crew->Editor().Type, edLookup);
    std::string shown;
    for (const std::string& item : crew->Editor().Items)
      if (item.rfind(start, 0) == 0) shown = item;
    ASSERT_FALSE(shown.empty()) << Cp1251ToUtf8(start);
    std::string message;
    ASSERT_TRUE(crew->CommitEditor(shown, message)) << Cp1251ToUtf8(message);
    crew->CloseEditor();
  }

  // One race through the race dialog: its name and date, every class, and
  // the finish protocol typed line by line (class, letters, number).
  void AddRaceThroughDialog(const std::string& name, const std::vector<Strings>& finish) {
    presenter.AnswerModal([=](TForm& f) {
      auto& d = static_cast<TRaceForm&>(f);
      d.RaceName->SetText(name);
      d.RaceDate->SetText("05.06.2026");
      EXPECT_TRUE(d.RaceClasses->Item(0).Checked);
      std::string message;
      TAdvStringGrid* grid = d.FinishProtocol;
      for (size_t r = 0; r < finish.size(); ++r)
        for (size_t c = 0; c < finish[r].size(); ++c) {
          EXPECT_TRUE(grid->EditCell(static_cast<int>(c) + 1, grid->FixedRows() + static_cast<int>(r), finish[r][c],
                                     message))
              << Cp1251ToUtf8(finish[r][c]) << ": " << Cp1251ToUtf8(message);
        }
      return static_cast<int>(mrOk);
    });
    Run(RaceAddSlot);
  }

  // Includes every race of the races table, as its state button does; the
  // races have no start protocols, and the scorer includes them anyway.
  void IncludeRaces() {
    TAdvStringGrid* races = RacesGrid();
    for (int r = races->FixedRows(); r < races->RowCount(); ++r) {
      if (IsBlank(races->Cells(COL_RACENAME, r))) continue;
      presenter.AnswerMessage(mrYes);
      Run(RaceActivateSlot, r);
      EXPECT_TRUE(IsActiveRace(races->Cells(COL_RACEBUTTON, r))) << r;
    }
  }

  // --- the same regatta as its file holds it
  struct Entry {
    std::string country, sail;
    Strings names, years, sexes, ranks, roles, ids, coaches, towns, teams;
    bool juniors = false;
  };
  void WriteEntry(TAdvStringGrid* grid, int n, const Entry& e) {
    SetEntry(grid, n, e.country, e.sail, "", CellOf(e.names));
    const int row = grid->FixedRows() + n;
    const std::pair<int, const Strings*> crew[] = {{COL_BD, &e.years},   {COL_SEX, &e.sexes},    {COL_RZR, &e.ranks},
                                                   {COL_ROLE, &e.roles}, {COL_ID, &e.ids},       {COL_COACH, &e.coaches},
                                                   {COL_TOWN, &e.towns}, {COL_TEAM, &e.teams}};
    for (const auto& [col, lines] : crew) SetCell(grid, col, row, CellOf(*lines));
    SetCell(grid, COL_NN, row, std::to_string(n + 1));
    SetCell(grid, COL_PLACE, row, "-");
    SetCell(grid, COL_POINTS, row, "-");
    if (e.juniors) SetCell(grid, COL_PLACE + 1, row, "-");
  }
  static std::string FinishCell(const std::vector<Strings>& lines) {
    std::string cell = "Есть " + WRAPDELIMITER + " " + WRAPDELIMITER;
    for (const Strings& line : lines) {
      for (const std::string& field : line) cell += field + PARDELIMITER;
      cell += WRAPDELIMITER;
    }
    return cell;
  }
  void WriteRace(const std::string& name, const std::vector<Strings>& finish) {
    TAdvStringGrid* races = RacesGrid();
    int row = races->FixedRows();
    while (row < races->RowCount() && !IsBlank(races->Cells(COL_RACENAME, row))) ++row;
    if (row >= races->RowCount()) races->SetRowCount(row + 1);
    SetCell(races, COL_RACEBUTTON, row, name + NOTACTIVE_RACE);
    SetCell(races, COL_RACENAME, row, name);
    SetCell(races, COL_RACEDATE, row, "05.06.2026");
    SetCell(races, COL_CLASSES, row, ALL_TEXT);
    const std::string empty = "Нет " + WRAPDELIMITER + " " + WRAPDELIMITER;
    SetCell(races, COL_ZONE, row, empty);
    SetCell(races, COL_START, row, empty);
    SetCell(races, COL_FINISH, row, FinishCell(finish));
    SetCell(races, COL_UMPAIR, row, empty);
  }
};

const std::vector<Strings> kRace1 = {{"Лазер", "RUS", "11"}, {"Лазер", "UKR", "7"}, {"Лазер", "RUS", "12"},
                                     {"470", "RUS", "6"},    {"470", "BLR", "5"}};
// UKR 7 did not come to the start of the second race.
const std::vector<Strings> kRace2 = {{"Лазер", "RUS", "12"}, {"Лазер", "RUS", "11"}, {"470", "BLR", "5"},
                                     {"470", "RUS", "6"}};

TEST_F(EnteredRegattaTest, ARegattaEnteredOnScreenScoresAsTheSameRegattaReadFromAFile) {
  // --- entered through the commands
  NewRegatta(REGATTA_KIND_SPORT);
  FillDictionary();
  AnswerDialog([](TAddClassForm& d) {
    d.SelectClass->SetText("Лазер");
    d.AddDop->Click();
    d.DopGrid->SetCells(0, d.DopGrid->Row(), "Юниоры");
  });
  AnswerDialog([](TAddClassForm& d) { d.SelectClass->SetText("470"); });
  CancelDialog();
  Run(ClassAddSlot);
  ASSERT_EQ(regatta.ClassNames(), (Strings{"Лазер", "470"}));

  AnswerSailor([](TAddSailorForm& d) {
    d.Class->SetText("Лазер");
    // A name chosen with the sail number blank brings country and sail along.
    Choose(d, 0, 0, "Иванов Иван (");
    ASSERT_EQ(d.DopZachet->Count(), 1);
    d.DopZachet->ClickCheck(0);
  });
  AnswerSailor([](TAddSailorForm& d) {
    d.Class->SetText("Лазер");
    Choose(d, 0, 5, "1002 (");
  });
  AnswerSailor([](TAddSailorForm& d) {
    d.Class->SetText("Лазер");
    d.Country->SetText("UKR");
    d.SailNum->SetText("7");
    Type(d, 0, 0, "шевченко тарас");
    // The participant under the cursor lent his coach and town: cleared.
    for (int c = 6; c <= 8; ++c) Type(d, 0, c, "");
  });
  AnswerSailor([](TAddSailorForm& d) {
    d.Class->SetText("470");
    d.Country->SetText("BLR");
    d.SailNum->SetText("5");
    for (int c = 6; c <= 8; ++c) Type(d, 0, c, "");
    Choose(d, 0, 0, "Кузнецова Анна (");
    Choose(d, 1, 0, "Попов Пётр (");
  });
  AnswerSailor([](TAddSailorForm& d) {
    d.Class->SetText("470");
    d.Country->SetText("RUS");
    d.SailNum->SetText("6");
    Type(d, 0, 0, "Орлов Олег");
    Type(d, 1, 0, "Волков Иван");
    for (int r = 0; r < 2; ++r)
      for (int c = 6; c <= 8; ++c) Type(d, r, c, "");
  });
  CancelDialog();
  Run(SailorAddSlot);

  AddRaceThroughDialog("1", kRace1);
  AddRaceThroughDialog("2", kRace2);
  IncludeRaces();
  const ClassGridCells entered = ReadClassGrids(regatta);

  // --- the same regatta written as its file holds it, saved and read back
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* laserGrid = AddClass("Лазер", "", "Юниоры" + FILEWRAPDELIMITER);
  WriteEntry(laserGrid, 0,
             {"RUS", "11", {"Иванов Иван"}, {"2005"}, {""}, {""}, {"рулевой"}, {"1001"}, {"Петров П."}, {"Москва"}, {""},
              true});
  WriteEntry(laserGrid, 1,
             {"RUS", "12", {"Смирнов Олег"}, {"2006"}, {""}, {"КМС"}, {""}, {"1002"}, {""}, {""}, {""}});
  WriteEntry(laserGrid, 2, {"UKR", "7", {"Шевченко Тарас"}, {""}, {""}, {""}, {"рулевой"}, {""}, {""}, {""}, {""}});
  TAdvStringGrid* grid470 = AddClass("470");
  WriteEntry(grid470, 0,
             {"BLR", "5", {"Кузнецова Анна", "Попов Пётр"}, {"2004", "2003"}, {"ж"}, {""}, {"рулевой", "шкотовый"},
              {"1003", "1004"}, {""}, {""}, {"Динамо", "Динамо"}});
  WriteEntry(grid470, 1,
             {"RUS", "6", {"Орлов Олег", "Волков Иван"}, {""}, {""}, {""}, {"рулевой", "шкотовый"}, {""}, {""}, {""},
              {""}});
  regatta.ClassListChanged();
  WriteRace("1", kRace1);
  WriteRace("2", kRace2);
  const std::string file = Path("regatta.rgd");
  ASSERT_TRUE(SaveRegatta(file));
  FinishFileWrites();
  NewRegatta(REGATTA_KIND_SPORT);
  ASSERT_TRUE(LoadRegatta(file));
  IncludeRaces();
  const ClassGridCells read = ReadClassGrids(regatta);

  ASSERT_EQ(entered.size(), 2u);
  ExpectSameClassGrids(entered, read);
  // Both were scored: the winner of Лазер has his place.
  ASSERT_TRUE(SelectClass("Лазер", false));
  EXPECT_FALSE(IsBlank(regatta.ClassGrid()->Cells(COL_PLACE, regatta.ClassGrid()->FixedRows())));
}

}  // namespace
