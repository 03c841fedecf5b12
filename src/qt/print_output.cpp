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
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/cell_marks.h"
#include "core/file_write.h"
#include "core/text.h"
#include "platform/grid_table.h"
#include "qt/grid_model.h"
#include "qt/markup_filter.h"
#include "qt/mini_html.h"
#include "qt/qt_look.h"
#include "qt/print_layout.h"
#include "qt/qtext.h"

namespace {

// The lines are the program's mini-HTML: a user's text in them comes
// escaped, so an entity stands for its character even in a line without a
// tag.
void AddLines(QTextCursor& cursor, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    cursor.insertHtml(IsMiniHtml(line) ? MiniHtmlToRich(line) : OwnMarkupOnly(ToQ(line)));
    cursor.insertBlock();
  }
}

// Lines of text as a block of the page's width.
std::unique_ptr<QTextDocument> TextBlock(const std::vector<std::string>& lines, QPaintDevice& device,
                                         const QFont& font, qreal width, bool centred, bool bold) {
  if (lines.empty()) return nullptr;
  auto document = std::make_unique<QTextDocument>();
  AddNamedPictures(*document);
  document->setDocumentMargin(0);
  document->documentLayout()->setPaintDevice(&device);
  QFont shown = font;
  if (bold) shown.setBold(true);
  document->setDefaultFont(shown);
  QTextCursor cursor(document.get());
  cursor.beginEditBlock();
  AddLines(cursor, lines);
  if (centred) {
    cursor.select(QTextCursor::Document);
    QTextBlockFormat middle;
    middle.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(middle);
  }
  cursor.endEditBlock();
  document->setTextWidth(width);
  return document;
}

void DrawBlock(QPainter& painter, const QTextDocument& block, qreal top) {
  painter.save();
  painter.translate(0, top);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  block.documentLayout()->draw(&painter, context);
  painter.restore();
}

// What stands on a page: text blocks and runs of table rows, from the top.
struct PagePart {
  const QTextDocument* block = nullptr;
  const PrintedTable* table = nullptr;
  std::vector<int> rows;
  qreal top = 0;
};
using Page = std::vector<PagePart>;

// Breaks the request into pages `height` high: rows stay whole (a row
// taller than a page alone is cut), the fixed rows head every page a table
// runs over when asked, the title heads every page when asked.
class PageBreaker {
 public:
  PageBreaker(qreal height, const QTextDocument* everyPageTitle) : height_(height), title_(everyPageTitle) {
    NewPage();
  }

  void AddBlock(const QTextDocument& block) {
    const qreal h = block.size().height();
    if (y_ + h > height_ && !Fresh()) NewPage();
    pages_.back().push_back({&block, nullptr, {}, y_});
    y_ += h;
  }

  void AddGap(qreal h) { y_ = std::min(height_, y_ + h); }

  // `tail`: the height of what must follow the table's last row on its
  // page (the footer): the last row goes over with it rather than leave it
  // alone on a page of its own.
  void AddTable(const PrintedTable& table, const std::vector<int>& breaks, bool repeatHeader, qreal tail = 0) {
    const int fixed = table.FixedRows();
    std::vector<int> header;
    for (int r = 0; r < fixed; ++r) header.push_back(r);
    qreal headerHeight = 0;
    for (int r : header) headerHeight += table.RowHeight(r);
    const int first = repeatHeader ? fixed : 0;
    PagePart* run = nullptr;
    auto start = [&](bool withHeader) {
      pages_.back().push_back({nullptr, &table, {}, y_});
      run = &pages_.back().back();
      if (withHeader)
        for (int r : header) Put(*run, r);
    };
    // The header and the first row go together.
    const qreal opening = (repeatHeader ? headerHeight : 0) + (first < table.RowCount() ? table.RowHeight(first) : 0);
    if (y_ + opening > height_ && !Fresh()) NewPage();
    start(repeatHeader);
    bool rowsOnPage = false;
    for (int r = first; r < table.RowCount(); ++r) {
      const bool forced = std::find(breaks.begin(), breaks.end(), table.GridRow(r)) != breaks.end();
      const qreal after = r + 1 == table.RowCount() ? tail : 0;
      if ((forced && (rowsOnPage || !run->rows.empty())) || (y_ + table.RowHeight(r) + after > height_ && rowsOnPage)) {
        NewPage();
        start(repeatHeader && !forced);
        rowsOnPage = false;
      }
      Put(*run, r);
      rowsOnPage = true;
    }
  }

  std::vector<Page> Pages() && { return std::move(pages_); }

 private:
  void NewPage() {
    pages_.emplace_back();
    y_ = 0;
    if (title_) {
      pages_.back().push_back({title_, nullptr, {}, 0});
      y_ = title_->size().height();
    }
    fresh_ = y_;
  }
  bool Fresh() const { return y_ <= fresh_; }
  void Put(PagePart& run, int row) {
    run.rows.push_back(row);
    y_ += run.table->RowHeight(row);
  }

  qreal height_, y_ = 0, fresh_ = 0;
  const QTextDocument* title_;
  std::vector<Page> pages_;
};

