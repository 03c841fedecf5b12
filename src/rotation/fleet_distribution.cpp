/*
 * Deals the participants of a class out to its fleets, by chance, in turn or as a snake. The three
 * commands share one routine that asks the user, empties the fleet column, fills it from a list of
 * fleet indexes and then saves the result. The order functions work on two counts alone, so the
 * grid is touched in that routine only.
 */
#include "rotation/fleet_distribution.h"

#include <string>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/random_pick.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "platform/grid_table.h"
#include "platform/message_form.h"
#include "rotation/fleet_variant_commands.h"
#include "rotation/rotation_regatta.h"

namespace {

enum class TDealing { Random, Cyclic, Snake };

std::string ConfirmationText(const TRotationRegatta& regatta, TDealing dealing) {
  std::string text = "Будет выполнено распределение яхт класса <b>\"";
  text += EscapeHtml(regatta.ClassName());
  text += "\"</b> по флотам";
  if (dealing == TDealing::Random) {
    text += " случайным образом\n";
    text += "с использованием генератора случайных чисел компьютера.<br>";
  } else {
    text += "\n";
    text += "с учетом текущей сортировки списка.";
    text += dealing == TDealing::Cyclic
                ? "<br>Первая яхта в списке войдет в первый флот, вторая во второй и т.д. по кругу.<br>"
                : "<br>Первая яхта в списке войдет в первый флот, вторая во второй и т.д.<br>";
    if (dealing == TDealing::Snake) text += "Затем порядок флотов менятеся на обратный.<br>";
  }
  text += "<br>Для его дальнейшего использования в гонках<br>";
  text += "необходимо сохранить под определенным именем<br>";
  text += "<br>Если распределение с заданым именем уже существует<br>";
  text += "его данные будут заменены на новые<br>";
  text += "<br><br><b>Выполнить распределение по флотам ?</b>";
  return text;
}

void Distribute(TMainForm& form, TDealing dealing) {
  const TRotationRegatta regatta(form);
  TAdvStringGrid* grid = regatta.ClassGrid();
  if (!grid) return;
  const int fleets = static_cast<int>(regatta.Fleets().size());
  if (fleets == 0) {
    SayNoFleets(regatta.ClassName());
    return;
  }
  if (MessageForm().SayMessage(ConfirmationText(regatta, dealing), "Распределение по флотам", 4) != mrYes) return;

  // Every row below the heading is emptied, also those past the last data row, which the filling
  // below doesn't reach.
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) SetGridCell(grid, COL_FLEET, row, "");
  const int first = grid->FixedRows();
  // First and last row both count: rows 1 to 12 make 12 - 1 + 1 = 12. With no data rows the order
  // is empty and nothing is dealt.
  const int rows = grid->LastDataRow() - first + 1;
  const std::vector<int> order = dealing == TDealing::Random   ? RandomFleetOrder(rows, fleets)
                                 : dealing == TDealing::Cyclic ? CyclicFleetOrder(rows, fleets)
                                                               : SnakeFleetOrder(rows, fleets);
  for (int i = 0; i < rows; ++i)
    SetGridCell(grid, COL_FLEET, first + i, regatta.Fleets()[static_cast<size_t>(order[static_cast<size_t>(i)])]);

  SaveFleets(form);
  regatta.MarkChanged();
  regatta.SaveTemp();
  grid->SortSettings.Column = -1;
}

}  // namespace

std::vector<int> CyclicFleetOrder(int rows, int fleets) {
  std::vector<int> order;
  if (fleets <= 0) return order;
  // Seven rows and three fleets give 0 1 2 0 1 2 0.
  for (int i = 0; i < rows; ++i) order.push_back(i % fleets);
  return order;
}

std::vector<int> SnakeFleetOrder(int rows, int fleets) {
  std::vector<int> order;
  if (fleets <= 0) return order;
  int k = 0;
  bool forwards = true;
  for (int i = 0; i < rows; ++i) {
    order.push_back(k);
    // At either end one step only turns the direction and leaves k as it is, so the end fleet is
    // taken twice running: three fleets give 0 1 2 2 1 0 0 1 2. A single fleet stays at 0
    // throughout.
    if (forwards) {
      if (k < fleets - 1)
        ++k;
      else
        forwards = false;
    } else {
      if (k > 0)
        --k;
      else
        forwards = true;
    }
  }
  return order;
}

std::vector<int> RandomFleetOrder(int rows, int fleets) {
  std::vector<int> order;
  if (fleets <= 0 || rows <= 0) return order;
  order.assign(static_cast<size_t>(rows), 0);
  std::vector<int> waiting;
  for (int i = 0; i < rows; ++i) waiting.push_back(i);
  int fleet = 0;
  while (!waiting.empty()) {
    // The pick is a position in the shrinking list of waiting rows, not a row number, hence the
    // look-up on the next line. Fleets are served from 0 upwards, so the first ones get the
    // surplus: seven rows in three fleets make 3, 2 and 2.
    const size_t pick = RandomIndex(waiting.size());
    order[static_cast<size_t>(waiting[pick])] = fleet;
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(pick));
    fleet = fleet == fleets - 1 ? 0 : fleet + 1;
  }
  return order;
}

void ClassFleetRandomClick(TMainForm& form) { Distribute(form, TDealing::Random); }
void ClassFleetCircleItemClick(TMainForm& form) { Distribute(form, TDealing::Cyclic); }
void FleetsSnakeClick(TMainForm& form) { Distribute(form, TDealing::Snake); }
