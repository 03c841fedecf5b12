/*
 * Ties one constant table of reports to the grid commands, the report menu and two tool buttons.
 * Binding walks the table, turns each row's flags into a report kind and stores under the row's
 * slot a handler that calls CreateReport. Menu items and drop-down items hold only a slot and run
 * it when clicked, so the slots must be bound before the first click, while items may be made
 * earlier. Items are looked up by name before they are added, so names must stay unique within a
 * menu.
 */
#include "reports/report_commands.h"

#include "document/grid_commands.h"
#include "platform/form.h"
#include "platform/menus.h"
#include "races/race_commands_state.h"
#include "reports/create_report.h"
#include "reports/print_form.h"
#include "reports/report_regatta.h"

namespace {

// The seven flags are filled by position and passed on to MakeReportKind in the same order. The
// HTMLlist row, 0 1 1 0 0 0 0, therefore means List and Html; a flag added in the middle shifts
// the meaning of every row.
struct ReportCommand {
  GridCommandSlot Slot;
  const char* Item;  // the menu item's name; empty for a separator
  // Used only when the item is first made; an item already in the menu keeps its own caption.
  const char* Caption;
  // The arguments of the report: official, list, html, startProtocol,
  // winners, listCommon, stat.
  bool Official, List, Html, StartProtocol, Winners, ListCommon, Stat;
};

// In menu order, with the separators where the menu has them.
constexpr ReportCommand kCommands[] = {
    {ReportSailorsSlot, "ReportSailorsItem", "Список участников по классам(группам)...", 0, 1, 0, 0, 0, 0, 0},
    {ReportListCommonSlot, "ReportListCommonItem", "Сводный список участников...", 0, 0, 0, 0, 0, 1, 0},
    {ReportResultsSlot, "ReportResultsItem", "Предварительные результаты...", 0, 0, 0, 0, 0, 0, 0},
    {OfficialResultsSlot, "OfficialtResultsItem", "Официальные результаты...", 1, 0, 0, 0, 0, 0, 0},
    {{}, "", "-", 0, 0, 0, 0, 0, 0, 0},
    {PrintStartProtocolSlot, "PrintStartProtocolItem", "Стартовый протокол...", 0, 0, 0, 1, 0, 0, 0},
    {PrintWinersSlot, "PrintWinersItem", "Победители и призеры...", 0, 0, 0, 0, 1, 0, 0},
    {{}, "", "-", 0, 0, 0, 0, 0, 0, 0},
    {HtmlListSlot, "HTMLlist", "HTML - список участников...", 0, 1, 1, 0, 0, 0, 0},
    {HtmlListCommonSlot, "HTMLlistCommon", "HTML - сводный список участников...", 0, 0, 1, 0, 0, 1, 0},
    {HtmlPreliminarySlot, "HTMLperl", "HTML - предварительные результаты...", 0, 0, 1, 0, 0, 0, 0},
    {HtmlOfficialSlot, "HTMLofficial", "HTML - официальные результаты...", 1, 0, 1, 0, 0, 0, 0},
    {{}, "", "-", 0, 0, 0, 0, 0, 0, 0},
    {HtmlStatSlot, "HTMLstat", "HTML - статистика...", 0, 0, 1, 0, 0, 0, 1},
};

// Finds or makes the item, then replaces its click handler in both cases, so a repeated call
// rebinds the item instead of doubling it.
TMenuItem* SlotItem(TMenuItem* menu, const TGridCommands& commands, const std::string& name, const std::string& caption,
                    GridCommandSlot slot) {
  TMenuItem* item = menu->Find<TMenuItem>(name);
  if (!item) item = menu->Add<TMenuItem>(name, caption);
  // The handler keeps the address of the commands and a copy of the slot, so the commands object
  // must outlive the menu item.
  item->OnClick = [commands = &commands, slot](TMenuItem&) { commands->Run(slot); };
  return item;
}

// The drop-down of a results button: the printed and the HTML variant.
TMenuItem* DropDown(const TReportRegatta& regatta, const char* name, const char* printedItem,
                    const char* printedCaption, GridCommandSlot printed, const char* htmlItem,
                    const char* htmlCaption, GridCommandSlot html) {
  TForm& window = regatta.Window();
  // A menu left by an earlier call is reused, and its two items are then found in it by name.
  TMenuItem* menu = window.Find<TMenuItem>(name);
  if (!menu) menu = window.Add<TMenuItem>(name);
  SlotItem(menu, regatta.Commands(), printedItem, printedCaption, printed);
  SlotItem(menu, regatta.Commands(), htmlItem, htmlCaption, html);
  return menu;
}

}  // namespace

// Each button shares its slot with the report menu's item, so both open the same kind of report.
// The handlers made here outlive the local regatta object; they rely on the commands it refers to,
// not on the object itself.
std::vector<CommandDecl> ReportToolButtons(TMainForm& f) {
  const TReportRegatta regatta(f);
  CommandDecl results =
      SlotCommand(regatta.Commands(), ReportResultsSlot, "Предварительные результаты...", {}, "results");
  results.Name = "ReportResultsItemButton";
  results.Dynamic = DropDown(regatta, "PopResultsMenu", "PPerlResultsItem", "Предварительные результаты", ReportResultsSlot,
                             "PHTMLPerlResultsItem", "HTML - предварительные ", HtmlPreliminarySlot);
  CommandDecl official =
      SlotCommand(regatta.Commands(), OfficialResultsSlot, "Официальные результаты...", {}, "official");
  official.Name = "OfficialtResultsItemButton";
  official.Dynamic = DropDown(regatta, "PopOfResultsMenu", "POfficialResultsItem", "Официальные результаты",
                              OfficialResultsSlot, "PHTMLOfficialResultsItem", "HTML - официальные", HtmlOfficialSlot);
  return {results, official};
}

// The stored handlers capture the form by reference, so it must outlive them.
void BindReportCommands(TMainForm& f) {
  const TReportRegatta regatta(f);
  // The weather lines name races as the open report's headers do; without
  // a report, by the header text's default and the race number.
  regatta.RaceCommands().RacesNamesInHeaders = [] {
    // The dialog is looked up on each call, because it may have been opened or closed since
    // binding.
    const TPrintForm* dialog = OpenReportDialog();
    return dialog && dialog->RacesNamesInHeaders->Checked();
  };
  regatta.RaceCommands().RacesHeadersText = [] {
    const TPrintForm* dialog = OpenReportDialog();
    return dialog ? dialog->RacesHeadersText->Text() : std::string("гн.");
  };
  // Counts separators in table order, giving ReportSeparator1 to ReportSeparator3. It advances
  // even when the item exists or there is no menu, so a separator's name depends only on its place
  // in the table.
  int separators = 0;
  for (const ReportCommand& command : kCommands) {
    if (command.Item[0] == '\0') {
      const std::string name = "ReportSeparator" + std::to_string(++separators);
      if (TMenuItem* menu = regatta.ReportMenu(); menu && !menu->Find<TMenuItem>(name)) menu->Add<TMenuItem>(name, "-");
      continue;
    }
    const ReportKind kind = MakeReportKind(command.Official, command.List, command.Html, command.StartProtocol,
                                           command.Winners, command.ListCommon, command.Stat);
    // Set before the menu is checked, so the tool buttons' slots have handlers even when the form
    // has no report menu.
    regatta.Commands().Set(command.Slot, [&f, kind](int) { CreateReport(f, kind); });
    if (TMenuItem* menu = regatta.ReportMenu())
      SlotItem(menu, regatta.Commands(), command.Item, command.Caption, command.Slot);
  }
}
