// The participant index: the same-yacht rule, the rebuild and the labels.
#include <map>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/rating_terms.h"
#include "regatta_document.h"
#include "document/participant_index.h"
#include "platform/grid_table.h"
#include "strict_presenter.h"

namespace {

using TextList = std::vector<std::string>;

// Each case gives two yachts as class, country, sail and bow, then the three flags and the answer.
// The flags choose the fields compared: RUS 12 and UKR 99, both with bow 7, are one yacht in bow
// mode.
TEST(SameYachtRule, Cases) {
  const struct {
    clYacht a, b;
    bool bowMode, cruising, withBow, same;
  } cases[] = {
      // Country and sail, trimmed and in any case (Cyrillic too).
      {{"Лазер", "rus", " 12 ", ""}, {"Лазер", "RUS", "12", ""}, false, false, false, true},
      {{"Лазер", "рус", "12", ""}, {"лазер", "РУС", "12", ""}, false, false, false, true},
      {{"Лазер", "RUS", "12", ""}, {"Лазер", "RUS", "13", ""}, false, false, false, false},
      // Outside cruising regattas the class counts when either side names one.
      {{"Лазер", "RUS", "12", ""}, {"", "RUS", "12", ""}, false, false, false, false},
      {{"", "RUS", "12", ""}, {"", "RUS", "12", ""}, false, false, false, true},
      {{"Лазер", "RUS", "12", ""}, {"", "RUS", "12", ""}, false, true, false, true},
      // Bow-number mode compares the bow alone.
      {{"Лазер", "RUS", "12", "7"}, {"Лазер", "UKR", "99", "7"}, true, false, false, true},
      {{"G", "RUS", "12", "Ника"}, {"G", "RUS", "13", "ника"}, true, true, false, true},
      // With bow, the bow is compared besides country and sail.
      {{"", "RUS", "12", "7"}, {"", "RUS", "12", "8"}, true, true, true, false},
      {{"", "RUS", "12", "7"}, {"", "RUS", "12", "7"}, true, true, true, true},
  };
  // Both orders are checked because the rule must be symmetric: a class named by one side alone
  // counts whether that side comes first or second.
  for (const auto& c : cases) {
    EXPECT_EQ(IsSameYacht(c.a, c.b, c.bowMode, c.cruising, c.withBow), c.same) << c.a.Key() << " / " << c.b.Key();
    EXPECT_EQ(IsSameYacht(c.b, c.a, c.bowMode, c.cruising, c.withBow), c.same) << c.b.Key() << " / " << c.a.Key();
  }
}

// With the bow asked for, it leads and the rest goes into brackets, unless it equals the sail and
// is dropped. Blanks differ by form: an empty country leaves no gap in "C S", but an empty class
// keeps its blank in "B ( R S)".
TEST(YachtLabels, Forms) {
  const struct {
    clYacht entry;
    bool withBow, words;
    std::string label;
  } cases[] = {
      {{"C", "R", "S", "B"}, true, false, "B (C R S)"},
      {{"C", "R", "S", "S"}, true, false, "C R S"},
      {{"C", "R", "S", "B"}, false, false, "C R S (B)"},
      {{"C", "", "S", ""}, false, false, "C S"},
      {{"", "R", "S", "B"}, true, false, "B ( R S)"},
      {{"C", "R", "S", "B"}, false, true, "C Страна R парус S ( борт B)"},
  };
  for (const auto& c : cases) EXPECT_EQ(YachtLabel(c.entry, c.withBow, c.words, false), c.label);
  EXPECT_EQ(YachtDescriptionWithBow(clYacht("C", "R", "S", "B"), true, true, true), "bow B (Country R sail S)");
  // The key trims each part before joining, so " C " and "C" give the same key.
  EXPECT_EQ(clYacht(" C ", "R", " S").Key(), "C R S");
}

class IndexTest : public RegattaDocumentTest {
 protected:
  // The entries pull the rules apart: two Laser crews share the sail RUS 12, one row has no sail,
  // and Иванов alone has a bow number. Grid row 2 is the first entry, below the heading rows.
  void SportRegatta() {
    NewRegatta(REGATTA_KIND_SPORT);
    TAdvStringGrid* laser = AddClass("Лазер");
    SetEntry(laser, 0, "RUS", "12", "1", "Иванов");
    SetEntry(laser, 1, "RUS", "12", "", "Петров");
    SetEntry(laser, 2, "", "", "", "Без номера");
    SetCell(laser, COL_TOWN, 2, "Сочи");
    SetCell(laser, COL_TOWN, 3, "сочи" + WRAPDELIMITER + "Анапа");
    TAdvStringGrid* finn = AddClass("Финн");
    SetEntry(finn, 0, "UKR", "7", "", "Сидоров");
    SetCell(finn, COL_TOWN, 2, "Киев");
  }
};

TEST_F(IndexTest, SportRegattaKeepsRepeatedSailsAndSkipsRowsWithoutSail) {
  SportRegatta();
  CreateYachtsList("", "", "", "", 0, false, false, 0, "");
  // Four rows were entered and three are indexed, as the one without a sail is passed over. The
  // count is asserted, not expected, because the lines below index into the vector.
  ASSERT_EQ(ParticipantIndex().IndexAllEntries.size(), 3u);
  EXPECT_EQ(ParticipantIndex().IndexYachts.size(), 3u);
  EXPECT_EQ(ParticipantIndex().IndexEntries.size(), 3u);
  EXPECT_EQ(ParticipantIndex().IndexAllEntries[1]->Crew, "Петров");
  // Row counts participants from one: Петров stands in grid row 3 and has Row 2.
  EXPECT_EQ(ParticipantIndex().IndexAllEntries[1]->Row, 2);
  EXPECT_EQ(ParticipantIndex().IndexAllEntries[2]->ClassName, "Финн");
  EXPECT_EQ(ParticipantIndex().LookupTowns, (TextList{"Сочи", "Анапа", "Киев"}));
  // The class name is trimmed here but its case counts, unlike in the same-yacht rule.
  EXPECT_EQ(NumYachtsInGroup(" Лазер "), 2);
  EXPECT_EQ(NumYachtsInGroup("лазер"), 0);

  // IsYacht gives the position in the index, 2 for the third entry, or -1 when no yacht matches.
  EXPECT_EQ(IsYacht(clYacht("Финн", "ukr", "7", "")), 2);
  EXPECT_EQ(IsYacht(clYacht("Лазер", "UKR", "7", "")), -1);
  EXPECT_EQ(IsYacht(clYacht("Лазер", " ", "", "")), -1);
  // The active page is shown again.
  EXPECT_EQ(ActivePageIndex(), 0);
}

// The index lists the classes in the class list's order, whatever the order
// of their pages; a listed class without a page is named and left out.
TEST_F(IndexTest, ClassesAreListedInClassListOrderAndAMissingPageIsNamed) {
  NewRegatta(REGATTA_KIND_SPORT);
  for (const std::string name : {"A", "B", "C"}) SetEntry(AddClass(name), 0, "RUS", name + "1", "", "Иванов");
  // Two pages come before the class pages, so the classes stand at 2, 3 and 4. Moving 4 to 2 gives
  // the page order C, A, B while the class list keeps A, B, C.
  MovePage(4, 2);
  // The row goes straight into the class list, not through AddClass, so the name has no page
  // behind it.
  ClassList()->SetRowCount(ClassList()->RowCount() + 1);
  ClassList()->SetCells(COL_CLASS, ClassList()->RowCount() - 1, "Без страницы");
  CreateClassesInfo();
  FailOnUnscripted(presenter);
  presenter.AnswerMessage(mrOk);
  CreateYachtsList("", "", "", "", 0, false, false, 0, "");
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_EQ(presenter.messages[0].text, "Страница класса <b>Без страницы</b> не найдена\n");
  TextList classes;
  for (const auto& entry : ParticipantIndex().IndexAllEntries) classes.push_back(entry->ClassName + entry->Sail);
  EXPECT_EQ(classes, (TextList{"AA1", "BB1", "CC1"}));
}

// The lookup lists over rows whose values repeat, alternate, are blank or
// differ only in case and blanks, in two columns that share values, and
// across classes; a row without a sail gives nothing.
TEST_F(IndexTest, LookupListsHoldEachLineOnceInTheOrderMet) {
  NewRegatta(REGATTA_KIND_SPORT);
  const std::string br = WRAPDELIMITER;
  const struct {
    const char* className;
    std::string sail, town, team;
  } rows[] = {
      {"A", "1", "Сочи", "Сочи"},  {"A", "2", "Сочи", "Волна"},         {"A", "3", "Анапа", "Сочи"},
      {"A", "4", "Сочи", ""},      {"A", "5", "", "Волна"},             {"A", "6", " сочи ", "волна"},
      {"A", "", "Тула", "Тула"},   {"A", "7", "АНАПА" + br + "Ейск", "Бриз"}, {"A", "8", "Ейск", "Бриз"},
      {"B", "1", "Ейск", "Бриз"},  {"B", "2", "Самара", "Сочи"},        {"B", "3", "Самара", "Анапа"},
  };
  std::map<std::string, int> entries;
  for (const auto& r : rows) {
    // A page is added at a class's first row and ShownClassGrid then gives its grid, so the rows
    // of one class must stay together in the table above.
    if (!entries.count(r.className)) AddClass(r.className);
    TAdvStringGrid* grid = ShownClassGrid();
    const int n = entries[r.className]++;
    SetEntry(grid, n, "RUS", r.sail);
    SetCell(grid, COL_TOWN, grid->FixedRows() + n, r.town);
    SetCell(grid, COL_TEAM, grid->FixedRows() + n, r.team);
  }
  CreateYachtsList("", "", "", "", 0, false, false, -1, "");
  const TParticipantIndex& index = ParticipantIndex();
  // Сочи comes from A1, Анапа from A3, Ейск from the second line of A7 and Самара from B2. The row
  // with Тула has no sail.
  EXPECT_EQ(index.LookupTowns, (TextList{"Сочи", "Анапа", "Ейск", "Самара"}));
  EXPECT_EQ(index.LookupTeams, (TextList{"Сочи", "Волна", "Бриз", "Анапа"}));
  EXPECT_EQ(index.LookupCountries, (TextList{"RUS"}));
  EXPECT_EQ(index.IndexAllEntries.size(), 11u);

  // Scoped to one class, and kept across a rebuild that keeps the lists.
  CreateYachtsList("B", "", "", "", 0, false, false, -1, "");
  EXPECT_EQ(index.LookupTowns, (TextList{"Ейск", "Самара"}));
  EXPECT_EQ(index.LookupTeams, (TextList{"Бриз", "Сочи", "Анапа"}));
  // The sixth argument keeps the lists of the last rebuild, so class A adds to those of B: Ейск
  // and Самара stay in front, and A's own Ейск is a repeat.
  CreateYachtsList("A", "", "", "", 0, true, false, -1, "");
  EXPECT_EQ(index.LookupTowns, (TextList{"Ейск", "Самара", "Сочи", "Анапа"}));
  EXPECT_EQ(index.LookupTeams, (TextList{"Бриз", "Сочи", "Анапа", "Волна"}));
}

TEST_F(IndexTest, BowNumberModeKeepsEntriesWithoutBowInAFullRebuild) {
  SportRegatta();
  SetBowNumbers(true);
  CreateYachtsList("", "", "", "", 0, false, false, 0, "");
  EXPECT_EQ(ParticipantIndex().IndexYachts.size(), 3u);
  EXPECT_EQ(ParticipantIndex().IndexAllYachts.size(), 3u);
  // Bow 1 alone finds Иванов's entry; country X and sail Y match nothing.
  EXPECT_EQ(IsYacht(clYacht("Лазер", "X", "Y", "1")), 0);
}

TEST_F(IndexTest, EditRebuildLeavesTheEditedYachtOut) {
  SportRegatta();
  CreateYachtsList("Лазер", "RUS", "12", "", 0, false, false, 0, "");
  // Both Laser rows equal the edited yacht; only the Finn remains.
  ASSERT_EQ(ParticipantIndex().IndexYachts.size(), 1u);
  EXPECT_EQ(ParticipantIndex().IndexYachts[0]->ClassName, "Финн");
  EXPECT_EQ(ParticipantIndex().IndexEntries.size(), 3u);
  // IsYacht looks in the list that lacks the edited yacht, so a yacht keeping its own sail does
  // not meet itself as a duplicate.
  EXPECT_EQ(IsYacht(clYacht("Лазер", "RUS", "12", "")), -1);
}

TEST_F(IndexTest, ClassOnlyRebuildScopesTheListsToThatClass) {
  SportRegatta();
  // A class without country or sail is a scope, not an edited yacht: it narrows IndexEntries and
  // the lookup lists, while the two "All" lists still cover the whole regatta.
  CreateYachtsList("Финн", "", "", "", 0, false, false, -1, "");
  EXPECT_EQ(ParticipantIndex().IndexEntries.size(), 1u);
  EXPECT_EQ(ParticipantIndex().IndexAllEntries.size(), 3u);
  EXPECT_EQ(ParticipantIndex().IndexAllYachts.size(), 3u);
  EXPECT_EQ(ParticipantIndex().LookupTowns, (TextList{"Киев"}));
}

TEST_F(IndexTest, CruisingRegattaCountsEachYachtOnce) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  TAdvStringGrid* g1 = AddClass("Группа 1", GroupParams(CALCTYPE_TOD));
  // The name cell has two lines, and the index takes the first as the bow.
  SetEntry(g1, 0, "RUS", "101", "Ника" + WRAPDELIMITER + "старое имя", "Шкипер");
  TAdvStringGrid* g2 = AddClass("Сводная", GroupParams(CALCTYPE_TOD, COMMON_GROUP));
  SetEntry(g2, 0, "RUS", "101", "Ника");
  SetEntry(g2, 1, "RUS", "202", "Ника");
  CreateYachtsList("", "", "", "", 0, false, false, 0, "");
  EXPECT_EQ(ParticipantIndex().IndexEntries.size(), 3u);
  // RUS 101 stands in both groups but is one yacht, since the class does not count in a cruising
  // regatta; RUS 202 is the second.
  ASSERT_EQ(ParticipantIndex().IndexYachts.size(), 2u);
  EXPECT_EQ(ParticipantIndex().IndexAllEntries[0]->Bow, "Ника");
  EXPECT_EQ(ParticipantIndex().IndexAllEntries[0]->Fleet, "");

