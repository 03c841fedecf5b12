/*
 * Binds the accepted classes one after another and calls `visit` for their data rows, so `visit`
 * can read the row from the regatta's current class grid. A class without a page is skipped.
 */
#include "dictionaries/regatta_rows.h"

#include <vector>

#include "dictionaries/dictionary_regatta.h"
#include "platform/controls.h"
#include "platform/grid_table.h"
#include "platform/progress_form.h"

void ForEachRegattaRow(const TDictionaryRegatta& regatta, const std::function<bool(const std::string&)>& takes,
                       const std::function<void(const std::string&, int)>& visit, bool activateAfter) {
  TTabSheet* remembered = nullptr;
  // Walks a copy, since the list belongs to the form and page selection or `visit` may touch it.
  for (const std::string& name : std::vector<std::string>(regatta.ClassNames())) {
    if (!takes(name)) continue;
    // Remembered at the first accepted class only; when none is accepted, no page is selected at
    // the end.
    if (!remembered) remembered = regatta.ShownPage();
    if (!regatta.SelectClassPage(name, false, "Не выбрать страницу")) continue;
    TAdvStringGrid* grid = regatta.ClassGrid();
    TProgressForm& progress = ProgressForm();
    progress.ProgressBar.Max = grid->RowCount() - grid->FixedFooters();
    progress.Header1.Caption = "Загрузка данных";
    progress.Header2.Caption = "Обработка <" + name + "> ";
    progress.Header3.Caption.clear();
    BeginProgress();
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r) {
      progress.ProgressNext(1);
      visit(name, r);
    }
    EndProgress();
  }
  if (remembered) regatta.SelectClassPage(remembered->Caption, activateAfter, "");
}
