#pragma once
// The report commands behind the document's report menu and the results
// tool buttons.
#include <vector>

#include "document/grid_commands.h"
#include "platform/command_decl.h"

class TMainForm;

// The preliminary and official results reports of the tool bar.
inline constexpr GridCommandSlot ReportResultsSlot{"ReportResults"};
inline constexpr GridCommandSlot OfficialResultsSlot{"OfficialResults"};

std::vector<CommandDecl> ReportToolButtons(TMainForm& form);
void BindReportCommands(TMainForm& form);
