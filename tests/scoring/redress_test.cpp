/*
 * Runs CalcRedress on a series of one boat and checks the points it writes and the messages it
 * raises. OneBoat lays places and points into a class, the test sets its options, and Run then
 * supplies the run that CalcRedress works on. Results come back by two ways: Points reads the
 * points cells of the boat, and MessageTexts reads what the presenter was asked to show. Both
 * outlive a single case, so a test that loops over cases clears the messages and builds the boat
 * again each time.
 */
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "core/result_codes.h"
#include "scoring/run_stages.h"
#include "series_fixture.h"

namespace {

const std::string A = ResultCodeTextRDGA(0);
const std::string B = ResultCodeTextRDGB(0);
// Serves both as the expected result of a redress that cannot be worked out and as an input, for a
// counted race whose own points are already in error.
const std::string Bad = BADRESULT;

// What the messages of a failed redress say, told apart.
const char* const kConflict = "зависит от всех гонок серии";
const char* const kNothing = "равно нулю";
// Expected only of an RDG(B) in the first race, whose message holds kNothing as well. The case of
// an RDG(A) in the only race therefore demands kNothing and forbids this text.
const char* const kFirstRaceB = "в первой гонке серии";
const char* const kBadCounted = "Есть ошибки в результатах гонок";

class RedressTest : public SeriesTest {
 protected:
  // One boat whose races hold the places and points given (one pair a race).
  void OneBoat(int kind, const std::vector<std::string>& places, const std::vector<std::string>& points,
               const std::vector<std::string>& ids = {}) {
    // The number of places sets the number of races; points is indexed alongside without a check,
    // so it must be at least as long.
    MakeClass(kind, static_cast<int>(places.size()), ids);
    std::vector<std::string> cells;
    for (size_t i = 0; i < places.size(); ++i) {
      cells.push_back(places[i]);
      cells.push_back(points[i]);
      // A cruising race takes a third cell. Without the blank, the next race's place would land in
      // this race's last column.
      if (inputs.Options.Offshore) cells.push_back("");
    }
    Boat("7", cells);
  }
  std::vector<std::string> Points() {
    std::vector<std::string> points;
    // The points cell is the second of a race's group: with two columns a race, race 2 is read at
    // offset 5.
    for (int race = 0; race < inputs.RaceCount; ++race) points.push_back(RaceCell("7", race * inputs.ColsPerRace + 1));
    return points;
  }
  std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const MessageRequest& m : presenter.messages) texts.push_back(m.text);
    return texts;
  }
};

