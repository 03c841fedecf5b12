// Race points of a sport class under every points system: places, result
// codes, penalties in places, redress with given points, given and typed
// points, modifiers, the own points table, medal and final races.
#include "sport_run.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "document/error_mark.h"
#include "platform/grid_table.h"

namespace {

using Cells = std::vector<std::string>;

class RacePointsTest : public SportRunTest {
 protected:
  // One race of the given place cells under the system; the points cells
  // afterwards, in sail order.
  Cells Score(const std::string& system, const Cells& places, int digits = 0, bool ruleA5 = false) {
    SportClass(static_cast<int>(places.size()), 1);
    ScoreBy(system);
    SetPointsDigits(digits);
    SetRuleA5(ruleA5);
    SetPlaces(places);
    Recalc();
    return AllPoints(static_cast<int>(places.size()));
  }
};

TEST_F(RacePointsTest, PlacesAndCodesUnderEverySystem) {
  const struct {
    const char* system;
    Cells places;
    bool ruleA5;
    Cells points;
  } cases[] = {
      // E = 10, Z = 8 (two DNC left out of the start area).
      {"linear", {"1", "2", "3", "4", "5", "6", "7", "dnf", "dnc", "dnc"}, true,
       {"1", "2", "3", "4", "5", "6", "7", "9", "11", "11"}},
      {"linear75", {"1", "2", "ocs", "dnc"}, false, {"0,75", "2", "5", "5"}},
      // Seven starters: DSQ 1.1 x 7, DNF S + 1, RET S.
      {"scira", {"1", "2", "3", "4", "dsq", "dnf", "ret"}, false, {"0,75", "2", "3", "4", "7,7", "8", "7"}},
      {"premial", {"1", "2", "3", "4", "5", "6", "7"}, false, {"0", "3", "5,7", "8", "10", "11,7", "13"}},
      // DNF with Z = 9 takes place 10.
      {"premial", {"1", "2", "3", "4", "5", "6", "7", "8", "dnf"}, false,
       {"0", "3", "5,7", "8", "10", "11,7", "13", "14", "16"}},
      {"idniyra", {"1", "2", "3", "4", "dns", "dsq"}, false, {"0", "1,6", "2,9", "4", "7", "7"}},
      {"idniyra-linear", {"1", "2", "dns", "dnc"}, false, {"1", "2", "5", "5"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Score(c.system, c.places, 0, c.ruleA5), c.points) << c.system;
    EXPECT_EQ(Messages(), 0) << c.system;
  }
}

TEST_F(RacePointsTest, DigitsOfThePoints) {
  EXPECT_EQ(Score("linear75", {"1", "2"}, 0), (Cells{"0,75", "2"}));
  EXPECT_EQ(Score("linear75", {"1", "2"}, 2), (Cells{"0,75", "2,00"}));
  EXPECT_EQ(Score("linear", {"1", "2"}, 0), (Cells{"1", "2"}));
}

TEST_F(RacePointsTest, UnscorableResultIsBadResultWithOneMessageAndTheErrorMark) {
  // SCIRA has no points for DNS, TLE scores nowhere under linear.
  EXPECT_EQ(Score("scira", {"1", "2", "3", "4", "5", "6", "dns"}, -2)[6], BADRESULT);
  EXPECT_EQ(Messages(), 1);
  const std::string text = presenter.messages.back().text;
  EXPECT_NE(text.find("Невозможно определить сумму очков"), std::string::npos);
  EXPECT_NE(text.find("Гонщик 7"), std::string::npos);
  EXPECT_EQ(Cell(grid, COL_PERROR, ROW_ERROR), "Ошибки");

  presenter.messages.clear();
  EXPECT_EQ(Score("linear", {"1", "tle", "dpi"}), (Cells{"1", BADRESULT, BADRESULT}));
  EXPECT_EQ(Messages(), 2);

  // A points cell that reads as no number cannot be scored either.
  presenter.messages.clear();
  SportClass(2, 1);
  SetPlaces({"1", "2"});
  SetPoints(2, "abc");
  Recalc();
  EXPECT_EQ(Points(2), BADRESULT);
  EXPECT_EQ(Messages(), 1);
}

TEST_F(RacePointsTest, PenaltyInPlaces) {
  const struct {
    const char* system;
    const char* place;
    const char* penalty;
    bool showPlace;
    std::string placeCell;  // after the code text
    const char* points;
  } cases[] = {
      // 20% of 12 entries = 2.4 places after place 10.
      {"linear", "10", "", true, "/12(10+20%)", "12"},
      {"linear", "10", "", false, "", "12"},
      // Never past the start area plus one: place 13 with Z = 12.
      {"linear", "9", "+10", true, "/13(9+10)", "13"},
      {"linear", "5", "7", true, "/7", "7"},
      {"linear", "1", "5%", true, "/2(1+5%)", "2"},  // at least one place
      // Premial: the same cap, so never more than DNF (Z + 1 = 13 → 19).
      {"premial", "9", "+10", true, "/13(9+10)", "19"},
  };
  for (const auto& c : cases) {
    SportClass(12, 1);
    ScoreBy(c.system);
    SetPointsDigits(0);
    SetZfpScpPlace(c.showPlace);
    Cells places;
    for (int i = 1; i <= 12; ++i) places.push_back(std::to_string(i));
    SetPlaces(places);
    SetPlace(3, c.place);
    SetPoints(3, ResultCodeTextZFP() + "/" + c.penalty);
    Recalc();
    EXPECT_EQ(Place(3), ResultCodeTextZFP() + c.placeCell) << c.place << " " << c.penalty;
    EXPECT_EQ(Points(3), c.points) << c.place << " " << c.penalty;
    // The next run finds a given value and keeps it.
    Recalc();
    EXPECT_EQ(Points(3), c.points);
  }
  EXPECT_EQ(Messages(), 0);
}

TEST_F(RacePointsTest, RedressWithGivenPointsScoresExactlyThem) {
  SportClass(3, 1);
  SetPointsDigits(0);
  ScoreBy("premial");
  SetPlaces({"1", ResultCodeTextRDGC(), "2"});
  SetPoints(2, "4");
  Recalc();
  EXPECT_EQ(Place(2), ResultCodeTextRDGC() + "(4)");
  EXPECT_EQ(Points(2), "4");
  Recalc();
  EXPECT_EQ(Points(2), "4");

  // Without points there is nothing to give.
  SportClass(2, 1);
  SetPlaces({"1", ResultCodeTextRDGC()});
  Recalc();
  EXPECT_EQ(Points(2), BADRESULT);
  EXPECT_EQ(Messages(), 1);
}

TEST_F(RacePointsTest, GivenAndTypedPointsAreKept) {
  SportClass(4, 1);
  SetPointsDigits(-1);
  SetPlaces({"1", "2", "3", "4!"});
  SetPoints(1, "5");
  SetPoints(2, "2,5");
  SetPoints(3, "7!");
  SetPoints(4, "x");
  for (int run = 0; run < 2; ++run) {
    Recalc();
    EXPECT_EQ(Points(1), "5");
    EXPECT_EQ(Points(2), "2,5");
    EXPECT_EQ(Points(3), "7!");  // typed by hand: the mark stays
    EXPECT_EQ(Place(4), "4!");   // a typed place leaves both cells alone
    EXPECT_EQ(Points(4), "x");
  }
  EXPECT_EQ(Messages(), 0);
}

TEST_F(RacePointsTest, MedalAndFinalRaces) {
  SportClass(3, 2);
  NameRace(0, "Медальная", "Да");
  NameRace(1, "Финал", "11");
  SetPlaces({"3", "1", MES_MEDALRACE}, 0);
  SetPlaces({"2", "1", MES_FINALRACE}, 1);
  for (int run = 0; run < 2; ++run) {
    Recalc();
    EXPECT_EQ(Points(1, 0), "6");  // doubled once, kept as given later
    EXPECT_EQ(Points(2, 0), "2");
    EXPECT_EQ(Points(1, 1), "13");  // place 2 of a final from place 11
    EXPECT_EQ(Points(2, 1), "12");
    // Left out of the race: no points of it.
    EXPECT_EQ(Points(3, 0), "");
    EXPECT_EQ(Points(3, 1), "");
  }
}

// Which races are medal, final or kept whole comes from the run's own
// form's races table, whichever form the program made last.
TEST_F(RacePointsTest, MedalFinalAndKeptRacesComeFromTheRunsOwnForm) {
  SportClass(3, 5);
  NameRace(0, "Медальная", "Да");
  NameRace(1, "Финал", "11");
  for (int race = 2; race < 5; ++race) NameRace(race, "Г" + std::to_string(race + 1));
  // Race 3 may not be discarded.
  RacesGrid()->SetCells(COL_VIBROS, RacesGrid()->RowCount() - 3, "Да");
  SetDiscardFrom(0, 3);
  SetDiscardFrom(1, 5);
  SetPlaces({"2", "1", "3"}, 0);
  SetPlaces({"2", "1", "3"}, 1);
  SetPlaces({"1", "2", "3"}, 2);
  SetPlaces({"1", "2", "1"}, 3);
  SetPlaces({"1", "2", "2"}, 4);
  {
    const std::shared_ptr<TMainForm> other = SecondForm();
    ASSERT_TRUE(IsNewest(*other));
    Recalc();
  }
  // Boat 3: 6 in the medal race (doubled, never discarded), 14 in the final
  // (place 3 from place 11), 3 in the race kept whole; its two discards are
  // the worst of the rest.
  EXPECT_EQ(Points(3, 0), "6");
  EXPECT_EQ(Points(3, 1), "(14)");
  EXPECT_EQ(Points(3, 2), "3");
  EXPECT_EQ(Points(3, 3), "1");
  EXPECT_EQ(Points(3, 4), "(2)");
}

// The run writes a pair of cells it met before as it wrote them then: a
// code's points that follow the race's counts differ from race to race,
// once written they are given points like any other, and a pair that cannot
// be scored is reported on every row that holds it, run after run.
TEST_F(RacePointsTest, APairMetBeforeInTheRunScoresAsTheLongWayDoes) {
  SportClass(4, 3);
  NameRace(0, "Г1");
  NameRace(1, "Г2");
  NameRace(2, "Финал", "99999000");
  SetPlaces({"1", "2", "3", "dnf"}, 0);
  SetPlaces({"1", "----", "2", "dnf"}, 1);
  SetPlaces({"1", "1", "2", "3"}, 2);
  SetPoints(1, "7", 2);
  SetPoints(2, "7", 2);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    presenter.messages.clear();
    Recalc(true);
    // A DNF scores the boats in the start area plus one: 5 in a race of
    // four, 4 where one boat was not in the race.
    EXPECT_EQ(Points(4, 0), "5");
    EXPECT_EQ(Points(4, 1), "4");
    EXPECT_EQ(AllPoints(3, 0), (Cells{"1", "2", "3"}));
    EXPECT_EQ(Points(3, 1), "2");
    // The final's places start beyond any score: every one is reported,
    // the two given the same points too.
    EXPECT_EQ(AllPoints(4, 2), (Cells{"7", "7", BADRESULT, BADRESULT}));
    EXPECT_EQ(Messages(), 4);
  }
}

TEST_F(RacePointsTest, ModifierInThePointsCell) {
  SportClass(20, 1);
  Cells places;
  for (int i = 1; i <= 20; ++i) places.push_back(std::to_string(i));
  SetPlaces(places);
  SetPoints(4, OWNDELIMITER + "+2");
  SetPoints(5, OWNDELIMITER + "10%C");  // 10% of 20 entries
  SetPoints(6, "6" + OWNDELIMITER + "-1");  // also gives the place
  Recalc();
  EXPECT_EQ(Points(4), "6" + HIDEDELIMITER + OWNDELIMITER + "+2");
  EXPECT_EQ(Points(5), "7" + HIDEDELIMITER + OWNDELIMITER + "10%C");
  EXPECT_EQ(Place(6), "6");
  EXPECT_EQ(Points(6), "5" + HIDEDELIMITER + "6" + OWNDELIMITER + "-1");
  // The modifier stays with the cell: a changed place is scored again.
  SetPlace(4, "5");
  SetPlace(6, "8");
  Recalc();
  EXPECT_EQ(Points(4), "7" + HIDEDELIMITER + OWNDELIMITER + "+2");
  EXPECT_EQ(Place(6), "8");
  EXPECT_EQ(Points(6), "7" + HIDEDELIMITER + "6" + OWNDELIMITER + "-1");
}

TEST_F(RacePointsTest, OwnPointsTable) {
  SportClass(9, 1);
  OwnTable({{"1", "0"}, {"N", OWN_PLACE1}, {"dnf", OWN_INZONE1, "*2"}});
  SetPlaces({"1", "2", "3", "4", "5", "6", "7", "8", ResultCodeTextDNF()});
  Recalc();
  EXPECT_EQ(Points(1), "0");
  EXPECT_EQ(Points(4), "5");
  EXPECT_EQ(Points(9), "20");
  EXPECT_EQ(Messages(), 0);

  // No row for place 4, and a modifier with an unknown operation.
  SportClass(4, 1);
  OwnTable({{"1", "1"}, {"2", "2"}, {"3", "3", "x5"}});
  SetPlaces({"1", "2", "3", "4"});
  Recalc();
  EXPECT_EQ(Points(3), "3");
  EXPECT_EQ(Points(4), BADRESULT);
  ASSERT_EQ(Messages(), 2);
  EXPECT_NE(presenter.messages[0].text.find("модификатор"), std::string::npos);
  EXPECT_NE(presenter.messages[1].text.find("не задана сумма очков"), std::string::npos);

  // Letter case does not matter, the code language does; a divisor 0
  // gives 0.
  presenter.messages.clear();
  SportClass(3, 1);
  OwnTable({{"N", OWN_PLACE}, {"DNF", "7", "/0"}, {"ДНС", "9"}});
  SetPlaces({"1", ResultCodeTextDNF(), ResultCodeTextDNS()});
  Recalc();
  EXPECT_EQ(Points(2), "0");
  EXPECT_EQ(Points(3), BADRESULT);
  EXPECT_EQ(Messages(), 0);  // an unmatched code is no error of the table
}

TEST_F(RacePointsTest, SciraCnfAndZpf) {
  SportClass(10, 1);
  ScoreBy("scira");
  SetPointsDigits(-2);
  Cells places;
  for (int i = 1; i <= 10; ++i) places.push_back(std::to_string(i));
  SetPlaces(places);
  SetPoints(3, ResultCodeTextCNF());
  SetPoints(4, ResultCodeTextZPF());
  SetZfpScpPlace(true);
  Recalc();
  EXPECT_EQ(Place(3), "3/" + ResultCodeTextCNF());
  EXPECT_EQ(Points(3), "4");  // 3 + 0.1 x 10 starters
  EXPECT_EQ(Place(4), ResultCodeTextZPF() + "/4");
  EXPECT_EQ(Points(4), "6");  // 4 + 0.2 x 10 entries
  Recalc();
  EXPECT_EQ(Points(3), "4");
  EXPECT_EQ(Points(4), "6");
}

}  // namespace
