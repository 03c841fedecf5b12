// The keys of a class section's rows: which lines are participants, and a
// participant's key written twice, however long the keys are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/regatta_file_fixture.h"
#include "document/regatta_file_lines.h"

namespace {

TEST(ClassSectionKeys, OnlyNumberedRowsAreParticipants) {
  const struct {
    const char* key;
    bool participant;
  } cases[] = {
      {"Row_1", true},          {"Row_000000000017", true}, {"Row_", true},
      {"Rowh_headers", false},  {"Rowh_racename", false},   {"Rowf_Итого", false},
      {"RowCount", false},      {"row_1", false},           {"Row", false},
      {"SortSettingsColumn", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(regatta_file::IsParticipantKey(c.key), c.participant) << c.key;
}

class LongParticipantKeys : public RegattaFileTest {};

// Keys are told apart whole, not by their first letters: long keys that
// share their beginning load, and one written twice is refused by name.
TEST_F(LongParticipantKeys, AKeyWrittenTwiceIsFoundWhereverTheKeysDiffer) {
  FillRegatta(REGATTA_KIND_SPORT);
  const std::string goodPath = Path("good.rgd");
  ASSERT_TRUE(form.SaveRegatta(goodPath));
  const std::string good = Bytes(goodPath);
  const size_t section = good.find("[Лазер]");
  ASSERT_NE(section, std::string::npos);
  // The file with the participant keys of the section renamed, in order.
  const auto renamed = [&](const std::vector<std::string>& keys) {
    std::string bytes = good;
    size_t at = section;
    for (const std::string& key : keys) {
      at = bytes.find("\r\nRow_", at);
      if (at == std::string::npos) break;
      at += 2;
      bytes.replace(at, bytes.find('=', at) - at, key);
    }
    return bytes;
  };
  const struct {
    const char* what;
    std::vector<std::string> keys;
    std::string told;  // empty: the file loads
  } cases[] = {
      {"differing past eight letters", {"Row_00000001", "Row_00000002", "Row_00000003"}, ""},
      {"one key the start of another", {"Row_0000000", "Row_00000001", "Row_000000010"}, ""},
      {"differing in the first letters", {"Row_b", "Row_a", "Row_ab"}, ""},
      {"a long key twice", {"Row_00000002", "Row_00000001", "Row_00000002"}, "строка Row_00000002 повторяется"},
      {"the later long key repeated first",
       {"Row_000000019", "Row_000000018", "Row_000000018", "Row_000000019"},
       "строка Row_000000018 повторяется"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Path("keys.rgd");
    WriteBytes(path, renamed(c.keys));
    presenter.messages.clear();
    const bool loaded = form.LoadRegatta(path, 0, false);
    EXPECT_EQ(loaded, c.told.empty());
    if (c.told.empty()) continue;
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_NE(presenter.messages[0].text.find(c.told), std::string::npos) << presenter.messages[0].text;
  }
}

}  // namespace
