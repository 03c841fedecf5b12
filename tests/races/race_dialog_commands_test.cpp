// Adding, inserting and editing races through the race dialog, with the
// scripted presenter filling the dialog as a scorer would.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "core/time_text.h"
#include "platform/grid_table.h"
#include "races_document.h"
#include "races/race_class_grid.h"
#include "races/race_commands_state.h"
#include "races/race_dialog_commands.h"
#include "races/race_form.h"
#include "races/weather_form.h"
#include "platform/progress_form.h"
#include "platform/window_layout.h"
#include "settings/setup_form.h"

namespace {

using Strings = std::vector<std::string>;
// Result of a dialog closed by save and continue. The command then writes the race and shows the
// dialog again, so an answer returning it needs another answer queued behind it.
constexpr int kRetry = 4;

// Tests queue their answers first and call the command afterwards, since the command shows the
// dialog and waits for it inside its own call.
class RaceDialogCommandsTest : public RacesDocumentTest {
 protected:
  // Puts a recorder in place of the activation the commands call, so a test can check which calls
  // were made and in what order. The component and the unnamed flag are dropped.
  void SetUp() override {
    CommandsState().Activate = [this](TMainForm&, TComponent*, int row, int direction, bool recalc, bool,
                                          bool temporary) {
      activations.push_back({row, direction, recalc, temporary});
      // What activation leaves behind that the edit relies on: the state.
      SetCell(RacesGrid(), COL_RACEBUTTON, row,
              RacesGrid()->Cells(COL_RACENAME, row) + (direction == 1 ? ACTIVE_RACE : NOTACTIVE_RACE));
    };
  }
  // The defaulted comparison lets a test compare the whole list of calls, order included, in one
  // expectation.
  struct Activation {
    int row, direction;
    bool recalc, temporary;
    bool operator==(const Activation&) const = default;
  };
  std::vector<Activation> activations;

