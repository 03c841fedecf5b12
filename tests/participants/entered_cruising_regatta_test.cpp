// A cruising regatta entered from nothing the way a scorer enters it (groups
// through the class dialog, yachts through the yacht dialog, a race typed
// into the race dialog and included) scores exactly as the same regatta
// read from a file: every cell of every group's grid is the same.
#include <gtest/gtest.h>

#include <map>

#include "core/time_text.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "races/race_dialog_commands.h"
#include "races/race_form.h"
#include "races/race_slots.h"
#include "scoring/scoring_commands.h"
#include "yacht_command_fixture.h"
#include "class_grid_cells.h"

namespace {

using Strings = std::vector<std::string>;

// Builds one cruising regatta twice and requires the scored group grids to be identical. The first
// pass drives the group, yacht and race dialogs; the second writes the cells directly, saves them,
// clears the regatta and loads the file. Both passes then include the race through the same
// command, so any difference comes from how the data was entered or stored. The race row made by
// the dialog is reused in the second pass, which leaves groups and yachts as the data written
// independently.
class EnteredCruisingRegattaTest : public YachtCommandTest {
 protected:
  void SetUp() override {
    YachtCommandTest::SetUp();
    BindRaceCommands(form);
    BindScoringCommands(form);
  }
  // Values go through the cell editor, so a cell that refuses typing fails the test with its
  // message. Typing starts at column 1, and an empty string means the cell keeps what the dialog
  // put there.
  static void TypeRow(TAdvStringGrid* grid, int row, const Strings& cells) {
    std::string message;
    for (size_t c = 0; c < cells.size(); ++c) {
      if (cells[c].empty()) continue;
      ASSERT_TRUE(grid->EditCell(static_cast<int>(c) + 1, grid->FixedRows() + row, cells[c], message))
          << Cp1251ToUtf8(cells[c]) << ": " << Cp1251ToUtf8(message);
    }
  }
  void IncludeRaces() {
    TAdvStringGrid* races = RacesGrid();
    for (int r = races->FixedRows(); r < races->RowCount(); ++r) {
      if (IsBlank(races->Cells(COL_RACENAME, r))) continue;
      // Each inclusion asks one question, so its answer is queued just before the command runs;
      // rows without a race name are passed over and must not leave an answer behind.
      presenter.AnswerMessage(mrYes);
      Run(RaceActivateSlot, r);
    }
  }
  // A yacht as the file holds it, in data row n of the group.
  struct Yacht {
    std::string country, sail, name, crew, rating;
  };
  // Place and points start at "0" here, the state before scoring, so later values must come from
  // including the race.
  void WriteYacht(TAdvStringGrid* grid, int n, const Yacht& y) {
    SetEntry(grid, n, y.country, y.sail);
    const int row = grid->FixedRows() + n;
    SetCell(grid, COL_YACHT, row, y.name);
    SetCell(grid, COL_FIO, row, y.crew);
    SetCell(grid, COL_KOF, row, y.rating);
    SetCell(grid, COL_NN, row, std::to_string(n + 1));
    SetCell(grid, COL_PLACE, row, "0");
    SetCell(grid, COL_POINTS, row, "0");
  }
};

TEST_F(EnteredCruisingRegattaTest, ARegattaEnteredOnScreenScoresAsTheSameRegattaReadFromAFile) {
  // --- entered through the commands
  NewRegatta(REGATTA_KIND_OFFSHORE);
  AnswerDialog([](TAddClassForm& d) {
    d.SelectClass->SetText("Гонка TOD");
    d.TOD->SetChecked(true);
  });
  AnswerDialog([](TAddClassForm& d) {
    d.SelectClass->SetText("Гонка TOTD");
    d.TOTD->SetChecked(true);
  });
  CancelDialog();
  Run(ClassAddSlot);
  ASSERT_EQ(regatta.ClassNames(), (Strings{"Гонка TOD", "Гонка TOTD"}));

  // This queues a dialog answer and runs nothing; the three yachts are entered by the single
  // command below, which the cancel ends.
  const auto yacht = [this](const char* name, const char* sail, const char* skipper, const char* tod,
                            const char* totdA, const char* totdB) {
    AnswerYacht([=](TAddYachtForm& d) {
      Identity(d, name, "RUS", sail);
      Type(*d.YachtCrewGrid, ycrName, 1, skipper);
      SetGroup(d, "Гонка TOD", true);
      // An empty first coefficient keeps the yacht out of this group, so "Волна" joins the TOD
      // group alone and the counts become 3 and 2.
      SetGroup(d, "Гонка TOTD", *totdA != 0);
      d.TOD_B->SetText(tod);
      // No focus moves in the test, so the field's exit handler is called by hand.
      d.TOD_B->OnExit(*d.TOD_B);
      d.TOTD_A->SetText(totdA);
      d.TOTD_B->SetText(totdB);
    });
  };
  yacht("Чайка", "1", "Иванов", "600", "1.1", "0.1");
  yacht("Ветер", "2", "Петров", "620", "1.0", "0.12");
  yacht("Волна", "3", "Сидоров", "580", "", "");
  CancelDialog();
  Run(SailorAddSlot);
  ASSERT_EQ(Yachts("Гонка TOD"), 3);
  ASSERT_EQ(Yachts("Гонка TOTD"), 2);

  presenter.AnswerModal([](TForm& f) {
    auto& d = static_cast<TRaceForm&>(f);
    d.RaceName->SetText("1");
    d.RaceDate->SetText("05.06.2026");
    EXPECT_EQ(d.RaceGroups->Cells(0, 2), "Гонка TOTD");
    TypeRow(d.RaceGroups, 0, {"3", "", "10"});
    TypeRow(d.RaceGroups, 1, {"2", "", "10"});
    TypeRow(d.FinishProtocol, 0, {"RUS", "1", "", "", "", "2", "10", "0"});
    TypeRow(d.FinishProtocol, 1, {"RUS", "3", "", "", "", "2", "5", "30"});
    TypeRow(d.FinishProtocol, 2, {"RUS", "2", "", "", "", "2", "20", "15"});
    d.ConfirmButton->Click();
    return static_cast<int>(mrOk);
  });
  Run(RaceAddSlot);
  Strings race;
  // The row is copied before inclusion, so the second pass starts from the race as the dialog left
  // it and has to include it itself.
  for (int c = 0; c < RacesGrid()->ColCount(); ++c) race.push_back(RacesGrid()->Cells(c, RacesGrid()->FixedRows()));
  IncludeRaces();
  const ClassGridCells entered = ReadClassGrids(regatta);

  // --- the same regatta as its file holds it, saved and read back
  NewRegatta(REGATTA_KIND_OFFSHORE);
  TAdvStringGrid* tod = AddClass("Гонка TOD", GroupParams(CALCTYPE_TOD, NORMAL_GROUP));
  WriteYacht(tod, 0, {"RUS", "1", "Чайка", "Иванов", FloatToStrDigits(1, 600)});
  WriteYacht(tod, 1, {"RUS", "2", "Ветер", "Петров", FloatToStrDigits(1, 620)});
  WriteYacht(tod, 2, {"RUS", "3", "Волна", "Сидоров", FloatToStrDigits(1, 580)});
  TAdvStringGrid* totd = AddClass("Гонка TOTD", GroupParams(CALCTYPE_TOTD, NORMAL_GROUP));
  // Both coefficients share one rating cell, one per line, whereas a TOD yacht has a single
  // number.
  WriteYacht(totd, 0, {"RUS", "1", "Чайка", "Иванов", Lines({"1.1", "0.1"})});
  WriteYacht(totd, 1, {"RUS", "2", "Ветер", "Петров", Lines({"1.0", "0.12"})});
  regatta.ClassListChanged();
  RacesGrid()->SetRowCount(RacesGrid()->FixedRows() + 1);
  for (int c = 0; c < RacesGrid()->ColCount(); ++c)
    SetCell(RacesGrid(), c, RacesGrid()->FixedRows(), race[static_cast<size_t>(c)]);
  const std::string file = Path("cruising.rgd");
  ASSERT_TRUE(SaveRegatta(file));
  // Pending writes must be finished before the file is read back.
  FinishFileWrites();
  // Starting empty ensures that what is compared next came from the file and not from the cells
  // written above.
  NewRegatta(REGATTA_KIND_OFFSHORE);
  ASSERT_TRUE(LoadRegatta(file));
  IncludeRaces();
  const ClassGridCells read = ReadClassGrids(regatta);

  // The comparison walks the first set, so two empty sets would pass it; the count rules that out.
  ASSERT_EQ(entered.size(), 2u);
  ExpectSameClassGrids(entered, read);
  // Both were scored: the yachts have places.
  ASSERT_TRUE(SelectClass("Гонка TOTD", false));
  // Equal grids could also mean that neither was scored. The place was written as "0", so a value
  // that is neither blank nor "0" proves scoring took place.
  EXPECT_FALSE(IsBlank(regatta.ClassGrid()->Cells(COL_PLACE, regatta.ClassGrid()->FixedRows())));
  EXPECT_NE(regatta.ClassGrid()->Cells(COL_PLACE, regatta.ClassGrid()->FixedRows()), "0");
}

}  // namespace
