// Results tables on paper, read back from the PDF: in portrait and in
// landscape, with rows of one and of four lines, with 10 and with 40 races,
// every number and code stands whole, a row never splits across pages,
// nothing but the page number stands in the page number's line, and the
// title heads every page.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/file_write.h"
#include "platform/grid_table.h"
#include "qt/print_layout.h"
#include "qt/qt_presenter.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "scratch_folder.h"

namespace {

constexpr int kBoats = 30;

// A results table: place, sail, name (one line, or four with the crew),
// the races' places and the points.
std::unique_ptr<TAdvStringGrid> Results(int races, int lines) {
  auto grid = std::make_unique<TAdvStringGrid>("results", races + 4, kBoats + 1);
  grid->SetFixedCols(0);
  grid->SetCells(0, 0, "Место");
  grid->SetCells(1, 0, "Парус");
  grid->SetCells(2, 0, "Яхта");
  for (int r = 0; r < races; ++r) grid->SetCells(3 + r, 0, std::to_string(r + 1));
  grid->SetCells(races + 3, 0, "Очки");
  for (int b = 1; b <= kBoats; ++b) {
    const std::string n = std::to_string(100 + b);
    grid->SetCells(0, b, std::to_string(b));
    grid->SetCells(1, b, "RUS" + n);
    std::string name = "Яхта" + n;
    for (int l = 1; l < lines; ++l) name += "\rЭкипаж" + n + "-" + std::to_string(l);
    grid->SetCells(2, b, name);
    for (int r = 0; r < races; ++r) grid->SetCells(3 + r, b, (b + r) % 7 == 0 ? "dnf" : std::to_string(10 + (b + r) % 30));
    grid->SetCells(races + 3, b, "9,31");
  }
  return grid;
}

struct Word {
  QString text;
  double top, bottom;
};

// The words of each page, with where they stand.
std::vector<std::vector<Word>> PdfWords(const std::string& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QString::fromStdString(NativePath(pdf).string()), QStringLiteral("-")});
  EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext did not finish";
  const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
  std::vector<std::vector<Word>> pages;
  static const QRegularExpression tag(QStringLiteral(
      "<page |<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  for (auto it = tag.globalMatch(boxes); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0) == QStringLiteral("<page ")) {
      pages.emplace_back();
    } else if (!pages.empty()) {
      pages.back().push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
  }
  return pages;
}

TEST(PrintLayout, EveryCaseKeepsWordsAndRowsWholeUnderTheTitleAndPageNumber) {
  TestApp();
  ScratchFolder scratch;
  QtPresenter presenter;
  for (const PrintOrientation orientation : {PrintOrientation::Portrait, PrintOrientation::Landscape})
    for (const int lines : {1, 4})
      for (const int races : {10, 40}) {
        SCOPED_TRACE((orientation == PrintOrientation::Landscape ? "landscape " : "portrait ") +
                     std::to_string(lines) + " lines, " + std::to_string(races) + " races");
        auto grid = Results(races, lines);
        PrintRequest request;
        request.titleLines = {"Кубок залива", "Официальные результаты"};
        request.grids = {grid.get()};
        request.orientation = orientation;
        request.fitToPage = request.centred = true;
        request.titleCentred = request.titleOnEveryPage = true;
        request.pageNumbers = true;
        request.target = PrintTarget::PdfFile;
        request.pdfPath = scratch.Path("results.pdf");
        ASSERT_TRUE(presenter.Print(request));

        const std::vector<std::vector<Word>> pages = PdfWords(request.pdfPath);
        ASSERT_FALSE(pages.empty());
        std::map<QString, int> pageOf;  // every word of a row, and where it stands
        int dnf = 0, points = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
          const std::vector<Word>& words = pages[p];
          ASSERT_FALSE(words.empty());
          // The page number stands alone in its line; the title and the
          // table below it.
          const QString numberText = QStringLiteral("%1/%2").arg(p + 1).arg(pages.size());
          size_t at = 0;
          while (at < words.size() && words[at].text != numberText) ++at;
          ASSERT_LT(at, words.size()) << "page " << p + 1 << " has its number";
          const Word number = words[at];
          bool titled = false;
          for (size_t w = 0; w < words.size(); ++w) {
            if (w == at) continue;
            EXPECT_GE(words[w].top, number.bottom - 0.5) << words[w].text.toStdString() << " on page " << p + 1;
            titled = titled || words[w].text == ToQ("Официальные");
            dnf += words[w].text == QStringLiteral("dnf");
            points += words[w].text == QStringLiteral("9,31");
            static const QRegularExpression rowWord(ToQ("^(RUS|Яхта|Экипаж)\\d"));
            if (rowWord.match(words[w].text).hasMatch()) {
              EXPECT_FALSE(pageOf.count(words[w].text)) << words[w].text.toStdString() << " printed twice";
              pageOf[words[w].text] = static_cast<int>(p);
            }
          }
          EXPECT_TRUE(titled) << "page " << p + 1;
        }
        int expectedDnf = 0;
        for (int b = 1; b <= kBoats; ++b)
          for (int r = 0; r < races; ++r) expectedDnf += (b + r) % 7 == 0;
        EXPECT_EQ(dnf, expectedDnf) << "every code whole";
        EXPECT_EQ(points, kBoats) << "every number whole";
        for (int b = 1; b <= kBoats; ++b) {
          const QString n = QString::number(100 + b);
          ASSERT_TRUE(pageOf.count(QStringLiteral("RUS") + n)) << n.toStdString();
          const int page = pageOf[QStringLiteral("RUS") + n];
          EXPECT_EQ(pageOf[ToQ("Яхта") + n], page) << "a row stays on one page";
          for (int l = 1; l < lines; ++l)
            EXPECT_EQ(pageOf[ToQ("Экипаж") + n + QStringLiteral("-%1").arg(l)], page) << "a row stays on one page";
        }
      }
}

