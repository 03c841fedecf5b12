// Editing participants: one row in full, or a group of rows together; a
// changed key reaches the stored protocols and the saved fleet variants.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "platform/grid_table.h"
#include "sailor_command_fixture.h"

namespace {

// Edits participants through the same dialog as adding, either one selected row in full or several
// rows at once. SetUp stores one race protocol and one fleet variant that refer to participants by
// class, country and sail, so the tests can see whether a changed key is carried into both.
// EditRow selects a row, queues the answer and runs the command, and Finish reads the protocol
// back. For a group, only the fields whose boxes are ticked are written.
class SailorEditTest : public SailorCommandTest {
 protected:
  int race = 0;
  void SetUp() override {
    SailorCommandTest::SetUp();
    SetEntry(laser, 0, "RUS", "101", "", "Иванов");
    SetEntry(laser, 1, "", "202", "", "Петров");
    SetEntry(laser, 2, "RUS", "303", "", "Сидоров");
    SetCell(laser, COL_COACH, DataRow(0), "Тренер");
    // A fleet that is not among the class's own, whose only fleet is set below; an edit must not
    // replace it.
    SetCell(laser, COL_FLEET, DataRow(0), "Чужой");
    race = AddRace();
    // The last line has the same country and sail as the first but another class, so it must
    // survive a change of the first participant's key.
    RacesGrid()->SetCells(COL_FINISH, race,
                             Protocol({Line({"Лазер", "RUS", "101", "1"}), Line({"Лазер", "RUS", "303", "2"}),
                                       Line({"Финн", "RUS", "101", "1"})}));
    TAdvStringGrid& variants = *FleetsGrid();
    variants.SetColCount(5);
    variants.SetRowCount(2);
    for (int c = 0; c < 5; ++c) variants.SetCells(c, 1, std::vector<std::string>{"Лазер", "RUS", "101", "Иванов", "Жёлтый"}[c]);
    // The class sails in fleets, so its variants follow its participants.
    ClassList()->SetCells(COL_DIVISION, RowOf("Лазер"), FleetsCellText({false, 0, {{"Жёлтый", ""}}}));
    // The class is selected after its fleets are written, and the assertion makes sure they were
    // read; the variant checks depend on them.
    ASSERT_TRUE(SelectClass("Лазер"));
    ASSERT_FALSE(regatta.Fleets().empty());
  }
  // With run set to false the answer is only queued, which lets the caller queue further ones
  // before starting the command.
  void EditRow(int n, std::function<void(TAddSailorForm&)> fill, bool run = true) {
    laser->SetRow(DataRow(n));
    laser->SelectRows(DataRow(n), 1);
    AnswerSailor(std::move(fill));
    if (run) Run(SailorEditSlot);
  }
  std::string Finish() { return RacesGrid()->Cells(COL_FINISH, race); }
};

TEST_F(SailorEditTest, ANewSailNumberReachesTheProtocolsAndFleetVariants) {
  EditRow(0, [](TAddSailorForm& d) {
    EXPECT_EQ(d.Caption, "Изменение участника");
    EXPECT_FALSE(d.Class->Enabled);
    EXPECT_EQ(d.SailNum->Text(), "101");
    EXPECT_EQ(d.CrewGrid->Cells(0, 1), "Иванов");
    // The participant itself is no duplicate.
    EXPECT_TRUE(d.Append->Enabled);
    d.SailNum->SetText("111");
  });
  EXPECT_EQ(Cell(COL_SAIL, 0), "111");
  EXPECT_EQ(Finish(), Protocol({Line({"Лазер", "RUS", "111", "1"}), Line({"Лазер", "RUS", "303", "2"}),
                                Line({"Финн", "RUS", "101", "1"})}));
  EXPECT_EQ(FleetsGrid()->Cells(2, 1), "111");
  // The dialog only shows the fleet: the participant keeps its own.
  EXPECT_EQ(Cell(COL_FLEET, 0), "Чужой");
  EXPECT_EQ(Cell(COL_COACH, 0), "Тренер");
  EXPECT_TRUE(IsChanged());
}

// The coach is no part of the key, so neither the protocol nor the variant may change.
TEST_F(SailorEditTest, AChangedCoachTouchesNoProtocol) {
  const std::string before = Finish();
  EditRow(0, [this](TAddSailorForm& d) { Type(d, 0, 6, "Другой"); });
  EXPECT_EQ(Cell(COL_COACH, 0), "Другой");
  EXPECT_EQ(Finish(), before);
  EXPECT_EQ(FleetsGrid()->Cells(2, 1), "101");
}

TEST_F(SailorEditTest, ADuplicateCannotBeConfirmed) {
  EditRow(0, [](TAddSailorForm& d) {
    // Country RUS with sail 303 is the third participant, so the confirming click is refused and
    // the helper returns a cancel.
    d.SailNum->SetText("303");
    EXPECT_FALSE(d.Append->Enabled);
  });
  EXPECT_EQ(Cell(COL_SAIL, 0), "101");
}

TEST_F(SailorEditTest, AnEmptyRowTurnsIntoAnAdd) {
  laser->InsertRows(DataRow(3), 1);
  EditRow(3, [](TAddSailorForm& d) {
    EXPECT_EQ(d.Caption, "Добавление участника");
    d.SailNum->SetText("404");
    Type(d, 0, 0, "Новый");
  }, false);
  // The command goes on as an add, which opens another dialog after the confirmed one.
  CancelDialog();
  Run(SailorEditSlot);
  EXPECT_EQ(Cell(COL_SAIL, 3), "404");
}

TEST_F(SailorEditTest, AGroupPreloadsCommonValuesAndReportsDifferences) {
  struct Case {
    std::vector<std::string> countries;
    bool differs;
    std::string preloaded;
  };
  // Blanks before the first value are passed over, so "", "RUS", "RUS" counts as common and
  // preloads RUS. A blank after a value does count as a difference, so "", "RUS", "" is reported
  // and preloads nothing.
  const std::vector<Case> cases = {{{"", "RUS", "RUS"}, false, "RUS"}, {{"", "RUS", ""}, true, ""}};
  // The coach of one member alone would be a difference too, and the first case expects no
  // message.
  SetCell(laser, COL_COACH, DataRow(0), "");
  for (const Case& c : cases) {
    for (int n = 0; n < 3; ++n) laser->SetCells(COL_COUNTRY, DataRow(n), c.countries[static_cast<size_t>(n)]);
    laser->SetRow(DataRow(0));
    laser->SelectRows(DataRow(0), 3);
    const size_t asked = presenter.messages.size();
    if (c.differs) presenter.AnswerMessage(mrOk);
    AnswerSailor(
        [&c](TAddSailorForm& d) {
          EXPECT_EQ(d.Caption, "Изменение группы участников");
          EXPECT_FALSE(d.PanelCrew->Visible);
          EXPECT_FALSE(d.SailNum->Visible);
          EXPECT_TRUE(d.PanelChange->Visible);
          EXPECT_EQ(d.Country->Text(), c.preloaded);
          // A preloaded value does not tick its box, so confirming without a change would not
          // write it.
          EXPECT_FALSE(d.CountryCheck->Checked());
        },
        false);
    Run(SailorEditSlot);
    ASSERT_EQ(presenter.messages.size(), asked + (c.differs ? 1 : 0));
    if (c.differs) {
      EXPECT_NE(presenter.messages.back().text.find("разные страны"), std::string::npos);
    }
  }
}

TEST_F(SailorEditTest, AGroupWritesOnlyTickedFieldsAndRekeysTheProtocols) {
  for (int n = 0; n < 3; ++n) laser->SetCells(COL_COUNTRY, DataRow(n), "RUS");
  SetCell(laser, COL_PLACE + 1, DataRow(0), "3");
  laser->SetRow(DataRow(0));
  laser->SelectRows(DataRow(0), 3);
  presenter.AnswerMessage(mrOk);  // the members differ in their extra scorings
  AnswerSailor([](TAddSailorForm& d) {
    // Changing the text ticks the box by itself. Lines are trimmed and blank ones dropped, so
    // three lines become two.
    d.Team->SetLines({" Команда ", "", "Вторая"});
    EXPECT_TRUE(d.TeamCheck->Checked());
    d.Country->SetText("UKR");
    // The box of the extra scorings is ticked by hand here, before the second scoring is clicked.
    d.DopZachetCheck->SetChecked(true);
    d.DopZachet->ClickCheck(1);
  });
  Run(SailorEditSlot);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(Cell(COL_TEAM, n), "Команда" + WRAPDELIMITER + "Вторая");
    EXPECT_EQ(Cell(COL_COUNTRY, n), "UKR");
    // A group ticks a new extra scoring with "0"; a greyed one stays.
    EXPECT_EQ(Cell(COL_PLACE + 2, n), "0");
  }
  // Only the first member had this scoring, so it shows grey for the group, and its "3" is kept.
  EXPECT_EQ(Cell(COL_PLACE + 1, 0), "3");
  EXPECT_EQ(Cell(COL_COACH, 0), "Тренер");
  EXPECT_EQ(Cell(COL_FIO, 1), "Петров");
  // Both lines of the edited class take the new country, while the other class keeps RUS for the
  // same sail.
  EXPECT_EQ(Finish(), Protocol({Line({"Лазер", "UKR", "101", "1"}), Line({"Лазер", "UKR", "303", "2"}),
                                Line({"Финн", "RUS", "101", "1"})}));
  EXPECT_EQ(FleetsGrid()->Cells(1, 1), "UKR");
}

}  // namespace
