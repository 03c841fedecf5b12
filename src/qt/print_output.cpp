#include "qt/print_output.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/cell_marks.h"
#include "core/file_write.h"
#include "platform/grid_table.h"
#include "qt/grid_model.h"
#include "qt/markup_filter.h"
#include "qt/mini_html.h"
#include "qt/qt_look.h"
#include "qt/qtext.h"

namespace {

// The visible rows or columns of a grid, in order.
std::vector<int> Shown(int count, const std::function<bool(int)>& hidden) {
  std::vector<int> shown;
  for (int i = 0; i < count; ++i)
    if (!hidden(i)) shown.push_back(i);
  return shown;
}

// Position of `index` among `shown`; -1 when it is not shown.
int ShownAt(const std::vector<int>& shown, int index) {
  const auto it = std::lower_bound(shown.begin(), shown.end(), index);
  return it != shown.end() && *it == index ? static_cast<int>(it - shown.begin()) : -1;
}

// The lines are the program's mini-HTML: a user's text in them comes
// escaped, so an entity stands for its character even in a line without a
// tag.
void AddLines(QTextCursor& cursor, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    cursor.insertHtml(IsMiniHtml(line) ? MiniHtmlToRich(line) : OwnMarkupOnly(ToQ(line)));
    cursor.insertBlock();
  }
}

// A cell's text as it stands: mark-up in it is printed, never drawn. Its
// line breaks start new lines.
QString PlainCellText(const std::string& text) {
  QString plain = ToQ(text);
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  plain.replace(QLatin1Char(WRAPDELIMITER[0]), QLatin1Char('\n'));
  plain.replace(QLatin1Char(FILEWRAPDELIMITER[0]), QLatin1Char('\n'));
  return plain;
}

// Sets the sides of a printed cell as the grid's border hooks have them:
// every side in a black line unless the hooks take it away (a side left
// out, or a pen of width 0) or colour it.
void SetBorders(QTextTableCellFormat& format, TAdvStringGrid& grid, int row, int col) {
  TCellBorders sides = cbLeft | cbTop | cbRight | cbBottom;
  TPen pen;
  if (grid.OnGetCellBorder) grid.OnGetCellBorder(&grid, row, col, pen, sides);
  TPen left = pen, top = pen, right = pen, bottom = pen;
  if (grid.OnGetCellBorderProp) grid.OnGetCellBorderProp(&grid, row, col, left, top, right, bottom);
  auto width = [sides](const TPen& side, TCellBorders flag) { return sides & flag ? std::max(0, side.Width) : 0; };
  auto style = [](int w) { return w > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None; };
  const int l = width(left, cbLeft), t = width(top, cbTop), r = width(right, cbRight), b = width(bottom, cbBottom);
  format.setLeftBorder(l);
  format.setTopBorder(t);
  format.setRightBorder(r);
  format.setBottomBorder(b);
  format.setLeftBorderStyle(style(l));
  format.setTopBorderStyle(style(t));
  format.setRightBorderStyle(style(r));
  format.setBottomBorderStyle(style(b));
  format.setLeftBorderBrush(ToQColor(left.Color));
  format.setTopBorderBrush(ToQColor(top.Color));
  format.setRightBorderBrush(ToQColor(right.Color));
  format.setBottomBorderBrush(ToQColor(bottom.Color));
}