// A table narrower than the page keeps its columns' natural widths; a wider
// one is shrunk as a whole only when asked to fit, its words still whole.
TEST(PrintLayout, WordsDecideTheColumnsAndFittingShrinksTheWholeTable) {
  TestApp();
  QPrinter printer(QPrinter::HighResolution);
  auto wide = Results(40, 1);
  const qreal page = 2000;
  const PrintedTable natural(*wide, printer, page, false, false);
  const PrintedTable fitted(*wide, printer, page, true, true);
  EXPECT_GT(natural.Width(), page) << "40 races do not fit this narrow page";
  EXPECT_DOUBLE_EQ(natural.Scale(), 1);
  EXPECT_NEAR(fitted.Width(), page, 1);
  EXPECT_LT(fitted.Scale(), 1);
  for (int row = 0; row < fitted.RowCount(); ++row)
    for (int col = 0; col < 44; ++col)
      EXPECT_EQ(fitted.Cell(row, col).lines.size(), 1) << "no word of a one-line row is broken: " << row << "," << col;

  auto narrow = Results(3, 1);
  const PrintedTable small(*narrow, printer, page * 10, true, true);
  EXPECT_DOUBLE_EQ(small.Scale(), 1) << "never stretched";
  EXPECT_LT(small.Width(), page * 10);
}

// The frame is drawn as the cells' sides say, however the lines are
// gathered: a side the hooks take from one cell leaves a gap in the line
// along its row, and the cells around it keep theirs; text is drawn where
// its cell is, in the alignment the cell has.
TEST(PrintLayout, FrameLinesStopWhereACellHasNoSide) {
  TestApp();
  TAdvStringGrid grid("frame", 3, 1);
  grid.SetFixedCols(0);
  grid.SetFixedRows(0);
  for (int c = 0; c < 3; ++c) grid.SetCells(c, 0, "8888");
  // Red sides; the middle cell has none above or below.
  grid.OnGetCellBorder = [](TAdvStringGrid*, int, int col, TPen& pen, TCellBorders& sides) {
    pen.Color = clRed;
    if (col == 1) sides = cbLeft | cbRight;
  };
  QImage image(400, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  const PrintedTable table(grid, image, 400, false, false);
  QPainter painter(&image);
  table.Draw(painter, {0}, 10);
  painter.end();
  // Red pixels between x0 and x1 in the pixel rows around y, where a line
  // of a pixel on the boundary y lands.
  const auto red = [&image](int x0, int x1, int y) {
    int most = 0;
    for (int row = y - 1; row <= y + 1; ++row) {
      int count = 0;
      for (int x = x0; x < x1; ++x) {
        const QColor pixel = image.pixelColor(x, row);
        count += pixel.red() > 200 && pixel.green() < 100;
      }
      most = std::max(most, count);
    }
    return most;
  };
  const int w0 = static_cast<int>(table.ColumnWidth(0)), w1 = static_cast<int>(table.ColumnWidth(1));
  const int top = 10, bottom = qRound(10 + table.RowHeight(0));
  for (const int y : {top, bottom}) {
    EXPECT_GT(red(2, w0 - 2, y), w0 / 2) << "the first cell keeps its side at " << y;
    EXPECT_EQ(red(w0 + 2, w0 + w1 - 2, y), 0) << "no line across the middle cell at " << y;
    EXPECT_GT(red(w0 + w1 + 2, w0 + w1 + static_cast<int>(table.ColumnWidth(2)) - 2, y), 0)
        << "the last cell keeps its side at " << y;
  }
  // Each cell's text inside it: dark pixels in every column between the
  // lines.
  for (int c = 0, x = 0; c < 3; x += static_cast<int>(table.ColumnWidth(c)), ++c) {
    int dark = 0;
    for (int y = top + 2; y < bottom - 2; ++y)
      for (int px = x + 2; px < x + static_cast<int>(table.ColumnWidth(c)) - 2; ++px)
        dark += qGray(image.pixel(px, y)) < 100;
    EXPECT_GT(dark, 5) << "text of cell " << c;
  }
}

}  // namespace
