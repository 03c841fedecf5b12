// Deleting a class with its page, participants and results, after a
// question. The races table and the saved fleet variants keep its name.
#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/main_form.h"
#include "participants/class_commands.h"
#include "platform/message_form.h"
#include "races/race_commands_state.h"
#include "platform/grid_table.h"

namespace {

std::string DeleteQuestion(const TMainForm& form, const std::string& name) {
  const bool group = form.IsOffshore();
  std::string text = group ? "Вы уверены в необходимости удалить группу из регаты<br>"
                           : "Вы уверены в необходимости удалить класс из регаты<br>";
  if (form.EntryCount > 0)
    text += group ? "со всем входящими в нее яхтами<br>" : "со всем входящими в него участниками<br>";
  if (form.RaceCount > 0) text += " и их результатами<br>";
  text += "<br>" + std::string(group ? "Группа " : "Класс ") + "\t" + EscapeHtml(name);
  text += "<br>Число участников \t" + std::to_string(form.EntryCount);
  text += "<br>Проведено гонок  \t" + std::to_string(form.RaceCount);
  text += "<br><br><b>Это действие необратимо!";
  return text;
}

}  // namespace

void ClassDelExecute(TMainForm& form) {
  TAdvStringGrid* list = form.RegClasses;
  const int row = list->Row();
  if (row < list->FixedRows() || row >= list->RowCount()) return;
  const std::string name = list->Cells(COL_CLASS, row);
  if (IsBlank(name)) {
    if (form.State<TRaceCommandsState>().Beep) form.State<TRaceCommandsState>().Beep();
    return;
  }
  const int shownBefore = form.RegattaPageControl->ActivePageIndex();
  if (!form.SelectClassPage(name, true, "")) return;
  const int answer = MessageForm().SayMessage(DeleteQuestion(form, name), "Удаление " + name, 1);
  if (answer == mrYes) {
    form.DeleteClassPage(name);
    if (list->RowCount() - list->FixedRows() > 1)
      list->RemoveRows(row, 1);
    else
      list->ClearRows(row, 1);
    form.createclassesinfo();
    form.IsChanged->SetChecked(true);
    form.SaveTemp();
  } else {
    form.SelectPage(shownBefore, nullptr, true);
  }
  list->SetRow(std::min(row, list->RowCount() - 1));
}
