#include "reports/report_commands.h"

#include "document/main_form.h"

std::vector<CommandDecl> ReportToolButtons(TMainForm& f) {
  return {SlotCommand(f.GridCommands, ReportResultsSlot, "Результаты", {}, "results"),
          SlotCommand(f.GridCommands, OfficialResultsSlot, "Официальные", {}, "official")};
}

void BindReportCommands(TMainForm&) {}