  // The dialog as the user fills it: `fill` types, the result closes it.
  void Answer(std::function<void(TRaceForm&)> fill, int result) {
    // The filler is moved into the queued handler because it runs later, when the command shows
    // the dialog. Whatever a filler captures by reference must therefore live until the command
    // returns.
    presenter.AnswerModal([fill = std::move(fill), result](TForm& f) {
      // The cast is unchecked, so the queued answers have to match the forms the command shows, in
      // number and in order.
      auto& d = static_cast<TRaceForm&>(f);
      fill(d);
      // The given result is returned whatever the filler clicked. A test that presses the confirm
      // button still has to name mrOk itself.
      return result;
    });
  }
  // Types one protocol row through EditCell, so a text the grid refuses fails the test with the
  // grid's own message. Rows count from 0 below the headers. With one header row, row 1 and
  // {"Laser", "RUS", "2"} fill columns 1 to 3 of grid row 2.
  static void Type(TAdvStringGrid* grid, int row, const Strings& cells) {
    std::string message;
    // Empty texts are skipped, so those cells keep what they hold. Column 0 has the row numbers,
    // hence the shift by one.
    for (size_t c = 0; c < cells.size(); ++c)
      if (!cells[c].empty()) {
        // A failed assertion leaves this helper but not the test, which goes on with the rest of
        // the row untyped.
        ASSERT_TRUE(grid->EditCell(static_cast<int>(c) + 1, grid->FixedRows() + row, cells[c], message))
            << cells[c] << ": " << message;
      }
  }
  std::string RaceCell(int col, int row) { return Cell(RacesGrid(), col, row); }
  // Grid rows include the headers, so the second race stands in First() + 1.
  int First() { return RacesGrid()->FixedRows(); }
};

// Two answers serve a single add command: the first closes with kRetry, which writes the race and
// brings the dialog back, and the second confirms the changed race.
TEST_F(RaceDialogCommandsTest, AddFillsTheAddRowAndSaveAndContinueRewritesIt) {
  NewRegatta(REGATTA_KIND_SPORT);
  SportClass("Laser", 2);
  IndexClasses();
  Answer([](TRaceForm& d) {
    EXPECT_EQ(d.Caption, "Добавление гонки");
    EXPECT_EQ(d.ConfirmButton->Caption, "Добавить гонку");
    EXPECT_TRUE(d.RaceClasses->Item(0).Checked) << "a new race takes every class";
    d.RaceName->SetText("Гонка 1");
    d.RaceDate->SetText("");
    Type(d.FinishProtocol, 0, {"Laser", "RUS", "1"});
  }, kRetry);
  Answer([](TRaceForm& d) {
    // The caption has turned from adding to changing: the second round works on the row just
    // written, so confirming it must not append another.
    EXPECT_EQ(d.Caption, "Изменение гонки");
    EXPECT_EQ(d.ConfirmButton->Caption, "Изменить гонку");
    // Row 1, not 0: the dialog shown again still holds the finish row typed in the first round,
    // which is why two rows are counted in the stored protocol.
    Type(d.FinishProtocol, 1, {"Laser", "RUS", "2"});
    d.ConfirmButton->Click();
  }, mrOk);
  RaceAddExecute(form);
  EXPECT_EQ(RaceCell(COL_RACENAME, First()), "Гонка 1");
  EXPECT_EQ(RaceCell(COL_RACENAME, First() + 1), "") << "the same row was rewritten";
  EXPECT_EQ(ProtocolGridRows(RaceCell(COL_FINISH, First())).size(), 2u);
  EXPECT_TRUE(IsChanged());

  // A second add appends.
  Answer([](TRaceForm& d) { d.RaceName->SetText("Гонка 2"); }, mrOk);
  RaceAddExecute(form);
  EXPECT_EQ(RaceCell(COL_RACENAME, First() + 1), "Гонка 2");
  // The button cell is the race name followed by its state mark; a race just added starts out not
  // active.
  EXPECT_EQ(RaceCell(COL_RACEBUTTON, First() + 1), "Гонка 2" + NOTACTIVE_RACE);
}

TEST_F(RaceDialogCommandsTest, NoConfirmationWritesATakenName) {
  NewRegatta(REGATTA_KIND_SPORT);
  SportClass("Laser", 2);
  IndexClasses();
  // AddRace puts the race into the table without the dialog, so its name is already taken when the
  // dialog opens.
  AddRace("Гонка 1", "Laser", {});
  const auto before = Snapshot(RacesGrid());
  // Ctrl+S with another race's name is refused like the button.
  Answer([](TRaceForm& d) {
    // The blanks around the name matter: compared untrimmed, it would pass for a free name.
    d.RaceName->SetText(" Гонка 1 ");
    int key = race_keys::S;
    d.FormKeyDown(key, ssCtrl);
    // A modal result of 0 means the dialog stays open; any other value would close it.
    EXPECT_EQ(d.ModalResult, 0);
  }, mrCancel);
  RaceAddExecute(form);
  EXPECT_EQ(Snapshot(RacesGrid()), before);
  // The single message is the refusal of Ctrl+S; cancelling an add that wrote nothing brings no
  // second one.
  ASSERT_EQ(presenter.messages.size(), 1u);

  // A name taken while the dialog was open: the writer refuses, the dialog
  // comes back with what was typed and nothing is written.
  Answer([this](TRaceForm& d) {
    d.RaceName->SetText("Гонка 2");
    d.RaceNote->SetText("заметка");
    // The race is added while the dialog is already on screen and its own list of names has been
    // made, so the clash has to be found when the race is written.
    AddRace("Гонка 2", "Laser", {});
  }, mrOk);
  Answer([](TRaceForm& d) {
    EXPECT_EQ(d.RaceName->Text(), "Гонка 2");
    EXPECT_EQ(d.RaceNote->Text(), "заметка");
  }, mrCancel);
  RaceAddExecute(form);
  // The three forms are the cancelled one, the one whose writing was refused and the one shown
  // again with the typed texts.
  EXPECT_EQ(presenter.modalForms.size(), 3u);
  // Row First() + 1 is the race added behind the dialog's back. Its empty note shows that the
  // typed one did not overwrite it.
  EXPECT_EQ(RaceCell(COL_NOTE, First() + 1), "");
}

TEST_F(RaceDialogCommandsTest, InsertGoesBeforeTheCurrentRow) {
  NewRegatta(REGATTA_KIND_SPORT);
  SportClass("Laser", 2);
  IndexClasses();
  AddRace("Гонка 1", "Laser", {});
  AddRace("Гонка 3", "Laser", {});
  // The current row decides the place: with the second race selected, the new race takes its row
  // and Гонка 3 moves one down.
  RacesGrid()->SetRow(First() + 1);
  Answer([](TRaceForm& d) {
    EXPECT_EQ(d.Caption, "Вставка гонки");
    EXPECT_EQ(d.RaceDate->Text(), "") << "an inserted race has no date of its own";
    d.RaceName->SetText("Гонка 2");
  }, mrOk);
  RaceInsertExecute(form);
  EXPECT_EQ(RaceCell(COL_RACENAME, First() + 1), "Гонка 2");
  EXPECT_EQ(RaceCell(COL_RACENAME, First() + 2), "Гонка 3");
}

TEST_F(RaceDialogCommandsTest, EditingAHeldRaceTakesItOutRenamesItsHeadersAndIncludesIt) {
  NewRegatta(REGATTA_KIND_SPORT);
  SportClass("Laser", 2);
  IndexClasses();
  // The four protocols stand in the order zone, start, finish, protests; here the finish alone has
  // a row.
  const int row = AddRace("Гонка 1", "Laser", {{}, {}, {{"Laser", "RUS", "1"}}, {}});
  SetCell(RacesGrid(), COL_RACEDATE, row, "05.06.2026");
  // Processing gives the race its columns in the class grid. Without them GroupOf would have no
  // group to return and the header check at the end nothing to read.
  Process("Laser", row);
  const int group = GroupOf(row);
  ASSERT_GE(group, 0);
  RacesGrid()->SetRow(row);
  Answer([](TRaceForm& d) {
    EXPECT_EQ(d.RaceName->Text(), "Гонка 1");
    // Column 3 of a sport row is the sail number, after the class and the letters.
    EXPECT_EQ(d.FinishProtocol->Cells(3, 1), "1") << "the protocol loads back";
    d.RaceName->SetText("Гонка 1А");
    d.RaceDate->SetText("");
    d.ConfirmButton->Click();
  }, mrOk);
  RaceEditExecute(form);
  // First the race is taken out with direction 0 and no recalculation, then included again with
  // direction 1 and a recalculation. Both calls are marked temporary. Swapping them would leave
  // the edited race outside the results.
  EXPECT_EQ(activations, (std::vector<Activation>{{row, 0, false, true}, {row, 1, true, true}}));
  EXPECT_EQ(RaceCell(COL_RACENAME, row), "Гонка 1А");
  EXPECT_EQ(RaceCell(COL_RACEDATE, row), "05.06.2026") << "an empty date keeps the old one";
  SelectClass("Laser", false);
  // The header cell can hold further lines below the name, so its first line alone is compared.
  EXPECT_EQ(FirstLine(ShownClassGrid()->Cells(group, ROW_RACENAME)), "Гонка 1А");
}

TEST_F(RaceDialogCommandsTest, ALockedRaceAsksFirst) {
  NewRegatta(REGATTA_KIND_SPORT);
  SportClass("Laser", 2);
  IndexClasses();
  const int row = AddRace("Гонка 1", "Laser", {});
  // The lock shows in two places, the race button and the status cell. The test sets both and
  // expects both to be released after the edit.
  SetRaceStateButton(RacesGrid(), IsKubok(), row, NOTACTIVE_RACE, true);
  SetCell(RacesGrid(), COL_STATUS, row, MES_BLOCK_RACE);
  RacesGrid()->SetRow(row);
  // No dialog answer is queued here: refusing the question has to end the command before a dialog
  // is shown.
  presenter.AnswerMessage(mrNo);
  RaceEditExecute(form);
  EXPECT_TRUE(presenter.modalForms.empty());

  presenter.AnswerMessage(mrYes);
  // The question comes before the dialog, so both answers are queued ahead of the one command that
  // uses them.
  Answer([](TRaceForm& d) { d.ConfirmButton->Click(); }, mrOk);
  RaceEditExecute(form);
  EXPECT_EQ(RaceCell(COL_STATUS, row), "") << "confirmed, the race is no longer locked";
  EXPECT_FALSE(IsRaceLocked(RacesGrid(), row));
}

// Each protocol is stored in the table, loaded into the dialog by the edit command and compared
// there cell by cell, so a field dropped or shifted on loading is named with its grid, row and
// index.
TEST_F(RaceDialogCommandsTest, ProtocolsLoadBackFieldForField) {
  struct Case {
    const char* what;
    int kind;
    Protocols protocols;
    // Left empty when the grids should show just what was stored.
    Protocols expected;  // as the grids hold them
  };
  // The earlier protest row has six fields and the present one eight. On loading, "2,5" moves from
  // the fourth to the fifth, "2,7" from the fifth to the sixth and "61" from the sixth to the
  // eighth, with the fourth and seventh left blank.
  const ProtocolRow oldProtest{"RUS", "3", "DSQ", "2,5", "2,7", "61"};
  const ProtocolRow newProtest{"RUS", "3", "DSQ", "", "2,5", "2,7", "", "61"};
  const Case cases[] = {
      {"sport",
       REGATTA_KIND_SPORT,
       {{{"Laser", "RUS", "1"}}, {{"Laser", "RUS", "2"}}, {{"Laser", "RUS", "1", "1", "", NET_TEXT}},
        {{"Laser", "RUS", "2", "DNE", "", "", ""}}},
       {}},
      {"cruising with the earlier protest layout",
       REGATTA_KIND_OFFSHORE,
       {{{"RUS", "1"}}, {}, {{"RUS", "1", "01", "06", "26", "12", "0", "0", ""}}, {oldProtest}},
       {{{"RUS", "1"}}, {}, {{"RUS", "1", "01", "06", "26", "12", "0", "0", ""}}, {newProtest}}},
  };
  for (const Case& c : cases) {
    NewRegatta(c.kind);
    SportClass("Laser", 2);
    IndexClasses();
    const int row = AddRace("Гонка 1", "Laser", c.protocols);
    RacesGrid()->SetRow(row);
    // The expected protocols are used when they have a protest or a finish row. A new case that
    // expects other rows must fill one of these two, or it is compared with its own input.
    const Protocols& want = c.expected.protests.empty() && c.expected.finish.empty() ? c.protocols : c.expected;
    Answer([&](TRaceForm& d) {
      const std::pair<TAdvStringGrid*, const std::vector<ProtocolRow>*> grids[] = {
          {d.ZoneProtocol, &want.zone}, {d.StartProtocol, &want.start},
          {d.FinishProtocol, &want.finish}, {d.UmpairProtocol, &want.protests}};
      for (const auto& [grid, rows] : grids) {
        for (size_t r = 0; r < rows->size(); ++r)
          for (size_t k = 0; k < (*rows)[r].size(); ++k)
            EXPECT_EQ(grid->Cells(static_cast<int>(k) + 1, static_cast<int>(r) + 1), (*rows)[r][k])
                << c.what << " " << grid->Name << " row " << r << " field " << k;
        // The count is checked as well, because comparing the wanted cells would not notice extra
        // rows.
        EXPECT_EQ(d.ProtocolRows(grid).size(), rows->size()) << c.what << " " << grid->Name;
      }
    }, mrCancel);
    RaceEditExecute(form);
  }
}

// The same race typed into the dialog and written into the races table as a
// file holds it gives the same class grid once processed.
TEST_F(RaceDialogCommandsTest, ARaceTypedInTheDialogScoresAsTheSameRaceReadFromAFile) {
  struct Case {
    const char* what;
    int kind;
    std::string fleets;
    Protocols protocols;
    std::string classes;
  };
  // Two empty lines come first, so the fleets start on the third line of the cell. Each is a name,
  // a bar and a colour.
  const std::string fleetsCell = "" + WRAPDELIMITER + "" + WRAPDELIMITER + "Жёлтый|#FFFF00" + WRAPDELIMITER + "Синий|#0000FF";
  const Case cases[] = {
      {"sport with fleets",
       REGATTA_KIND_SPORT,
       fleetsCell,
       {{}, {{"Laser", "RUS", "4"}}, {{"Laser", "RUS", "2"}, {"Laser", "RUS", "1"}, {"Laser", "RUS", "3"}},
        {{"Laser", "RUS", "3", "DSQ"}}},
       "Laser"},
      {"cruising", REGATTA_KIND_OFFSHORE, "",
       {{}, {}, {{"RUS", "2", "", "", "", "3", "10", "0"}, {"RUS", "1", "", "", "", "2", "0", "15"}}, {}},
       ""},
  };
  for (const Case& c : cases) {
    // Results of the two passes: pass 0 types the race into the dialog, pass 1 writes it into the
    // table.
    std::vector<std::vector<std::string>> typed, read;
    // A new regatta is made for each pass, so nothing scored in the first can carry over into the
    // second.
    for (int pass = 0; pass < 2; ++pass) {
      NewRegatta(c.kind);
      // The results are compared as text, so both passes need the same number of digits.
      SetEtCtDigits(4, 4);
      if (c.kind == REGATTA_KIND_OFFSHORE) {
        TAdvStringGrid* g = AddClass("Laser", GroupParams(CALCTYPE_TOD));
        for (int n = 0; n < 4; ++n) SetEntry(g, n, "RUS", std::to_string(n + 1), "Яхта", "Шкипер");
      } else {
        SportClass("Laser", 4, c.fleets);
      }
      IndexClasses();
      int row = -1;
      if (pass == 0) {
        Answer([&](TRaceForm& d) {
          d.RaceName->SetText("Гонка 1");
          d.RaceDate->SetText("12.06.2026");
          EXPECT_EQ(d.RaceClassesGrid->Visible, !c.fleets.empty()) << c.what;
          EXPECT_EQ(d.RaceGroups->Visible, c.kind == REGATTA_KIND_OFFSHORE) << c.what;
          // The first column of the group's row is the admitted count. The 4 typed here has to
          // agree with the 4 given to the group's parameters in the other pass.
          if (c.kind == REGATTA_KIND_OFFSHORE) Type(d.RaceGroups, 0, {"4", "", "", "", "", "", "", ""});
          // One start row at most is typed; a case with more of them would need a loop like those
          // for the finish and the protests.
          Type(d.StartProtocol, 0, c.protocols.start.empty() ? Strings{} : c.protocols.start[0]);
          for (size_t r = 0; r < c.protocols.finish.size(); ++r) Type(d.FinishProtocol, static_cast<int>(r), c.protocols.finish[r]);
          for (size_t r = 0; r < c.protocols.protests.size(); ++r)
            Type(d.UmpairProtocol, static_cast<int>(r), c.protocols.protests[r]);
          d.ConfirmButton->Click();
        }, mrOk);
        RaceAddExecute(form);
        row = First();
        // A race added through the dialog is not active, so its state is set by hand before
        // processing.
        SetCell(RacesGrid(), COL_RACEBUTTON, row, "Гонка 1" + ACTIVE_RACE);
      } else {
        std::string classes = c.classes;
        // In a cruising race the classes cell also carries the parameters of each group, so it is
        // composed from a parameter line; a sport race uses the plain class name.
        if (c.kind == REGATTA_KIND_OFFSHORE) {
          RaceGroupParams p;
          p.admitted = "4";
          classes = ComposeRaceClassesCell({{"Laser", p.Line()}}, true);
        }
        row = AddRace("Гонка 1", classes, c.protocols);
        SetCell(RacesGrid(), COL_RACEDATE, row, "12.06.2026");
      }
      ASSERT_EQ(RaceCell(COL_RACENAME, row), "Гонка 1") << c.what;
      Process("Laser", row);
      (pass == 0 ? typed : read) = {Places(row), Places(row, 1), Places(row, 2)};
    }
    // Two passes that both scored nothing would also be equal, which is why a result that must not
    // be blank is checked next.
    EXPECT_EQ(typed, read) << c.what;
    // Something was scored: sport places, cruising elapsed times.
    EXPECT_FALSE(typed[c.kind == REGATTA_KIND_OFFSHORE ? 2 : 0][0].empty()) << c.what;
  }
}

TEST_F(RaceDialogCommandsTest, AClassTypedByAShortNameTakesTheClassName) {
  NewRegatta(REGATTA_KIND_SPORT);
  for (const char* name : {"Laser", "Optimist", "Finn"}) SportClass(name, 2);
  // Short names in a cell are parted by semicolons. ЛР is given to both Laser and Finn on purpose,
  // to show which class gets it.
  SetCell(ClassList(), COL_SHORT, ClassListRow(*ClassList(), "Laser"), "Л;ЛР");
  SetCell(ClassList(), COL_SHORT, ClassListRow(*ClassList(), "Optimist"), "Оп");
  SetCell(ClassList(), COL_SHORT, ClassListRow(*ClassList(), "Finn"), "ЛР;Ф");
  IndexClasses();
  const struct {
    const char* typed;
    const char* after;
  } cases[] = {
      {"Л", "Laser"},   {"ЛР", "Laser"} /* the first class of the list wins */,
      {"Ф", "Finn"},    {"Оп", "Optimist"},
      {"О", "О"} /* part of a short name */, {"оп", "оп"} /* compared exactly */,
      {"Л;ЛР", "Л;ЛР"} /* the whole cell is no short name */,
  };
  Answer([&cases](TRaceForm& d) {
    d.RaceName->SetText("Гонка 1");
    TAdvStringGrid* g = d.StartProtocol;
    int row = g->FixedRows();
    for (const auto& c : cases) {
      std::string message;
      ASSERT_TRUE(g->EditCell(1, row, c.typed, message)) << message;
      ASSERT_TRUE(g->EditCell(3, row, "1", message)) << message;
      // The handler can refuse the move through this argument; the test looks at the cell and not
      // at the answer.
      bool allow = true;
      // The cursor moves on in the row, from the class to the letters.
      g->OnCellChanging(g, row, 1, row, 2, allow);
      EXPECT_EQ(g->Cells(1, row), c.after) << c.typed;
      ++row;
    }
    d.ConfirmButton->Click();
  }, mrOk);
  RaceAddExecute(form);
  const std::vector<ProtocolRow> start = ProtocolGridRows(RaceCell(COL_START, First()));
  // The rows whose class matched nothing are stored too, so seven typed rows give seven. The
  // assertion also guards the access to the first row below.
  ASSERT_EQ(start.size(), std::size(cases));
  EXPECT_EQ(start[0][0], "Laser") << "the full name is stored";
}

TEST_F(RaceDialogCommandsTest, ProtocolRowsShowWhetherTheyNameAnEntryAndTheirFleetColour) {
  NewRegatta(REGATTA_KIND_SPORT);
  const std::string br = WRAPDELIMITER;
  // Белый has no colour after its name, which makes it the fleet without a background.
  TAdvStringGrid* optimist = SportClass("Optimist", 3, br + br + "Синий|#0000FF" + br + "Жёлтый|#FFFF00" + br + "Белый");
  // Entries 1, 2 and 3 get one fleet each, Синий, Жёлтый and Белый, so the sail number in a case
  // decides the expected colour.
  for (int n = 0; n < 3; ++n)
    SetCell(optimist, COL_FLEET, optimist->FixedRows() + n, std::vector<std::string>{"Синий", "Жёлтый", "Белый"}[n]);
  SportClass("Laser", 1);
  IndexClasses();
  // The setting is shared with other tests, so its value is kept here and put back at the end.
  const bool painted = Settings().PaintProtocolToFleetColor->Checked();
  // TColor has red in the low byte and blue in the high one, the reverse of the text form: #0000FF
  // becomes 0x00FF0000 and #FFFF00 becomes 0x0000FFFF.
  constexpr TColor kBlue = 0x00FF0000, kYellow = 0x0000FFFF;
  struct Case {
    const char* what;
    Strings row;  // class, letters, number, place
    int col;
    bool fleetColours;
    TColor font, background;
  };
  const Case cases[] = {
      {"blue fleet", {"Optimist", "RUS", "1", "1"}, 3, true, clWindowText, kBlue},
      {"yellow fleet, its class cell too", {"Optimist", "RUS", "2", "2"}, 1, true, clWindowText, kYellow},
      {"setting off", {"Optimist", "RUS", "2", "2"}, 3, false, clWindowText, clWindow},
      {"a fleet without a colour", {"Optimist", "RUS", "3", "3"}, 3, true, clWindowText, clWindow},
      {"a class without fleets", {"Laser", "RUS", "1", "4"}, 3, true, clWindowText, clWindow},
      {"no such entry", {"Optimist", "RUS", "9", "5"}, 2, true, clRed, clWindow},
      {"an entry of another class", {"Laser", "RUS", "2", "6"}, 3, true, clRed, clWindow},
      {"\"(авто)\" of a place not typed", {"Optimist", "RUS", "1", ""}, 4, true, clGray, kBlue},
      {"\"(авто)\" of a row naming no entry", {"Optimist", "RUS", "9", ""}, 5, true, clGray, clWindow},
  };
  for (const Case& c : cases) {
    Settings().PaintProtocolToFleetColor->SetChecked(c.fleetColours);
    Answer([&c](TRaceForm& d) {
      TAdvStringGrid* g = d.FinishProtocol;
      const int row = g->FixedRows();
      for (size_t k = 0; k < c.row.size(); ++k) g->SetCells(static_cast<int>(k) + 1, row, c.row[k]);
      TBrush brush;
      TFont font;
      // The font starts bold so that the regular style expected below proves the handler has reset
      // it.
      font.Style = fsBold;
      // The handler takes the row before the column, the other way round from Cells and SetCells.
      g->OnGetCellColor(g, row, c.col, 0, brush, font);
      EXPECT_EQ(font.Color, c.font) << c.what;
      EXPECT_EQ(brush.Color, c.background) << c.what;
      EXPECT_EQ(font.Style, 0) << c.what << ": data cells are drawn regular";
      // The row numbers and the headers keep the grid's look.
      TBrush fixedBrush;
      TFont fixedFont;
      g->OnGetCellColor(g, row, 0, 0, fixedBrush, fixedFont);
      EXPECT_EQ(fixedBrush.Color, clWindow) << c.what;
      g->OnGetCellColor(g, 0, c.col, 0, fixedBrush, fixedFont);
      EXPECT_EQ(fixedBrush.Color, clWindow) << c.what;
    }, mrCancel);
    // Each case cancels its dialog, so no race is written and the next case starts from an empty
    // protocol.
    RaceAddExecute(form);
  }
  EXPECT_EQ(presenter.modalForms.size(), std::size(cases)) << "each case looked at a shown dialog";
  Settings().PaintProtocolToFleetColor->SetChecked(painted);
}

TEST_F(RaceDialogCommandsTest, ACruisingRowNamingNoEntryIsRed) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  TAdvStringGrid* g = AddClass("Группа", GroupParams(CALCTYPE_TOD));
  // RUS 7 is the one entry of the regatta; in the loop below 7 finds it and 8 finds nothing.
  SetEntry(g, 0, "RUS", "7", "Яхта", "Шкипер");
  IndexClasses();
  Answer([](TRaceForm& d) {
    TAdvStringGrid* fin = d.FinishProtocol;
    const int row = fin->FixedRows();
    // The second number is written over the first in the same row, so the colour has to follow the
    // present text of the cells.
    for (const auto& [sail, colour] : {std::pair<const char*, TColor>{"7", clWindowText}, {"8", clRed}}) {
      fin->SetCells(1, row, "RUS");
      fin->SetCells(2, row, sail);
      // Every column after the row number is looked at, date and time included: the whole row
      // turns red, not just the number.
      for (int col = 1; col < fin->ColCount(); ++col) {
        TBrush brush;
        TFont font;
        fin->OnGetCellColor(fin, row, col, 0, brush, font);
        EXPECT_EQ(font.Color, colour) << sail << " column " << col;
        EXPECT_EQ(brush.Color, clWindow) << "cruising rows keep the grid's background";
      }
    }
  }, mrCancel);
  RaceAddExecute(form);
}

