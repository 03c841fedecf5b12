// The main window's document controls: the page control with the parameters
// page (class list included) and the races page.
#include "core/report_translation.h"
#include "core/result_codes.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "settings/setup_form.h"

bool RegattaReady = false;
int ClassPageCounter = 0;

void TMainForm::CreateDocumentControls() {
  Window = std::make_unique<TForm>("MainForm");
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

  // Report texts follow the language chosen for the open regatta.
  SetReportLanguageNameSource([] {
    return HasRegattaParams() && RegattaParams().RegLanguage ? RegattaParams().RegLanguage->Text() : std::string();
  });
  // Elapsed times are written with the open regatta's digits and month names.
  SetRegattaTimeTextFiller([](TimeTextSettings& settings) {
    if (!HasRegattaParams()) return;
    const TParamsControls& params = RegattaParams();
    if (params.ETCalcDigits) settings.etCalcDigits = params.ETCalcDigits->Value();
    if (params.RegInternational) settings.international = params.RegInternational->Checked();
  });
  // Result codes are spelled, and counted for cruising regattas, by the
  // open regatta's own parameters.
  SetResultCodeSettingsReader([] {
    ResultCodeSettings settings;
    if (!HasRegattaParams()) return settings;
    const TParamsControls& params = RegattaParams();
    if (params.PenaltyAlwaysRus && params.PenaltyUpper && params.RegOffshore) {
      settings.PenaltyAlwaysRus = params.PenaltyAlwaysRus->Checked();
      settings.PenaltyUpper = params.PenaltyUpper->Checked();
      settings.RegOffshore = params.IsOffshore();
    }
    return settings;
  });
}
