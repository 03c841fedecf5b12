#pragma once
// The one entry point of every report command: opens the report dialog with
// the kind's stored settings and class preselection, and stores the
// settings back when the user changed them.
#include <functional>
#include <string>
#include <vector>

#include "reports/report_kind.h"

class TMainForm;
class TPrintForm;

void CreateReport(TMainForm& form, const ReportKind& kind);

// The report dialog while one is open (one at a time), else nullptr.
TPrintForm* OpenReportDialog();

// Replaces one section (its header line first) of the settings file; true
// when the file was written. The shell installs the writer; without one
// nothing is written.
using ReportSettingsWriterFn =
    std::function<bool(TMainForm&, const std::string& section, const std::vector<std::string>& lines)>;
ReportSettingsWriterFn& ReportSettingsWriter();

// The steps of CreateReport before the dialog is shown, for the dialog's
// own tests: stored settings, class list, preselection and the adaptation
// to the kind and the regatta type.
void PrepareReportDialog(TMainForm& form, TPrintForm& dialog, const std::string& section);