// The rows [first, end) of a grid as one table; `header` of them head
// every page it runs over, and `newPage` starts it on a page of its own.
void AddTable(QTextCursor& cursor, const TAdvStringGrid& grid, GridModel& model, const std::vector<int>& rows,
              const std::vector<int>& cols, int header, bool newPage) {
  QTextTableFormat format;
  format.setCellPadding(2);
  format.setCellSpacing(0);
  format.setBorder(1);
  format.setBorderBrush(Qt::black);
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setBorderCollapse(true);
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  format.setHeaderRowCount(header);
  if (newPage) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  double total = 0;
  for (int c : cols) total += grid.ColWidths(c);
  QList<QTextLength> widths;
  for (int c : cols) widths.append(QTextLength(QTextLength::PercentageLength, 100.0 * grid.ColWidths(c) / total));
  format.setColumnWidthConstraints(widths);

  QTextTable* table = cursor.insertTable(static_cast<int>(rows.size()), static_cast<int>(cols.size()), format);
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < cols.size(); ++c) {
      const int row = rows[r];
      const int col = cols[c];
      const TPoint base = grid.BaseCell(col, row);
      // Inside a join its first cell holds the text; a join cut by a page
      // break starts again below it.
      if ((base.X != col || base.Y != row) && !(base.X == col && base.Y < rows.front())) continue;
      const CellLook look = model.Look(base.Y, col, 0);
      QTextTableCell cell = table->cellAt(static_cast<int>(r), static_cast<int>(c));
      QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
      if (look.background.isValid() && look.background != Qt::white) cellFormat.setBackground(look.background);
      SetBorders(cellFormat, model.grid(), base.Y, col);
      cell.setFormat(cellFormat);
      QTextCursor inCell = cell.firstCursorPosition();
      QTextBlockFormat block;
      block.setAlignment(look.alignment & Qt::AlignHorizontal_Mask);
      inCell.setBlockFormat(block);
      QTextCharFormat chars;
      chars.setFont(look.font);
      if (look.foreground.isValid()) chars.setForeground(look.foreground);
      if (base.Y == row) inCell.insertText(PlainCellText(model.DisplayText(row, col)), chars);
    }
  }
  // A join is kept when its first cell is shown; its span counts the shown
  // rows and columns it covers within this table.
  for (const TGridRect& join : grid.MergedCells()) {
    const int top = ShownAt(rows, std::max(join.Top, rows.front()));
    const int left = ShownAt(cols, join.Left);
    if (top < 0 || left < 0 || join.Bottom < rows.front() || join.Top > rows.back()) continue;
    int spanRows = 0, spanCols = 0;
    for (int r : rows) spanRows += r >= join.Top && r <= join.Bottom;
    for (int c : cols) spanCols += c >= join.Left && c <= join.Right;
    if (spanRows > 1 || spanCols > 1) table->mergeCells(top, left, spanRows, spanCols);
  }
  cursor.movePosition(QTextCursor::End);
}

// A grid as tables, a new one (on a new page) at each of `breaks`.
void AddGrid(QTextCursor& cursor, const TAdvStringGrid& grid, const std::vector<int>& breaks, bool repeatHeader) {
  const std::vector<int> rows = Shown(grid.RowCount(), [&](int r) { return grid.IsHiddenRow(r); });
  const std::vector<int> cols = Shown(grid.ColCount(), [&](int c) { return grid.IsHiddenColumn(c); });
  if (rows.empty() || cols.empty()) return;
  // The grid's display hooks give its looks; they only read, as when the
  // grid is painted on screen.
  GridModel model(const_cast<TAdvStringGrid&>(grid));
  std::vector<int> part;
  bool first = true;
  auto flush = [&] {
    if (part.empty()) return;
    int header = 0;
    if (first && repeatHeader)
      while (header < static_cast<int>(part.size()) && part[static_cast<size_t>(header)] < grid.FixedRows()) ++header;
    if (!first) cursor.insertBlock();
    AddTable(cursor, grid, model, part, cols, header, !first);
    part.clear();
    first = false;
  };
  for (int row : rows) {
    if (!part.empty() && std::find(breaks.begin(), breaks.end(), row) != breaks.end()) flush();
    part.push_back(row);
  }
  flush();
}

void SetUp(QPrinter& printer, const PrintRequest& request) {
  printer.setDocName(ToQ(request.jobName));
  if (!request.printer.empty()) printer.setPrinterName(ToQ(request.printer));
  printer.setPageOrientation(request.orientation == PrintOrientation::Landscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(request.marginLeftMm, request.marginTopMm, request.marginRightMm,
                                   request.marginBottomMm),
                         QPageLayout::Millimeter);
  printer.setCopyCount(std::max(1, request.copies));
}

