// Adding participants through the sailor dialog: the row written, its crew
// texts and marks, and the dialog's checks.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "platform/grid_table.h"
#include "sailor_command_fixture.h"

namespace {

// Drives the add command from dialog to class grid: tests queue the answers to its modal dialogs
// and messages, run the command, then read the rows written or what the dialog showed. The answers
// have to be queued before Run, because the handlers are called inside it. The command opens a
// fresh dialog after each confirmed participant, so a test that confirms one also queues a cancel
// to end the loop. Handlers queued with confirm set to false only probe the dialog's checks and
// leave the class list of participants as it was.
TEST_F(SailorCommandTest, AddsParticipantsUntilCancelled) {
  AnswerSailor([this](TAddSailorForm& d) {
    EXPECT_EQ(d.Caption, "Добавление участника");
    EXPECT_EQ(d.Append->Caption, "Добавить участника");
    EXPECT_FALSE(d.PanelChange->Visible);
    EXPECT_EQ(d.Class->Text(), "Лазер");
    EXPECT_EQ(d.CrewGrid->Cells(0, 0), "ФИО");
    d.Country->SetText("rus ");
    d.SailNum->SetText(" 101 ");
    Type(d, 0, 0, "иВАНОВ иван");
    Type(d, 1, 0, "петров пётр");
    Type(d, 1, 6, "Тренер Т.");
    d.DopZachet->ClickCheck(1);
  });
  AnswerSailor([this](TAddSailorForm& d) {
    // The next participant starts with the coach of the one under the cursor.
    d.SailNum->SetText("202");
    Type(d, 0, 0, "Сидоров");
  });
  CancelDialog();
  Run(SailorAddSlot);

  // Two confirmed dialogs and the cancelled third one, which ends the command.
  ASSERT_EQ(presenter.modalForms.size(), 3u);
  // Edge blanks are cut, so "rus " is stored as "rus", but the country keeps the case it was typed
  // in; only the crew names are recased.
  EXPECT_EQ(Cell(COL_COUNTRY, 0), "rus");
  EXPECT_EQ(Cell(COL_SAIL, 0), "101");
  EXPECT_EQ(Cell(COL_FIO, 0), "Иванов Иван" + WRAPDELIMITER + "Петров Пётр");
  EXPECT_EQ(Cell(COL_ROLE, 0), "рулевой" + WRAPDELIMITER + "шкотовый");
  // The coach was typed for the second crew member alone. The first gets "-" in its place, so the
  // lines of this cell stay level with those of the names.
  EXPECT_EQ(Cell(COL_COACH, 0), "-" + WRAPDELIMITER + "Тренер Т.");
  // No races yet: the start mark is "-"; only the ticked extra scoring has it.
  EXPECT_EQ(Cell(COL_PLACE, 0), "-");
  EXPECT_EQ(Cell(COL_POINTS, 0), "-");
  EXPECT_EQ(Cell(COL_PLACE + 1, 0), "");
  EXPECT_EQ(Cell(COL_PLACE + 2, 0), "-");
  EXPECT_EQ(Cell(COL_SAIL, 1), "202");
  EXPECT_EQ(Cell(COL_NN, 1), "2");
  EXPECT_TRUE(IsChanged());
}

// The blank row between sails 1 and 3 takes the new participant, so the last data row stays at
// DataRow(2) instead of moving down. With a race group in the class the start mark is "?" rather
// than "-".
TEST_F(SailorCommandTest, AnEmptyRowIsReusedAndRacesGiveTheQuestionMark) {
  SetEntry(laser, 0, "RUS", "1", "", "Первый");
  SetEntry(laser, 1, "", "", "", "");
  SetEntry(laser, 2, "RUS", "3", "", "Третий");
  AddRaceGroup("R_1");
  AddThroughDialog("RUS", "2", {"Второй"});
  EXPECT_EQ(Cell(COL_SAIL, 1), "2");
  EXPECT_EQ(Cell(COL_PLACE, 1), "?");
  EXPECT_EQ(laser->LastDataRow(), DataRow(2));
}

// The upper-case option raises the surname only. In the given name it raises the first letter of
// each hyphenated part and keeps the other letters as typed, so the second capital of the typed
// name survives there, while without the option it is lowered.
TEST_F(SailorCommandTest, NamesFollowTheCaseOptionAndCountryAsName) {
  struct Case {
    bool upper, countryAsName;
    std::string fio, country;
  };
  const std::vector<Case> cases = {
      {false, false, "Иванов Иван-Петр", "RUS"},
      {true, false, "ИВАНОВ ИВан-Петр", "RUS"},
      {false, true, "Иванов Иван-Петр", "Иванов Иван-Петр"},
  };
  for (const Case& c : cases) {
    NamesUpperBox().SetChecked(c.upper);
    // Ticking the box asks a question from its change handler, so the answer must be queued before
    // SetChecked. It is queued only when the box really goes from unticked to ticked, which here
    // is the third case.
    if (c.countryAsName && !CountryAsNameBox().Checked()) presenter.AnswerMessage(mrYes);  // convert the rest too
    CountryAsNameBox().SetChecked(c.countryAsName);
    // Back to one blank data row: the next add then reuses row 0, where the cells are read, and
    // the same country and sail are not refused as already present.
    laser->SetRowCount(laser->FixedRows() + 1 + laser->FixedFooters());
    for (int col = 0; col < laser->ColCount(); ++col) laser->SetCells(col, DataRow(0), "");
    AddThroughDialog("RUS", "7", {"иВанов ИВан-петр"});
    EXPECT_EQ(Cell(COL_FIO, 0), c.fio);
    EXPECT_EQ(Cell(COL_COUNTRY, 0), c.countryAsName ? Cell(COL_FIO, 0) : c.country);
  }
}

TEST_F(SailorCommandTest, LabelsAndStatusNameWhatIsMissing) {
  SetEntry(laser, 0, "RUS", "101", "", "Иванов");
  AnswerSailor(
      [this](TAddSailorForm& d) {
        // Blank crew and sail: both labels red, the status names the last.
        EXPECT_FALSE(d.Append->Enabled);
        EXPECT_EQ(d.PanelCrew->Font.Color, clRed);
        EXPECT_EQ(d.SailNumLabel->Font.Color, clRed);
        EXPECT_EQ(d.ClassLabel->Font.Color, clNavy);
        EXPECT_EQ(d.StatusText(), "Не задан номер на парусе, ");
        Type(d, 0, 0, "Петров");
        EXPECT_EQ(d.PanelCrew->Font.Color, clNavy);
        // A participant already in the class.
        d.Country->SetText("rus");
        // The stored entry is "RUS" and "101", so the search for a duplicate ignores both the
        // letter case of the country and the blanks around the sail number.
        d.SailNum->SetText(" 101");
        EXPECT_FALSE(d.Append->Enabled);
        EXPECT_NE(d.Error->Caption.find("уже есть в списке участников"), std::string::npos);
        EXPECT_NE(d.StatusText().find("Лазер"), std::string::npos);
        d.SailNum->SetText("102");
        EXPECT_TRUE(d.Append->Enabled);
        EXPECT_TRUE(d.StatusText().empty());
        EXPECT_TRUE(d.Error->Caption.empty());
        // Bow numbers on: a blank bow number is missing.
        BowNumbersBox().SetChecked(true);
        // The box belongs to the regatta and not to the dialog, so the dialog is told to check its
        // values again.
        d.ParamChange();
        EXPECT_EQ(d.BowNumLabel->Font.Color, clRed);
        EXPECT_FALSE(d.Append->Enabled);
        BowNumbersBox().SetChecked(false);
        // Setting the sail number runs the checks again, now with bow numbers off, and brings back
        // the refused duplicate for the key presses below.
        d.SailNum->SetText("101");
        // Ctrl+Enter does not confirm refused values; plain Enter never does.
        int key = 13;
        d.FormKeyDown(key, ssCtrl);
        EXPECT_EQ(d.ModalResult, 0);
        d.SailNum->SetText("103");
        // FormKeyDown takes the key by reference and zeroes it when it swallows it, so it is set
        // anew before each call.
        key = 13;
        d.FormKeyDown(key, 0);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(d.ModalResult, 0);
        key = 13;
        d.FormKeyDown(key, ssCtrl);
        EXPECT_EQ(d.ModalResult, mrOk);
      },
      false);
  Run(SailorAddSlot);
  EXPECT_EQ(laser->LastDataRow(), DataRow(0));
}

// With bow numbers on, a bow number names one boat in the whole regatta:
// one already used in another class is refused; with them off the same
// sail number in another class is another boat.
TEST_F(SailorCommandTest, ABowNumberOfAnotherClassIsRefusedWhenBowNumbersAreOn) {
  TAdvStringGrid* finn = AddClass("Финн");
  SetEntry(finn, 0, "RUS", "7", "7", "Финнов");
  ASSERT_TRUE(SelectClass("Лазер"));
  // The other class holds sail 7 with bow 7. With bow numbers on, bow 7 is refused even with
  // blanks around it, while bow 8 passes although country and sail are the same. With them off,
  // the differing class is enough for bow 7 to pass.
  const struct {
    bool bowNumbers;
    const char* bow;
    bool accepted;
  } cases[] = {{true, "7", false}, {true, " 7 ", false}, {true, "8", true}, {false, "7", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bowNumbers ? "bow numbers, bow " : "sail numbers, bow ") + c.bow);
    BowNumbersBox().SetChecked(c.bowNumbers);
    // Each dialog is cancelled in the end, so an accepted case writes no row that could make the
    // next one a duplicate.
    AnswerSailor(
        [&c](TAddSailorForm& d) {
          EXPECT_EQ(d.Class->Text(), "Лазер");
          Type(d, 0, 0, "Лазеров");
          d.Country->SetText("RUS");
          d.SailNum->SetText("7");
          d.BowNum->SetText(c.bow);
          EXPECT_EQ(d.Append->Enabled, c.accepted);
          if (!c.accepted) {
            EXPECT_NE(d.Error->Caption.find("Финн"), std::string::npos) << d.Error->Caption;
          }
        },
        false);
    Run(SailorAddSlot);
  }
}

