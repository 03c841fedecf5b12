#include "qt/print_output.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/file_write.h"
#include "platform/grid_table.h"
#include "qt/qt_presenter.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "run_tool.h"
#include "scratch_folder.h"

namespace {

// A protocol-like grid: a header row, data rows, a hidden column and a
// hidden row that must not be printed.
std::unique_ptr<TAdvStringGrid> Protocol(const std::vector<std::vector<std::string>>& rows) {
  auto grid = std::make_unique<TAdvStringGrid>("protocol", static_cast<int>(rows[0].size()) + 1,
                                               static_cast<int>(rows.size()) + 1);
  grid->SetFixedCols(0);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      grid->SetCells(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
  const int last = grid->ColCount() - 1;
  grid->SetCells(last, 1, "СКРЫТАЯКОЛОНКА");
  grid->SetColWidths(last, 0);
  grid->SetCells(0, grid->RowCount() - 1, "СКРЫТАЯСТРОКА");
  grid->SetRowHeights(grid->RowCount() - 1, 0);
  return grid;
}

PrintRequest PdfRequest(const std::string& path, std::vector<const TAdvStringGrid*> grids) {
  PrintRequest request;
  request.jobName = "Протокол";
  request.titleLines = {"<b>Кубок</b> залива", "Гонка 1"};
  request.grids = std::move(grids);
  request.footerLines = {"Главный судья: Петров"};
  request.target = PrintTarget::PdfFile;
  request.pdfPath = path;
  return request;
}

// What a poppler tool says of the file, as text.
QString Poppler(const QString& tool, const std::string& pdf, QStringList options = {}) {
  options << QString::fromStdString(NativePath(pdf).string());
  if (tool == QLatin1String("pdftotext")) options << QStringLiteral("-");
  return QString::fromUtf8(RunTool(tool, options));
}

int PageCount(const std::string& pdf) {
  const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Poppler("pdfinfo", pdf));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace

// The print dialog offers the job's name as the PDF's file name: it holds
// no quotes, slashes or dots.
TEST(PrintOutput, TheJobIsNamedByTheTitleMadeSafeForAFileName) {
  const struct {
    const char* title;
    const char* name;
  } cases[] = {
      {"Регата \"Осень\" - итоги", "Регата Осень - итоги"},
      {"Кубок г.Москвы / финал", "Кубок гМосквы финал"},
      {"  ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FromQ(PrintDocumentName(c.title)), c.name) << c.title;
}

TEST(PrintOutput, PdfHoldsTitleEveryRowOfEachGridAndFooter) {
  TestApp();
  ScratchFolder scratch;
  const std::vector<std::vector<std::string>> results = {
      {"Место", "Яхта", "Очки"}, {"1", "Ветер", "3"}, {"2", "<b>&", "7"}, {"3", "Чайка\rмладшая", "12"}};
  const std::vector<std::vector<std::string>> judges = {{"Должность", "Судья"}, {"Главный", "Сидоров"}};
  auto first = Protocol(results);
  auto second = Protocol(judges);
  const std::string pdf = scratch.Path("протокол.pdf");
  QtPresenter presenter;
  ASSERT_TRUE(presenter.Print(PdfRequest(pdf, {first.get(), second.get()})));

  const QString text = Poppler("pdftotext", pdf);
  for (const char* expected : {"Кубок залива", "Гонка 1", "Главный судья: Петров", "Чайка", "младшая"})
    EXPECT_TRUE(text.contains(ToQ(expected))) << expected << "\n" << text.toStdString();
  for (const auto* rows : {&results, &judges})
    for (const auto& row : *rows)
      for (const std::string& cell : row) {
        if (cell.find('\r') != std::string::npos) continue;  // its lines are looked for above
        EXPECT_TRUE(text.contains(ToQ(cell))) << cell << "\n" << text.toStdString();
      }
  // A cell's text is printed as it stands, never read as mark-up; what the
  // grid hides is not printed.
  EXPECT_TRUE(text.contains(QStringLiteral("<b>&")));
  EXPECT_FALSE(text.contains(ToQ("СКРЫТАЯКОЛОНКА")));
  EXPECT_FALSE(text.contains(ToQ("СКРЫТАЯСТРОКА")));
  // The title comes first, then the grids in order, then the footer.
  EXPECT_LT(text.indexOf(ToQ("Гонка 1")), text.indexOf(ToQ("Ветер")));
  EXPECT_LT(text.indexOf(ToQ("Ветер")), text.indexOf(ToQ("Сидоров")));
  EXPECT_LT(text.indexOf(ToQ("Сидоров")), text.indexOf(ToQ("Главный судья: Петров")));
}

TEST(PrintOutput, LongGridRunsOverPagesWithItsHeaderOnEach) {
  TestApp();
  ScratchFolder scratch;
  std::vector<std::vector<std::string>> rows = {{"Место", "Яхта"}};
  for (int i = 1; i <= 150; ++i) rows.push_back({std::to_string(i), "Яхта " + std::to_string(i)});
  auto grid = Protocol(rows);
  const std::string pdf = scratch.Path("long.pdf");
  QtPresenter presenter;
  ASSERT_TRUE(presenter.Print(PdfRequest(pdf, {grid.get()})));
  const QStringList pages = Poppler("pdftotext", pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2);
  for (const QString& page : pages) {
    if (!page.trimmed().isEmpty()) {
      EXPECT_TRUE(page.contains(ToQ("Место"))) << page.toStdString();
    }
  }
  EXPECT_TRUE(pages.join(QString()).contains(ToQ("Яхта 150")));
}

// The footer never stands alone on a last page: when it does not fit under
// the last row, that row goes over with it. Tried with as many rows as fill
// the first page, one fewer and one more.
TEST(PrintOutput, TheFooterGoesOverWithTheLastRowNeverAlone) {
  TestApp();
  ScratchFolder scratch;
  QtPresenter presenter;
  auto print = [&](int count) {
    std::vector<std::vector<std::string>> rows = {{"Место", "Яхта"}};
    for (int i = 1; i <= count; ++i) rows.push_back({std::to_string(i), "Яхта" + std::to_string(i)});
    auto grid = Protocol(rows);
    const std::string pdf = scratch.Path("rows" + std::to_string(count) + ".pdf");
    EXPECT_TRUE(presenter.Print(PdfRequest(pdf, {grid.get()})));
    return Poppler("pdftotext", pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  };
  const QStringList long_ = print(150);
  ASSERT_GE(long_.size(), 2);
  const QRegularExpression dataRow(ToQ("Яхта") + QStringLiteral("\\d+"));
  const int perPage = static_cast<int>(long_[0].count(dataRow));
  ASSERT_GT(perPage, 2);
  for (const int count : {perPage - 1, perPage, perPage + 1}) {
    SCOPED_TRACE(count);
    const QStringList pages = print(count);
    ASSERT_FALSE(pages.isEmpty());
    const QString last = pages.back();
    EXPECT_TRUE(last.contains(ToQ("Главный судья: Петров")));
    EXPECT_TRUE(last.contains(dataRow)) << "a row of the table stands above the footer:\n" << last.toStdString();
    EXPECT_TRUE(pages.join(QString()).contains(ToQ("Яхта" + std::to_string(count))));
  }
}

TEST(PrintOutput, OrientationMarginsAndCopiesAreHonoured) {
  TestApp();
  ScratchFolder scratch;
  auto grid = Protocol({{"Место", "Яхта"}, {"1", "Ветер"}});
  QtPresenter presenter;

  PrintRequest portrait = PdfRequest(scratch.Path("portrait.pdf"), {grid.get()});
  ASSERT_TRUE(presenter.Print(portrait));
  PrintRequest landscape = portrait;
  landscape.pdfPath = scratch.Path("landscape.pdf");
  landscape.orientation = PrintOrientation::Landscape;
  landscape.copies = 2;
  landscape.marginLeftMm = 50;
  ASSERT_TRUE(presenter.Print(landscape));

  const auto size = [](const QString& info) {
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    return std::pair(m.captured(1).toDouble(), m.captured(2).toDouble());
  };
  const auto [pw, ph] = size(Poppler("pdfinfo", portrait.pdfPath));
  const auto [lw, lh] = size(Poppler("pdfinfo", landscape.pdfPath));
  EXPECT_LT(pw, ph);
  EXPECT_GT(lw, lh);
  // The title's first word starts at the left margin (points: mm * 72 / 25.4).
  const auto left = [](const std::string& pdf) {
    const QString boxes = Poppler("pdftotext", pdf, {QStringLiteral("-bbox")});
    const auto m = QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\"")).match(boxes);
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
  };
  EXPECT_NEAR(left(portrait.pdfPath), 10 * 72 / 25.4, 3);
  EXPECT_NEAR(left(landscape.pdfPath), 50 * 72 / 25.4, 3);
  EXPECT_EQ(PageCount(portrait.pdfPath), 1);
  EXPECT_EQ(PageCount(landscape.pdfPath), 2);
}

TEST(PrintOutput, UnwritablePdfIsReportedAndLeavesNoFile) {
  TestApp();
  ScratchFolder scratch;
  auto grid = Protocol({{"Место"}, {"1"}});
  QtPresenter presenter;
  EXPECT_FALSE(presenter.Print(PdfRequest(scratch.Path("missing/out.pdf"), {grid.get()})));
  EXPECT_FALSE(presenter.Print(PdfRequest("", {grid.get()})));
  // A target that is a folder stays one, and nothing is left beside it.
  std::filesystem::create_directory(scratch.Root() / "out.pdf");
  EXPECT_FALSE(presenter.Print(PdfRequest(scratch.Path("out.pdf"), {grid.get()})));
  EXPECT_TRUE(std::filesystem::is_directory(scratch.Root() / "out.pdf"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Root()), std::filesystem::directory_iterator()),
            1);
}

TEST(PrintOutput, PdfReplacesTheOldFileWholeAndFollowsALink) {
  TestApp();
  ScratchFolder scratch;
  auto grid = Protocol({{"Место"}, {"Новая"}});
  const std::string real = scratch.Path("real.pdf");
  ASSERT_TRUE(WriteFileAtomically(real, "old"));
  std::filesystem::create_symlink(NativePath(real), NativePath(scratch.Path("link.pdf")));
  QtPresenter presenter;
  ASSERT_TRUE(presenter.Print(PdfRequest(scratch.Path("link.pdf"), {grid.get()})));
  EXPECT_TRUE(std::filesystem::is_symlink(NativePath(scratch.Path("link.pdf"))));
  EXPECT_TRUE(Poppler("pdftotext", real).contains(ToQ("Новая")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Root()), std::filesystem::directory_iterator()),
            2);
}

namespace {

// The pixels of the first page of a PDF that are clearly red.
int RedPixels(const std::string& pdf, const ScratchFolder& scratch) {
  const std::string stem = scratch.Path("page");
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                       QStringLiteral("-singlefile"), QString::fromStdString(NativePath(pdf).string()),
                                       QString::fromStdString(NativePath(stem).string())});
  const QImage page(QString::fromStdString(NativePath(stem + ".png").string()));
  EXPECT_FALSE(page.isNull());
  int red = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor pixel = page.pixelColor(x, y);
      red += pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100;
    }
  return red;
}

}  // namespace

