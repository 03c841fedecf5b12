/*
 * Builds the texts around a printed or exported table and sends the table either to a print
 * request or to an HTML file opened in another program. The title and signature builders return
 * plain, unescaped lines. TablePrintRequest and HandOffTable each escape them once for their own
 * output, so callers must not escape them beforehand.
 */
#include "rotation/table_print.h"

#include "core/presenter.h"
#include "core/private_temp.h"
#include "core/report_translation.h"
#include "core/text.h"
#include "document/regatta_title.h"
#include "platform/grid_table.h"
#include "platform/message_form.h"

namespace {

const char kBlankSignature[] = "_____________";

// A text line of the print: escaped, and wrapped in a tag of the program's
// own so that the printer reads it as mark-up and shows "&lt;" as "<".
std::string PrintedText(const std::string& line) { return "<font>" + EscapeHtml(line) + "</font>"; }

}  // namespace

std::vector<std::string> RegattaTitleLines(const TRegattaTitle& regatta) {
  std::vector<std::string> lines = regatta.NameLines;
  lines.push_back(regatta.Place);
  lines.push_back(regatta.Begin + " - " + regatta.End);
  return lines;
}

std::vector<std::string> SignatureLines(const TRegattaTitle& regatta) {
  // A blank name is replaced by the same underscores as the signature, which leaves room to write
  // it by hand between the slashes.
  auto name = [](const std::string& who) { return IsBlank(who) ? std::string(kBlankSignature) : who; };
  std::string umpire = TranslateReportText("Председатель ГК", true);
  umpire += kBlankSignature;
  umpire += "/" + name(regatta.Umpire) + "/";
  std::string secretary = TranslateReportText("Главный секретарь", true);
  secretary += kBlankSignature;
  secretary += "/" + name(regatta.Secretary) + "/";
  return {umpire, secretary};
}

PrintRequest TablePrintRequest(const TAdvStringGrid& grid, const std::vector<std::string>& title,
                               const std::vector<std::string>& signatures) {
  PrintRequest request;
  // The job name is the last title line, taken unescaped because it is not wrapped as mark-up like
  // the printed lines.
  request.jobName = title.empty() ? std::string("Таблица") : title.back();
  for (const std::string& line : title) request.titleLines.push_back(PrintedText(line));
  // The request keeps the grid's address, not a copy, so the grid must outlive the request.
  request.grids.push_back(&grid);
  for (const std::string& line : signatures) {
    // A line holding one space sets each signature apart from what stands above it.
    request.footerLines.push_back(" ");
    request.footerLines.push_back(PrintedText(line));
  }
  request.orientation = PrintOrientation::Portrait;
  request.marginLeftMm = 20;
  request.marginRightMm = 0;
  request.repeatHeaderRows = true;
  request.fitToPage = true;
  request.centred = true;
  request.titleCentred = true;
  request.target = PrintTarget::Preview;
  return request;
}

std::string HandOffTable(const TAdvStringGrid& grid, const std::vector<std::string>& title,
                         const std::vector<std::string>& signatures, const std::string& suffix) {
  std::string prefix, after = "<br><br>";
  for (const std::string& line : title) prefix += EscapeHtml(line) + "<br>";
  for (size_t i = 0; i < signatures.size(); ++i) {
    if (i) after += "<br><br>";
    after += EscapeHtml(signatures[i]);
  }
  // The run's own folder: no other user can read the file or plant one in
  // its place, and it goes when the program ends.
  const std::string path = NewPrivateTempFile(suffix);
  // An empty path ends the test before SaveToHTML is called, so both failures share one message
  // and return an empty string.
  if (path.empty() || !grid.SaveToHTML(path, prefix, after)) {
    MessageForm().SayMessage("Не удалось записать временный файл таблицы для передачи в другую программу.", "e", 0);
    return {};
  }
  // A failure to open is only reported: the file has been written by now, so its path is still
  // returned.
  if (!CurrentPresenter().OpenExternal(path))
    MessageForm().SayMessage("Невозможно открыть файл\n\n<b>" + EscapeHtml(path) +
                                 "</b>\n\nНа вашем компьютере нет программы для работы с файлами данного типа",
                             "e", 0);
  return path;
}