// The PDF goes to a new file beside the target, renamed over it only once
// it is whole: a failed print never leaves half a file nor spoils the old.
bool WritePdf(const PrintRequest& request) {
  if (request.pdfPath.empty()) return false;
  std::filesystem::path target = NativePath(request.pdfPath);
  // A link to the file stays a link: the file it leads to is replaced, as
  // every file the program writes.
  std::error_code noLink;
  if (std::filesystem::is_symlink(target, noLink)) {
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, noLink);
    if (!noLink) target = resolved;
  }
  QTemporaryFile temporary(QFile::decodeName(target.c_str()) + QStringLiteral(".XXXXXX.tmp~"));
  if (!temporary.open()) return false;
  temporary.close();
  QPrinter printer(QPrinter::HighResolution);
  SetUp(printer, request);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(temporary.fileName());
  if (!PaintPrintRequest(request, printer)) return false;
  if (QFileInfo(temporary.fileName()).size() == 0) return false;
  if (std::rename(QFile::encodeName(temporary.fileName()).constData(), target.c_str()) != 0) return false;
  temporary.setAutoRemove(false);
  return true;
}

}  // namespace

bool PaintPrintRequest(const PrintRequest& request, QPrinter& printer) {
  QTextDocument document;
  AddNamedPictures(document);
  document.setDocumentMargin(0);
  // Laid out in the printer's own units, one page the area inside its margins.
  document.documentLayout()->setPaintDevice(&printer);
  if (!request.fontName.empty()) {
    QFont font(ToQ(request.fontName));
    if (request.fontSize > 0) font.setPointSize(request.fontSize);
    font.setBold(request.fontStyle & 1);
    font.setItalic(request.fontStyle & 2);
    font.setUnderline(request.fontStyle & 4);
    font.setStrikeOut(request.fontStyle & 8);
    document.setDefaultFont(font);
  }
  // A line above the text of every page for its number.
  const int numberHeight =
      request.pageNumbers ? QFontMetrics(document.defaultFont(), &printer).height() * 3 / 2 : 0;
  document.setPageSize(QSizeF(printer.width(), printer.height() - numberHeight));
  QTextCursor cursor(&document);
  // Laid out once, at the end, not after every cell.
  cursor.beginEditBlock();
  AddLines(cursor, request.titleLines);
  for (size_t i = 0; i < request.grids.size(); ++i) {
    if (!request.grids[i]) continue;
    AddGrid(cursor, *request.grids[i], i == 0 ? request.pageBreakRows : std::vector<int>(),
            request.repeatHeaderRows);
    cursor.insertBlock();
  }
  AddLines(cursor, request.footerLines);
  cursor.endEditBlock();

  const QSizeF page = document.pageSize();
  const int pages = document.pageCount();
  // The pages asked for, within the document.
  const int from = std::max(1, request.firstPage);
  const int to = request.lastPage > 0 ? std::min(pages, request.lastPage) : pages;
  if (from > to) return false;  // nothing asked for lies in the document
  QPainter painter;
  if (!painter.begin(&printer)) return false;  // no file, no device
  // A printer that cannot make copies itself is sent each one.
  const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  for (int copy = 0; copy < copies; ++copy) {
    for (int i = from - 1; i < to; ++i) {
      if ((copy > 0 || i > from - 1) && !printer.newPage()) return false;
      if (numberHeight > 0) {
        painter.setFont(document.defaultFont());
        painter.drawText(QRect(0, 0, printer.width(), numberHeight), Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("%1/%2").arg(i + 1).arg(pages));
      }
      painter.save();
      painter.translate(0, numberHeight - page.height() * i);
      QAbstractTextDocumentLayout::PaintContext context;
      context.clip = QRectF(0, page.height() * i, page.width(), page.height());
      context.palette.setColor(QPalette::Text, Qt::black);
      document.documentLayout()->draw(&painter, context);
      painter.restore();
    }
  }
  return painter.end();
}

bool RunPrintRequest(const PrintRequest& request, QWidget* owner) {
  switch (request.target) {
    case PrintTarget::PdfFile:
      return WritePdf(request);
    case PrintTarget::Preview: {
      QPrinter printer(QPrinter::HighResolution);
      SetUp(printer, request);
      QPrintPreviewDialog preview(&printer, owner);
      preview.setWindowTitle(ToQ(request.jobName));
      QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                       [&request](QPrinter* shown) { PaintPrintRequest(request, *shown); });
      preview.exec();
      return true;
    }
    case PrintTarget::Printer: {
      QPrinter printer(QPrinter::HighResolution);
      SetUp(printer, request);
      if (!printer.isValid()) return false;
      QPrintDialog dialog(&printer, owner);
      dialog.setWindowTitle(ToQ(request.jobName));
      if (dialog.exec() != QDialog::Accepted) return false;
      return PaintPrintRequest(request, printer);
    }
  }
  return false;
}
