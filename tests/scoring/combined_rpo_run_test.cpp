// A combined group scored by RPO in a regatta made in memory, never saved
// nor read: processing its protocols and scoring it finds each yacht's own
// main group, takes that group's race values, asks a missing value once a
// race for each own group, and applies the control time per own group.
#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "platform/grid_table.h"
#include "protocol_run.h"

namespace {

const std::string kCertificate = "6.1234;6.5;7;7.5;7.5678;8;8.5;9";
const std::string kCombined = "Сводная";

// Questions of a combined RPO group that name one of its defaults.
const char* const kDefaultQuestions[] = {"ОБЩЕГО зачета по РПО", "коэффициент дистанции,", "длина дистанции,",
                                         "скорость ветра в узлах для РПО,"};

class CombinedRpoRunTest : public ProtocolRunTest {
 protected:
  void SetUp() override {
    NewRegatta(REGATTA_KIND_OFFSHORE);
    SetEtCtDigits(4, 4);
    SetRpoDigits(3);
  }

  // Main groups А (sails 1-3) and Б (4, 5), the combined group of all five,
  // and one race whose finish gives ET 2, 2.5, 2.1 (А) and 3, 3.5 (Б). The
  // combined group's own record gives no course, distance or wind.
  void Regatta(const std::string& ownDistance) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
        {"А", {"1", "2", "3"}}, {"Б", {"4", "5"}}, {kCombined, {"1", "2", "3", "4", "5"}}};
    for (const auto& [name, sails] : groups) {
      TAdvStringGrid* grid = AddClass(name, GroupParams(CALCTYPE_RPO, name == kCombined ? COMMONCALC_GROUP : NORMAL_GROUP));
      for (size_t n = 0; n < sails.size(); ++n) {
        SetEntry(grid, static_cast<int>(n), "RUS", sails[n], "Яхта " + sails[n]);
        SetCell(grid, COL_KOF, grid->FixedRows() + static_cast<int>(n), kCertificate);
      }
    }
    IndexClasses();
    RaceGroupParams own;
    own.admitted = "5";
    own.distance = ownDistance;
    own.distanceCoefficient = "1";
    own.courseType = "40%";
    own.wind = "10";
    own.startHour = "10";
    own.startMinute = "00";
    own.startSecond = "00";
    own.timeLimit = "120%";
    RaceGroupParams combined = own;
    combined.distance = combined.courseType = combined.wind = combined.distanceCoefficient = "";
    const std::string classes =
        ComposeRaceClassesCell({{"А", own.Line()}, {"Б", own.Line()}, {kCombined, combined.Line()}}, false);
    auto fin = [](const std::string& sail, const std::string& h, const std::string& m) {
      return ProtocolRow{"RUS", sail, "", "", "", h, m, "00", ""};
    };
    raceRow = AddRace("Гонка 1", classes,
                      {{}, {}, {fin("1", "2", "00"), fin("2", "2", "30"), fin("3", "2", "06"), fin("4", "3", "00"),
                               fin("5", "3", "30")}, {}},
                      3);
    SetCell(RacesGrid(), COL_RACEDATE, raceRow, "12.06.2026");
  }

  // The protocols of the group processed again and the group scored.
  void Recalculate(const std::string& group) {
    ASSERT_TRUE(SelectClass(group, false));
    ASSERT_TRUE(RecalcFromProtocols());
  }

  std::string Cell(const std::string& group, const std::string& sail, int offset) {
    SelectClass(group, false);
    const TAdvStringGrid* grid = ShownClassGrid();
    const int col = GroupOf(raceRow);
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r)
      if (grid->Cells(COL_SAIL, r) == sail) return grid->Cells(col + offset, r);
    return "<no row " + sail + ">";
  }

  int raceRow = 0;
};

TEST_F(CombinedRpoRunTest, YachtsAreScoredWithTheirOwnGroupsValues) {
  Regatta("12");
  Recalculate("А");
  Recalculate("Б");
  Recalculate(kCombined);
  for (const char* question : kDefaultQuestions)
    for (const MessageRequest& m : presenter.messages) EXPECT_EQ(m.text.find(question), std::string::npos) << question;
  // The combined group's index of each yacht is the one its own group gives.
  for (const auto& [group, sail] : std::vector<std::pair<std::string, std::string>>{
           {"А", "1"}, {"А", "3"}, {"Б", "4"}, {"Б", "5"}}) {
    const std::string own = Cell(group, sail, 2);
    EXPECT_FALSE(IsBlank(own)) << sail;
    EXPECT_EQ(Cell(kCombined, sail, 2), own) << sail;
  }
  // The control time of each own group: 2.5 is beyond 120 % of А's 2, and
  // 3.5 within 120 % of Б's 3.
  EXPECT_TRUE(IsResultCodeDNF(Cell(kCombined, "2", 0))) << Cell(kCombined, "2", 0);
  EXPECT_FALSE(IsResultCodeDNF(Cell(kCombined, "5", 0))) << Cell(kCombined, "5", 0);
}

TEST_F(CombinedRpoRunTest, AMissingValueIsAskedOnceARaceForEachOwnGroup) {
  Regatta("");
  for (int run = 0; run < 2; ++run) {
    presenter.messages.clear();
    for (int i = 0; i < 10; ++i) presenter.AnswerMessage(mrYes);
    Recalculate(kCombined);
    presenter.messageAnswers.clear();
    std::vector<std::string> asked;
    for (const MessageRequest& m : presenter.messages)
      if (m.text.find("Не задана длина дистанции") != std::string::npos) asked.push_back(m.text);
    ASSERT_EQ(asked.size(), 2u) << "run " << run;
    EXPECT_NE(asked[0].find("Группа <b>\"А\""), std::string::npos);
    EXPECT_NE(asked[1].find("Группа <b>\"Б\""), std::string::npos);
    // Every yacht of each own group is scored with the answer, D = 10 (at
    // 40 % and wind 10 the certificate predicts 5.908 knots).
    const struct { const char* sail; const char* index; } expected[] = {
        {"1", "0,846"}, {"3", "0,806"}, {"4", "0,564"}, {"5", "0,484"}};
    for (const auto& e : expected) EXPECT_EQ(FirstLine(Cell(kCombined, e.sail, 2)), e.index) << e.sail;
  }
}

}  // namespace
