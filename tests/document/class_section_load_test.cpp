// Loading a class section: which lines are participants, a participant's
// key written twice however long the keys are, and each class left bound as
// its whole table gives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/regatta_file_fixture.h"
#include "document/regatta_file_lines.h"
#include "platform/controls.h"
#include "platform/grid_fixture.h"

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

// A sport regatta saved, and the bytes of its file.
class ClassSectionLoad : public RegattaFileTest {
 protected:
  std::string good;

  void SetUp() override {
    RegattaFileTest::SetUp();
    FillRegatta(REGATTA_KIND_SPORT);
    const std::string goodPath = Path("good.rgd");
    ASSERT_TRUE(form.SaveRegatta(goodPath));
    good = Bytes(goodPath);
  }
};

// Keys are told apart whole, not by their first letters: long keys that
// share their beginning load, and one written twice is refused by name.
TEST_F(ClassSectionLoad, AKeyWrittenTwiceIsFoundWhereverTheKeysDiffer) {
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

// A sport file's class table whose race ids are three columns apart with
// the times third is a cruising group's, and is refused; an id that only
// begins with the time column's letters is no time column.
TEST_F(ClassSectionLoad, ACruisingGroupsTableIsToldByItsTimeColumnIds) {
  const size_t headers = good.find("\r\nRowh_headers=", good.find("[Лазер]")) + 2;
  const size_t second = good.find(PARDELIMITER + "R_2" + PARDELIMITER, headers);
  ASSERT_LT(second, good.find("\r\n", headers));
  const struct {
    const char* third;
    bool refused;
  } cases[] = {
      {"ET", true}, {"ET/CT", true}, {"ET/", true}, {"ETX", false}, {"XET", false}, {"E", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.third);
    std::string bytes = good;
    bytes.replace(second + PARDELIMITER.size(), 3, c.third);
    const std::string path = Path("ids.rgd");
    WriteBytes(path, bytes);
    presenter.messages.clear();
    EXPECT_EQ(form.LoadRegatta(path, 0, false), !c.refused);
    const bool told = !presenter.messages.empty() &&
                      presenter.messages[0].text.find("зачетной группы крейсерской регаты") != std::string::npos;
    EXPECT_EQ(told, c.refused);
  }
}

// A load binds a class again once its table is whole only where something
// after its first binding may have changed its header rows. Whatever the
// section holds, binding any class again after the load writes nothing.
TEST_F(ClassSectionLoad, AfterALoadBindingAnyClassAgainChangesNothing) {
  const size_t section = good.find("[Лазер]");
  ASSERT_NE(section, std::string::npos);
  const auto lineAt = [&](size_t at) { return good.substr(at, good.find("\r\n", at) + 2 - at); };
  const size_t headers = good.find("\r\nRowh_headers=", section) + 2;
  const size_t lastRow = good.rfind("\r\nRow_", good.find("\r\n\r\n", section)) + 2;
  const size_t afterRows = good.find("\r\n", lastRow) + 2;
  std::string headerRow = lineAt(headers);
  const size_t firstId = headerRow.find(PARDELIMITER + "R_1" + PARDELIMITER);
  ASSERT_NE(firstId, std::string::npos);
  headerRow.replace(firstId + PARDELIMITER.size(), 3, "R_7");
  std::string headersAgain = good, footers = good, renumbered = good;
  headersAgain.insert(afterRows, headerRow);
  footers.insert(afterRows, "Rowf_Итого=Итого" + PARDELIMITER + "3" + PARDELIMITER + "\r\n");
  renumbered.replace(headers, lineAt(headers).size(), headerRow);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"as written", good},
      {"the header row again after the rows, an id out of its place", headersAgain},
      {"a footer row", footers},
      {"an id out of its place", renumbered},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Path("bound.rgd");
    WriteBytes(path, c.bytes);
    ASSERT_TRUE(form.LoadRegatta(path, 0, false));
    const std::string loaded = Path("loaded.rgd");
    ASSERT_TRUE(form.SaveRegatta(loaded));
    const TPageControl& pages = *form.RegattaPageControl;
    for (int i = 2; i < pages.PageCount(); ++i) {
      TTabSheet* page = pages.Page(i);
      const TAdvStringGrid* grid = form.PageClassGrid(page);
      ASSERT_NE(grid, nullptr);
      std::vector<std::vector<std::string>> before;
      for (int r = 0; r < grid->RowCount(); ++r) before.push_back(RowTexts(*grid, r));
      ASSERT_TRUE(form.SetClassParams(page));
      std::vector<std::vector<std::string>> after;
      for (int r = 0; r < grid->RowCount(); ++r) after.push_back(RowTexts(*grid, r));
      EXPECT_EQ(after, before) << page->Caption;
    }
    const std::string again = Path("again.rgd");
    ASSERT_TRUE(form.SaveRegatta(again));
    EXPECT_EQ(Bytes(again), Bytes(loaded));
  }
}

}  // namespace
