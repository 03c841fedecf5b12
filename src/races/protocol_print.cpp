// A protocol printed with its title and the signature lines, and handed to
// the word processor as an HTML page in the run's own temporary folder.
// Every text of the regatta, the race and the cells is escaped: only the
// program's own line breaks are mark-up.
#include "core/presenter.h"
#include "core/private_temp.h"
#include "core/text.h"
#include "platform/message_form.h"
#include "races/race_form.h"

namespace {

// A text line of the print: escaped, and wrapped in a tag of the program's
// own so that the printer reads it as mark-up and shows "&lt;" as "<".
std::string PrintedText(const std::string& line) { return "<font>" + EscapeHtml(line) + "</font>"; }

}  // namespace

PrintRequest TRaceForm::ProtocolPrintRequest() const {
  PrintRequest request;
  const TTabSheet* page = ProtocolPages->ActivePage();
  request.jobName = page ? page->Caption : std::string("Протокол");
  for (const std::string& line : MakeProtocolTitle()) request.titleLines.push_back(PrintedText(line));
  if (CurrentProtocolGrid) request.grids.push_back(CurrentProtocolGrid);
  for (const std::string& line : ProtocolSignatures()) {
    request.footerLines.push_back(" ");
    request.footerLines.push_back(PrintedText(line));
  }
  // Portrait, a wide binding margin on the left and none on the right.
  request.orientation = PrintOrientation::Portrait;
  request.marginLeftMm = 20;
  request.marginRightMm = 0;
  request.target = PrintTarget::Preview;
  return request;
}

void TRaceForm::PrintprotocolButtonClick() {
  if (!CurrentProtocolGrid) return;
  CurrentProtocolGrid->CloseEditor();
  printing_ = true;
  CurrentPresenter().Print(ProtocolPrintRequest());
  printing_ = false;
}

void TRaceForm::EditorButtonClick() {
  TAdvStringGrid* g = CurrentProtocolGrid;
  if (!g) return;
  g->CloseEditor();
  std::string prefix, suffix = "<br>";
  for (const std::string& line : MakeProtocolTitle()) prefix += EscapeHtml(line) + "<br>";
  for (const std::string& line : ProtocolSignatures()) suffix += "<br>" + EscapeHtml(line) + "<br>";
  // The run's own folder: no other user can read the file or plant one in
  // its place, and it goes when the program ends.
  const std::string path = NewPrivateTempFile(".doc");
  if (path.empty() || !g->SaveToHTML(path, prefix, suffix)) {
    MessageForm().SayMessage("Не удалось записать временный файл протокола для передачи в редактор.", "e", 0);
    return;
  }
  if (!CurrentPresenter().OpenExternal(path)) {
    MessageForm().SayMessage("Невозможно открыть файл\n\n<b>" + EscapeHtml(path) +
                                 "</b>\n\nНа вашем компьютере нет программы для работы с файлами данного типа",
                             "e", 0);
  }
}
