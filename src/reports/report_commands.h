#pragma once
// The report commands behind the document's report menu and the results
// tool buttons. Each opens the report dialog for one kind of report.
#include <vector>

#include "document/grid_commands.h"
#include "platform/command_decl.h"

class TMainForm;

inline constexpr GridCommandSlot ReportSailorsSlot{"ReportSailors"};
inline constexpr GridCommandSlot ReportListCommonSlot{"ReportListCommon"};
// The preliminary and official results reports, also on the tool bar.
inline constexpr GridCommandSlot ReportResultsSlot{"ReportResults"};
inline constexpr GridCommandSlot OfficialResultsSlot{"OfficialResults"};
inline constexpr GridCommandSlot PrintStartProtocolSlot{"PrintStartProtocol"};
inline constexpr GridCommandSlot PrintWinersSlot{"PrintWiners"};
inline constexpr GridCommandSlot HtmlListSlot{"HTMLlist"};
inline constexpr GridCommandSlot HtmlListCommonSlot{"HTMLlistCommon"};
inline constexpr GridCommandSlot HtmlPreliminarySlot{"HTMLperl"};
inline constexpr GridCommandSlot HtmlOfficialSlot{"HTMLofficial"};
inline constexpr GridCommandSlot HtmlStatSlot{"HTMLstat"};

std::vector<CommandDecl> ReportToolButtons(TMainForm& form);
// Registers the eleven commands and fills the report menu with their items.
void BindReportCommands(TMainForm& form);
