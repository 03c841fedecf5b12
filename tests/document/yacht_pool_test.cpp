// Participant records made with `new` come from blocks of records: however
// they are made and freed, in whatever order and across blocks, each keeps
// its own fields and no two live records share room.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "document/yacht.h"

namespace {

std::string SailOf(int n) { return "RUS " + std::to_string(10000 + n) + " с длинным номером"; }

TEST(YachtPool, RecordsFreedInAnyOrderAreMadeAgainWithoutTouchingTheLiveOnes) {
  // More records than one block holds, freed every other one, from the
  // back, or all, then made again: the live ones keep their fields.
  const struct {
    const char* what;
    bool (*freed)(int n, int count);
  } cases[] = {
      {"every other one", [](int n, int) { return n % 2 == 0; }},
      {"the later half", [](int n, int count) { return n >= count / 2; }},
      {"all", [](int, int) { return true; }},
      {"none", [](int, int) { return false; }},
  };
  constexpr int kCount = 700;
  for (const auto& c : cases) {
    std::vector<std::unique_ptr<clYacht>> records;
    for (int n = 0; n < kCount; ++n)
      records.push_back(std::make_unique<clYacht>("Лазер", "RUS", SailOf(n), "", "", "Иванов", std::to_string(n)));
    for (int n = 0; n < kCount; ++n)
      if (c.freed(n, kCount)) records[static_cast<std::size_t>(n)].reset();
    std::vector<std::unique_ptr<clYacht>> again;
    for (int n = 0; n < kCount; ++n)
      again.push_back(std::make_unique<clYacht>("Финн", "GER", SailOf(kCount + n), "", "", "", ""));

    std::set<const clYacht*> rooms;
    for (int n = 0; n < kCount; ++n) {
      const clYacht* record = records[static_cast<std::size_t>(n)].get();
      if (!record) continue;
      EXPECT_EQ(record->Sail, SailOf(n)) << c.what;
      EXPECT_EQ(record->Id, std::to_string(n)) << c.what;
      EXPECT_TRUE(rooms.insert(record).second) << c.what;
    }
    for (int n = 0; n < kCount; ++n) {
      const clYacht* record = again[static_cast<std::size_t>(n)].get();
      EXPECT_EQ(record->Sail, SailOf(kCount + n)) << c.what;
      EXPECT_EQ(record->ClassName, "Финн") << c.what;
      EXPECT_TRUE(rooms.insert(record).second) << c.what << ": a live record's room given again";
    }
  }
}

}  // namespace
