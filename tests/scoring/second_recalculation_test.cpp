// A full recalculation from the protocols is idempotent: run again on its own
// result it changes no cell, in a sport regatta and in cruising regattas
// under every scoring system. The regattas are generated with the cases a
// run rewrites (codes, penalties, redress, a race nobody finished, rows
// without an entry, a race taken back from held and a locked one, which
// processing passes over).
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "generated_regatta.h"
#include "platform/grid_table.h"

namespace {

// The first line where two saved files differ, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return {};
  const size_t begin = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
  auto line = [begin](const std::string& text) { return Cp1251ToUtf8(text.substr(begin, text.find('\n', begin) - begin)); };
  return line(a) + "\n  then\n" + line(b);
}

class SecondRecalculationTest : public GeneratedRegattaTest {
 protected:
  std::string SavedBytes(const std::string& name) {
    const std::string path = scratch.Path(name);
    EXPECT_TRUE(form.SaveRegatta(path));
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes, 1 << 24));
    return bytes;
  }

  // Whether the first class's overall places were given.
  bool Scored() {
    const std::string first = form.ClassNames.empty() ? std::string() : form.ClassNames.front();
    if (!form.SelectClassPage(first, false, "")) return false;
    const TAdvStringGrid* grid = form.CurClassGrid;
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r)
      if (grid->Cells(COL_PLACE, r) == "1") return true;
    return false;
  }
};

TEST_F(SecondRecalculationTest, ChangesNoCellInAnyKindOfRegatta) {
  const RegattaCase cases[] = {
      {"sport", REGATTA_KIND_SPORT, "", false},
      {"cruising ПКГ", REGATTA_KIND_OFFSHORE, "1", false},
      {"cruising ПКГ, all in the race", REGATTA_KIND_OFFSHORE, "1", true},
      {"cruising linear", REGATTA_KIND_OFFSHORE, "2", false},
      {"cruising linear 0.75", REGATTA_KIND_OFFSHORE, "3", true},
      {"cruising premial", REGATTA_KIND_OFFSHORE, "4", false},
      {"cruising own table", REGATTA_KIND_OFFSHORE, "5", false},
  };
  for (const RegattaCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.kind == REGATTA_KIND_SPORT)
      Sport();
    else
      Cruising(c);
    RecalculateAll();
    // From here on race 3 counts as not held and race 4 is locked (where the
    // regatta kind locks races): processing passes over them, and the run
    // scores them from the cells they hold.
    const int first = form.RacesGrid->FixedRows();
    SetCell(form.RacesGrid, COL_RACEBUTTON, first + 2, "Гонка 3" + NOTACTIVE_RACE);
    SetCell(form.RacesGrid, COL_STATUS, first + 3, MES_BLOCK_RACE);
    RecalculateAll();
    const std::string once = SavedBytes("once.rgd");
    RecalculateAll();
    const std::string twice = SavedBytes("twice.rgd");
    EXPECT_TRUE(Scored());
    EXPECT_EQ(FirstDifference(once, twice), "");
  }
}

}  // namespace

namespace {

// The fields of a saved row ("¶" after each) and back.
std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  for (size_t at = 0, next; (next = row.find("¶", at)) != std::string::npos; at = next + 1)
    fields.push_back(row.substr(at, next - at));
  return fields;
}
std::string Joined(const std::vector<std::string>& fields) {
  std::string row;
  for (const std::string& f : fields) row += f + "¶";
  return row;
}

class MisplacedRaceIdsTest : public SecondRecalculationTest {};

// A class table whose race-id row sits off the race column groups, as a
// damaged or hand-edited file holds it: recalculating it again and again
// must not add columns (each run added a group, and the saved file grew).
TEST_F(MisplacedRaceIdsTest, RecalculationAddsNoColumns) {
  struct Case {
    const char* name;
    void (*damage)(std::vector<std::string>& ids, int firstRaceCol);
    bool opens;  // the reader refuses a header row that lost its last column's name
  };
  const Case cases[] = {
      {"ids one column right",
       [](std::vector<std::string>& ids, int first) {
         ids.insert(ids.begin() + first, "");
         ids.pop_back();
       },
       false},
      {"ids one column left",
       [](std::vector<std::string>& ids, int first) {
         ids.erase(ids.begin() + first - 1);
         ids.push_back("");
       },
       true},
      {"points header of the last group cut",
       [](std::vector<std::string>& ids, int first) {
         ids[static_cast<size_t>(first + 7)] = "";
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sport();
    RecalculateAll();
    ASSERT_TRUE(form.SelectClassPage("Лазер", false, ""));
    const int firstRaceCol = form.FirstRaceCol;
    std::string bytes = SavedBytes("good.rgd");
    const size_t section = bytes.find("[Лазер]");
    ASSERT_NE(section, std::string::npos);
    const std::string key = "Rowh_headers=";
    const size_t begin = bytes.find(key, section) + key.size();
    const size_t end = bytes.find_first_of("\r\n", begin);
    std::vector<std::string> ids = Fields(bytes.substr(begin, end - begin));
    c.damage(ids, firstRaceCol);
    bytes.replace(begin, end - begin, Joined(ids));
    const std::string path = scratch.Path("damaged.rgd");
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    const bool opened = form.LoadRegatta(path, 0, false);
    EXPECT_EQ(opened, c.opens);
    if (!opened) continue;
    ASSERT_TRUE(form.SelectClassPage("Лазер", false, ""));
    const int columns = form.CurClassGrid->ColCount();
    for (int run = 1; run <= 3; ++run) {
      RecalculateAll();
      ASSERT_TRUE(form.SelectClassPage("Лазер", false, ""));
      EXPECT_EQ(form.CurClassGrid->ColCount(), columns) << "run " << run;
    }
  }
}

}  // namespace
