/*
 * Shows one message telling the user to enter a boat-rotation class's protocols again, but only
 * when the races table has rows of that class.
 */
#include "races/rotation_warning.h"

#include "document/race_record.h"
#include "platform/grid_table.h"
#include "platform/message_form.h"

void WarnRotationChanged(const TAdvStringGrid* races, const std::string& className, bool rotates, bool flag) {
  if (!flag || !rotates || !races) return;
  int listed = 0;
  for (int r = races->FixedRows(); r < races->RowCount(); ++r)
    if (IsClassInRace(races, className, r)) ++listed;
  // With no race of the class listed there are no protocols to correct, so nothing is said.
  if (listed == 0) return;
  MessageForm().SayMessage(
      "Возможно изменился порядок гонок или таблица пересадки,<br>в этом случае нужно исправить протоколы гонок<br><br>"
      "Войдите в каждую гонку<br>и во всех протоколах выполните операцию <b>\"Переввести\"</b><br>после чего "
      "сохраните измененные данные гонки<br>и выполните полный пересчет результатов.",
      "w", 0);
}