TEST_F(RaceDialogCommandsTest, WeatherDialogStartsFromTheLastWeatherAndKeepsUnits) {
  TEdit weather("RaceWeather");
  // The last weather passes from one run of the dialog to the next through these six texts.
  std::array<std::string, 6> last{};
  presenter.AnswerModal([](TForm& f) {
    auto& w = static_cast<TWeatherForm&>(f);
    EXPECT_EQ(w.Compas->Text(), "");
    return static_cast<int>(mrOk);
  });
  RunWeatherDialog(weather, last);
  // Six blank fields are joined by five commas. A blank wind, wave height or temperature gets no
  // unit.
  EXPECT_EQ(weather.Text(), ",,,,,") << "nothing entered gives five commas";

  // The stored text is taken apart without its units: 5м/с shows as 5, волн.0.5м. as 0.5 and 18°С
  // as 18. Confirming puts the units back, so the text comes out unchanged.
  weather.SetText("NW,5м/с,волн.0.5м.,18°С,ясно,дождь");
  presenter.AnswerModal([](TForm& f) {
    auto& w = static_cast<TWeatherForm&>(f);
    EXPECT_EQ(w.Compas->Text(), "NW");
    EXPECT_EQ(w.Wind->Text(), "5");
    EXPECT_EQ(w.Waves->Text(), "0.5");
    EXPECT_EQ(w.Temperature->Text(), "18");
    EXPECT_EQ(w.Clouds->Text(), "ясно");
    EXPECT_EQ(w.Rain->Text(), "дождь");
    return static_cast<int>(mrOk);
  });
  RunWeatherDialog(weather, last);
  EXPECT_EQ(weather.Text(), "NW,5м/с,волн.0.5м.,18°С,ясно,дождь");

  // The next race starts from it; Cancel changes nothing.
  TEdit next("RaceWeather");
  // The new edit is empty, so the 5 shown as wind comes from the weather confirmed in the run
  // before.
  presenter.AnswerModal([](TForm& f) {
    EXPECT_EQ(static_cast<TWeatherForm&>(f).Wind->Text(), "5");
    return static_cast<int>(mrCancel);
  });
  RunWeatherDialog(next, last);
  EXPECT_EQ(next.Text(), "");
}

