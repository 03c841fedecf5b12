// The texts of the class commands: the name check, the renames inside the
// races table's lists and records, and the fleet colour words.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "participants/class_names.h"
#include "participants/class_renames.h"
#include "participants/fleet_colours.h"

namespace {

// Checks the text rules behind the class commands with tables of input and expected result,
// without a form or a regatta. A name is first judged and its verdict turned into a message; an
// accepted rename then has to reach the lists and records that mention the old name. The rename
// cases build their cells from the same delimiters the program uses, so they show where an item
// begins and ends. Fleet words are cleaned of separators before their colour is looked up.
TEST(ClassNameCheck, DuplicatesReservedNamesAndSeparatorsAreRefused) {
  const std::vector<std::string> names = {"Лазер", "Оптимист"};
  struct Case {
    std::string name;
    std::string oldName;
    TClassNameVerdict verdict;
  };
  // Comparison ignores case and outer blanks, so " лазер " collides with "Лазер". A class being
  // edited may keep its own name in another case, but may not take another class's. The Race_ form
  // is reserved when digits alone follow: Race_12 is refused, while Race_ and Race_1a pass.
  const std::vector<Case> cases = {
      {"Финн", "", TClassNameVerdict::Accepted},
      {"  ", "", TClassNameVerdict::Blank},
      {" лазер ", "", TClassNameVerdict::Duplicate},
      {"ЛАЗЕР", "Лазер", TClassNameVerdict::Accepted},  // the edited class's own name
      {"Оптимист", "Лазер", TClassNameVerdict::Duplicate},
      {"RegattaParams", "", TClassNameVerdict::Reserved},
      {" classes ", "", TClassNameVerdict::Reserved},
      {"FLEETS", "", TClassNameVerdict::Reserved},
      {"Race_12", "", TClassNameVerdict::Reserved},
      {"race_3", "", TClassNameVerdict::Reserved},
      {"PrintProtocol", "", TClassNameVerdict::Reserved},
      {"print", "", TClassNameVerdict::Reserved},
      {"Race_", "", TClassNameVerdict::Accepted},
      {"Race_1a", "", TClassNameVerdict::Accepted},
      {"Racer", "", TClassNameVerdict::Accepted},
      {"Лазер;Финн", "", TClassNameVerdict::BadChars},
      {"Лазер|1", "", TClassNameVerdict::BadChars},
      {"Лазер" + PARDELIMITER, "", TClassNameVerdict::BadChars},
      {"[Лазер]", "", TClassNameVerdict::BadChars},
      {"Лазер" + WRAPDELIMITER + "2", "", TClassNameVerdict::BadChars},
      {"Лазер\n2", "", TClassNameVerdict::BadChars},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckClassName(c.name, c.oldName, names), c.verdict) << c.name.size();
}

// The last argument chooses the noun, class or group, and the quoted name is trimmed first.
TEST(ClassNameCheck, MessagesNameTheKindAndEscapeTheName) {
  EXPECT_NE(ClassNameMessage(TClassNameVerdict::Duplicate, " Лазер ", false).find("Класс \"Лазер\" уже существует"),
            std::string::npos);
  EXPECT_NE(ClassNameMessage(TClassNameVerdict::Duplicate, "Группа 1", true).find("Группа \"Группа 1\""),
            std::string::npos);
  // The verdict is passed in, so the name need not earn it. Markup in a name must arrive escaped,
  // or the message would show it as formatting.
  const std::string reserved = ClassNameMessage(TClassNameVerdict::Reserved, "Print<b>", false);
  EXPECT_NE(reserved.find("Print&lt;b&gt;"), std::string::npos);
  EXPECT_EQ(reserved.find("Print<b>"), std::string::npos);
  EXPECT_FALSE(ClassNameMessage(TClassNameVerdict::BadChars, "a;b", false).empty());
  // A blank name has a verdict but no text, so a caller must expect an empty message.
  EXPECT_TRUE(ClassNameMessage(TClassNameVerdict::Blank, "", false).empty());
}

// An item counts as whole when a delimiter or the end of the cell bounds it on both sides. That is
// why "Лазер-радиал" survives the renaming of "Лазер", and why repeated items are all replaced.
TEST(ClassRenames, WholeItemsOnly) {
  struct Case {
    std::string text;
    bool cup;
    std::string expected;
  };
  const std::string P = PARDELIMITER, W = WRAPDELIMITER, F = FILEWRAPDELIMITER;
  // The flag selects the record layout. In a cup cell the name follows a parameter delimiter and
  // then a second parameter or line delimiter; in the last case a line delimiter alone comes
  // before it, so the cell stays as it was.
  const std::vector<Case> cases = {
      {"Лазер;Лазер-радиал", false, "Лазер 4.7;Лазер-радиал"},
      {"Лазер-радиал;Лазер;", false, "Лазер-радиал;Лазер 4.7;"},
      {"Лазер;Лазер", false, "Лазер 4.7;Лазер 4.7"},
      {"  Лазер  ", false, "Лазер 4.7"},
      {"", false, ""},
      {"лазер;ЛАЗЕР", false, "лазер;ЛАЗЕР"},  // case-sensitive
      // The cell is trimmed: a protocol's last line break goes with its blanks.
      {"Есть " + W + "1" + P + "Лазер" + P + "RUS" + P + W, false, "Есть " + W + "1" + P + "Лазер 4.7" + P + "RUS" + P},
      {"Есть " + W + "Лазер" + P + "RUS" + P, false, "Есть " + W + "Лазер 4.7" + P + "RUS" + P},
      {"x" + P + "Лазер" + W + "y", false, "x" + P + "Лазер 4.7" + W + "y"},
      {"x" + P + "Лазер" + F + "y", false, "x" + P + "Лазер 4.7" + F + "y"},
      {"x" + P + "Лазер-радиал" + P, false, "x" + P + "Лазер-радиал" + P},
      {"a;" + W + P + P + "Лазер" + P + "1" + P, true, "a;" + W + P + P + "Лазер 4.7" + P + "1" + P},
      {"x" + P + W + "Лазер" + P, true, "x" + P + W + "Лазер 4.7" + P},
      // The record forms of the other kinds are not those of a cup.
      {"x" + W + "Лазер" + P, true, "x" + W + "Лазер" + P},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceListItem(c.text, "Лазер", "Лазер 4.7", c.cup), c.expected) << c.text;
}

TEST(ClassRenames, ProtocolKeyAndFleetLists) {
  const std::string P = PARDELIMITER, W = WRAPDELIMITER;
  // The key is matched up to its closing delimiter: RUS101 becomes RUS7, while RUS1010, which
  // merely starts with the same characters, is left alone.
  EXPECT_EQ(ReplaceProtocolKey(W + "RUS101" + P + "1" + P + W + "RUS1010" + P, "RUS101", "RUS7"),
            W + "RUS7" + P + "1" + P + W + "RUS1010" + P);
  EXPECT_EQ(ReplaceSemicolonItem("Красный;Красный-2;Желтый", "Красный", "Синий"), "Синий;Красный-2;Желтый");
  EXPECT_EQ(ReplaceSemicolonItem("", "Красный", "Синий"), "");
}

TEST(FleetColours, WordsGiveTheirPastels) {
  struct Case {
    std::string text;
    std::string colour;
  };
  const std::vector<Case> cases = {
      {"Красный", "#FFAAAA"}, {"ОРАНЖЕВЫЙ", "#FFCD9B"}, {"желтый", "#FFFFA0"}, {"Зеленый", "#C8FFC3"},
      {"Голубой", "#A6CAF0"}, {"Синий", "#C8C8FF"},     {"Фиолетовый", "#C896FF"}, {"Черный", "#C0C0C0"},
      {"Розовый", "#FFB9FF"}, {"Крас;ный", "#FFAAAA"},  {"Золотой", ""},          {"", ""},
  };
  // Going from word to colour to text checks both conversions at once. An unknown word and an
  // empty one both end as empty text, which is also how white is written.
  for (const Case& c : cases) EXPECT_EQ(FleetColourText(FleetColourByName(c.text)), c.colour) << c.text;
  EXPECT_EQ(FleetColourText(clWhite), "");
  EXPECT_EQ(CleanFleetName("Крас;ный," + PARDELIMITER + "1"), "Красный1");
}

}  // namespace