// The sail number is missing as well and its label is red, but the status names just one missing
// value, here the class.
TEST_F(SailorCommandTest, ARegattaWithoutClassesNamesTheMissingClass) {
  NewRegatta(REGATTA_KIND_SPORT);
  AnswerSailor(
      [](TAddSailorForm& d) {
        EXPECT_EQ(d.StatusText(), "Не задан класс, ");
        EXPECT_EQ(d.SailNumLabel->Font.Color, clRed);
        EXPECT_EQ(d.ClassLabel->Font.Color, clRed);
      },
      false);
  Run(SailorAddSlot);
}

TEST_F(SailorCommandTest, CrewKeysAddInsertAndClearRows) {
  AnswerSailor(
      [this](TAddSailorForm& d) {
        TAdvStringGrid* crew = d.CrewGrid;
        Type(d, 0, 0, "Один");
        // Key 40 on the last row appends a crew row and moves the cursor to it: five rows with the
        // header, the cursor on row 4.
        crew->SetRow(crew->RowCount() - 1);
        Press(crew, 40);
        EXPECT_EQ(crew->RowCount(), 5);
        EXPECT_EQ(crew->Row(), 4);
        crew->SetRow(1);
        // The new row goes in above the cursor, so the name typed in row 1 moves down to row 2.
        Press(crew, 45, ssCtrl);
        EXPECT_EQ(crew->Cells(0, 2), "Один");
        EXPECT_EQ(crew->Cells(0, 1), "");
        crew->SetRowCount(2);
        crew->SetCells(0, 1, "Единственный");
        // With the header and a single crew row left, the key blanks that row instead of removing
        // it, so the grid keeps a row to type into.
        Press(crew, 46, ssCtrl);
        EXPECT_EQ(crew->RowCount(), 2);
        EXPECT_EQ(crew->Cells(0, 1), "");
        EXPECT_FALSE(d.Append->Enabled);
      },
      false);
  Run(SailorAddSlot);
}

