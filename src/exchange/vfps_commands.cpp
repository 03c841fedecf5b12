/*
 * Runs the two commands of the federation's service from the menu or the load button. Both check
 * the login and the regatta code first, then ask the user about the open regatta, and only then
 * show the same dialog with its Job set to Get or Post.
 */
#include "exchange/vfps_commands.h"

#include "core/presenter.h"
#include "core/text.h"
#include "exchange/exchange_regatta.h"
#include "exchange/vfps_form.h"
#include "platform/message_form.h"
#include "settings/setup_form.h"

namespace {

// The login and the federation code are there; says what is missing.
bool CanExchange(const TExchangeRegatta& regatta) {
  const TSetupForm& s = Settings();
  // The login is checked before the code, so the user sees one message at a time.
  if (IsBlank(s.VFPS_Username->Text()) || IsBlank(s.VFPS_Password->Text())) {
    CurrentPresenter().ShowPlainMessage(
        "Необходимо задать имя пользователя и пароль для доступа к сайту ВФПС.\n"
        "Меню Сервис - Настрока параметров - ВФПС");
    return false;
  }
  if (IsBlank(regatta.Code())) {
    CurrentPresenter().ShowPlainMessage("Не задан код загружаемой регаты из календаря ВФПС");
    return false;
  }
  return true;
}

}  // namespace

void LoadFromVFPSClick(TMainForm& form) {
  const TExchangeRegatta regatta(form);
  if (!CanExchange(regatta)) return;
  // Any answer but mrYes leaves the regatta alone.
  if (MessageForm().SayMessage("При загрузка данных и завок регаты с сайта ВФПС<br>будут очищены все текущие "
                               "параметры, список классов и участнников<br><br>Загрузить регату с сайта ВФПС ?",
                               "Загрузка регаты " + regatta.Code(), 1) != mrYes)
    return;
  TLoadVFPS dialog(form);
  dialog.Caption = "Загрузка заявок с сайта ВФПС";
  dialog.Job = TVfpsJob::Get;
  dialog.ShowModal();
  // A failed exchange left the regatta as it was.
  if (!dialog.Loaded()) return;
  // Needed after the dialog has replaced the regatta, to bring the races table, index and caption
  // in line with it.
  regatta.Loaded();
}

void SendVfpsItemClick(TMainForm& form) {
  const TExchangeRegatta regatta(form);
  if (!CanExchange(regatta)) return;
  // Comes after CanExchange, so nobody is asked to save for a sending that cannot start.
  if (!regatta.SaveOrDiscard()) return;
  TLoadVFPS dialog(form);
  dialog.Caption = "Отправка результатов в ВФПС";
  dialog.Job = TVfpsJob::Post;
  dialog.ShowModal();
}
