// The main window's document controls: the page control with the parameters
// page (class list included) and the races page.
#include "document/document_globals.h"
#include "document/main_form.h"
#include "platform/grid_table.h"

bool RegattaReady = false;
int ClassPageCounter = 0;

void TMainForm::CreateDocumentControls() {
  Window = std::make_unique<TForm>("MainWindow");
  RegattaPageControl = Window->Add<TPageControl>("RegattaPageControl");
  Params = RegattaPageControl->Add<TTabSheet>("Params", "Регата");
  Races = RegattaPageControl->Add<TTabSheet>("Races", "Гонки");

  CreateParamsControls();

  // The class list: one header row, no fixed columns; the kind lays out its
  // columns.
  RegClasses = Params->Add<TAdvStringGrid>("RegClasses", 9, 2);
  RegClasses->SetFixedRows(1);
  RegClasses->SetFixedCols(0);
  // The parameter pages with the class list beside them, so that at the
  // smallest window the list is on screen without scrolling: the kind over
  // both, the list's caption and buttons over the list.
  Params->Layout.Kind = TLayoutKind::Grid;
  Params->Layout.RowStretch = {0, 0, 1};
  Params->Layout.ColStretch = {0, 1};
  RegType->PlaceAt(0, 0, 1, 4);
  ParamsPages->PlaceAt(1, 0, 2, 1);
  AboutClasses->PlaceAt(1, 1);
  AddClass->PlaceAt(1, 2);
  DelClass->PlaceAt(1, 3);
  RegClasses->PlaceAt(2, 1, 1, 3);

  RacesGrid = Races->Add<TAdvStringGrid>("RacesGrid", 16, 2);
  RacesGrid->SetFixedRows(1);
  RacesGrid->SetFixedCols(3);

  CreateCommands();
}
