// Pending work: a recalculation or parameters waiting to be applied light
// the "Пересчет" and "Применить" buttons until the user presses them (or
// the save question applies them).
#include "core/time_text.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "core/presenter.h"
#include "platform/message_form.h"
#include "document/race_record.h"
#include "document/subsystem_hooks.h"
#include "settings/setup_form.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "platform/grid_table.h"

// With automatic recalculation on (or forced) the scoring runs now over the
// widest scope asked; otherwise the scope is collected in the two pending
// boxes and the "Пересчет" button lights until pressed.
void TMainForm::AutoRecalc(bool force, bool allClasses, bool protocols) {
  if (!RegattaReady || !RegattaPageControl->Visible) return;
  if (Settings().AutoRecalcOn() || force) {
    if (Subsystems().RecalculateNow) Subsystems().RecalculateNow(*this, allClasses, protocols);
    AllClassesRecalc->SetChecked(false);
    AllProtocolsRecalc->SetChecked(false);
    SaveTemp();
  } else {
    if (allClasses) AllClassesRecalc->SetChecked(true);
    if (protocols) AllProtocolsRecalc->SetChecked(true);
    bool held = false;
    for (int r = RacesGrid->FixedRows(); r < RacesGrid->RowCount() && !held; ++r)
      held = IsActiveRace(getgridcell(RacesGrid, COL_RACEBUTTON, r));
    if (held || !ClassNames.empty()) ActionMakeRecalcOnExecute();
  }
  ParamsChange();
}

void TMainForm::MakeRecalcClick(TComponent* /*sender*/) {
  if (RegattaReady && RegattaPageControl->Visible)
    AutoRecalc(true, AllClassesRecalc->Checked(), AllProtocolsRecalc->Checked());
  SetRecalcNeeded(false);
}

void TMainForm::MakeParamsClick(TComponent* sender) {
  if (RegattaReady && RegattaPageControl->Visible) {
    PenaltySet(sender, true);
    NamesUpperSet(sender, true);
    YachtsNamesUpperSet(sender, true);
    SetWeatherInRaces(sender, true);
    CountryAsNameSet(sender, true);
  }
  SetApplyNeeded(false);
}

void TMainForm::RegLanguageChange(TComponent* /*sender*/) {
  if (!RegattaPageControl->Visible) return;
  RegInternational->SetChecked(RegLanguage->ItemIndex() == 1);
  WalkClasses("", false, [this] { SetMyHeaders(CurClassGrid, true, IsOffshore() ? CurCalcType : CurShortName); });
  // Ticking the English codes runs their own handler (PenaltyClick).
  if (RegInternational->Checked() && !PenaltyAlwaysEng->Checked()) PenaltyAlwaysEng->SetChecked(true);
  // Month names follow the report language.
  RegEndDat->SetText(FormatRegattaDate(ParseDateTime(RegEndDat->Text())));
  RegBegDat->SetText(FormatRegattaDate(ParseDateTime(RegBegDat->Text())));
  ParamsChange();
}

void TMainForm::RegOutKvalRacesClick(TComponent* /*sender*/) {
  if (!RegOutKvalRaces->Checked()) return;
  const int answer = MessageForm().SayMessage(
      "Установка этого параметра и пересчет результатов"
      "\nизменит информацию о выбросах в гонках скопированных из квалификаций."
      "\n\nВосстановить эти данные можно будет только удалив все скопированные"
      "\nрезультаты квалификационных гонок из классов, и заново выполнив копирование."
      "\n\n<b>Включить этот параметр ?",
      "w", 4);
  if (answer != mrYes) {
    RegOutKvalRaces->SetChecked(false);
    return;
  }
  if (RegattaReady && RegattaPageControl->Visible) AutoRecalc(false, true, false);
}

void TMainForm::AddCountOfKvalRacesClick(TComponent* /*sender*/) {
  if (!AddCountOfKvalRaces->Checked()) return;
  MessageForm().SayMessage(
      "Установка этого параметра приведет к тому,"
      "\nчто число гонок скопированных из квалификаций будет прибавлено"
      "\nк числу проведенных гонок в классе? а число выбросов в квалификационных гонках"
      "\nбудет учтено в числе уже сделанных выбросов."
      "\nЭто повлияет на выбросы только среди гонок проведенных в классе"
      "\n",
      "w", 0);
  if (RegattaReady && RegattaPageControl->Visible) AutoRecalc(false, true, false);
}

void TMainForm::SCPZFPrecalc(TComponent* /*sender*/) {
  if (!RegattaPageControl->Visible) return;
  ParamsChange();
  AllClassesRecalc->SetChecked(true);
  AllProtocolsRecalc->SetChecked(true);
  // A new penalty formula changes every class; it waits for the button
  // whatever the automatic-recalculation setting says.
  SetRecalcNeeded(true);
}
