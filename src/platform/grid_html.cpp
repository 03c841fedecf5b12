// The grid as an HTML page: one table of every row and column, the fixed
// rows as header cells, joined cells as one cell spanning the others. Cell
// texts are shown as text, whatever they hold: every character that HTML
// reads as mark-up is escaped, and only a line break inside a cell (the
// cell line break, CR LF or LF) becomes <br>. The page says it is cp1251,
// as the texts are written as they are.
#include "core/cell_marks.h"
#include "core/file_write.h"
#include "core/html_attribute.h"
#include "core/text.h"
#include "platform/grid_table.h"

namespace {

void AppendCellText(std::string& out, std::string_view text) {
  std::string escaped = EscapeHtmlAttribute(text);
  escaped = ReplaceAll(escaped, "\r\n", "<br>");
  escaped = ReplaceAll(escaped, WRAPDELIMITER, "<br>");
  escaped = ReplaceAll(escaped, "\n", "<br>");
  out += escaped;
}

}  // namespace

bool TAdvStringGrid::SaveToHTML(const std::string& fileName) const { return SaveToHTML(fileName, "", ""); }

bool TAdvStringGrid::SaveToHTML(const std::string& fileName, const std::string& prefix,
                                const std::string& suffix) const {
  std::string out =
      "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\r\n"
      "</head>\r\n<body>\r\n" +
      prefix + "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n";
  for (int r = 0; r < RowCount(); ++r) {
    out += "<tr>";
    const char* tag = r < FixedRows() ? "th" : "td";
    for (int c = 0; c < colCount_; ++c) {
      const TGridRect join = FullCell(c, r);
      // A cell covered by a join is part of the join's first cell.
      if (join.Left != c || join.Top != r) continue;
      out += '<';
      out += tag;
      if (join.Right > join.Left) out += " colspan=\"" + std::to_string(join.Right - join.Left + 1) + '"';
      if (join.Bottom > join.Top) out += " rowspan=\"" + std::to_string(join.Bottom - join.Top + 1) + '"';
      out += '>';
      AppendCellText(out, CellView(c, r));
      out += "</";
      out += tag;
      out += '>';
    }
    out += "</tr>\r\n";
  }
  out += "</table>\r\n" + suffix + "</body>\r\n</html>\r\n";
  return WriteFileAtomically(fileName, out);
}
