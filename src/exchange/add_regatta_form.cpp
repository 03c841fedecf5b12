/*
 * Builds the dialog that asks for a prefix and a suffix for the names of added races. The
 * constructor creates the controls and gives both buttons their modal results; the key handler
 * adds a keyboard way to the same OK. The caller reads Prefix and Suffix after ShowModal returns.
 */
#include "exchange/add_regatta_form.h"

#include "core/presenter.h"
#include "platform/key_codes.h"

TAddRegattaForm::TAddRegattaForm() : TForm("AddRegattaForm") {
  Caption = "Добавление данных регаты";
  WarningText = Add<TLabel>("WarningText",
                            "<P align=\"left\">При добавлении данных:"
                            "<br>"
                            "<br>1. Не будут добавлены классы, которые уже есть в текущей регате"
                            "<br>"
                            "<br>2. Не будут добавлены гонки с совпадающими именами. "
                            "<br>Для корректного добавления гонок рекомендуется задать подстроку, которая сделает "
                            "названия загружаемых гонок уникальными если будет добавлена"
                            "</P>");
  Prefix = Add<TEdit>("Prefix", "до названия каждой гонки");
  Suffix = Add<TEdit>("Suffix", "и/или после названия каждой гонки");
  Append = Add<TButton>("Append", "Добавить данные");
  Append->ModalResult = mrOk;
  Exit = Add<TButton>("Exit", "Отмена");
  Exit->ModalResult = mrCancel;
}

// Sets the form's own ModalResult, so Ctrl+Enter ends in the same mrOk as the Append button.
void TAddRegattaForm::FormKeyDown(int& key, TShiftState shift) {
  if (key != kKeyEnter) return;
  if ((shift & ssCtrl) && Append->Enabled) ModalResult = mrOk;
  // Reached with Ctrl too, so Enter is consumed even when Append is disabled.
  key = 0;
}
