// A participant record's key: its class, country, sail and bow, trimmed and
// joined by one blank each, an empty field keeping its place.
#include <gtest/gtest.h>

#include <string>

#include "document/yacht.h"

namespace {

TEST(YachtKey, TheFieldsAreTrimmedAndJoinedByBlanksEachInItsPlace) {
  const struct {
    clYacht entry;
    std::string key;
  } cases[] = {
      {clYacht(" C ", "R", " S"), "C R S"},
      {clYacht("C", "R", "S", ""), "C R S "},
      {clYacht("C", "", "S", "B"), "C  S B"},
      {clYacht("", "", "", ""), "   "},
      {clYacht(" Класс 1 ", " RUS", "1000 ", " 7 ", "Синий", "Иванов", "42"), "Класс 1 RUS 1000 7"},
      {clYacht("Класс с длинным названием", "RUS", "1000"), "Класс с длинным названием RUS 1000"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.entry.Key(), c.key);
}

}  // namespace