TEST(PrintOutput, CellBordersFollowTheGridsBorderHooks) {
  TestApp();
  ScratchFolder scratch;
  auto grid = Protocol({{"Место", "Яхта"}, {"1", "Ветер"}, {"2", "Чайка"}});
  const std::string pdf = scratch.Path("рамки.pdf");
  QtPresenter presenter;
  // No hooks: every cell framed in black.
  ASSERT_TRUE(presenter.Print(PdfRequest(pdf, {grid.get()})));
  EXPECT_EQ(RedPixels(pdf, scratch), 0);
  // Red frames where the hooks keep them.
  grid->OnGetCellBorder = [](TAdvStringGrid*, int, int, TPen& pen, TCellBorders&) { pen.Color = clRed; };
  ASSERT_TRUE(presenter.Print(PdfRequest(pdf, {grid.get()})));
  EXPECT_GT(RedPixels(pdf, scratch), 100);
  // Every side taken away, by the set or by a pen of no width: no frame.
  grid->OnGetCellBorder = [](TAdvStringGrid*, int row, int, TPen& pen, TCellBorders& borders) {
    pen.Color = clRed;
    if (row == 0) borders = 0;
  };
  grid->OnGetCellBorderProp = [](TAdvStringGrid*, int row, int, TPen& left, TPen& top, TPen& right, TPen& bottom) {
    if (row > 0) left.Width = top.Width = right.Width = bottom.Width = 0;
  };
  ASSERT_TRUE(presenter.Print(PdfRequest(pdf, {grid.get()})));
  EXPECT_EQ(RedPixels(pdf, scratch), 0);
}

