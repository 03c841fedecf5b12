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
