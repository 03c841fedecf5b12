/*
 * Turns a report command's arguments into kind flags and, from those flags, builds the settings
 * section name.
 */
#include "reports/report_kind.h"

ReportKind MakeReportKind(bool official, bool list, bool html, bool startProtocol, bool winners, bool listCommon,
                          bool stat) {
  ReportKind kind;
  kind.Official = official;
  kind.List = list || winners || listCommon;
  kind.Html = html;
  kind.StartProtocol = startProtocol;
  kind.Winners = winners;
  kind.ListCommon = listCommon;
  kind.Stat = stat;
  // HTML is left out of the test, as it is an output form and not a kind: a command giving only
  // html is still preliminary.
  kind.Preliminary = !(official || list || stat || winners || listCommon || startProtocol);
  return kind;
}

std::string ReportSettingsSection(const ReportKind& kind, bool offshore) {
  // Later kinds take precedence, as a command names only one of them.
  std::string suffix = "PreParams";
  if (kind.List) suffix = "ListParams";
  if (kind.Official) suffix = "OfficialParams";
  if (kind.StartProtocol) suffix = "StartProtocol";
  if (kind.Stat) suffix = "StatReport";
  if (kind.Winners) suffix = "Winers";
  if (kind.ListCommon) suffix = "ListCommon";
  // An offshore winners report gives "PrintWinersOffshore".
  return "Print" + suffix + (offshore ? "Offshore" : "");
}