TEST_F(RedressTest, AveragesAndFaultsOfASportSeries) {
  // Expected averages by hand: RDG(A) among 2, 4, 6 gives 12 / 3 = 4, while RDG(B) after 2, 4
  // gives 6 / 2 = 3. Where B comes first, it becomes 2 / 1 = 2 and A then averages 2, 2, 6, 8 to
  // 4,5. The medal race's 0 and the unsailed race's 9 count neither in the sum nor in the divisor.
  const struct {
    const char* what;
    std::vector<std::string> places, points;
    bool otherAOutOfAverage;
    std::vector<std::string> expected;
    // Per message: a text it holds, and one it must not hold (or null).
    std::vector<std::pair<const char*, const char*>> messages;
  } cases[] = {
      {"RDG(A): all other races", {"2", "4", A, "6"}, {"2", "4", "", "6"}, false, {"2", "4", "4", "6"}, {}},
      {"RDG(B): races before", {"2", "4", B, "6"}, {"2", "4", "", "6"}, false, {"2", "4", "3", "6"}, {}},
      {"average to the run's digits", {"1", "2", A, "2"}, {"1", "2", "", "2"}, false, {"1", "2", "1,67", "2"}, {}},
      {"RDG(B) in the first race", {B, "4", "6"}, {"", "4", "6"}, false, {Bad, "4", "6"}, {{kNothing, nullptr}}},
      {"RDG(B) first: its own lines", {B, "4"}, {"", "4"}, false, {Bad, "4"}, {{kFirstRaceB, nullptr}}},
      {"RDG(A) in the only race", {A}, {""}, false, {Bad}, {{kNothing, kFirstRaceB}}},
      {"RDG(B) then RDG(A): both, A sees B's value",
       {"2", B, "6", "8", A}, {"2", "", "6", "8", ""}, false, {"2", "2", "6", "8", "4,5"}, {}},
      {"RDG(A) then RDG(B): conflict for both",
       {"2", A, "6", "8", B}, {"2", "", "6", "8", ""}, false, {"2", Bad, "6", "8", Bad},
       {{kConflict, nullptr}, {kConflict, nullptr}}},
      {"two RDG(A), each out of the other's average",
       {"2", A, "4", A}, {"2", "", "4", ""}, true, {"2", "3", "4", "3"}, {}},
      {"two RDG(A) averaged together: conflict",
       {"2", A, "4", A}, {"2", "", "4", ""}, false, {"2", Bad, "4", Bad}, {{kConflict, nullptr}, {kConflict, nullptr}}},
      {"a counted race without a value", {"2", Bad, A}, {"2", Bad, ""}, false, {"2", Bad, Bad},
       {{kBadCounted, nullptr}}},
      {"left out of a medal race: not averaged", {"2", MES_MEDALRACE, A}, {"2", "0", ""}, false, {"2", "0", "2"}, {}},
      {"a race not sailed is no race of the average", {"2", "", "4", A}, {"2", "9", "4", ""}, false,
       {"2", "9", "4", "3"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    presenter.messages.clear();
    OneBoat(REGATTA_KIND_SPORT, c.places, c.points);
    options().RedressSkipOtherAverages = c.otherAOutOfAverage;
    TScoringRun run = Run();
    CalcRedress(run);
    EXPECT_EQ(Points(), c.expected);
    const std::vector<std::string> texts = MessageTexts();
    // Stops the test on a different count, since the loop below indexes c.messages by the same i.
    // A case with an empty list thereby also proves that no message was shown.
    ASSERT_EQ(texts.size(), c.messages.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_NE(texts[i].find(c.messages[i].first), std::string::npos) << i;
      // Null means there is no text to rule out; it must not reach find, which needs a real
      // string.
      if (c.messages[i].second) {
        EXPECT_EQ(texts[i].find(c.messages[i].second), std::string::npos) << i;
      }
      EXPECT_NE(texts[i].find("Лазер"), std::string::npos) << "names the class";
      EXPECT_NE(texts[i].find("Иванов 7"), std::string::npos) << "names the participant";
    }
  }
}

// RDG(A) followed by RDG(B) fails in both races, hence two messages. Comparing for equality tests
// both directions: the cruising wording must appear for an offshore regatta and must be absent for
// a sport one.
TEST_F(RedressTest, MessageOneSaysWhichRuleOfItsKind) {
  for (int kind : {REGATTA_KIND_SPORT, REGATTA_KIND_OFFSHORE}) {
    presenter.messages.clear();
    OneBoat(kind, {A, "2", B}, {"", "2", ""});
    TScoringRun run = Run();
    CalcRedress(run);
    ASSERT_EQ(presenter.messages.size(), 2u);
    const std::string& text = presenter.messages[0].text;
    const bool cruisingWords = text.find("более одного RDG(a)") != std::string::npos;
    EXPECT_EQ(cruisingWords, kind == REGATTA_KIND_OFFSHORE) << kind;
  }
}

// The typed "5!" stands on an RDG(A) between 2 and 4. A sport run replaces it with (2 + 4) / 2 =
// 3, a cruising run keeps it as typed.
TEST_F(RedressTest, TypedPointsStayOnlyInCruisingRegattas) {
  const struct {
    int kind;
    const char* expected;
  } cases[] = {{REGATTA_KIND_SPORT, "3"}, {REGATTA_KIND_OFFSHORE, "5!"}};
  for (const auto& c : cases) {
    OneBoat(c.kind, {"2", A, "4"}, {"2", "5!", "4"});
    TScoringRun run = Run();
    CalcRedress(run);
    EXPECT_EQ(Points()[1], c.expected) << c.kind;
  }
}

// The average is (1 + 2) / 2 = 1,5. Three decimals are expected, so OffshorePointsDigits decides
// and not the -2 given to Run.
TEST_F(RedressTest, CruisingAverageUsesItsOwnDigits) {
  OneBoat(REGATTA_KIND_OFFSHORE, {"1", "2", A}, {"1", "2", ""});
  options().OffshorePointsDigits = 3;
  TScoringRun run = Run(-2);
  CalcRedress(run);
  EXPECT_EQ(Points()[2], "1,500");
}

TEST_F(RedressTest, QualifyingRacesTakeNoPart) {
  // The qualifying RDG(A) is not worked out and its race not averaged.
  OneBoat(REGATTA_KIND_SPORT, {"2", A, "4", A}, {"2", "", "4", ""}, {"R_", "K_1", "R_", "R_"});
  TScoringRun run = Run();
  CalcRedress(run);
  // The last race gets (2 + 4) / 2 = 3, and the points of K_1 stay empty.
  EXPECT_EQ(Points(), (std::vector<std::string>{"2", "", "4", "3"}));
  EXPECT_TRUE(presenter.messages.empty());
}

}  // namespace