// The refusal is a message shown before any dialog opens, so only a message answer is queued.
TEST_F(SailorCommandTest, ACupRegattaRefusesToAdd) {
  NewRegatta(REGATTA_KIND_KUBOK);
  presenter.AnswerMessage(mrOk);
  Run(SailorAddSlot);
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_TRUE(presenter.modalForms.empty());
}

TEST_F(SailorCommandTest, ADictionarySailorFillsTheCrewRowThroughTheLookUp) {
  AddDictionarySailor(0, {{scName, "Иванов Иван"}, {scId, "1234"}, {scYear, "2001"}, {scCountry, "RUS"},
                          {scSail, "77"}, {scTown, "Москва"}, {scCoach, "Тренеров"}});
  AddDictionarySailor(1, {{scName, "Петров Пётр"}, {scId, "5678"}, {scYear, "2003"}, {scCountry, "UKR"}});
  AnswerSailor([this](TAddSailorForm& d) {
    TAdvStringGrid* crew = d.CrewGrid;
    crew->SetRow(1);
    ASSERT_TRUE(crew->OpenEditor(0, 1));
    EXPECT_EQ(crew->Editor().Type, edLookup);
    // Names first, then ids, each with its dictionary row.
    ASSERT_EQ(crew->Editor().Items.size(), 4u);
    EXPECT_EQ(crew->Editor().Items[0], "Иванов Иван (2001, 1234, Москва):0");
    EXPECT_EQ(crew->Editor().Items[3], "5678 (Петров Пётр, 2003, ):1");
    std::string message;
    // The id entry chosen: the whole row, and the blank sail from it.
    ASSERT_TRUE(crew->CommitEditor(crew->Editor().Items[2], message));
    EXPECT_EQ(crew->Cells(0, 1), "Иванов Иван");
    EXPECT_EQ(crew->Cells(5, 1), "1234");
    EXPECT_EQ(crew->Cells(6, 1), "Тренеров");
    EXPECT_EQ(d.SailNum->Text(), "77");
    EXPECT_EQ(d.Country->Text(), "RUS");
    // A second member leaves the sail as it is.
    crew->SetRow(2);
    ASSERT_TRUE(crew->OpenEditor(0, 2));
    ASSERT_TRUE(crew->CommitEditor(crew->Editor().Items[1], message));
    EXPECT_EQ(crew->Cells(0, 2), "Петров Пётр");
    EXPECT_EQ(d.SailNum->Text(), "77");
  });
  CancelDialog();
  Run(SailorAddSlot);
  EXPECT_EQ(Cell(COL_FIO, 0), "Иванов Иван" + WRAPDELIMITER + "Петров Пётр");
  EXPECT_EQ(Cell(COL_BD, 0), "2001" + WRAPDELIMITER + "2003");
}

}  // namespace
