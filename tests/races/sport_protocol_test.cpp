// Protocol processing of sport races: finish order, protests, redress,
// penalties, non-finishers and markers, hand-typed cells, repetition.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "document/subsystem_hooks.h"
#include "platform/grid_table.h"
#include "races_document.h"
#include "races/protocol_lines.h"
#include "races/race_processing_state.h"

namespace {

using Strings = std::vector<std::string>;

// Each test writes a race protocol as four lists of lines, processes it for a class and reads the
// results back from that class's grid. Judging by the expected codes, the lists hold in turn the
// boats seen before the start, the starters, the finishers and the protests. Places(race) returns
// the first column of the race's group, one text per entry in row order, and Places(race, 1) the
// points column beside it. The grid is shared state: a later Process works on cells left by
// earlier ones, so the order of the calls is part of each test.
class SportProtocolTest : public RacesDocumentTest {
 protected:
  // Also called by hand from a test's loop, where it replaces the regatta so that no race or cell
  // of the previous case remains.
  void SetUp() override {
    NewRegatta(REGATTA_KIND_SPORT);
    grid = SportClass("Laser", 4);
  }
  // Finish, start and protest lines of the Laser class.
  static ProtocolRow Fin(const std::string& sail, const std::string& place = {}, const std::string& points = {},
                         const std::string& discard = {}) {
    // The fields are positional. Protest puts its code where the place stands here and its value
    // where the points stand, so the two helpers are not interchangeable.
    return {"Laser", "RUS", sail, place, points, discard};
  }
  static ProtocolRow Boat(const std::string& sail) { return {"Laser", "RUS", sail}; }
  static ProtocolRow Protest(const std::string& sail, const std::string& code, const std::string& value = {},
                             const std::string& redress = {}) {
    return {"Laser", "RUS", sail, code, value, redress, ""};
  }
  // Set again by each SetUp. A test that reloads the regatta or makes another class reads
  // ShownClassGrid() instead.
  TAdvStringGrid* grid = nullptr;
};

TEST_F(SportProtocolTest, FinishOrderWithAndWithoutTheFirstLineOfABoat) {
  // Boats 1, 2, 3 finish; boat 2 has a second, later line; boat 4 is nowhere.
  const Protocols p{{}, {}, {Fin("1"), Fin("2"), Fin("3"), Fin("2")}, {}};
  const int race = AddRace("Гонка 1", "Laser", p);
  // With the setting off a boat counts at its last line: the order becomes 1, 3, 2, so boat 2 is
  // third. With it on the later line is ignored and boat 2 stays second.
  SetUseFirstFinishPlace(false);
  Process("Laser", race);
  EXPECT_EQ(Places(race), (Strings{"1", "3", "2", ResultCodeTextDNC()}));

  SetUseFirstFinishPlace(true);
  Process("Laser", race);
  EXPECT_EQ(Places(race), (Strings{"1", "2", "3", ResultCodeTextDNC()}));
  EXPECT_EQ(Processing().RecalcRaceNumber, 1);
}

// The race is found in the form's own races table and its group in the
// form's own class grid, whichever form the program made last: a second
// form alive (a file read for an import) used to have its empty races
// table read instead.
TEST_F(SportProtocolTest, ASecondFormAliveProcessesAsAlone) {
  const Protocols p{{}, {}, {Fin("3"), Fin("1"), Fin("2")}, {Protest("2", "dsq")}};
  // Gives this form two races, so that finding the right one depends on reading the right races
  // table.
  const int second = AddRace("Гонка 1", "Laser", {});
  const int race = AddRace("Гонка 2", "Laser", p);
  Process("Laser", second);
  Process("Laser", race);
  const std::vector<std::string> alone = Snapshot(grid);
  // Proves that the snapshot holds real results; two equally empty grids would compare equal
  // below.
  ASSERT_EQ(Places(race), (Strings{"2", ResultCodeTextDSQ(), "1", ResultCodeTextDNC()}));

  {
    // The inner block keeps the second form alive just for the processing under test.
    const std::shared_ptr<TMainForm> other = OtherForm(REGATTA_KIND_OFFSHORE);
    Process("Laser", race);
  }
  EXPECT_EQ(Snapshot(grid), alone);
}

TEST_F(SportProtocolTest, ProtestsAndRedressAgainstTheFinish) {
  struct Case {
    const char* name;
    ProtocolRow protest;
    Strings places;
    Strings points;
  };
  const std::string dsq = ResultCodeTextDSQ(), rdga = ResultCodeTextRDGA(), dnc = ResultCodeTextDNC();
  // All cases start from the finish 1, 2, 3 with boat 4 absent. A DSQ for boat 1 frees its place,
  // so 2 and 3 become first and second; RDG_NO leaves them at 2 and 3, while RDG_YES moves them up
  // to 1 and 2. Codes are typed in both letter cases on purpose, since the cells must show the
  // standard text either way.
  const Case cases[] = {
      {"a disqualified winner keeps DSQ, the next boat is first", Protest("1", "dsq"),
       {dsq, "1", "2", dnc}, {"", "", "", ""}},
      {"redress keeping the others' places", Protest("1", "RDG(A)", "", RDG_NO), {rdga, "2", "3", dnc},
       {"", "", "", ""}},
      {"redress moving the others up", Protest("1", "rdg(a)", "", RDG_YES), {rdga, "1", "2", dnc},
       {"", "", "", ""}},
      {"a ZFP without a value takes 20% and the finishing place", Protest("2", "ZFP"),
       {"1", "2", "3", dnc}, {"", ResultCodeTextZFP() + "/20%", "", ""}},
      {"redress of a boat without a finish line keeps its choice word", Protest("4", "RDG(B)", "", RDG_YES),
       {"1", "2", "3", ResultCodeTextRDGB() + RDG_YES}, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const int race = AddRace("Гонка 1", "Laser", {{}, {}, {Fin("1"), Fin("2"), Fin("3")}, {c.protest}});
    Process("Laser", race);
    EXPECT_EQ(Places(race), c.places);
    EXPECT_EQ(Places(race, 1), c.points);
  }
}

TEST_F(SportProtocolTest, PenaltyValuesAndScira) {
  // Boat 1's ZFP must now show 30% instead of the 20% it takes when nothing is set. The "+2" of
  // boat 3 comes from its own protest line and is copied to the points cell. All three keep their
  // finishing places.
  SetPenaltyValues("30%", "");
  const int race = AddRace("Гонка 1", "Laser",
                           {{}, {}, {Fin("1"), Fin("2"), Fin("3"), Fin("4")},
                            {Protest("1", "zfp"), Protest("2", "SCP"), Protest("3", "DPI", "+2"), Protest("4", "CNF")}});
  Process("Laser", race);
  EXPECT_EQ(Places(race, 1), (Strings{ResultCodeTextZFP() + "/30%", ResultCodeTextSCP() + "/20%",
                                      ResultCodeTextDPI() + "/+2", ""}));
  EXPECT_EQ(Places(race), (Strings{"1", "2", "3", ResultCodeTextCNF()}));

  // The same protocol is scored again: CNF no longer replaces the place of boat 4 but moves to the
  // points column, and the place 4 returns.
  ScoreScira();
  Process("Laser", race);
  EXPECT_EQ(Places(race)[3], "4");
  EXPECT_EQ(Places(race, 1)[3], ResultCodeTextCNF());
}

TEST_F(SportProtocolTest, GivenPlacesPointsAndDiscardMark) {
  // A given place alone replaces the counted one, so boat 2 shows 5, yet boats 3 and 4 are still
  // counted by their lines. When points come with the place, as for boat 3, the place cell keeps
  // the counted 3 and the points cell carries both given values. Points without a place, as for
  // boat 4, leave no trace in either cell.
  const int race = AddRace("Гонка 1", "Laser",
                           {{}, {}, {Fin("1", "", "", NET_TEXT), Fin("2", "5"), Fin("3", "7", "+2"), Fin("4", "", "9")},
                            {}});
  Process("Laser", race);
  EXPECT_EQ(Places(race), (Strings{NotDiscardablePlace("1"), "5", "3", "4"}));
  EXPECT_EQ(Places(race, 1), (Strings{"", "", GivenPointsCell("7", "+2"), ""}));
}

TEST_F(SportProtocolTest, StartZoneAndEverybodyElse) {
  SetEntry(grid, 4, "RUS", "5");
  // Boat 2 is in both start lists and has no finish, so it is DNF; boat 3 is in the first list
  // alone, so it is DNS. Boats 4 and 5 appear nowhere and get DNC.
  const int race = AddRace("Гонка 1", "Laser", {{Boat("2"), Boat("3")}, {Boat("1"), Boat("2")}, {Fin("1")}, {}});
  Process("Laser", race);
  EXPECT_EQ(Places(race), (Strings{"1", ResultCodeTextDNF(), ResultCodeTextDNS(), ResultCodeTextDNC(),
                                   ResultCodeTextDNC()}));

  // A medal race marks the entries without a result; a final race too.
  SetCell(RacesGrid(), COL_MEDALRACE, race, "Да");
  Process("Laser", race);
  EXPECT_EQ(Places(race)[3], MES_MEDALRACE);
  // The same column tells the two kinds apart: "Да" gives the medal race mark and a number the
  // final race mark.
  SetCell(RacesGrid(), COL_MEDALRACE, race, "5");
  Process("Laser", race);
  EXPECT_EQ(Places(race)[3], MES_FINALRACE);
}

TEST_F(SportProtocolTest, LinesNamingNobodyOrAnotherClassAreDropped) {
  SportClass("Optimist", 2);
  // Of the five finish lines just "laser rus 2" names a Laser entry, and letter case does not
  // matter. Boat 2 is therefore first, not fourth: dropped lines use up no place. The protest line
  // without a code leaves boat 3 at DNC.
  const int race = AddRace("Гонка 1", "Laser;Optimist",
                           {{},
                            {},
                            {ProtocolRow{"", "", "", "1"}, Fin("9"), ProtocolRow{"Optimist", "RUS", "1"},
                             ProtocolRow{"laser", "rus", "2"}, ProtocolRow{"Laser"}},
                            {ProtocolRow{"Laser", "RUS", "3", ""}}},
                           2);
  Process("Laser", race);
  EXPECT_EQ(Places(race), (Strings{ResultCodeTextDNC(), "1", ResultCodeTextDNC(), ResultCodeTextDNC()}));
  Process("Optimist", race);
  EXPECT_EQ(Places(race), (Strings{"1", ResultCodeTextDNC()}));
}

TEST_F(SportProtocolTest, HandTypedCellsSurviveAndARepeatChangesNoCell) {
  const int race = AddRace("Гонка 1", "Laser", {{}, {Boat("4")}, {Fin("1"), Fin("2"), Fin("3")}, {Protest("3", "DNE")}});
  Process("Laser", race);
  const int col = GroupOf(race);
  const int first = grid->FixedRows();
  // The OWN_SMB suffix is what makes a cell count as typed by hand. One typed cell is a place and
  // the other is points of a different boat, so each column is checked by itself.
  grid->SetCells(col, first, "7" + OWN_SMB);
  grid->SetCells(col + 1, first + 1, "3,5" + OWN_SMB);
  Process("Laser", race);
  // The typed place takes no place of the finish: the boats behind move up.
  EXPECT_EQ(Places(race), (Strings{"7" + OWN_SMB, "1", ResultCodeTextDNE(), ResultCodeTextDNF()}));
  EXPECT_EQ(Places(race, 1)[1], "3,5" + OWN_SMB);

  // Taken after the second run, because the typed 7 has already changed the order there: boat 2
  // went from second to first.
  const auto before = Snapshot(grid);
  Process("Laser", race);
  EXPECT_EQ(Snapshot(grid), before);
}

TEST_F(SportProtocolTest, ARepeatAfterSaveAndReloadChangesNoCell) {
  // Mixes a discard mark, a given place with points, a penalty and a non-finisher, so each kind of
  // cell text has to survive the file and be understood again.
  const int race = AddRace("Гонка 1", "Laser",
                           {{Boat("4")}, {}, {Fin("1", "", "", NET_TEXT), Fin("2", "3", "+1")}, {Protest("1", "ZFP")}});
  Process("Laser", race);
  const std::string file = scratch.Path("regatta.rgd");
  ASSERT_TRUE(SaveRegatta(file));
  ASSERT_TRUE(LoadRegatta(file));
  SelectClass("Laser", false);
  // The grid is asked for anew, since loading may have replaced the one that the fixture's pointer
  // refers to.
  const auto before = Snapshot(ShownClassGrid());
  Process("Laser", race);
  EXPECT_EQ(Snapshot(ShownClassGrid()), before);
  EXPECT_EQ(Places(race)[3], ResultCodeTextDNS());
}

TEST_F(SportProtocolTest, ACupHandsTheRaceToItsOwnMerge) {
  NewRegatta(REGATTA_KIND_KUBOK);
  std::string got;
  Subsystems().KubokCalcProtocol = [&got](TMainForm&, const std::string& name, bool activate,
                                          const std::string& caption, int row) {
    got = name + "|" + (activate ? "1" : "0") + "|" + caption + "|" + std::to_string(row);
  };
  CalcProtocol("Laser", true, 2, "Этап", 3);
  // The hook captures a local string by reference and must not outlive this test.
  Subsystems().KubokCalcProtocol = nullptr;
  EXPECT_EQ(got, "Laser|1|Этап|3");
}

TEST_F(SportProtocolTest, GroupsFollowTheOrderOfTheRaces) {
  // Each race has a different single finisher, so the row holding "1" tells which race a group
  // belongs to.
  const int r1 = AddRace("Гонка 1", "(Все)", {{}, {}, {Fin("1")}, {}});
  const int r2 = AddRace("Гонка 2", "(Все)", {{}, {}, {Fin("2")}, {}});
  const int r3 = AddRace("Гонка 3", "(Все)", {{}, {}, {Fin("3")}, {}});
  Process("Laser", r1);
  Process("Laser", r3);
  // The number is the race's position among the groups present, not its row in the races table:
  // race 3 is second while race 2 has no group, and race 2 becomes second once it is inserted.
  EXPECT_EQ(Processing().RecalcRaceNumber, 2);
  // Race 2, processed last, goes between the groups of races 1 and 3.
  Process("Laser", r2);
  EXPECT_EQ(Processing().RecalcRaceNumber, 2);
  EXPECT_LT(GroupOf(r1), GroupOf(r2));
  EXPECT_LT(GroupOf(r2), GroupOf(r3));
  EXPECT_EQ(Places(r2)[1], "1");
  EXPECT_EQ(Places(r3)[2], "1");
  // Three groups after three runs: inserting one neither duplicated nor replaced another.
  EXPECT_EQ(RaceColumns().count, 3);
}

TEST_F(SportProtocolTest, BowNumbersNameTheBoatWhateverTheOtherFields) {
  SetBowNumbers(true);
  const int race =
      AddRace("Гонка 1", "Laser", {{}, {}, {ProtocolRow{"?", "?", "102"}, ProtocolRow{"", "", "100"}}, {}});
  Process("Laser", race);
  EXPECT_EQ(Places(race), (Strings{"2", ResultCodeTextDNC(), "1", ResultCodeTextDNC()}));
}

TEST_F(SportProtocolTest, EntriesSharingASailNumberKeepTheirResultsWhateverTheRowOrder) {
  // "Яхтсмен 1" and a later entry share RUS 1; whichever row the last run
  // left on top, the same entry takes the lines.
  SetEntry(grid, 2, "RUS", "1", "102", "Борисов");
  SetEntry(grid, 0, "RUS", "1", "100", "Андреев");
  const int first = AddRace("Гонка 1", "Laser", {{}, {}, {Fin("2"), Fin("1")}, {}});
  const int second = AddRace("Гонка 2", "Laser", {{}, {}, {Fin("1")}, {}});
  // Looks the entry up by name, since the rows are swapped in the second pass. The text returned
  // for a missing name matches no expected result, so the check fails.
  auto placeOf = [&](int race, const std::string& name) {
    for (int row = grid->FixedRows(); row <= grid->LastDataRow(); ++row)
      if (grid->Cells(COL_FIO, row) == name) return grid->Cells(GroupOf(race), row);
    return std::string("<no row>");
  };
  for (const bool reversed : {false, true}) {
    if (reversed) grid->MoveRow(grid->FixedRows() + 2, grid->FixedRows());
    ASSERT_EQ(grid->Cells(COL_FIO, grid->FixedRows()), reversed ? "Борисов" : "Андреев");
    presenter.messages.clear();
    {
      // The scope joins both Process calls into one run; it closes before the messages are
      // counted.
      ProtocolRunScope run(form);
      Process("Laser", first);
      Process("Laser", second);
    }
    EXPECT_EQ(placeOf(first, "Андреев"), "2") << reversed;
    EXPECT_EQ(placeOf(first, "Борисов"), ResultCodeTextDNC()) << reversed;
    EXPECT_EQ(placeOf(second, "Андреев"), "1") << reversed;
    // Told once for the run, naming both entries, the one that takes the
    // lines first.
    ASSERT_EQ(presenter.messages.size(), 1u) << reversed;
    const std::string& text = presenter.messages[0].text;
    EXPECT_LT(text.find("RUS 1 Андреев"), text.find("RUS 1 Борисов")) << text;
    EXPECT_EQ(text.find("Яхтсмен"), std::string::npos) << text;
  }
  // Every processing outside a run is a run of its own.
  presenter.messages.clear();
  Process("Laser", first);
  Process("Laser", first);
  EXPECT_EQ(presenter.messages.size(), 2u);
}

TEST_F(SportProtocolTest, RotationUsesTheBoatOfTheRace) {
  AddClass("Кадет", {}, {}, PERESADKA_TEXT + FILEWRAPDELIMITER + "2");
  TAdvStringGrid* rotation = ShownClassGrid();
  SetEntry(rotation, 0, "RUS", "11,12,13");
  SetEntry(rotation, 1, "RUS", "21,22");
  IndexClasses();
  ProtocolRow b13{"Кадет", "RUS", "13"}, b21{"Кадет", "RUS", "21"};
  // Two empty races go first to make the processed one the third, which selects 13 from
  // "11,12,13". The line for 21 names the boat of another race, so it is dropped and 13 is first,
  // not second.
  AddRace("Гонка 1", "Кадет", {});
  AddRace("Гонка 2", "Кадет", {});
  const int third = AddRace("Гонка 3", "Кадет", {{}, {}, {b21, b13}, {}});
  Process("Кадет", third);
  ASSERT_TRUE(ShownClassRotates());
  // The second sailor has no third boat: no line names them.
  EXPECT_EQ(Places(third), (Strings{"1", ResultCodeTextDNC()}));

  // The repeat must replace the DNC already written: the second sailor now gets RACE_NO_RESULT in
  // both columns.
  SetCircleNoAutoDnc(true);
  Process("Кадет", third);
  EXPECT_EQ(Places(third), (Strings{"1", RACE_NO_RESULT}));
  EXPECT_EQ(Places(third, 1), (Strings{"", RACE_NO_RESULT}));
}

}  // namespace