// A long protocol loads under the progress window, which is gone before
// the dialog shows; a short one loads without it.
TEST_F(RaceDialogCommandsTest, ALongProtocolLoadsUnderTheProgressWindow) {
  LayoutRegistry().EraseAll();  // no widths kept from another dialog
  NewRegatta(REGATTA_KIND_OFFSHORE);
  SportClass("Laser", 2);
  IndexClasses();
  Protocols p;
  // Thirty-one finish lines are enough to bring up the progress window and the single start line
  // is not; the limit between them is not fixed here.
  for (int n = 1; n <= 31; ++n) p.finish.push_back({"RUS", std::to_string(n), "", "", "", "1", "0", "0", ""});
  p.start = {{"RUS", "1"}};
  const int row = AddRace("Гонка 1", "Laser", p);
  RacesGrid()->SetRow(row);
  struct Shown {
    std::string header1, header2;
    int max;
  };
  std::vector<Shown> shown;
  int steps = 0;
  // A forced update at position 0 is counted as the start of a load and gives the two headers; an
  // update without force is counted as one step.
  Connection listening = ProgressForm().OnUpdate.Connect([&](const TProgressForm& f, bool force) {
    // Updates of a hidden window are ignored, so a load without the window leaves no trace in the
    // list.
    if (!f.Visible) return;
    if (force && f.ProgressBar.Position == 0) shown.push_back({f.Header1.Caption, f.Header2.Caption, 0});
    if (!force) {
      ++steps;
      // The maximum is read at the steps. The entry starts with 0, so 31 also shows that steps
      // followed the start of the load.
      if (!shown.empty()) shown.back().max = f.ProgressBar.Max;
    }
  });
  // Starts as true, the value the check below refuses, so an answer that did not run cannot pass.
  bool visibleWhenShown = true;
  int etWidth = 0, etWidthBefore = 0;
  Answer([&](TRaceForm& d) {
    visibleWhenShown = ProgressForm().Visible;
    EXPECT_EQ(d.ProtocolRows(d.FinishProtocol).size(), 31u);
    etWidth = d.FinishProtocol->ColWidths(2);
    TRaceFormContext c;
    // A second cruising dialog, built aside and left unloaded, gives the width the column has
    // before it is sized to its rows.
    c.Cruising = true;
    etWidthBefore = TRaceForm(c).FinishProtocol->ColWidths(2);
  }, mrCancel);
  RaceEditExecute(form);
  ASSERT_EQ(shown.size(), 1u) << "only the long protocol";
  EXPECT_EQ(shown[0].header1, "Загрузка гонки <Гонка 1>");
  EXPECT_EQ(shown[0].header2, " - загрузка протокола <Финишный>");
  EXPECT_EQ(shown[0].max, 31);
  EXPECT_EQ(steps, 31) << "one step a line";
  EXPECT_FALSE(visibleWhenShown);
  EXPECT_NE(etWidth, etWidthBefore) << "a cruising protocol that got rows is sized to them";
}

}  // namespace
