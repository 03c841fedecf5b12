// What a scorer waits for in the report dialog, on one class of 150 boats
// and 40 races: the official results table (rebuilt at every option
// change), the same table with race points printed to PDF (offscreen), the
// summary list of every class to PDF, and the HTML document of every class.
// Each figure is the fastest of several runs with the slowest beside it, in
// wall time and in the thread's own CPU time (which other load on the
// machine touches less), with the load average of the moment. The PDF has
// a floor measured the same way: the same texts drawn on as many pages of
// the same printer, each at its place in an even grid with the lines
// between rows and columns, which is what any painter pays the PDF engine
// for this document without measuring or wrapping. The PDFs are read back
// page by page against the class (every sail number printed once). Ends
// with the process's peak memory. `--keep <folder>` leaves the PDFs and the
// HTML document there, to be looked at.
#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <fstream>
#include <vector>

#include "document/regatta_file_state.h"
#include "large_regatta.h"
#include "platform/grid_table.h"
#include "qt/qtext.h"
#include "run_figures.h"
#include "qt/print_output.h"
#include "qt/qt_presenter.h"
#include "qt/tiller_application.h"
#include "reports/create_report.h"
#include "reports/print_form.h"
#include "reports/report_commands.h"
#include "shell/attach_subsystems.h"
#include "core/program_folders.h"

namespace {

int kRuns = 5;  // `--runs <n>` for another count

// The load average of the last minute, as the kernel tells it.
std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one;
  file >> one;
  return one.empty() ? "?" : one;
}

struct Spread {
  std::vector<double> wall, cpu;
  std::string load;
  void Time(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadSeconds();
    work();
    cpu.push_back((ThreadSeconds() - cpuStart) * 1000);
    wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    load = LoadAverage();
  }
  void Print(const char* what, double per = 1) const {
    const auto [low, high] = std::minmax_element(wall.begin(), wall.end());
    const auto [cpuLow, cpuHigh] = std::minmax_element(cpu.begin(), cpu.end());
    std::printf("%s: %.1f ms (slowest %.1f ms, %zu runs; thread CPU %.1f ms, slowest %.1f ms; load %s)\n", what,
                *low / per, *high / per, wall.size(), *cpuLow / per, *cpuHigh / per, load.c_str());
  }
};

// The floor: the shown cells of `grid` drawn as plain text on `pages`
// pages of the printer the report uses, rows spread evenly over the pages.
bool FloorPdf(const TAdvStringGrid& grid, int pages, const std::string& path) {
  std::vector<int> rows, cols;
  for (int r = 0; r < grid.RowCount(); ++r)
    if (!grid.IsHiddenRow(r)) rows.push_back(r);
  for (int c = 0; c < grid.ColCount(); ++c)
    if (!grid.IsHiddenColumn(c)) cols.push_back(c);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
  QPainter painter;
  if (rows.empty() || cols.empty() || !painter.begin(&printer)) return false;
  const int perPage = (static_cast<int>(rows.size()) + pages - 1) / std::max(1, pages);
  const qreal width = printer.width(), height = printer.height();
  const qreal rowHeight = height / perPage, colWidth = width / static_cast<qreal>(cols.size());
  QFont font = painter.font();
  font.setPixelSize(std::max(1, static_cast<int>(rowHeight * 0.6)));
  for (size_t first = 0; first < rows.size(); first += static_cast<size_t>(perPage)) {
    if (first > 0) printer.newPage();
    painter.setFont(font);
    const size_t last = std::min(rows.size(), first + static_cast<size_t>(perPage));
    for (size_t r = first; r < last; ++r) {
      const qreal y = static_cast<qreal>(r - first) * rowHeight;
      painter.drawLine(QLineF(0, y, width, y));
      for (size_t c = 0; c < cols.size(); ++c) {
        QString text = ToQ(grid.Cells(cols[c], rows[r]));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        painter.drawText(QPointF(static_cast<qreal>(c) * colWidth, y + rowHeight * 0.8), text);
      }
    }
    for (size_t c = 0; c <= cols.size(); ++c)
      painter.drawLine(QLineF(static_cast<qreal>(c) * colWidth, 0, static_cast<qreal>(c) * colWidth,
                              static_cast<qreal>(last - first) * rowHeight));
  }
  return painter.end();
}