  // In bow-number mode the yacht name decides.
  SetBowNumbers(true);
  CreateYachtsList("", "", "", "", 0, false, false, 0, "");
  EXPECT_EQ(ParticipantIndex().IndexYachts.size(), 1u);
}

TEST_F(IndexTest, RotationClassTakesTheSailOfTheRace) {
  NewRegatta(REGATTA_KIND_SPORT);
  // The mark in the parameters makes this a rotation class: its sail cell is a comma-separated
  // order with one sail per race, so race 1 takes the first item.
  TAdvStringGrid* grid = AddClass("Луч", "", "", CellOf({PERESADKA_TEXT, ""}));
  SetEntry(grid, 0, "RUS", "12,15,-", "", "Иванов");
  SetEntry(grid, 1, "RUS", ",15", "", "Петров");

  FailOnUnscripted(presenter);
  CreateYachtsList("Луч", "", "", "", 1, false, false, -1, "");
  // Петров's first item is blank, yet he is listed with an empty sail and no message.
  ASSERT_EQ(ParticipantIndex().IndexEntries.size(), 2u);
  EXPECT_EQ(ParticipantIndex().IndexEntries[0]->Sail, "12");
  EXPECT_EQ(ParticipantIndex().IndexEntries[1]->Sail, "");
  presenter.Strict(nullptr);

  // Race 3: the dash means no boat; the second sailor's boat is unknown.
  CreateYachtsList("Луч", "", "", "", 3, false, false, -1, "");
  EXPECT_TRUE(ParticipantIndex().IndexEntries.empty());
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("Порядок пересадки <b>[,15]"), std::string::npos);

  // Both orders are shorter than four races, so each sailor adds a message to the one left from
  // race 3, making three.
  CreateYachtsList("Луч", "", "", "", 4, false, false, -1, "");
  EXPECT_TRUE(ParticipantIndex().IndexEntries.empty());
  ASSERT_EQ(presenter.messages.size(), 3u);
  EXPECT_NE(presenter.messages[1].text.find("Номер гонки <b>4</b>"), std::string::npos);
  EXPECT_NE(presenter.messages[1].text.find("Порядок пересадки <b>[12,15,-]"), std::string::npos);

  // Without a race the whole sail cell stands.
  CreateYachtsList("", "", "", "", 0, false, false, -1, "");
  EXPECT_EQ(ParticipantIndex().IndexAllEntries[0]->Sail, "12,15,-");
}

