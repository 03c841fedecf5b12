// The start and end date fields of the regatta.
#include "core/text.h"
#include "core/time_text.h"
#include "document/main_form.h"
#include "platform/message_form.h"

void TMainForm::DatExit(TComponent* sender) {
  auto* field = dynamic_cast<TPlannerDatePicker*>(sender);
  if (!field) return;
  // Taken before KeepDate, which may put the former date back, so the message can quote both
  // texts.
  const std::string typed = field->Text();
  if (!field->KeepDate()) {
    MessageForm().SayMessage("Неверная дата \"" + typed + "\"<br>Введите дату, например 15.06.2026.<br>" +
                                 (IsBlank(field->Text()) ? std::string("Поле оставлено пустым.")
                                                         : "Оставлена прежняя дата \"" + field->Text() + "\"."),
                             "w", 0);
    return;
  }
  // An accepted date is rewritten in the regatta's own format; an empty field is accepted and
  // stays empty.
  if (!IsBlank(typed)) field->SetText(FormatRegattaDate(ParseDateTime(typed)));
}