// The picture of a request: measured at its own size (a longer table is a
// taller picture), then drawn into the size asked, its text in dark pixels
// and the rest white.
TEST(PrintOutput, APictureIsMeasuredThenDrawnIntoTheSizeAsked) {
  TestApp();
  auto shortGrid = Protocol({{"Место", "Яхта"}, {"1", "Ветер"}});
  auto longGrid = Protocol({{"Место", "Яхта"}, {"1", "Ветер"}, {"2", "Чайка"}, {"3", "Буревестник"}});
  QtPresenter presenter;
  PrintRequest request = PdfRequest("", {shortGrid.get()});
  const std::optional<Picture> small = presenter.MeasurePicture(request);
  request.grids = {longGrid.get()};
  const std::optional<Picture> tall = presenter.MeasurePicture(request);
  ASSERT_TRUE(small && tall);
  EXPECT_TRUE(small->rgb.empty()) << "measured, not drawn";
  EXPECT_GT(small->width, 20);
  EXPECT_GT(tall->height, small->height);
  EXPECT_GE(tall->width, small->width);

  const std::optional<Picture> drawn = presenter.PaintPicture(request, tall->width / 2, tall->height / 2);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(std::pair(drawn->width, drawn->height), std::pair(tall->width / 2, tall->height / 2));
  ASSERT_EQ(drawn->rgb.size(), static_cast<size_t>(drawn->width) * drawn->height * 3);
  size_t dark = 0, white = 0;
  for (size_t i = 0; i + 2 < drawn->rgb.size(); i += 3) {
    const int sum = drawn->rgb[i] + drawn->rgb[i + 1] + drawn->rgb[i + 2];
    dark += sum < 200;
    white += sum == 3 * 255;
  }
  // Each frame line is drawn once, shared by the cells on either side.
  EXPECT_GT(dark, 40u) << "text and frames";
  EXPECT_GT(white, dark) << "on white";
  EXPECT_FALSE(presenter.PaintPicture(request, 0, 10)) << "no size, no picture";
}