// The dialog's own print request, sent to a PDF file; the dialog is
// answered by `fill`.
class BenchPresenter : public QtPresenter {
 public:
  std::function<void(TPrintForm&)> fill;
  std::string pdf;
  int ShowModal(TForm& form) override {
    if (auto* dialog = dynamic_cast<TPrintForm*>(&form)) fill(*dialog);
    return mrCancel;
  }
  bool Print(const PrintRequest& request) override {
    PrintRequest file = request;
    file.target = PrintTarget::PdfFile;
    file.pdfPath = pdf;
    return RunPrintRequest(file, nullptr);
  }
};

// The pages of a PDF as text.
QStringList PdfPages(const std::string& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
  if (!process.waitForFinished(120000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

// Every sail number of the class printed whole (a narrow sail column puts
// the country above the number).
bool EverySailOnce(const QStringList& pages, int entries) {
  const QString text = pages.join(QLatin1Char('\n'));
  for (int e = 0; e < entries; ++e)
    if (!text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(1000 + e)))) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::filesystem::path kept;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--keep")
      kept = argv[i + 1];
    else if (std::string(argv[i]) == "--runs")
      kRuns = std::max(1, std::atoi(argv[i + 1]));
  TillerApplication app(argc, argv);
  const std::filesystem::path folder =
      !kept.empty() ? kept
                    : std::filesystem::temp_directory_path() / ("tiller_bench_reports_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  MainPath = folder.string() + "/";
  SetupFileName = MainPath + "setup.ini";

  TMainForm form;
  AttachSubsystems(form);
  constexpr Shape kOneClass{"one class", 1, 150, 40, false};
  BuildLargeRegatta(form, kOneClass);
  BenchPresenter presenter;
  SetPresenter(&presenter);
  presenter.pdf = (folder / "report.pdf").string();

  Spread table, pdf, floor, html;
  int pages = 0, floorPages = 0;
  bool checked = true;
  presenter.fill = [&](TPrintForm& dialog) {
    dialog.PointsInRacesCheck->SetChecked(true);
    for (int run = 0; run < kRuns; ++run) table.Time([&] { dialog.BuildReportTable("Класс 1"); });
    for (int run = 0; run < kRuns; ++run) pdf.Time([&] { dialog.PrintButtonClick(); });
    const QStringList printed = PdfPages(presenter.pdf);
    pages = static_cast<int>(printed.size());
    checked = checked && EverySailOnce(printed, kOneClass.entries);
    const std::string floorPdf = (folder / "floor.pdf").string();
    for (int run = 0; run < kRuns; ++run)
      floor.Time([&] { checked = FloorPdf(*dialog.PrintGrid, std::max(1, pages), floorPdf) && checked; });
    floorPages = static_cast<int>(PdfPages(floorPdf).size());
  };
  form.RunGridCommand(OfficialResultsSlot);

  Spread summary;
  int summaryPages = 0;
  presenter.fill = [&](TPrintForm& dialog) {
    presenter.pdf = (folder / "summary.pdf").string();
    for (int run = 0; run < kRuns; ++run) summary.Time([&] { dialog.PrintButtonClick(); });
    summaryPages = static_cast<int>(PdfPages(presenter.pdf).size());
  };
  form.RunGridCommand(ReportListCommonSlot);

  presenter.fill = [&](TPrintForm& dialog) {
    for (int run = 0; run < kRuns; ++run)
      html.Time([&] { dialog.WriteHtmlReport((folder / "report.html").string()); });
  };
  form.RunGridCommand(HtmlOfficialSlot);
  SetPresenter(nullptr);

  std::printf("official results, 150 boats x 40 races with race points: %d pages, every sail number printed: %s\n", pages,
              checked ? "yes" : "NO");
  table.Print("class report table");
  pdf.Print("pdf whole", 1);
  pdf.Print("pdf per page", std::max(1, pages));
  std::printf("floor: the same texts on %d pages\n", floorPages);
  floor.Print("floor pdf per page", std::max(1, floorPages));
  summary.Print("summary list pdf");
  std::printf("summary list: %d pages\n", summaryPages);
  html.Print("html document");
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory: %.0f MB\n", usage.ru_maxrss / 1024.0);
  if (kept.empty()) std::filesystem::remove_all(folder);
  return checked ? 0 : 1;
}
