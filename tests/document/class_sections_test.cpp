// Each class's section holds that class's own grid and fleet table, found
// by the class's name among the class pages, whatever the name.
#include <string>

#include "document/entry_rows.h"
#include "document/regatta_file_fixture.h"
#include "document/regatta_writer.h"
#include "platform/grid_table.h"

namespace {

using ClassSectionsTest = RegattaFileTest;

// The text of a section, from its header to the next one.
std::string SectionText(const std::string& file, const std::string& name) {
  const std::size_t from = file.find("\r\n[" + name + "]\r\n");
  if (from == std::string::npos) return {};
  const std::size_t body = from + name.size() + 6;
  return file.substr(body, file.find("\r\n[", body) - body);
}

// A class may be named as the regatta's own pages are: its section is still
// its own grid, not the one of the class written before it.
TEST_F(ClassSectionsTest, EveryClassIsWrittenFromItsOwnPageWhateverItsName) {
  NewRegatta(REGATTA_KIND_SPORT);
  const std::string names[] = {"Лазер", "Гонки", "Регата", "Оптимист"};
  const std::string sails[] = {"101", "202", "303", "404"};
  for (int k = 0; k < 4; ++k) {
    TAdvStringGrid* grid = AddClass(names[k]);
    ASSERT_NE(grid, nullptr);
    SetEntry(grid, 0, "RUS", sails[k]);
    form.CurFleetGrid->SetCells(0, 0, "Флот " + sails[k]);
  }
  const std::string file = RegattaFileBytes(form, false);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(names[k]);
    const std::string section = SectionText(file, names[k]);
    for (int other = 0; other < 4; ++other)
      EXPECT_EQ(section.find(sails[other]) != std::string::npos, other == k) << "sail " << sails[other];
  }
}

}  // namespace
