// The lock that keeps a regatta file from being saved over. It travels
// with the file: a locked file opens locked.
#include "core/text.h"
#include "document/main_form.h"
#include "document/regatta_file_state.h"
#include "core/presenter.h"
#include "platform/message_form.h"

void TMainForm::SetReadonly(bool lock) {
  const bool open = RegattaPageControl->Visible;
  if (lock && open && !IsReadonly->Checked()) {
    const int answer = SaveJob(nullptr,
                               "<b><font color=\"clRed\">Сохранение последних изменений <br>"
                               "перед блокировкой файла</font></b><br><br>");
    // Cancel at the question cancels the lock as well.
    if (answer == mrCancel) lock = false;
    else {
      IsReadonly->SetChecked(true);
      MessageForm().SayMessage("Сейчас файл регаты <br><br><b>" + EscapeHtml(RegattaFileName) +
                                   "</b><br><br>будет заблокирован от изменения.<br><br>"
                                   "Вы можете продолжать изменять данные регаты,<br>"
                                   "но не сможете сохранить их в этом файле",
                               "w", 0);
      RegFileSave();
    }
  } else if (!lock && open && IsReadonly->Checked()) {
    IsReadonly->SetChecked(false);
    // The file on disk stays locked until the next save.
    MessageForm().SayMessage("С файла регаты снята блокировка от изменения данных", "w", 0);
  }
  IsReadonly->SetChecked(lock);

  const std::string caption = lock ? "Снять блокировку от изменения" : "Заблокировать от изменения";
  SetReadonlyItem->Caption = caption;
  SetReadonlyButton->Hint = caption;
  SetReadonlyButton->Down = lock;
  SetReadonlyItem->ImageName = SetReadonlyButton->Name;
  FileSaveItem->Enabled = SaveButton->Enabled = open && !lock;
  UpdateMainCaption();
}

void TMainForm::SetReadonlyItemClick() { SetReadonly(!IsReadonly->Checked()); }

// The button is a check-style button: it has already changed its state.
void TMainForm::SetReadonlyButtonClick() { SetReadonly(SetReadonlyButton->Down); }
