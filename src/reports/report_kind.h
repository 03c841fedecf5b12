#pragma once
// What a report command asks for: the kind flags every part of the report
// dialog reads, and the settings section each kind is stored under.
#include <string>

struct ReportKind {
  bool Official = false;
  bool Preliminary = false;
  bool List = false;
  bool ListCommon = false;
  bool Winners = false;
  bool StartProtocol = false;
  bool Stat = false;
  bool Html = false;

  // Winners, the summary list and the start protocol are one table over
  // all the chosen classes.
  bool SingleTable() const { return Winners || ListCommon || StartProtocol; }
  // Results or statistics: neither a list nor a start protocol.
  bool IsResults() const { return !List && !StartProtocol; }
};

// The flags of a command's arguments, in the order the commands give them.
// Preliminary is set exactly when no other kind is; winners and the summary
// list are lists too.
ReportKind MakeReportKind(bool official, bool list, bool html, bool startProtocol, bool winners, bool listCommon,
                          bool stat);

// The section's name without brackets: "Print" + the kind's suffix, with
// "Offshore" for a cruising regatta. HTML and printed reports share it.
std::string ReportSettingsSection(const ReportKind& kind, bool offshore);
