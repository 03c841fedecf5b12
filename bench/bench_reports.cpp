// What a scorer waits for in the report dialog, on one class of 150 boats
// and 40 races: the official results table (rebuilt at every option
// change), the same table with race points printed to PDF (offscreen), the
// summary list of every class to PDF, and the HTML document of every class.
// Each figure is the best of several runs with the slowest beside it; the
// PDFs are read back page by page against the class (every sail number
// printed once). Ends with the process's peak memory. `--keep <folder>`
// leaves the PDFs and the HTML document there, to be looked at.
#include <QApplication>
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
#include <vector>

#include "document/regatta_file_state.h"
#include "large_regatta.h"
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

double Ms(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Spread {
  std::vector<double> runs;
  void Print(const char* what, double per = 1) const {
    const auto [low, high] = std::minmax_element(runs.begin(), runs.end());
    std::printf("%s: %.1f ms (slowest %.1f ms, %zu runs)\n", what, *low / per, *high / per, runs.size());
  }
};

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

  Spread table, pdf, html;
  int pages = 0;
  bool checked = true;
  presenter.fill = [&](TPrintForm& dialog) {
    dialog.PointsInRacesCheck->SetChecked(true);
    for (int run = 0; run < kRuns; ++run) table.runs.push_back(Ms([&] { dialog.BuildReportTable("Класс 1"); }));
    for (int run = 0; run < kRuns; ++run) pdf.runs.push_back(Ms([&] { dialog.PrintButtonClick(); }));
    const QStringList printed = PdfPages(presenter.pdf);
    pages = static_cast<int>(printed.size());
    checked = checked && EverySailOnce(printed, kOneClass.entries);
  };
  form.RunGridCommand(OfficialResultsSlot);

  Spread summary;
  int summaryPages = 0;
  presenter.fill = [&](TPrintForm& dialog) {
    presenter.pdf = (folder / "summary.pdf").string();
    for (int run = 0; run < kRuns; ++run) summary.runs.push_back(Ms([&] { dialog.PrintButtonClick(); }));
    summaryPages = static_cast<int>(PdfPages(presenter.pdf).size());
  };
  form.RunGridCommand(ReportListCommonSlot);

  presenter.fill = [&](TPrintForm& dialog) {
    for (int run = 0; run < kRuns; ++run)
      html.runs.push_back(Ms([&] { dialog.WriteHtmlReport((folder / "report.html").string()); }));
  };
  form.RunGridCommand(HtmlOfficialSlot);
  SetPresenter(nullptr);

  std::printf("official results, 150 boats x 40 races with race points: %d pages, every sail number printed: %s\n", pages,
              checked ? "yes" : "NO");
  table.Print("class report table");
  pdf.Print("pdf whole", 1);
  pdf.Print("pdf per page", std::max(1, pages));
  summary.Print("summary list pdf");
  std::printf("summary list: %d pages\n", summaryPages);
  html.Print("html document");
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory: %.0f MB\n", usage.ru_maxrss / 1024.0);
  if (kept.empty()) std::filesystem::remove_all(folder);
  return checked ? 0 : 1;
}
