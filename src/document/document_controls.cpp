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

  RacesGrid = Races->Add<TAdvStringGrid>("RacesGrid", 16, 2);
  RacesGrid->SetFixedRows(1);
  RacesGrid->SetFixedCols(3);

  CreateCommands();

  // Report texts follow the language chosen for the open regatta.
  SetReportLanguageNameSource([] {
    return MainForm && MainForm->RegLanguage ? MainForm->RegLanguage->Text() : std::string();
  });
  // Elapsed times are written with the open regatta's digits and month names.
  SetRegattaTimeTextFiller([](TimeTextSettings& settings) {
    if (MainForm && MainForm->ETCalcDigits) settings.etCalcDigits = MainForm->ETCalcDigits->Value();
    if (MainForm && MainForm->RegInternational) settings.international = MainForm->RegInternational->Checked();
  });
  // Result codes are spelled, and counted for cruising regattas, by the
  // open regatta's own parameters.
  SetResultCodeSettingsReader([] {
    ResultCodeSettings settings;
    if (MainForm && MainForm->PenaltyAlwaysRus && MainForm->PenaltyUpper && MainForm->RegOffshore) {
      settings.PenaltyAlwaysRus = MainForm->PenaltyAlwaysRus->Checked();
      settings.PenaltyUpper = MainForm->PenaltyUpper->Checked();
      settings.RegOffshore = MainForm->IsOffshore();
    }
    return settings;
  });
}
