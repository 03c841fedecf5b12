// Deleting a class with its page, participants and results, after a
// question. The races table and the saved fleet variants keep its name.
#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/text.h"
#include "participants/class_commands.h"
#include "participants/participants_regatta.h"
#include "platform/message_form.h"
#include "platform/grid_table.h"

namespace {

// The text is markup, so the class name is escaped before it goes in. The counts are read after
// the caller has selected the class's page.
std::string DeleteQuestion(const TParticipantsRegatta& regatta, const std::string& name) {
  const bool group = regatta.IsOffshore();
  std::string text = group ? "Вы уверены в необходимости удалить группу из регаты<br>"
                           : "Вы уверены в необходимости удалить класс из регаты<br>";
  if (regatta.EntryCount() > 0)
    text += group ? "со всем входящими в нее яхтами<br>" : "со всем входящими в него участниками<br>";
  if (regatta.RaceCount() > 0) text += " и их результатами<br>";
  text += "<br>" + std::string(group ? "Группа " : "Класс ") + "\t" + EscapeHtml(name);
  text += "<br>Число участников \t" + std::to_string(regatta.EntryCount());
  text += "<br>Проведено гонок  \t" + std::to_string(regatta.RaceCount());
  text += "<br><br><b>Это действие необратимо!";
  return text;
}

}  // namespace

void ClassDelExecute(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  TAdvStringGrid* list = &regatta.ClassList();
  const int row = list->Row();
  // The current row may be a header or lie outside the list; neither names a class.
  if (row < list->FixedRows() || row >= list->RowCount()) return;
  const std::string name = list->Cells(COL_CLASS, row);
  if (IsBlank(name)) {
    regatta.Beep();
    return;
  }
  const int shownBefore = regatta.ActivePageIndex();
  // The page is selected before the question is built, and without it nothing is asked or deleted.
  if (!regatta.SelectClassPage(name, true)) return;
  const int answer = MessageForm().SayMessage(DeleteQuestion(regatta, name), "Удаление " + name, 1);
  if (answer == mrYes) {
    regatta.DeleteClassPage(name);
    // The last remaining class row is cleared, not removed, so the list keeps one data row: with
    // one fixed row and a row count of 2, 2 - 1 is not above 1.
    if (list->RowCount() - list->FixedRows() > 1)
      list->RemoveRows(row, 1);
    else
      list->ClearRows(row, 1);
    regatta.ClassListChanged();
    regatta.MarkChanged();
    regatta.SaveTemp();
  } else {
    // A refusal brings back the page that was shown before the question.
    regatta.ShowPage(shownBefore);
  }
  // Removing the bottom row leaves its index past the end. With rows 0 to 4, deleting row 4 leaves
  // four rows, so row 3 is selected.
  list->SetRow(std::min(row, list->RowCount() - 1));
}
