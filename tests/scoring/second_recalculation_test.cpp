// A full recalculation from the protocols is idempotent: run again on its own
// result it changes no cell, in a sport regatta and in cruising regattas
// under every scoring system. The regattas are generated with the cases a
// run rewrites (codes, penalties, redress, a race nobody finished, rows
// without an entry, a race taken back from held and a locked one, which
// processing passes over).
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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
    EXPECT_TRUE(SaveRegatta(path));
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes, 1 << 24));
    return bytes;
  }

  // Whether the first class's overall places were given.
  bool Scored() {
    const std::string first = ClassNames().empty() ? std::string() : ClassNames().front();
    if (!SelectClass(first, false)) return false;
    const TAdvStringGrid* grid = ShownClassGrid();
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
    const int first = RacesGrid()->FixedRows();
    SetCell(RacesGrid(), COL_RACEBUTTON, first + 2, "Гонка 3" + NOTACTIVE_RACE);
    SetCell(RacesGrid(), COL_STATUS, first + 3, MES_BLOCK_RACE);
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

class MisplacedRaceIdsTest : public SecondRecalculationTest {
 protected:
  // The class's cells below its race-id row: names, results and points.
  // One line a cell, named by its column and row, for a readable failure.
  std::vector<std::string> CellsBelowIds(const std::string& className) {
    EXPECT_TRUE(SelectClass(className, false));
    const TAdvStringGrid* grid = ShownClassGrid();
    std::vector<std::string> cells;
    for (int r = ROW_RACENAME; r < grid->RowCount(); ++r)
      for (int c = 0; c < grid->ColCount(); ++c)
        cells.push_back(std::to_string(c) + "," + std::to_string(r) + ": " + Cp1251ToUtf8(grid->Cells(c, r)));
    return cells;
  }
};

// A class table whose race-id row sits off the race column groups, as a
// damaged or hand-edited file holds it. Each recalculation inserted the
// groups it missed again, so the file grew at each open, recalculate and
// save: the groups are found where they stand, and every result stays. A
// sport class (two columns a race) and a cruising group (three).
TEST_F(MisplacedRaceIdsTest, RecalculationFindsTheGroupsAndAddsNoColumns) {
  // The ids of the class's header row; its first race column; the columns
  // a race takes. Four races: the last group starts at first + 3 * per.
  using Damage = void (*)(std::vector<std::string>& ids, size_t first, size_t per);
  struct Case {
    const char* name;
    Damage damage;
  };
  const Case cases[] = {
      {"ids one column right",
       [](std::vector<std::string>& ids, size_t first, size_t) {
         ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(first), "");
         ids.pop_back();
       }},
      {"ids one column left",
       [](std::vector<std::string>& ids, size_t first, size_t) {
         ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(first) - 1);
         ids.push_back("");
       }},
      {"last id one column right",
       [](std::vector<std::string>& ids, size_t first, size_t per) {
         std::swap(ids[first + 3 * per], ids[first + 3 * per + 1]);
       }},
      {"last group cut",
       [](std::vector<std::string>& ids, size_t first, size_t per) {
         for (size_t c = first + 3 * per; c < first + 4 * per; ++c) ids[c].clear();
       }},
  };
  const struct {
    const char* name;
    std::string className;
  } kinds[] = {{"sport", "Лазер"}, {"cruising", "КВ"}};
  for (const auto& kind : kinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
      if (kind.className == "Лазер")
        Sport();
      else
        Cruising({"cruising", REGATTA_KIND_OFFSHORE, "1", false});
      RecalculateAll();
      const std::vector<std::string> scored = CellsBelowIds(kind.className);
      const int columns = ShownClassGrid()->ColCount();
      const size_t first = static_cast<size_t>(RaceColumns().first), per = static_cast<size_t>(RaceColumns().perRace);
      std::string bytes = SavedBytes("good.rgd");
      const size_t section = bytes.find("[" + kind.className + "]");
      ASSERT_NE(section, std::string::npos);
      const std::string key = "Rowh_headers=";
      const size_t begin = bytes.find(key, section) + key.size();
      const size_t end = bytes.find_first_of("\r\n", begin);
      std::vector<std::string> ids = Fields(bytes.substr(begin, end - begin));
      ASSERT_EQ(ids[first + 3 * per], "R_4");
      c.damage(ids, first, per);
      bytes.replace(begin, end - begin, Joined(ids));
      const std::string path = scratch.Path("damaged.rgd");
      ASSERT_TRUE(WriteFileAtomically(path, bytes));
      ASSERT_TRUE(LoadRegatta(path));
      for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        RecalculateAll();
        const std::vector<std::string> cells = CellsBelowIds(kind.className);
        EXPECT_EQ(ShownClassGrid()->ColCount(), columns);
        for (size_t i = 0; i < std::min(cells.size(), scored.size()); ++i) EXPECT_EQ(cells[i], scored[i]);
        for (int race = 0; race < 4; ++race)
          EXPECT_EQ(ShownClassGrid()->Cells(RaceColumns().first + race * RaceColumns().perRace, ROW_RACESID),
                    "R_" + std::to_string(race + 1));
      }
    }
  }
}

}  // namespace