void SetUp(QPrinter& printer, const PrintRequest& request) {
  printer.setDocName(PrintDocumentName(request.jobName));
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

namespace {

// The font the request names, or the default one.
QFont RequestFont(const PrintRequest& request) {
  QFont font = QTextDocument().defaultFont();
  if (!request.fontName.empty()) {
    font = QFont(ToQ(request.fontName));
    if (request.fontSize > 0) font.setPointSize(request.fontSize);
    font.setBold(request.fontStyle & 1);
    font.setItalic(request.fontStyle & 2);
    font.setUnderline(request.fontStyle & 4);
    font.setStrikeOut(request.fontStyle & 8);
  }
  return font;
}

}  // namespace

std::optional<Picture> PaintRequestPicture(const PrintRequest& request, int width, int height) {
  // Laid out on a screen's pixels: the picture is the table as the eye
  // meets it on screen.
  QImage probe(1, 1, QImage::Format_RGB888);
  const QFont font = RequestFont(request);
  std::vector<std::unique_ptr<PrintedTable>> tables;
  qreal naturalWidth = 1;
  for (const TAdvStringGrid* grid : request.grids) {
    if (!grid) continue;
    tables.push_back(std::make_unique<PrintedTable>(*grid, probe, 1e7, false, false));
    naturalWidth = std::max(naturalWidth, tables.back()->Width());
  }
  const auto title = TextBlock(request.titleLines, probe, font, naturalWidth, request.titleCentred, request.titleBold);
  const qreal gap = QFontMetricsF(font, &probe).lineSpacing();
  qreal naturalHeight = title ? title->size().height() : 0;
  for (const auto& table : tables) {
    if (naturalHeight > 0) naturalHeight += gap;
    for (int r = 0; r < table->RowCount(); ++r) naturalHeight += table->RowHeight(r);
  }
  Picture picture{static_cast<int>(std::ceil(naturalWidth)), std::max(1, static_cast<int>(std::ceil(naturalHeight))), {}};
  if (width <= 0 || height <= 0) return picture;

  QImage image(width, height, QImage::Format_RGB888);
  image.fill(Qt::white);
  QPainter painter;
  if (!painter.begin(&image)) return std::nullopt;
  // Smooth letters, crisp frames: a frame line shrunk below a pixel stays
  // a whole pixel instead of fading to grey.
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(width / static_cast<qreal>(picture.width), height / static_cast<qreal>(picture.height));
  qreal top = 0;
  if (title) {
    DrawBlock(painter, *title, 0);
    top = title->size().height();
  }
  for (const auto& table : tables) {
    if (top > 0) top += gap;
    std::vector<int> rows(static_cast<size_t>(table->RowCount()));
    for (int r = 0; r < table->RowCount(); ++r) rows[static_cast<size_t>(r)] = r;
    table->Draw(painter, rows, top);
    for (int r = 0; r < table->RowCount(); ++r) top += table->RowHeight(r);
  }
  painter.end();
  picture.width = width;
  picture.height = height;
  picture.rgb.resize(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    std::copy_n(image.constScanLine(y), static_cast<size_t>(width) * 3, picture.rgb.begin() + static_cast<ptrdiff_t>(y) * width * 3);
  return picture;
}

bool PaintPrintRequest(const PrintRequest& request, QPrinter& printer) {
  const QFont font = RequestFont(request);
  // A line above the text of every page for its number.
  const int numberHeight = request.pageNumbers ? QFontMetrics(font, &printer).height() * 3 / 2 : 0;
  const qreal width = printer.width(), height = printer.height() - numberHeight;
  const auto title = TextBlock(request.titleLines, printer, font, width, request.titleCentred, request.titleBold);
  const auto footer = TextBlock(request.footerLines, printer, font, width, false, false);
  std::vector<std::unique_ptr<PrintedTable>> tables;
  for (const TAdvStringGrid* grid : request.grids)
    if (grid) tables.push_back(std::make_unique<PrintedTable>(*grid, printer, width, request.fitToPage, request.centred));

  PageBreaker breaker(height, request.titleOnEveryPage ? title.get() : nullptr);
  if (title && !request.titleOnEveryPage) breaker.AddBlock(*title);
  const qreal gap = QFontMetricsF(font, &printer).lineSpacing();
  const qreal footerHeight = footer ? gap + footer->size().height() : 0;
  for (size_t i = 0; i < tables.size(); ++i) {
    if (i > 0) breaker.AddGap(gap);
    breaker.AddTable(*tables[i], i == 0 ? request.pageBreakRows : std::vector<int>(), request.repeatHeaderRows,
                     i + 1 == tables.size() ? footerHeight : 0);
  }
  if (footer) {
    breaker.AddGap(gap);
    breaker.AddBlock(*footer);
  }
  const std::vector<Page> pages = std::move(breaker).Pages();

  const int count = static_cast<int>(pages.size());
  // The pages asked for, within the document.
  const int from = std::max(1, request.firstPage);
  const int to = request.lastPage > 0 ? std::min(count, request.lastPage) : count;
  if (from > to) return false;  // nothing asked for lies in the document
  QPainter painter;
  if (!painter.begin(&printer)) return false;  // no file, no device
  // A printer that cannot make copies itself is sent each one.
  const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  for (int copy = 0; copy < copies; ++copy) {
    for (int i = from - 1; i < to; ++i) {
      if ((copy > 0 || i > from - 1) && !printer.newPage()) return false;
      if (numberHeight > 0) {
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, printer.width(), numberHeight), Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("%1/%2").arg(i + 1).arg(count));
      }
      // Nothing of the page's text reaches the number's line or the next
      // page.
      painter.save();
      painter.setClipRect(QRectF(0, numberHeight, width, height));
      painter.translate(0, numberHeight);
      for (const PagePart& part : pages[static_cast<size_t>(i)]) {
        if (part.block) DrawBlock(painter, *part.block, part.top);
        if (part.table) part.table->Draw(painter, part.rows, part.top);
      }
      painter.restore();
    }
  }
  return painter.end();
}

QString PrintDocumentName(const std::string& jobName) { return ToQ(SafeFileName(jobName)).simplified(); }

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
