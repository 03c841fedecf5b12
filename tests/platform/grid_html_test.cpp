/*
 * Saves small grids as HTML, reads the page back as raw bytes and looks for exact pieces of markup
 * in it. SavedHtml carries out that round trip through a file in a ScratchFolder, and the last
 * test calls SaveToHTML itself because there the write has to fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/file_write.h"
#include "platform/grid_fixture.h"
#include "platform/grid_table.h"
#include "scratch_folder.h"

namespace {

// Uses EXPECT rather than ASSERT because a fatal GoogleTest assertion works only in a function
// returning void.
std::string SavedHtml(const TAdvStringGrid& grid, const ScratchFolder& scratch) {
  const std::string file = scratch.Path("grid.html");
  EXPECT_TRUE(grid.SaveToHTML(file));
  std::string html;
  EXPECT_TRUE(ReadFileBytes(file, html, 1 << 20));
  return html;
}

}  // namespace

TEST(GridHtml, CellTextsAreShownAsTextWithTheirLineBreaks) {
  struct Case {
    std::string cell;
    std::string written;
  } cases[] = {
      {"<b>&", "<td>&lt;b&gt;&amp;</td>"},
      {"\"q\" 'a'", "<td>&quot;q&quot; &#39;a&#39;</td>"},
      {"<script>alert(1)</script>", "<td>&lt;script&gt;alert(1)&lt;/script&gt;</td>"},
      {"Иванов\rПетров", "<td>Иванов<br>Петров</td>"},
      {"one\r\ntwo\nthree", "<td>one<br>two<br>three</td>"},
      {"&amp;", "<td>&amp;amp;</td>"},
  };
  for (const Case& c : cases) {
    ScratchFolder scratch;
    TAdvStringGrid grid("g", 2, 2);
    // Cell (1, 1) lies below the heading row, so its text comes out in a td and not in a th.
    grid.SetCells(1, 1, c.cell);
    const std::string html = SavedHtml(grid, scratch);
    EXPECT_NE(html.find(c.written), std::string::npos) << c.cell << "\n" << html;
  }
}

TEST(GridHtml, PageSaysCp1251AndKeepsTheGridsShape) {
  ScratchFolder scratch;
  TAdvStringGrid grid("g", 4, 3);
  grid.SetCells(0, 0, "Место");
  grid.SetCells(1, 0, "Яхта");
  grid.SetCells(0, 1, "1");
  grid.SetCells(1, 1, "Гонка");
  grid.MergeCells(1, 1, 2, 2);  // two columns, two rows
  grid.SetCells(3, 2, "end");
  const std::string html = SavedHtml(grid, scratch);
  EXPECT_NE(html.find("charset=windows-1251"), std::string::npos);
  EXPECT_NE(html.find("<tr><th>Место</th><th>Яхта</th><th></th><th></th></tr>"), std::string::npos) << html;
  // Row 1 has four columns but three td: column 0, the join over columns 1 and 2, and the empty
  // column 3.
  EXPECT_NE(html.find("<tr><td>1</td><td colspan=\"2\" rowspan=\"2\">Гонка</td><td></td></tr>"), std::string::npos)
      << html;
  // The second row of the join holds only the cells beside it.
  EXPECT_NE(html.find("<tr><td></td><td>end</td></tr>"), std::string::npos) << html;
}

TEST(GridHtml, FailedWriteIsReported) {
  ScratchFolder scratch;
  TAdvStringGrid grid("g", 2, 2);
  EXPECT_FALSE(grid.SaveToHTML(scratch.Path("missing/grid.html")));
  // A folder where the file should be stays a folder.
  std::filesystem::create_directory(scratch.Root() / "grid.html");
  // The inner folder keeps grid.html from being empty, so a plain remove or rename could not put a
  // file in its place.
  std::filesystem::create_directory(scratch.Root() / "grid.html" / "inside");
  EXPECT_FALSE(grid.SaveToHTML(scratch.Path("grid.html")));
  EXPECT_TRUE(std::filesystem::is_directory(scratch.Root() / "grid.html" / "inside"));
}
