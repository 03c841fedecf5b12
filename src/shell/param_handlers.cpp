// Change handlers of the regatta parameter fields on the regatta page.
#include "core/races_columns.h"
#include "core/text.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/regatta_writer.h"
#include "platform/change_handlers.h"
#include "platform/message_form.h"
#include "platform/grid_table.h"

void TMainForm::BindParamHandlers() {
  for (TComponent* c : std::initializer_list<TComponent*>{RegName, RegPlace, ORCFileName, ShortLines, ColumnsOffList,
                                                          RegUmpair, RegSecretar, RegMeasurer, RegId, RegBegDat,
                                                          RegEndDat})
    OnChangeOf(c, [this] { ParamsChange(); });
  for (TPlannerDatePicker* date : {RegBegDat, RegEndDat})
    if (!date->OnExit) date->OnExit = [this](TComponent& sender) { DatExit(&sender); };
  for (TComponent* c : RegOutRace) OnChangeOf(c, [this] { RegOutRaceChange(); });
  OnChangeOf(OffshoreOutLinear, [this] { RegOutRaceChange(); });
  OnChangeOf(BowNumbers, [this] { BowNumbersClick(); });
  OnChangeOf(UseFirstFinishPlace, [this] { BowNumbersClick(); });

  // Re-formatting options and the report language. Loading a regatta sets
  // these controls while the page control is hidden; the handlers act only
  // on an open regatta, so the file's values pass silently.
  OnTickOf(PenaltyAlwaysEng, [this] { PenaltyClick(PenaltyAlwaysEng); });
  OnTickOf(PenaltyAlwaysRus, [this] { PenaltyClick(PenaltyAlwaysRus); });
  OnChangeOf(PenaltyUpper, [this] { PenaltyClick(PenaltyUpper); });
  OnChangeOf(NamesUpper, [this] { NamesUpperClick(NamesUpper); });
  OnChangeOf(YachtsNamesUpper, [this] { YachtsNamesUpperClick(YachtsNamesUpper); });
  OnChangeOf(WeatherInRaces, [this] { ClickWeatherInRaces(WeatherInRaces); });
  OnChangeOf(RegLanguage, [this] { RegLanguageChange(RegLanguage); });
  for (TAdvEdit* formula : {SCPvalue, ZFPvalue, DPIvalue})
    OnChangeOf(formula, [this, formula] { SCPZFPrecalc(formula); });
  // The qualification options ask their question only for a tick on an open
  // regatta, never while a file or a new regatta fills the page.
  OnChangeOf(RegOutKvalRaces, [this] {
    if (RegattaPageControl->Visible) RegOutKvalRacesClick(RegOutKvalRaces);
  });
  OnChangeOf(AddCountOfKvalRaces, [this] {
    if (RegattaPageControl->Visible) AddCountOfKvalRacesClick(AddCountOfKvalRaces);
  });
}

void TMainForm::RegOutRaceChange() {
  if (RegattaReady && RegattaPageControl->Visible) AutoRecalc(false, true, false);
}

void TMainForm::BowNumbersClick() {
  if (!RegattaPageControl->Visible) return;
  bool anyRace = false;
  for (int row = RacesGrid->FirstDataRow(); row <= RacesGrid->LastDataRow() && !anyRace; ++row)
    anyRace = !IsBlank(getgridcell(RacesGrid, COL_RACENAME, row));
  if (anyRace)
    MessageForm().SayMessage(
        "Изменение типа ввода яхты в протоколы, <br> требует изменения всех протоколов всех гонок где яхты былли "
        "введены иначе.",
        "Изменение параметров протоколов", 0);
  CreateYachtsList("", "", "", "", 0, false, false, -1, "");
  ParamsChange();
}

void TMainForm::NoteUserEdit() {
  if (!RegattaReady || !RegattaPageControl->Visible) return;
  // The copy comes once the edits pause; its room is made meanwhile (once:
  // asked again, the worker finds it made).
  ReserveFileRoom(*this);
  RecoveryCopyDue = true;
}

void TMainForm::WriteDueRecoveryCopy() {
  if (!RecoveryCopyDue) return;
  RecoveryCopyDue = false;
  if (RegattaReady && RegattaPageControl->Visible) SaveTemp();
}
