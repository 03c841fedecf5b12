// Change handlers of the regatta parameter fields on the regatta page.
#include "core/constants.h"
#include "core/text.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "platform/message_form.h"

namespace {

// Handlers are only added where the document has none of its own.
void OnChangeOf(TComponent* control, std::function<void()> handler) {
  if (control && !control->OnChange) control->OnChange = [handler](TComponent&) { handler(); };
}

}  // namespace

void TMainForm::BindParamHandlers() {
  for (TComponent* c : std::initializer_list<TComponent*>{RegName, RegPlace, ORCFileName, ShortLines, ColumnsOffList,
                                                          RegUmpair, RegSecretar, RegMeasurer, RegId, RegBegDat,
                                                          RegEndDat})
    OnChangeOf(c, [this] { ParamsChange(); });
  for (TComponent* c : RegOutRace) OnChangeOf(c, [this] { RegOutRaceChange(); });
  OnChangeOf(OffshoreOutLinear, [this] { RegOutRaceChange(); });
  OnChangeOf(BowNumbers, [this] { BowNumbersClick(); });
  OnChangeOf(UseFirstFinishPlace, [this] { BowNumbersClick(); });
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
  if (RegattaReady && RegattaPageControl->Visible) RecoveryCopyDue = true;
}

void TMainForm::WriteDueRecoveryCopy() {
  if (!RecoveryCopyDue) return;
  RecoveryCopyDue = false;
  if (RegattaReady && RegattaPageControl->Visible) SaveTemp();
}
