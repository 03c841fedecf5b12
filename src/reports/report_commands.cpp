#include "reports/report_commands.h"

#include "document/main_form.h"
#include "races/race_commands_state.h"
#include "reports/create_report.h"
#include "reports/print_form.h"

namespace {

struct ReportCommand {
  GridCommandSlot Slot;
  const char* Item;  // the menu item's name; empty for a separator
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

TMenuItem* SlotItem(TMenuItem* menu, TMainForm& f, const std::string& name, const std::string& caption,
                    GridCommandSlot slot) {
  TMenuItem* item = menu->Find<TMenuItem>(name);
  if (!item) item = menu->Add<TMenuItem>(name, caption);
  item->OnClick = [&f, slot](TMenuItem&) { f.RunGridCommand(slot); };
  return item;
}

// The drop-down of a results button: the printed and the HTML variant.
TMenuItem* DropDown(TMainForm& f, const char* name, const char* printedItem, const char* printedCaption,
                    GridCommandSlot printed, const char* htmlItem, const char* htmlCaption, GridCommandSlot html) {
  TMenuItem* menu = f.Window->Find<TMenuItem>(name);
  if (!menu) menu = f.Window->Add<TMenuItem>(name);
  SlotItem(menu, f, printedItem, printedCaption, printed);
  SlotItem(menu, f, htmlItem, htmlCaption, html);
  return menu;
}

}  // namespace

std::vector<CommandDecl> ReportToolButtons(TMainForm& f) {
  CommandDecl results =
      SlotCommand(f.GridCommands, ReportResultsSlot, "Предварительные результаты...", {}, "results");
  results.Name = "ReportResultsItemButton";
  results.Dynamic = DropDown(f, "PopResultsMenu", "PPerlResultsItem", "Предварительные результаты", ReportResultsSlot,
                             "PHTMLPerlResultsItem", "HTML - предварительные ", HtmlPreliminarySlot);
  CommandDecl official =
      SlotCommand(f.GridCommands, OfficialResultsSlot, "Официальные результаты...", {}, "official");
  official.Name = "OfficialtResultsItemButton";
  official.Dynamic = DropDown(f, "PopOfResultsMenu", "POfficialResultsItem", "Официальные результаты",
                              OfficialResultsSlot, "PHTMLOfficialResultsItem", "HTML - официальные", HtmlOfficialSlot);
  return {results, official};
}

void BindReportCommands(TMainForm& f) {
  // The weather lines name races as the open report's headers do; without
  // a report, by the header text's default and the race number.
  f.State<TRaceCommandsState>().RacesNamesInHeaders = [] {
    const TPrintForm* dialog = OpenReportDialog();
    return dialog && dialog->RacesNamesInHeaders->Checked();
  };
  f.State<TRaceCommandsState>().RacesHeadersText = [] {
    const TPrintForm* dialog = OpenReportDialog();
    return dialog ? dialog->RacesHeadersText->Text() : std::string("гн.");
  };
  int separators = 0;
  for (const ReportCommand& command : kCommands) {
    if (command.Item[0] == '\0') {
      const std::string name = "ReportSeparator" + std::to_string(++separators);
      if (f.ReportMenu && !f.ReportMenu->Find<TMenuItem>(name)) f.ReportMenu->Add<TMenuItem>(name, "-");
      continue;
    }
    const ReportKind kind = MakeReportKind(command.Official, command.List, command.Html, command.StartProtocol,
                                           command.Winners, command.ListCommon, command.Stat);
    f.GridCommands.Set(command.Slot, [&f, kind](int) { CreateReport(f, kind); });
    if (f.ReportMenu) SlotItem(f.ReportMenu, f, command.Item, command.Caption, command.Slot);
  }
}
