// The main window's commands whose state follows the active page and the
// regatta kind: menus, menu items and tool buttons.
#include "document/main_form.h"

// Fills the raw command pointers, which are null until this has run; SaveJob and FileNew use
// MakeRecalc and SelectMenu without a null check. Window must exist first, and a menu must be made
// before the items added through its pointer. Only SelectMenu and MakeRecalc get a caption here.
void TMainForm::CreateCommands() {
  TForm* w = Window.get();
  SelectMenu = w->Add<TMenuItem>("SelectMenu", "&Страница");
  ReportMenu = w->Add<TMenuItem>("ReportMenu");
  ResultsMenu = w->Add<TMenuItem>("ResultsMenu");
  ClassGridMenu = w->Add<TMenuItem>("ClassGridMenu");
  ReportMenu->Enabled = false;
  ResultsMenu->Enabled = false;

  ThisResultsCalcPlaces = ResultsMenu->Add<TMenuItem>("ThisResultsCalcPlaces");
  AllResultsCalcPlaces = ResultsMenu->Add<TMenuItem>("AllResultsCalcPlaces");
  ThisResultsRecalc = ResultsMenu->Add<TMenuItem>("ThisResultsRecalc");
  AllResultsCalc = ResultsMenu->Add<TMenuItem>("AllResultsCalc");
  ThisResultsCalcProt = ResultsMenu->Add<TMenuItem>("ThisResultsCalcProt");
  AllResultsCalcProt = ResultsMenu->Add<TMenuItem>("AllResultsCalcProt");
  // Added to the window itself, not to ResultsMenu like the six items before it.
  PShortLines = w->Add<TMenuItem>("PShortLines");

  // The fleets menu of the main menu, and the fleet items of the class
  // grid's popup (the rotation commands give them their captions).
  FleetsMenu = w->Add<TMenuItem>("FleetsMenu");
  CircleCalc = FleetsMenu->Add<TMenuItem>("CircleCalc");
  CircleFleetCalc = FleetsMenu->Add<TMenuItem>("CircleFleetCalc");
  FleetsSelectMenu = FleetsMenu->Add<TMenuItem>("FleetsSelectMenu");
  CircleTableItem = ClassGridMenu->Add<TMenuItem>("CircleTableItem");
  CircleFleetTableItem = ClassGridMenu->Add<TMenuItem>("CircleFleetTableItem");
  ClassFleetRandomItem = ClassGridMenu->Add<TMenuItem>("ClassFleetRandomItem");
  ClassFleetCircleItem = ClassGridMenu->Add<TMenuItem>("ClassFleetCircleItem");
  FleetsGridSave = ClassGridMenu->Add<TMenuItem>("FleetsGridSave");
  FleetsGridShow = ClassGridMenu->Add<TMenuItem>("FleetsGridShow");
  CreateChartItem = w->Add<TMenuItem>("CreateChartItem");

  // A separate object from the ThisResultsRecalc menu item, so code that changes the state of one
  // must set the other too.
  ThisResultsRecalcButton = w->Add<TSpeedButton>("ThisResultsRecalcButton");
  ThisResultsCalcProtButton = w->Add<TSpeedButton>("ThisResultsCalcProtButton");
  AllResultsCalcProtButton = w->Add<TSpeedButton>("AllResultsCalcProtButton");
  ShortLinesButton = w->Add<TSpeedButton>("ShortLinesButton");
  SelectColumnsButton = w->Add<TSpeedButton>("SelectColumnsButton");
  AddButton = w->Add<TSpeedButton>("AddButton");
  EditButton = w->Add<TSpeedButton>("EditButton");
  DeleteButton = w->Add<TSpeedButton>("DeleteButton");
  MakeRecalc = w->Add<TSpeedButton>("MakeRecalc", "Пересчет");
  // SaveJob reads this flag as well: when the user agrees to save, an enabled button makes it call
  // MakeRecalcClick before writing the file. Enabled from the start, it would run a recalculation
  // nobody had asked for.
  MakeRecalc->Enabled = false;
}
