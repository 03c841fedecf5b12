// Merging stored stage results into a cup class and totalling it: identity
// rules, crews, typed cells, absent participants, discards and ties.
#include <gtest/gtest.h>

#include <functional>

#include "core/constants.h"
#include "core/keywords.h"
#include "core/text.h"
#include "cup/cup_table.h"
#include "cup/cup_totals.h"
#include "cup/merge_keys.h"
#include "cup/stage_lines.h"
#include "cup/stage_row.h"
#include "core/cell_marks.h"

namespace {

using V = std::vector<std::string>;

// A stored result line of class "K": sail, name, place, points, birth, crew.
std::vector<std::string> Line(const std::string& sail, const std::string& name, const std::string& place,
                              const std::string& points, const std::string& birth = "",
                              const std::string& crew = "") {
  return {"K", sail, name, place, points, birth, "", "", crew, "", "", "", ""};
}

std::string Protocol(const std::vector<std::vector<std::string>>& lines) { return StageProtocolText(lines); }

CupTable TableOf(size_t stages) {
  CupTable t;
  for (size_t s = 0; s < stages; ++s) t.InsertStage(s, {"Этап " + std::to_string(s + 1), false, 1});
  return t;
}

V Names(const CupTable& t) {
  V names;
  for (const CupEntry& e : t.entries) names.push_back(e.fio);
  return names;
}

TEST(CupMerge, IdentityRulesFindTheSameParticipantAcrossStages) {
  const struct {
    IdentityRule rule;
    bool cruising;
    std::vector<std::vector<std::string>> first, second;
    size_t rows;
  } cases[] = {
      // Case and spaces do not count for names.
      {IdentityRule::SportName, false, {Line("1", "ИВАНОВ  иван", "1", "5")}, {Line("2", "Иванов Иван", "2", "4")}, 1},
      {IdentityRule::SportSail, false, {Line("RUS 1", "Иванов", "1", "5")}, {Line("RUS1", "Петров", "2", "4")}, 1},
      {IdentityRule::SportNameBirth, false, {Line("1", "Иванов", "1", "5", "1990")},
       {Line("1", "Иванов", "2", "4", "1991")}, 2},
      // Parts are compared one by one, never as one joined text.
      {IdentityRule::SportNameBirth, false, {Line("1", "Ива", "1", "5", "нов")}, {Line("1", "Иван", "2", "4", "ов")}, 2},
      // The same skipper on two yachts: one row by skipper, two by yacht and skipper.
      {IdentityRule::CruisingSkipper, true, {Line("1", "Ветер", "1", "5", "", "Петров;1980")},
       {Line("2", "Бриз", "2", "4", "", "Петров")}, 1},
      {IdentityRule::CruisingYachtSkipper, true, {Line("1", "Ветер", "1", "5", "", "Петров;1980")},
       {Line("2", "Бриз", "2", "4", "", "Петров")}, 2},
      {IdentityRule::CruisingSailYacht, true, {Line("1", "Ветер", "1", "5")}, {Line("1", "Бриз", "2", "4")}, 2},
  };
  for (const auto& c : cases) {
    CupTable t = TableOf(2);
    const StageMergeOptions options{c.rule, c.cruising, false, false};
    MergeStage(t, 0, "K", Protocol(c.first), options);
    MergeStage(t, 1, "K", Protocol(c.second), options);
    EXPECT_EQ(t.entries.size(), c.rows) << static_cast<int>(c.rule);
    EXPECT_EQ(t.entries[0].places, (V{"1", c.rows == 1 ? "2" : ""})) << static_cast<int>(c.rule);
  }
}

TEST(CupMerge, RowsCellsAndCrews) {
  CupTable t = TableOf(2);
  t.entries.push_back(CupEntry{});  // the grid's one blank data row
  StageMergeOptions options{IdentityRule::SportName, false, true, true};
  MergeStage(t, 0, "K",
             Protocol({Line("RUS 1", "иванов иван", "1", "5", "", "Сидоров;1990" + WRAPDELIMITER + "КУЗНЕЦОВ"),
                       Line("RUS 2", "Other class", "2", "4"), {"K"}}) +
                 "Other¶RUS 3¶Петров¶1¶5¶" + WRAPDELIMITER,
             options);
  ASSERT_EQ(t.entries.size(), 2u) << "the blank row is taken first";
  EXPECT_EQ(t.entries[0].fio, "ИВАНОВ Иван");
  EXPECT_EQ(t.entries[0].crew, "Сидоров;1990" + WRAPDELIMITER + "Кузнецов;");
  EXPECT_EQ(Names(t), (V{"ИВАНОВ Иван", "OTHER Class"}));

  // A typed cell stays; the joined crew keeps the first stage's member.
  t.entries[0].points[0] = "!9";
  MergeStage(t, 0, "K", Protocol({Line("RUS 1", "Иванов Иван", "3", "2", "", "Петрова")}), options);
  EXPECT_EQ(t.entries[0].places[0], "3");
  EXPECT_EQ(t.entries[0].points[0], "!9");
  EXPECT_EQ(FieldCount(t.entries[0].crew, WRAPDELIMITER), 3);
  EXPECT_EQ(t.entries[1].places[0], "") << "a participant who left the stage keeps an empty group";
  options.commonCrew = false;
  MergeStage(t, 1, "K", Protocol({Line("RUS 1", "Иванов Иван", "1", "5", "", "Петрова")}), options);
  EXPECT_EQ(t.entries[0].crew, "Петрова;");
}

// Helmsmen's names are lower-cased with each word capitalised; a word
// starts after a blank, "-", "!", "?", a line break, "." or "/", and region
// and club abbreviations keep their own case.
TEST(CupMerge, HelmsmensNamesAreRecasedWordByWord) {
  const struct {
    std::string name, recased;
  } cases[] = {
      {"иванов иван", "Иванов Иван"},
      {"ПЕТРОВ-водкин  кузьма", "Петров-Водкин  Кузьма"},
      {"ёлкин пётр", "Ёлкин Пётр"},
      {"o'brien", "O'brien"},
      {"сидоров!иван?пётр", "Сидоров!Иван?Пётр"},
      {"иванов" + WRAPDELIMITER + "петров", "Иванов" + WRAPDELIMITER + "Петров"},
      {"", ""},
      {"иванов и.и.", "Иванов И.И."},
      {"СЕВЕРНЫЙ Я/К", "Северный Я/К"},
      {"мурманская ОБЛ. ТОЛЯ", "Мурманская обл. Толя"},
  };
  for (const auto& c : cases) EXPECT_EQ(RecasedHelmName(c.name, false), c.recased) << c.name;
  EXPECT_EQ(RecasedHelmName("иванов иван", true), "ИВАНОВ Иван");
}

// Only the lines whose first field is the class are taken, wherever the
// class's name stands in the cell.
TEST(CupMerge, LinesOfTheClassAreFoundAmongOthers) {
  CupTable t = TableOf(1);
  const std::string cell = "Other¶RUS 9¶K¶1¶5¶" + WRAPDELIMITER + "  K ¶RUS 1¶Иванов¶2¶4¶" + WRAPDELIMITER +
                           "KK¶RUS 2¶Петров¶3¶3¶" + WRAPDELIMITER + "K¶RUS 3¶Сидоров¶1¶6";
  MergeStage(t, 0, "K", cell, StageMergeOptions{});
  EXPECT_EQ(Names(t), (V{"Иванов", "Сидоров"}));
  ASSERT_EQ(t.entries.size(), 2u);
  EXPECT_EQ(t.entries[1].points[0], "6") << "the last line, with no break after it";
}

// What a merge leaves in a table, row by row: name, sail, places, points.
V MergedRows(const CupTable& t) {
  V rows;
  for (const CupEntry& e : t.entries) {
    std::string row = e.fio + "/" + e.sail;
    for (size_t s = 0; s < e.places.size(); ++s) row += " " + e.places[s] + ":" + e.points[s];
    rows.push_back(row);
  }
  return rows;
}

// A class keeps its folded keys from one merge to the next. Whatever
// changed in its rows between two merges (rows ranked anew, renamed, taken
// out, another identity rule), the next merge gives exactly what a merge
// without kept keys gives: a key is never taken from a row that no longer
// holds the cells it was folded from.
TEST(CupMerge, KeptKeysServeOnlyRowsWhoseCellsAreUnchanged) {
  const std::string first = Protocol({Line("RUS 1", "Иванов", "1", "5"), Line("RUS 2", "Петров", "2", "4"),
                                      Line("RUS 3", "Сидоров", "3", "3")});
  const std::string second = Protocol({Line("RUS 1", "Иванов", "3", "3"), Line("RUS 2", "Петров", "1", "5"),
                                       Line("RUS 3", "Сидоров", "2", "4"), Line("RUS 2", "Петрова", "4", "2")});
  const struct {
    const char* what;
    IdentityRule rule;  // of the second merge
    std::function<void(CupTable&)> edit;
  } cases[] = {
      {"nothing changed", IdentityRule::SportName, [](CupTable&) {}},
      {"rows ranked anew", IdentityRule::SportName,
       [](CupTable& t) { std::swap(t.entries[0], t.entries[2]); }},
      {"a row renamed, the name as long", IdentityRule::SportName, [](CupTable& t) { t.entries[0].fio = "Жуков "; }},
      {"a row renamed to another's name", IdentityRule::SportName,
       [](CupTable& t) { t.entries[1].fio = "Петрова"; }},
      {"a row taken out", IdentityRule::SportName, [](CupTable& t) { t.entries.erase(t.entries.begin()); }},
      {"a blank row put in first", IdentityRule::SportName,
       [](CupTable& t) { t.entries.insert(t.entries.begin(), CupEntry{}); }},
      {"only the case of a name changed", IdentityRule::SportName,
       [](CupTable& t) { t.entries[2].fio = "СИДОРОВ"; }},
      {"another identity rule", IdentityRule::SportSail, [](CupTable&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CupTable kept = TableOf(2);
    MergeKeys keys;
    MergeStage(kept, 0, "K", StageLines(first), StageMergeOptions{}, keys);
    ASSERT_EQ(MergedRows(kept), (V{"Иванов/RUS 1 1:5 :", "Петров/RUS 2 2:4 :", "Сидоров/RUS 3 3:3 :"}));
    c.edit(kept);
    for (CupEntry& e : kept.entries) e.places.resize(2), e.points.resize(2);
    CupTable fresh = kept;

    const StageMergeOptions options{c.rule, false, false, false};
    MergeStage(kept, 1, "K", StageLines(second), options, keys);
    MergeStage(fresh, 1, "K", second, options);
    EXPECT_EQ(MergedRows(kept), MergedRows(fresh));
  }
}

// Totals of three participants over the given stage places and points.
CupTable Scored(const std::vector<std::vector<std::pair<std::string, std::string>>>& results,
                const CupTotalsOptions& options, std::vector<CupStage> stages = {}) {
  CupTable t;
  const size_t count = results.empty() ? 0 : results[0].size();
  for (size_t s = 0; s < count; ++s)
    t.InsertStage(s, s < stages.size() ? stages[s] : CupStage{"Этап " + std::to_string(s + 1), false, 1});
  const char* names[] = {"Аня", "Боря", "Вера", "Гена"};
  for (size_t i = 0; i < results.size(); ++i) {
    CupEntry e;
    e.fio = names[i];
    e.number = static_cast<int>(i + 1);
    for (const auto& [place, points] : results[i]) {
      e.places.push_back(place);
      e.points.push_back(points);
    }
    t.entries.push_back(e);
  }
  CupTotals(t, options);
  return t;
}

V Totals(const CupTable& t) {
  V v;
  for (const CupEntry& e : t.entries) v.push_back(e.fio + " " + e.total + " " + e.place);
  return v;
}

TEST(CupTotals, AbsentParticipantsDiscardsAndSums) {
  CupTotalsOptions low;
  low.minPointsBest = true;
  low.digits = 1;
  CupTable t = Scored({{{"1", "1"}, {"2", "2"}}, {{"2", "2"}, {"", ""}}, {{"3", "3"}, {"1", "1"}}}, low);
  EXPECT_EQ(Totals(t), (V{"Аня 3,0 1", "Вера 4,0 2", "Боря 5,0 3"}));
  EXPECT_EQ(t.entries[2].points[1], "3,0") << "an absent participant gets the stage's highest points + 1";

  CupTotalsOptions high;
  t = Scored({{{"1", "10"}, {"", ""}}, {{"2", "8"}, {"1", "10"}}}, high);
  EXPECT_EQ(Totals(t), (V{"Боря 18 1", "Аня 10 2"}));
  EXPECT_EQ(t.entries[1].points[1], "----");

  // Best 3 of 5 drops the two worst; thresholds 3 and 6 with 5 stages drop one.
  const std::vector<std::pair<std::string, std::string>> five{{"1", "5"}, {"2", "4"}, {"3", "3"}, {"4", "2"}, {"5", "1"}};
  CupTotalsOptions best;
  best.best = 3;
  EXPECT_EQ(Scored({five}, best).entries[0].total, "12");
  best.best = 6;
  EXPECT_EQ(Scored({five}, best).entries[0].total, "15");
  CupTotalsOptions thresholds;
  thresholds.thresholds[0] = 3;
  thresholds.thresholds[1] = 6;
  t = Scored({five}, thresholds);
  EXPECT_EQ(t.entries[0].total, "14");
  EXPECT_EQ(t.entries[0].points[4], "(1)");

  // A stage that may not be discarded, a DNE, and of two equal worst stages the first.
  CupTotalsOptions one;
  one.best = 2;
  t = Scored({{{"5", "1"}, {"DNE", "0"}, {"3", "3"}}}, one, {{"A", true, 1}, {"B", false, 1}, {"C", false, 1}});
  EXPECT_EQ(t.entries[0].total, "1");
  EXPECT_EQ(t.entries[0].points[2], "(3)") << "only the third stage can go";
  t = Scored({{{"1", "2"}, {"1", "2"}, {"1", "5"}}}, one);
  EXPECT_EQ(t.entries[0].points, (V{"(2)", "2", "5"}));

  // A typed total keeps its value and ranks by it; no-place rows can go.
  CupTotalsOptions drop;
  drop.autoDelNoPlace = true;
  CupTable typed = TableOf(1);
  typed.entries = {CupEntry{"", "1", "Аня", "", "", "", "", "", "", "", "!1", "", {"1"}, {"5"}, 1},
                   CupEntry{"", "2", "Боря", "", "", "", "", "", "", "", "", "", {""}, {""}, 2},
                   CupEntry{"", "3", "Вера", "", "", "", "", "", "", "", "", "", {"DNF"}, {"0"}, 3}};
  CupTotals(typed, drop);
  EXPECT_EQ(Totals(typed), (V{"Аня !1 1", "Вера 0 2"}));
}

TEST(CupTotals, TiesGoToTheStageOfTheHighestCoefficient) {
  const std::vector<CupStage> stages{{"A", false, 1}, {"B", false, 2}, {"C", false, 2}};
  // Equal totals; Боря is better in B, Аня in C.
  const std::vector<std::vector<std::pair<std::string, std::string>>> tie{
      {{"1", "10"}, {"2", "5"}, {"1", "5"}}, {{"2", "10"}, {"1", "5"}, {"(12)", "5"}}, {{"3", "1"}, {"3", "1"}, {"3", "1"}}};
  CupTotalsOptions o;
  EXPECT_EQ(Totals(Scored(tie, o, stages)), (V{"Боря 20 1", "Аня 20 2", "Вера 3 3"}));
  o.a82 = true;
  EXPECT_EQ(Totals(Scored(tie, o, stages)), (V{"Аня 20 1", "Боря 20 2", "Вера 3 3"}));
  // Codes and "----" come after every number; equal places fall back to the names.
  const std::vector<std::vector<std::pair<std::string, std::string>>> codes{
      {{"DNF", "5"}}, {{"----", "5"}}, {{"10", "5"}}, {{"10", "5"}}};
  o.a82 = false;
  EXPECT_EQ(Totals(Scored(codes, o, {{"A", false, 1}})), (V{"Вера 5 1", "Гена 5 2", "Аня 5 3", "Боря 5 4"}));
  // Without a coefficient the running number decides.
  EXPECT_EQ(Totals(Scored({{{"2", "5"}}, {{"1", "5"}}}, o, {{"A", false, 0}})), (V{"Аня 5 1", "Боря 5 2"}));
}

}  // namespace
