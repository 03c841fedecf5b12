/*
 * Replaces the open regatta with a downloaded competition. The steps depend on their order: the
 * old regatta is cleared and its file name dropped, then heading and dates are set, then class
 * pages are made, and last the entries are added through the sailor dialog's model. Entries come
 * after the classes because each one is matched against the pages already made. Those that match
 * none are collected as messages and shown after the regatta is finished.
 */
#include "exchange/vfps_regatta.h"

#include <memory>

#include "core/cell_marks.h"
#include "core/cp1251.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/document_globals.h"
#include "document/recovery_copy.h"
#include "document/regatta_file_state.h"
#include "exchange/exchange_regatta.h"
#include "participants/crew_texts.h"
#include "participants/sailor_commands.h"
#include "participants/sailor_form.h"
#include "platform/message_form.h"

namespace {

// The class page of the name among the classes made, in any case; empty
// when none.
std::string PageOf(const std::vector<std::string>& classes, const std::string& name) {
  // Only the name sought is trimmed here; the names in the list were trimmed when they were added.
  const std::string key = Cp1251UpperCase(Trim(name));
  for (const std::string& c : classes)
    if (Cp1251UpperCase(c) == key) return c;
  return {};
}

// A date of the answer into the regatta's date field; a date that does not
// exist leaves the field as the clearing set it.
void SetVfpsDate(TPlannerDatePicker& field, const std::string& date) {
  // "2024-05-07" becomes "07-05-2024" before it is checked and parsed.
  const std::string dmy = VfpsDayMonthYear(date);
  if (IsDateText(dmy)) field.SetText(FormatRegattaDate(ParseDateTime(dmy)));
}

// Turns members into columns. The values must stand in the order of the crew columns, and every
// member adds one value to each column, so the same index means the same person throughout.
TCrewTexts CrewOf(const std::vector<TVfpsMember>& members) {
  std::vector<std::vector<std::string>> columns(kCrewColumns);
  for (const TVfpsMember& m : members) {
    const std::string values[kCrewColumns] = {m.Name,     VfpsDayMonthYear(m.BirthDate), VfpsSex(m.Sex),
                                              m.SportsRank, m.Role, m.UserId, m.Trainer, m.Location,
                                              m.RepresentsOrg};
    for (int c = 0; c < kCrewColumns; ++c) columns[c].push_back(Trim(values[c]));
  }
  TCrewTexts crew;
  for (int c = 0; c < kCrewColumns; ++c) crew[c] = MemberColumn(columns[c]);
  return crew;
}

// The result is already escaped for the message markup and must not be escaped again.
std::string EntryName(const TVfpsEntry& entry) { return EscapeHtml(entry.Code + " " + entry.Number); }

}  // namespace

// The values "", "A", "" give "-" and "A" on two lines: filled stops at 2, so the last blank
// leaves no line. All blank values give an empty column.
std::string MemberColumn(const std::vector<std::string>& values) {
  std::size_t filled = 0;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (!IsBlank(values[i])) filled = i + 1;
  std::string column;
  for (std::size_t i = 0; i < filled; ++i) {
    if (i > 0) column += WRAPDELIMITER;
    column += IsBlank(values[i]) ? "-" : values[i];
  }
  return column;
}

void BuildVfpsRegatta(TMainForm& form, const TVfpsCompetition& competition) {
  const TExchangeRegatta regatta(form);
  regatta.ClearAsSport();
  RegattaFileName.clear();
  TempFileName = ProgramFolder() + UNNAMED_RECOVERY_COPY;

  regatta.SetHeading(competition.Id, competition.Location, competition.Title);
  SetVfpsDate(regatta.StartDate(), competition.StartDate);
  SetVfpsDate(regatta.EndDate(), competition.EndDate);

  std::vector<std::string> classes;
  for (const std::string& name : competition.Classes) {
    const std::string trimmed = Trim(name);
    // The first spelling wins: after "Laser", a listed "LASER" is skipped.
    if (IsBlank(trimmed) || !PageOf(classes, trimmed).empty()) continue;
    classes.push_back(trimmed);
    regatta.AddClass(trimmed);
  }
  regatta.ClassesAdded();

  // Each entry left out gets its own message, in the answer's order, once
  // the regatta is whole and its recovery copy written.
  std::vector<std::string> skipped;
  std::unique_ptr<TAddSailorForm> dialog;
  for (const TVfpsEntry& entry : competition.Entries) {
    if (IsBlank(entry.Class)) {
      skipped.push_back("Для яхты " + EntryName(entry) + " не задан класс, в котором она участвует");
      continue;
    }
    // Gives the spelling of the page made, which may differ in case from the one in the entry.
    const std::string page = PageOf(classes, entry.Class);
    if (page.empty()) {
      std::string text = "Страница класса <b>" + EscapeHtml(entry.Class) + "</b> не найдена\n";
      text += "Для яхты " + EntryName(entry) + " не найден класс - <b>" + EscapeHtml(entry.Class) + "</b>";
      skipped.push_back(text);
      continue;
    }
    // One dialog model for all entries, made once the classes are there.
    if (!dialog) dialog = std::make_unique<TAddSailorForm>(form);
    dialog->Class->SetText(page);
    dialog->Country->SetText(entry.Code);
    dialog->SailNum->SetText(entry.Number);
    // The dialog is reused for each entry, so the fields the answer does not supply are emptied
    // explicitly.
    dialog->BowNum->SetText("");
    dialog->Fleet->SetText("");
    dialog->CrewTexts = CrewOf(entry.Members);
    AddSailor(form, *dialog, -1);
  }
  if (!classes.empty()) regatta.SelectClassPage(classes.front());
  regatta.Built();
  for (const std::string& text : skipped) MessageForm().SayMessage(text, "e", 0);
}
