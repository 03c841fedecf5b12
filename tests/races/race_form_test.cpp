// The race dialog on its own: the name check of every confirmation, the
// changed flag, elapsed times, the finish clock, the groups' race
// parameters and the protocol grids' checks.
#include <gtest/gtest.h>

#include <memory>

#include "core/rating_terms.h"
#include "core/presenter.h"
#include "core/result_codes.h"
#include "core/time_text.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "races/race_form.h"
#include "races/time_limit.h"
#include "platform/window_layout.h"

namespace {

// Result of save and continue. It differs from mrOk so that the caller can tell it from a plain
// confirmation.
constexpr int kRetryResult = 4;

// The dialog gets a hand-made context, so no regatta document is needed. A test builds the dialog
// first, fills it, and then acts on it as the user through ShowAnd.
class RaceFormTest : public ::testing::Test {
 protected:
  ScriptedPresenter presenter;
  // Declared after the presenter it refers to, so it is destroyed before it.
  ScopedPresenter scope{presenter};
  ManualTimers timers;
  TDateTime now = 0;
  // Declared last and so destroyed first: the dialog's context holds callbacks that use the timers
  // and the time above.
  std::unique_ptr<TRaceForm> dialog;

  // Can be called again within a test; each call puts a new dialog in place of the old one. A
  // cruising dialog also gets two groups and a start time for the first.
  void Make(bool cruising, bool countryAsName = false) {
    TRaceFormContext c;
    c.Cruising = cruising;
    c.CountryAsName = countryAsName;
    c.RaceNames = {"Гонка 1", "Гонка 2"};
    c.EtDigits = 4;
    c.CtDigits = 4;
    c.OffshorePointsDigits = 2;
    // RUS 1 and RUS 2 belong to a group. Any other yacht gets an empty name, which leaves it
    // without a start time to count from.
    c.GroupOfYacht = [](const std::string& letters, const std::string& number) {
      return letters == "RUS" && (number == "1" || number == "2") ? std::string("Группа А") : std::string();
    };
    c.EntriesOfGroup = [](const std::string&) { return 7; };
    c.Timers = timers.Factory();
    // The time is read at each call, so a test moves the dialog's clock by changing the member
    // after the dialog is built.
    c.Clock = [this] { return now; };
    dialog = std::make_unique<TRaceForm>(std::move(c));
    if (cruising) {
      TAdvStringGrid* g = dialog->RaceGroups;
      g->Visible = true;
      g->SetRowCount(3);
      g->SetCells(0, 1, "Группа А");
      g->SetCells(0, 2, "Группа Б");
      // The loop's c is the column and hides the context, which has been moved away by now. Column
      // 1 is the admitted count, 5, and columns 5 to 7 are the start time, 10:00:00. The first
      // text in the list is a filler for the name column.
      for (int c = 1; c <= 7; ++c) g->SetCells(c, 1, std::vector<std::string>{"", "5", "", "", "", "10", "0", "0"}[c]);
      // Together with the group's 10:00:00 this makes the start moment from which the elapsed
      // times and time limits below are worked out.
      dialog->RaceDate->SetText("01.06.2024");
    }
  }
  // Shows the dialog, runs `act` as the user would, and gives the result.
  int ShowAnd(const std::function<void(TRaceForm&)>& act) {
    presenter.AnswerModal([&act](TForm& form) {
      auto& d = static_cast<TRaceForm&>(form);
      act(d);
      // A dialog the action left open has a modal result of 0 and is closed with mrCancel. The
      // returned value cannot tell the two apart, so a test that cares reads ModalResult inside
      // the action.
      return d.ModalResult ? d.ModalResult : mrCancel;
    });
    return dialog->Show();
  }
  TAdvStringGrid* Fin() { return dialog->FinishProtocol; }
  // A finish row: letters, sail, day, month, year, hour, minute, second.
  void Finish(int row, const std::vector<std::string>& cells) {
    // A list shorter than the row leaves the remaining cells as they were, so a row used again has
    // to be cleared first.
    for (size_t c = 0; c < cells.size(); ++c) Fin()->SetCells(static_cast<int>(c) + 1, row, cells[c]);
  }
  std::string Et(int row) { return Fin()->Cells(dialog->EtColumn, row); }
};

TEST_F(RaceFormTest, EveryConfirmationRefusesABlankOrTakenName) {
  Make(false);
  struct Way {
    const char* what;
    std::function<void(TRaceForm&)> confirm;
    // Ctrl+Enter does nothing while the confirm button is off; the others
    // say why they refuse.
    size_t messages;
  };
  const Way ways[] = {
      {"confirm button", [](TRaceForm& d) { d.ConfirmButton->Click(); }, 1},
      {"save and continue button", [](TRaceForm& d) { d.SaveReturnButton->Click(); }, 1},
      {"Ctrl+S", [](TRaceForm& d) { int key = race_keys::S; d.FormKeyDown(key, ssCtrl); }, 1},
      {"Ctrl+Enter", [](TRaceForm& d) { int key = race_keys::Enter; d.FormKeyDown(key, ssCtrl); }, 0},
  };
  for (const Way& way : ways) {
    // The last name is taken apart from its blanks, so the check has to compare the trimmed text.
    for (const std::string name : {"", "   ", " Гонка 2 "}) {
      // Cleared for each attempt, since the number of messages is counted for one confirmation at
      // a time.
      presenter.messages.clear();
      // The -1 tells an action that did not run from a dialog left open, which gives 0. The result
      // is read inside the action because ShowAnd turns 0 into mrCancel.
      int modal = -1;
      ShowAnd([&](TRaceForm& d) {
        d.RaceName->SetText(name);
        way.confirm(d);
        modal = d.ModalResult;
      });
      EXPECT_EQ(modal, 0) << way.what << " [" << name << "]";
      EXPECT_EQ(presenter.messages.size(), way.messages) << way.what << " [" << name << "]";
      EXPECT_FALSE(dialog->ConfirmButton->Enabled) << way.what;
    }
  }
  // A free name closes with the way's own result.
  EXPECT_EQ(ShowAnd([](TRaceForm& d) { d.RaceName->SetText(" Гонка 3"); d.ConfirmButton->Click(); }), mrOk);
  EXPECT_EQ(ShowAnd([](TRaceForm& d) {
              int key = race_keys::S;
              d.FormKeyDown(key, ssCtrl);
            }),
            kRetryResult);
  // Plain Enter is left to the focused control (a grid's editor) and closes nothing.
  ShowAnd([](TRaceForm& d) {
    d.RaceName->SetText("Гонка 3");
    int key = race_keys::Enter;
    d.FormKeyDown(key, 0);
    // An untouched key means the handler did not take it; a key it handles is set to 0, as
    // Ctrl+Delete in the groups grid shows.
    EXPECT_EQ(key, race_keys::Enter);
    EXPECT_EQ(d.ModalResult, 0);
  });
}

TEST_F(RaceFormTest, FillingBeforeShowingIsNoChangeAndClosingWithChangesAsks) {
  Make(false);
  // What is filled in before showing is the state later changes are measured against, so the
  // dialog then closes without a question.
  dialog->RaceName->SetText("Гонка 3");
  dialog->RaceNote->SetText("заметка");
  EXPECT_FALSE(dialog->RaceChanged());
  ShowAnd([](TRaceForm& d) { EXPECT_TRUE(d.FormCloseQuery()); });
  EXPECT_TRUE(presenter.messages.empty());

  // The answer has to be queued before the dialog is shown, because the close button asks while
  // the action is still running.
  presenter.AnswerMessage(mrCancel);
  ShowAnd([](TRaceForm& d) {
    d.RaceNote->SetText("другая");
    d.CloseButton->Click();
    EXPECT_EQ(d.ModalResult, 0) << "Cancel to the question keeps the dialog";
  });
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_EQ(presenter.messages[0].text, "Прекратить ввод данных гонки с потерей всех изменений ?");
}

TEST_F(RaceFormTest, ElapsedTimeFromTheCells) {
  Make(true);
  const int row = Fin()->FixedRows();
  struct Case {
    const char* what;
    std::vector<std::string> cells;
    std::vector<std::string> after;  // date and time cells after the computation; empty: unchanged
    std::string et;
  };
  // The group starts at 10:00:00, so a decimal hour of 13.5 becomes 13:30:00 and an elapsed time
  // of 3.5. The tiny hour of 0.0001 is 0.36 s, which rounds to 00:00:00 on the race day, ten hours
  // before the start, hence -10.
  const Case cases[] = {
      {"decimal hour", {"RUS", "1", "", "", "", "13.5", "", ""}, {"01", "06", "24", "13", "30", "00"},
       FloatToStrDigits(4, 3.5)},
      {"decimal hour with comma", {"RUS", "1", "", "", "", "13,75", "", ""}, {"01", "06", "24", "13", "45", "00"},
       FloatToStrDigits(4, 3.75)},
      {"tiny hour", {"RUS", "1", "", "", "", "0.0001", "", ""}, {"01", "06", "24", "00", "00", "00"},
       FloatToStrDigits(4, -10.0)},
      // 10.99999 h is 39599.964 s: rounded first, it is 11:00:00, never 10:59:60.
      {"seconds round up into the hour", {"RUS", "1", "", "", "", "10.99999", "", ""},
       {"01", "06", "24", "11", "00", "00"}, FloatToStrDigits(4, 1.0)},
      {"time alone is the elapsed time", {"RUS", "1", "", "", "", "2", "30", "15"}, {}, HmsTextToHours("2 30 15")},
      {"no start of the group", {"RUS", "9", "01", "06", "24", "12", "0", "0"}, {}, "нет  времени старта"},
      {"only seconds", {"", "", "", "", "", "", "", "15"}, {}, ""},
      {"missing hour and minute", {"RUS", "1", "01", "06", "24", "", "", "5"}, {}, "Нет часа, минут, "},
      {"letter in a time", {"RUS", "1", "01", "06", "24", "1a", "10", "0"}, {}, "Нет часа, "},
      {"day 32", {"RUS", "1", "32", "06", "24", "12", "10", "0"}, {}, "Нет даты финиша, "},
  };
  for (const Case& c : cases) {
    // The elapsed time column is blanked with the others, so a value left by the case before
    // cannot pass for the new one.
    for (int col = 1; col < Fin()->ColCount(); ++col) Fin()->SetCells(col, row, "");
    Finish(row, c.cells);
    dialog->CalcEt(row, now);
    EXPECT_EQ(Et(row), c.et) << c.what;
    // The list begins at column 3 and runs through day, month, year, hour, minute and second.
    for (size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(Fin()->Cells(3 + static_cast<int>(i), row), c.after[i]) << c.what;
    if (c.after.empty()) {
      // Starts past the letters and the number: index 2 is the day, in column 3.
      for (size_t i = 2; i < c.cells.size(); ++i) {
        EXPECT_EQ(Fin()->Cells(1 + static_cast<int>(i), row), c.cells[i]) << c.what << " keeps what was typed";
      }
    }
  }
  // Without a start date the ET says so.
  Finish(row, {"RUS", "1", "01", "06", "24", "12", "10", "0"});
  // The group still has its 10:00:00, but without a day a dated finish cannot be set against it.
  dialog->RaceDate->SetText("");
  dialog->CalcEt(row, now);
  EXPECT_EQ(Et(row), "Нет даты старта, ");
}

TEST_F(RaceFormTest, TheFinishClockRunsInRowsStillRacingAndStampsFinishes) {
  Make(true);
  const int first = Fin()->FixedRows();
  // Three kinds of row: RUS 1 is still racing, RUS 2 finished at 13:00:00, three hours after the
  // start, and RUS 9 belongs to no group.
  Finish(first, {"RUS", "1"});
  Finish(first + 1, {"RUS", "2", "01", "06", "24", "13", "0", "0"});
  Finish(first + 2, {"RUS", "9"});
  dialog->CalcEt(first + 1, now);
  now = ParseDateTime("01.06.2024 14:15:30");
  // The dialog makes one timer, so timers[0] further down is the finish clock.
  ASSERT_EQ(timers.size(), 1u);
  ShowAnd([&](TRaceForm& d) {
    d.ToggleFinishTimer();
    EXPECT_TRUE(d.TimerRunning());
    EXPECT_EQ(d.TimerButton->Caption, "Остановить отсчет времени(Ctrl+Shift+T)");
    // Switching the clock on fills the rows at once, before the timer has fired.
    EXPECT_EQ(Et(first), "14:15:30");
    EXPECT_EQ(Et(first + 1), FloatToStrDigits(4, 3.0)) << "a fixed finish is never overwritten";
    // The row being typed into keeps its cells as they are.
    Fin()->SetRow(first + 2);
    Fin()->SetCol(6);
    // The open editor, with the current cell in the same row, is what marks this row as being
    // typed into.
    ASSERT_TRUE(Fin()->OpenEditor(6, first + 2));
    Fin()->SetCells(dialog->EtColumn, first + 2, "");
    // TDateTime counts in days, so 1/86400 is one second and the clock moves from 14:15:30 to
    // 14:15:31.
    now += 1.0 / 86400;
    timers[0].Fire();
    EXPECT_EQ(Et(first), "14:15:31");
    EXPECT_EQ(Et(first + 2), "");
    Fin()->CloseEditor();
    // A stamp: the moment goes into the six cells and the ET follows.
    d.FixFinishTime(first, now);
    // A stamp writes the day without a leading zero, whereas the computation from a decimal hour
    // writes 01.
    EXPECT_EQ(Fin()->Cells(3, first), "1");
    EXPECT_EQ(Fin()->Cells(6, first), "14");
    EXPECT_EQ(Fin()->Cells(8, first), "31");
    // From 10:00:00 to 14:15:31 is 4 h 15 min 31 s.
    EXPECT_EQ(Et(first), FloatToStrDigits(4, 4 + 15.0 / 60 + 31.0 / 3600));
    // A second stamp takes the finish away and the clock shows again.
    d.FixFinishTime(first, now);
    EXPECT_TRUE(d.IsFinishTimeEmpty(first));
    EXPECT_EQ(Et(first), "14:15:31");
    // Another page pauses the clock, the finish page resumes it.
    d.ProtocolEnter(d.ZoneProtocol);
    EXPECT_FALSE(d.TimerRunning());
    // The caption still offers to stop: leaving the finish page pauses the clock, it does not
    // switch it off, and so returning can resume it.
    EXPECT_EQ(d.TimerButton->Caption, "Остановить отсчет времени(Ctrl+Shift+T)");
    d.ProtocolEnter(d.FinishProtocol);
    EXPECT_TRUE(d.TimerRunning());
  });
  // Closing leaves no clock in a row without a finish time.
  EXPECT_EQ(Et(first), "");
  EXPECT_EQ(Et(first + 1), FloatToStrDigits(4, 3.0));
}

TEST_F(RaceFormTest, ASportRegattaHasNoClock) {
  Make(false);
  dialog->ToggleFinishTimer();
  EXPECT_FALSE(dialog->TimerRunning());
  EXPECT_FALSE(dialog->TimerButton->Visible);
  int key = race_keys::T;
  // The shortcut is tried besides the direct call, because either could start the clock.
  dialog->FormKeyDown(key, ssCtrl | ssShift);
  EXPECT_FALSE(dialog->TimerRunning());
}

TEST_F(RaceFormTest, DistanceCoefficientByLength) {
  Make(true);
  // The upper bound belongs to the lower step: 10 gives 0.6 and 10.5 gives 0.75, 80 gives 1.25 and
  // 81 gives 1.5. A text that is no number is treated like the shortest course.
  for (const auto& [length, kd] : std::vector<std::pair<std::string, double>>{
           {"10", 0.6}, {"10.5", 0.75}, {"20", 0.75}, {"40", 1.0}, {"80", 1.25}, {"81", 1.5}, {"abc", 0.6}})
    EXPECT_EQ(dialog->calc_kd(length), FloatToStrDigits(2, kd)) << length;
}

TEST_F(RaceFormTest, TimeLimitIsStoredOnlyAsTheControlTimeReadsIt) {
  Make(true);
  TAdvStringGrid* g = dialog->RaceGroups;
  std::string message;
  struct Case {
    std::string typed;
    std::string stored;
    bool percentage;
    TDateTime end;
  };
  // Hours are counted from the start at 10:00 on 1 June: 5.5 ends at 15:30 the same day, 26 at
  // 12:00 the next day and 14 exactly at midnight.
  const Case cases[] = {
      {"5.5", DateTimeText(ParseDateTime("01.06.2024 15:30:00")) + " (" + FloatToStrDigits(4, 5.5) + ")", false,
       ParseDateTime("01.06.2024 15:30:00")},
      {"26", DateTimeText(ParseDateTime("02.06.2024 12:00:00")) + " (" + FloatToStrDigits(4, 26) + ")", false,
       ParseDateTime("02.06.2024 12:00:00")},
      // Ending at midnight the date has no time: the hours in brackets are no time of day.
      {"14", DateTimeText(ParseDateTime("02.06.2024")) + " (" + FloatToStrDigits(4, 14) + ")", false,
       ParseDateTime("02.06.2024")},
      {"150%", "150%", true, 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(g->EditCell(8, 1, c.typed, message)) << c.typed << ": " << message;
    EXPECT_EQ(g->Cells(8, 1), c.stored) << c.typed;
    // The stored text is read back by the function that reads time limits, so the hours in
    // brackets must not disturb the date before them.
    const TTimeLimitText read = ReadTimeLimitText(g->Cells(8, 1));
    EXPECT_EQ(read.Percentage, c.percentage) << c.typed;
    // A percentage carries no end moment of its own, so there is none to compare.
    if (!c.percentage) {
      // The tolerance is in days; 1e-6 is about 0.09 s.
      EXPECT_NEAR(read.End, c.end, 1e-6) << c.typed;
    }
  }
  // What is no time is refused whole: the cell keeps its value, the editor its text.
  const std::string before = g->Cells(8, 1);
  // The cell still holds 150% from the last case, and that value has to survive each refusal.
  for (const std::string bad : {"x", "abc", "завтра утром"}) {
    EXPECT_FALSE(g->EditCell(8, 1, bad, message)) << bad;
    EXPECT_FALSE(message.empty()) << bad;
    EXPECT_EQ(g->Cells(8, 1), before) << bad;
  }
  // Entering: blank becomes 130%, a short stored text a percentage.
  g->SetCells(8, 1, "");
  // The two middle arguments are the column and the row being entered.
  dialog->autoracecell(0, 8, 1, 0);
  EXPECT_EQ(g->Cells(8, 1), "130%");
  g->SetCells(8, 1, "130");
  dialog->autoracecell(0, 8, 1, 0);
  EXPECT_EQ(g->Cells(8, 1), "130%");
}

TEST_F(RaceFormTest, GroupsRowsCopyFromAboveAndAskTheEntries) {
  Make(true);
  TAdvStringGrid* g = dialog->RaceGroups;
  g->SetCells(2, 1, DIST_ROUND);
  g->SetCells(3, 1, "15");
  dialog->autoracecell(0, 1, 2, 0);
  EXPECT_EQ(g->Cells(1, 2), "7") << "the group's entries";
  // The course type, the length and the three start time cells come from the row above. Column 4
  // is left out because it is computed.
  for (int col : {2, 3, 5, 6, 7}) {
    dialog->autoracecell(0, col, 2, 0);
    EXPECT_EQ(g->Cells(col, 2), g->Cells(col, 1)) << col;
  }
  // The coefficient follows from the length in the same row, so column 3 has to be copied first:
  // 15 gives 0.75.
  dialog->autoracecell(0, 4, 2, 0);
  EXPECT_EQ(g->Cells(4, 2), FloatToStrDigits(2, 0.75));
  std::string message;
  // The item that leaves the choice to the group's formula is stored as an empty cell.
  EXPECT_TRUE(g->EditCell(10, 2, "!! По формуле группы", message));
  EXPECT_EQ(g->Cells(10, 2), "");
  // An unknown course type is refused, the cell keeps what it held.
  EXPECT_FALSE(g->EditCell(2, 2, "Зигзаг", message));
  EXPECT_EQ(g->Cells(2, 2), DIST_ROUND);
  int key = race_keys::Delete;
  g->SetRow(2);
  // Ctrl+Delete empties the row's parameters but keeps the group and its name. The key set to 0
  // tells that it was handled.
  dialog->RaceGroupsKeyDown(key, ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(g->Cells(1, 2), "");
  EXPECT_EQ(g->Cells(0, 2), "Группа Б");
}

TEST_F(RaceFormTest, TheStartGroupButtonGivesItsParametersToTheWholeStart) {
  Make(true);
  TAdvStringGrid* g = dialog->RaceGroups;
  g->SetRowCount(4);
  g->SetCells(0, 3, "Группа В");
  // Column 9 names the start: the first two groups share one and the third has another, so it must
  // stay untouched.
  for (int r = 1; r <= 3; ++r) g->SetCells(9, r, r < 3 ? " Старт 1" : "Старт 2");
  g->SetCells(2, 1, DIST_ROUND);
  g->SetCells(3, 1, "12");
  dialog->RaceGroupsButtonClick(9, 1);
  EXPECT_TRUE(presenter.messages.empty()) << "a row with parameters asks nothing";
  EXPECT_EQ(g->Cells(2, 2), DIST_ROUND);
  // The 10 is the start hour Make gave to the first group.
  EXPECT_EQ(g->Cells(5, 2), "10");
  EXPECT_EQ(g->Cells(1, 2), "7") << "the admitted count is the group's own";
  EXPECT_EQ(g->Cells(2, 3), "") << "another start keeps its own";

  // A row without parameters asks before it clears the others; No keeps them.
  for (int c = 2; c <= 11; ++c)
    if (c != 9) g->SetCells(c, 1, "");
  // The start name and the admitted count are still in the row; neither of them counts as a
  // parameter, so the question is asked.
  presenter.AnswerMessage(mrNo);
  dialog->RaceGroupsButtonClick(9, 1);
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_EQ(g->Cells(2, 2), DIST_ROUND);
  presenter.AnswerMessage(mrYes);
  dialog->RaceGroupsButtonClick(9, 1);
  EXPECT_EQ(g->Cells(2, 2), "");
}

TEST_F(RaceFormTest, MedalAndFinalRaceExcludeEachOther) {
  Make(false);
  dialog->MedalRace->SetChecked(true);
  dialog->FinalRace->SetChecked(true);
  EXPECT_FALSE(dialog->MedalRace->Checked());
  dialog->FinalRacePlace->SetValue(3);
  dialog->MedalRace->SetChecked(true);
  EXPECT_FALSE(dialog->FinalRace->Checked());
  // Ticking the medal race also resets the place, as a place other than 0 would mean a final race.
  EXPECT_EQ(dialog->FinalRacePlace->Value(), 0);
  // Setting a place is enough to tick the final race, and that in turn clears the medal race.
  dialog->FinalRacePlace->SetValue(4);
  EXPECT_TRUE(dialog->FinalRace->Checked());
  EXPECT_FALSE(dialog->MedalRace->Checked());
  dialog->FinalRacePlace->SetValue(0);
  EXPECT_TRUE(dialog->FinalRace->Checked()) << "a place back at 0 leaves the final race";
}

TEST_F(RaceFormTest, TheAllClassesItemTicksEveryClass) {
  Make(false);
  for (const char* item : {"(Все)", "Laser", "Optimist", "470"}) dialog->RaceClasses->AddItem(item, false);
  ShowAnd([](TRaceForm& d) {
    // ClickCheck acts as a mouse click on the box. Item 0 stands for all the classes and takes the
    // others with it.
    d.RaceClasses->ClickCheck(0);
    for (int i = 0; i < d.RaceClasses->Count(); ++i) EXPECT_TRUE(d.RaceClasses->Item(i).Checked) << i;
    // Once a class is unticked, the item for all of them no longer holds and is cleared; the
    // remaining classes keep their ticks.
    d.RaceClasses->ClickCheck(2);
    EXPECT_FALSE(d.RaceClasses->Item(0).Checked);
    EXPECT_TRUE(d.RaceClasses->Item(1).Checked);
    EXPECT_TRUE(d.RaceToRecalc->Checked());
    EXPECT_TRUE(d.RaceChanged());
  });
}

TEST_F(RaceFormTest, ARedressCodeSetsTheShiftAndAnotherCodeClearsIt) {
  Make(false);
  TAdvStringGrid* p = dialog->UmpairProtocol;
  const int row = p->FixedRows();
  std::string message;
  // Column 4 takes the result code and column 6 the shift. Entering a redress code fills the shift
  // by itself.
  ASSERT_TRUE(p->EditCell(4, row, ResultCodeText(TResultCode::RDGA), message)) << message;
  EXPECT_EQ(p->Cells(6, row), RDG_NO);
  ASSERT_TRUE(p->EditCell(4, row, ResultCodeText(TResultCode::DSQ), message)) << message;
  // A shift belongs to a redress, so it must not stay behind when the code becomes a
  // disqualification.
  EXPECT_EQ(p->Cells(6, row), "");
}

TEST_F(RaceFormTest, ACellLeftBlankInARowTakesTheOneAbove) {
  struct Case {
    const char* what;
    bool cruising;
    // A member pointer, because the dialog with the grid is made inside the loop, after this
    // table.
    TAdvStringGrid* TRaceForm::*grid;
    std::vector<std::string> above, row;  // cells from column 1
    int col;                              // left blank for the next column
    std::string after;
  };
  // The class, the penalty code and the number in a cruising penalty are copied down. The number
  // in a start or finish row is not: copied, it would name the yacht above a second time.
  const Case cases[] = {
      {"sport class", false, &TRaceForm::StartProtocol, {"Laser", "RUS", "1"}, {"", "RUS", "2"}, 1, "Laser"},
      {"sport penalty", false, &TRaceForm::UmpairProtocol, {"Laser", "RUS", "1", "DSQ"}, {"Laser", "RUS", "2", ""}, 4,
       "DSQ"},
      {"cruising penalty number", true, &TRaceForm::UmpairProtocol, {"RUS", "5", "DSQ"}, {"RUS", "", "DNF"}, 2, "5"},
      {"cruising finish number stays blank", true, &TRaceForm::FinishProtocol, {"RUS", "5"}, {"RUS", ""}, 2, ""},
      {"sport number stays blank", false, &TRaceForm::StartProtocol, {"Laser", "RUS", "1"}, {"Laser", "RUS", ""}, 3,
       ""},
  };
  for (const Case& c : cases) {
    Make(c.cruising);
    TAdvStringGrid* g = (*dialog).*c.grid;
    // The second data row, so that there is a row above to copy from.
    const int row = g->FixedRows() + 1;
    for (size_t k = 0; k < c.above.size(); ++k) g->SetCells(static_cast<int>(k) + 1, row - 1, c.above[k]);
    for (size_t k = 0; k < c.row.size(); ++k) g->SetCells(static_cast<int>(k) + 1, row, c.row[k]);
    bool allow = true;
    // The copy happens as the cursor leaves the blank cell for the next column of the same row.
    g->OnCellChanging(g, row, c.col, row, c.col + 1, allow);
    EXPECT_EQ(g->Cells(c.col, row), c.after) << c.what;
  }
}

TEST_F(RaceFormTest, ProtocolCellsAreCentredButNamesAndTheLastFinishColumn) {
  struct Case {
    bool cruising, countryAsName;
    TAdvStringGrid* TRaceForm::*grid;
    int col;
    TAlignment data;
  };
  const Case cases[] = {
      {false, false, &TRaceForm::FinishProtocol, 3, taCenter},
      {false, false, &TRaceForm::FinishProtocol, 6, taLeftJustify},  // the discard mark
      {false, false, &TRaceForm::StartProtocol, 2, taCenter},
      {false, true, &TRaceForm::StartProtocol, 2, taLeftJustify},  // a name in the letters column
      {true, true, &TRaceForm::ZoneProtocol, 1, taLeftJustify},
      {true, false, &TRaceForm::FinishProtocol, 9, taLeftJustify},  // the elapsed time
      {true, false, &TRaceForm::UmpairProtocol, 8, taCenter},
  };
  for (const Case& c : cases) {
    Make(c.cruising, c.countryAsName);
    TAdvStringGrid* g = (*dialog).*c.grid;
    // Starts with an alignment no case expects, so a handler that leaves it alone fails the check.
    TAlignment h = taRightJustify;
    TVAlignment v = vtaCenter;
    // Row first and column second here as well, unlike Cells.
    g->OnGetAlignment(g, g->FixedRows(), c.col, h, v);
    EXPECT_EQ(h, c.data) << g->Name << " column " << c.col;
    g->OnGetAlignment(g, 0, c.col, h, v);
    EXPECT_EQ(h, taCenter) << g->Name << ": headers are centred";
  }
}

TEST_F(RaceFormTest, ProtocolKeysAddInsertAndRemoveRows) {
  Make(false);
  TAdvStringGrid* p = dialog->FinishProtocol;
  const int rows = p->RowCount();
  // Down on the last row adds a row. The count includes the header, so the new row's index and its
  // number in column 0 both equal the old count.
  p->SetRow(rows - 1);
  int key = race_keys::Down;
  dialog->ProtocolKey(p, key, 0);
  EXPECT_EQ(p->RowCount(), rows + 1);
  EXPECT_EQ(p->Cells(0, rows), std::to_string(rows));
  p->SetCells(3, 1, "5");
  p->SetRow(1);
  key = race_keys::Insert;
  dialog->ProtocolKey(p, key, 0);
  // Insert puts an empty row at the current place, so the 5 moves from row 1 to row 2, where
  // Ctrl+Delete then removes it.
  EXPECT_EQ(p->Cells(3, 2), "5");
  p->SetRow(2);
  key = race_keys::Delete;
  dialog->ProtocolKey(p, key, ssCtrl);
  EXPECT_EQ(p->Cells(3, 2), "");
  // Insert and delete cancel out, which leaves the one row that Down added.
  EXPECT_EQ(p->RowCount(), rows + 1);
  EXPECT_EQ(p->Cells(0, rows), std::to_string(rows)) << "numbered again";
}

TEST_F(RaceFormTest, TheElapsedTimeColumnTellsItsHoursAndWhatADoubleClickDoes) {
  Make(true);
  const int row = Fin()->FixedRows();
  const int et = dialog->EtColumn;
  // With no date, 2 h 30 min is itself the elapsed time, hence the 2.5 hours in the expected hint.
  Finish(row, {"RUS", "1", "", "", "", "2", "30", "0"});
  dialog->CalcEt(row, now);
  struct Case {
    const char* what;
    int row;
    bool timer;
    std::string hint;
  };
  const std::string hours = "ET=" + Et(row) + " (<b>" + DurationText(2.5) + "</b>)<br>";
  const Case cases[] = {
      {"header, timer off", 0, false,
       "Двойной клик чтобы включить отсчет времени финиша у тех яхт, у которых его еще нет (Ctrl+Shift+T)"},
      {"row with hours, timer off", row, false, hours},
      {"empty row, timer off", row + 1, false, ""},
      {"header, timer on", 0, true, "Двойной клик чтобы остановить отсчет времени финиша (Ctrl+Shift+T)"},
      {"row with hours, timer on", row, true,
       hours + "Двойной клик чтобы включить отсчет времени финиша этой яхты (Ctrl+T или Alt+T)"},
  };
  for (const Case& c : cases) {
    // The clock is toggled when the case wants the other state. The cases with the clock off come
    // first, so it is switched once.
    if (c.timer != dialog->TimerRunning()) dialog->ToggleFinishTimer();
    std::string hint;
    Fin()->OnGridHint(Fin(), c.row, et, hint);
    EXPECT_EQ(hint, c.hint) << c.what;
  }
  // A row still racing shows the clock: its hint offers to stamp it.
  Finish(row + 1, {"RUS", "2"});
  // Calling the timer's handler directly writes the clock into the new row without waiting for a
  // tick.
  dialog->FinishTimerTimer();
  EXPECT_EQ(dialog->FinishProtocolGridHint(row + 1, et),
            "Двойной клик чтобы зафиксировать время финиша этой яхты (Ctrl+T или Alt+T)");
  // A text saying what is missing is not read as hours.
  dialog->ToggleFinishTimer();
  // The hour is missing, so the computation writes a message into the elapsed time column in place
  // of hours, and the hint has to stay empty.
  Finish(row + 1, {"RUS", "2", "01", "06", "24", "", "10", "0"});
  dialog->CalcEt(row + 1, now);
  EXPECT_EQ(dialog->FinishProtocolGridHint(row + 1, et), "");
  EXPECT_EQ(dialog->FinishProtocolGridHint(row, et - 1), "") << "other columns keep the grid's own hints";
}

TEST_F(RaceFormTest, TheStartDateIsWrittenInTheRegattaFormatButNotWhileTyped) {
  Make(true);
  // The expected text comes from the formatting function itself, so the test does not depend on
  // the regatta's date format.
  const auto date = [](int day) {
    TDateTime value = 0;
    EXPECT_TRUE(TryEncodeDate(2024, 6, day, value));
    return FormatRegattaDate(value);
  };
  dialog->RaceDate->SetText("1.6.24");
  EXPECT_EQ(dialog->RaceDate->Text(), date(1)) << "a date the program sets";
  ShowAnd([&date](TRaceForm& d) {
    d.RaceDate->SetText("2.6.24");
    EXPECT_EQ(d.RaceDate->Text(), "2.6.24") << "typing goes on undisturbed";
    // Leaving the field ends the typing, and that is when the date is rewritten.
    d.RaceDate->OnExit(*d.RaceDate);
    EXPECT_EQ(d.RaceDate->Text(), date(2));
    d.RaceDate->SetText("32.6");
    d.RaceDate->OnExit(*d.RaceDate);
    EXPECT_EQ(d.RaceDate->Text(), "32.6") << "no date stays as typed";
  });
}

TEST_F(RaceFormTest, TheFleetGridSharesVariantsAndTicksWithinAClass) {
  std::vector<std::string> chosen;
  // The context is made here because Make gives the dialog no fleet variants. They are listed
  // unsorted on purpose, to show the dialog puts them in order.
  TRaceFormContext c;
  c.FleetVariants = [] { return std::vector<std::string>{"День 2", "День 1", ""}; };
  c.VariantsChosen = [&chosen](const std::string& variants) { chosen.push_back(variants); };
  c.Timers = timers.Factory();
  dialog = std::make_unique<TRaceForm>(std::move(c));
  TAdvStringGrid* g = dialog->RaceClassesGrid;
  g->Visible = true;
  dialog->RaceClasses->Visible = false;
  g->SetRowCount(5);
  // Laser has two fleet rows and Optimist one. The row of 470 gets no fleet control in column 1,
  // which makes it the class without fleets.
  const char* names[] = {"", "Laser", "Laser", "Optimist", "470"};
  for (int r = 1; r < 5; ++r) {
    g->SetCells(0, r, names[r]);
    g->AddCheckBox(0, r, true);
  }
  g->SetCells(1, 1, "<CONTROL ID=\"Жёлтый\">");
  g->SetCells(1, 2, "<CONTROL ID=\"Синий\">");
  g->SetCells(1, 3, "<CONTROL ID=\"Жёлтый\">");
  ShowAnd([&](TRaceForm& d) {
    ASSERT_TRUE(g->OpenEditor(2, 1));
    EXPECT_EQ(g->Editor().Items, (std::vector<std::string>{"", "День 1", "День 2"})) << "sorted, the empty item first";
    std::string message;
    ASSERT_TRUE(g->CommitEditor("День 2", message)) << message;
    g->CloseEditor();
    EXPECT_EQ(g->Cells(2, 2), "День 2") << "every row of the class";
    EXPECT_EQ(g->Cells(2, 3), "");
    ASSERT_EQ(chosen.size(), 1u);
    // Each of the four rows gives its variant followed by a comma, so the two rows without one
    // leave two bare commas at the end.
    EXPECT_EQ(chosen[0], "День 2,День 2,,,") << "the index follows the race's variants";
    EXPECT_FALSE(g->CanEditCell(2, 4)) << "a class without fleets has no distribution";

    g->SetCheckBoxState(0, 1, false);
    // Setting the state changes one box; the click handler is what carries it over to the other
    // rows of the class.
    g->OnCheckBoxClick(g, 0, 1, false);
    // Starts as true, so the false expected below has to come from the grid.
    bool ticked = true;
    EXPECT_TRUE(g->GetCheckBoxState(0, 2, ticked));
    EXPECT_FALSE(ticked) << "the other fleet row of the class follows";
    EXPECT_TRUE(g->GetCheckBoxState(0, 3, ticked));
    EXPECT_TRUE(ticked) << "another class keeps its tick";
    EXPECT_TRUE(d.RaceToRecalc->Checked());
    EXPECT_TRUE(d.RaceChanged());
  });
}

TEST_F(RaceFormTest, TheLayoutIsKeptFromOneDialogToTheNext) {
  LayoutRegistry().EraseAll();
  Make(true);
  dialog->RaceGroups->SetRowCount(9);  // eight groups
  ShowAnd([](TRaceForm& d) {
    // The figures fit a limit of six groups plus two rows, for the header and the scroll bar:
    // eight groups are cut to six and give 8, the two groups further down give 4.
    EXPECT_EQ(d.RaceGroups->SizeHint.VisibleRows, 8) << "six groups show without scrolling, with the scroll bar";
    d.FinishProtocol->SetColWidths(2, 123);
  });
  Make(true);
  // The kept width is not there yet in a dialog just built; it is applied when the dialog is
  // shown, so reading it earlier gives the default.
  EXPECT_NE(dialog->FinishProtocol->ColWidths(2), 123);
  ShowAnd([](TRaceForm& d) {
    EXPECT_EQ(d.FinishProtocol->ColWidths(2), 123);
    EXPECT_EQ(d.RaceGroups->SizeHint.VisibleRows, 4) << "no more rows than there are groups";
  });
}

}  // namespace
