// A save handed to the disk in parts while its text is made. A race's
// protocol is one line that runs to many parts, so parts end inside lines;
// wherever they end, even between the "\r" and "\n" of one line break, the
// file is the text made in one buffer, byte for byte.
#include <string>

#include "core/races_columns.h"
#include "document/regatta_file_fixture.h"
#include "document/regatta_file_keys.h"
#include "document/regatta_writer.h"
#include "platform/grid_table.h"

namespace {

using StreamedSaveTest = RegattaFileTest;

TEST_F(StreamedSaveTest, LongProtocolsCutAnywhereGiveTheBytesOfTheWholeText) {
  FillRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* races = form.RacesGrid;
  // Three cells of "x\r\n" lines, shifted a byte each: wherever a cut falls
  // in a cell, in one of them it falls inside a line break.
  std::string protocols[3];
  for (int k = 0; k < 3; ++k) {
    protocols[k] = std::string(static_cast<std::size_t>(k), 'y');
    for (int line = 0; line < 100000; ++line) protocols[k] += "x\r\n";
    const int row = races->FixedRows() + k;
    races->SetCells(COL_RACENAME, row, "Гонка " + std::to_string(k + 1));
    races->SetCells(COL_NOTE, row, protocols[k]);
  }
  const std::string whole = RegattaFileBytes(form, false);
  const std::string path = Path("long.rgd");
  ASSERT_TRUE(form.SaveRegatta(path));
  const std::string file = Bytes(path);
  EXPECT_TRUE(file == whole) << "the saved file (" << file.size() << " bytes) is not the whole text ("
                             << whole.size() << " bytes)";
  // Each protocol is one whole line of the file, as the cell stores it.
  for (const std::string& protocol : protocols)
    EXPECT_NE(file.find("=" + CellToStoredText(protocol) + "\r\n"), std::string::npos);
}

}  // namespace
