#include "cup/cup_option_handlers.h"

#include "core/class_columns.h"
#include "cup/cup_table.h"
#include "document/main_form.h"
#include "platform/change_handlers.h"
#include "platform/message_form.h"

void KubokNamesUpperClick(TMainForm& form) {
  // While a file is read the options are set one by one; the names stored
  // in it are already as they were meant.
  if (!form.RegattaPageControl->Visible) return;
  form.ActionMakeParamsOffExecute();
  const bool surnamesUpper = form.KubokNamesUpper->Checked();
  form.WalkClasses("Изменение параметров имен", false, [&form, surnamesUpper] {
    // A class of cruising stages only has yacht names and crews here.
    if (form.IsClassAllStagesOffshore()) return;
    form.RewriteEntryCells(COL_FIO, false, [surnamesUpper](const std::string& cell) {
      return RecasedHelmName(cell, surnamesUpper);
    });
  });
  form.ParamsChange();
  form.SaveTemp();
}

void KubokRecalcPlacesClick(TMainForm& form) {
  if (!form.RegattaPageControl->Visible) return;
  MessageForm().SayMessage(
      "Для того чтобы параметр вступил в силу,<br><br>необходимо открыть каждый этап и выполнить в нем<br>"
      "загрузку результатов и пересчет очков",
      "w", 0);
}

void BindCupOptionHandlers(TMainForm& form) {
  OnChangeOf(form.KubokNamesUpper, [&form] { KubokNamesUpperClick(form); });
  OnChangeOf(form.KubokRecalcPlaces, [&form] { KubokRecalcPlacesClick(form); });
  for (TCustomRadioButton* identity :
       {form.KubokSportUniqFio, form.KubokSportUniqFioBd, form.KubokSportUniqSail, form.KubokOffshoreUniqSailYacht,
        form.KubokOffshoreUniqYacht, form.KubokOffshoreUniqYachtSkiper, form.KubokOffshoreUniqSkiper,
        form.KubokOffshoreUniqSail})
    OnTickOf(identity, [&form] { KubokRecalcPlacesClick(form); });
}
