// Penalties of a cruising race from its protest protocol.
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "cruising_fixture.h"
#include "platform/grid_table.h"
#include "scoring/cruising_penalties.h"

namespace {

class CruisingPenaltiesTest : public CruisingTest {
 protected:
  // `finishers` yachts with ET 1.0, 1.1, ... (sails 1, 2, ...), then DNF and
  // DNC yachts, in a group scored by arrival.
  void Fleet(const std::string& system, int finishers, int dnf, int dnc, const std::string& protests,
             TScoringOptions::TPenaltyPlaceStyle style = TScoringOptions::TPenaltyPlaceStyle::Slash) {
    MakeGroup(CALCTYPE_CTET, system);
    options().PenaltyPlaceStyle = style;
    options().OffshorePointsDigits = -2;
    options().EtDigits = -4;
    AddRace(Record(std::to_string(finishers + dnf + dnc), "10", "1", "500%"), protests);
    int n = 0;
    for (int i = 0; i < finishers; ++i, ++n)
      Yacht(n, std::to_string(n + 1), "Y" + std::to_string(n + 1), FloatToStrDigits(-2, 1.0 + 0.1 * i));
    for (int i = 0; i < dnf; ++i, ++n) Yacht(n, std::to_string(n + 1), "Y", "----", "DNF");
    for (int i = 0; i < dnc; ++i, ++n) Yacht(n, std::to_string(n + 1), "Y", "----", "DNC");
    Stage(Stats(finishers + dnf + dnc, finishers + dnf, finishers));
  }
  std::string Footer() {
    const int row = inputs.FindFooterRow("Гонка 1");
    return row < 0 ? std::string() : grid->Cells(COL_YACHT, row);
  }
  // Scored by arrival, the cell holds the ET (= CT) and its duration.
  std::string Ct(const std::string& sail) { return FirstLine(EtCt(sail)); }
};

TEST_F(CruisingPenaltiesTest, PercentagePenaltyInEveryPlaceStyle) {
  using Style = TScoringOptions::TPenaltyPlaceStyle;
  const struct {
    const char* name;
    Style button;
    const char* place;
  } cases[] = {
      {"slash", Style::Slash, "6/4"},
      {"after", Style::MarkedAfter, "6*"},
      {"before", Style::MarkedBefore, "4*"},
      {"bracket", Style::Bracketed, "6(4)"},
  };
  for (const auto& c : cases) {
    // 10 finishers, Z = 11, N = 12: 20 % is 2 places.
    Fleet("2", 10, 1, 1, ProtestLine("4", "20%"), c.button);
    EXPECT_EQ(Place("4"), c.place) << c.name;
    EXPECT_EQ(Points("4"), "6") << c.name;
    // The CT of the yacht in place 6, and the ET back from it.
    EXPECT_EQ(Ct("4"), "1,5") << c.name;
    const std::string footer = Footer();
    EXPECT_NE(footer.find("RUS 4 \"Y4 \" - штраф 20% : п.1"), std::string::npos) << Cp1251ToUtf8(footer);
    EXPECT_NE(footer.find("(до штрафа м=4, о=4, ЕТ=1,3"), std::string::npos) << Cp1251ToUtf8(footer);
    EXPECT_NE(footer.find("после м=6, о=6, ЕТобр.=1,5, CTк=1,5"), std::string::npos) << Cp1251ToUtf8(footer);
  }
}

TEST_F(CruisingPenaltiesTest, PlacesOfAPercentage) {
  const struct { int finishers, dnf, dnc; const char* pct; const char* place; } cases[] = {
      {10, 1, 1, "20%", "6/4"},   // N 12: trunc(2.4 + 0.5) = 2
      {10, 1, 2, "20%", "7/4"},   // N 13: trunc(2.6 + 0.5) = 3
      {10, 1, 1, "1%", "5/4"},    // at least one place
      {10, 1, 1, "x%", "5/4"},    // not a number: 0 %, still one place
      {4, 0, 8, "90%", "4/4"},    // never beyond the start area
  };
  for (const auto& c : cases) {
    Fleet("2", c.finishers, c.dnf, c.dnc, ProtestLine("4", c.pct));
    EXPECT_EQ(Place("4"), c.place) << c.pct;
  }
}

TEST_F(CruisingPenaltiesTest, ElapsedTimeComputedBackByTheYachtsFormula) {
  MakeGroup(CALCTYPE_TOD, "2");
  options().CtDigits = -4;
  options().EtDigits = -4;
  AddRace(Record("3", "10", "1", "500%"), ProtestLine("1", "50%"));
  // TOD over 10 miles, CT = ET - B / 360.
  Yacht(0, "1", "Alfa", "2", "", "36");    // CT 1.9
  Yacht(1, "2", "Bravo", "2,1", "", "0");  // CT 2.1
  Yacht(2, "3", "Charlie", "2,3", "", "0");  // CT 2.3
  Stage(Stats(3));
  // Two places down to place 3: the CT of place 3, and the ET that gives it
  // with Alfa's own coefficient.
  EXPECT_EQ(Place("1"), "3/1");
  EXPECT_EQ(inputs.Ct(EtCt("1")), "2,30");
  EXPECT_EQ(inputs.Et(EtCt("1")), "2,4");
}

TEST_F(CruisingPenaltiesTest, NewPlaceBeyondTheFinishers) {
  // 8 finishers, Z = 10, N = 10: the 8th yacht with 20 % goes to place 10.
  Fleet("2", 8, 2, 0, ProtestLine("8", "20%"));
  EXPECT_EQ(Place("8"), "10/8");
  EXPECT_EQ(Ct("8"), "1,734");  // 1.02 x 1.7
  EXPECT_NE(Footer().find(", CT=1,734)"), std::string::npos) << Cp1251ToUtf8(Footer());
}

TEST_F(CruisingPenaltiesTest, SharedPlaceMovesHalfWay) {
  MakeGroup(CALCTYPE_CTET, "2");
  options().OffshorePointsDigits = -2;
  AddRace(Record("8", "10", "1", "500%"), ProtestLine("3", "20%"));
  const char* ets[] = {"1", "1,1", "1,2", "1,2", "1,3", "1,4", "1,5", "1,6"};
  for (int i = 0; i < 8; ++i) Yacht(i, std::to_string(i + 1), "Y", ets[i]);
  Stage(Stats(8));
  // Place 3.5 and 2 places: 5.5, between the CTs of places 5 and 6.
  EXPECT_EQ(Place("3"), "5,5/3,5");
  EXPECT_EQ(Ct("3"), "1,3500");
}

TEST_F(CruisingPenaltiesTest, PkgPointsDropByThePlacesAndNotBelowTheBound) {
  const struct { const char* sail; const char* pct; const char* place; const char* points; } cases[] = {
      {"2", "20%", "4/2", "7"},  // 9 points, 2 places
      {"9", "20%", "10/9", "1"},
  };
  for (const auto& c : cases) {
    Fleet("1", 10, 0, 0, ProtestLine(c.sail, c.pct));
    EXPECT_EQ(Place(c.sail), c.place) << c.sail;
    EXPECT_EQ(Points(c.sail), c.points) << c.sail;
  }
}

TEST_F(CruisingPenaltiesTest, PremialGetsThePointsOfTheNewPlace) {
  Fleet("4", 10, 1, 1, ProtestLine("4", "20%"));
  EXPECT_EQ(Place("4"), "6/4");
  EXPECT_EQ(Points("4"), "11,7");
}

TEST_F(CruisingPenaltiesTest, TwoPercentagesAddUp) {
  Fleet("2", 10, 0, 0, ProtestLine("4", "10%") + WRAPDELIMITER + ProtestLine("4", "10%"));
  EXPECT_EQ(Place("4"), "6/4");
  EXPECT_EQ(Points("4"), "6");
}

TEST_F(CruisingPenaltiesTest, PenaltyWithAGivenPlace) {
  Fleet("2", 8, 0, 0, ProtestLine("3", "DSQ", "7") + WRAPDELIMITER + ProtestLine("5", "DNF"));
  EXPECT_EQ(Place("3"), "7/DSQ");
  EXPECT_EQ(EtCt("3"), "----");
  EXPECT_NE(Footer().find("RUS 3 \"Y3\" - DSQ : п.1 (м=7)"), std::string::npos) << Cp1251ToUtf8(Footer());
  // A code the protocol processing already wrote is not explained again.
  EXPECT_EQ(Footer().find("RUS 5"), std::string::npos);
}

TEST_F(CruisingPenaltiesTest, HandTypedPlaceIsPassedOver) {
  MakeGroup(CALCTYPE_CTET, "2");
  AddRace(Record("3", "10", "1", "500%"), ProtestLine("2", "50%"));
  Yacht(0, "1", "Y1", "1");
  Yacht(1, "2", "Y2", "1,1");
  Yacht(2, "3", "Y3", "1,2");
  grid->SetCells(col + 1, RowOf("2"), "2!");
  Stage(Stats(3));
  EXPECT_EQ(Points("2"), "2!");
  EXPECT_EQ(Footer().find("штраф"), std::string::npos);
}

}  // namespace