TEST_F(IndexTest, FleetComesFromTheFirstNamedDistributionColumn) {
  SportRegatta();
  TAdvStringGrid& fleets = *FleetsGrid();
  fleets.SetColCount(6);
  fleets.SetRowCount(3);
  fleets.SetFixedRows(1);
  const std::vector<std::vector<std::string>> rows = {
      {"Класс", "Страна", "Парус", "Участник", "B", "A"},
      {"Лазер", "RUS", "12", "Иванов", "Синий", "Красный"},
      {"Финн", "UKR", "7", "Сидоров", "Желтый", "Зеленый"},
  };
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 6; ++c) fleets.SetCells(c, r, rows[r][c]);

  // The names in "A,B" choose the columns, but the fleets table's own order decides: B stands
  // first there, so Синий is taken. Петров shares Иванов's country and sail and still gets no
  // fleet, so the crew must match too.
  CreateYachtsList("", "", "", "", 0, false, true, -1, "A,B");
  ASSERT_EQ(ParticipantIndex().IndexAllEntries.size(), 3u);
  EXPECT_EQ(ParticipantIndex().IndexAllEntries[0]->Fleet, "Синий");
  EXPECT_EQ(ParticipantIndex().IndexAllEntries[1]->Fleet, "");  // no row of that crew
  EXPECT_EQ(ParticipantIndex().IndexAllEntries[2]->Fleet, "Желтый");
}

TEST_F(IndexTest, ClearingTheDocumentEmptiesTheIndex) {
  // The index is filled first, so that finding it empty below is the work of the clearing.
  SportRegatta();
  CreateYachtsList("", "", "", "", 0, false, false, 0, "");
  ClearAllData(false, true, true);
  EXPECT_TRUE(ParticipantIndex().IndexAllEntries.empty());
  EXPECT_TRUE(ParticipantIndex().IndexYachts.empty());
  EXPECT_TRUE(ParticipantIndex().LookupTowns.empty());
  // The lighter clearing leaves the pages alone.
  EXPECT_EQ(PageCount(), 4);
}

}  // namespace
