// Which columns of a class grid are shown: the user's hidden columns, the
// program's own rules by regatta kind, and the short-lines view.
#include <algorithm>

#include "core/class_columns.h"
#include "core/column_descriptors.h"
#include "document/cell_access.h"
#include "document/grid_sizing.h"
#include "document/main_form.h"
#include "document/progress_steps.h"
#include "platform/progress_form.h"
#include "platform/window_layout.h"

namespace {

bool HoldsKey(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

void AddKey(std::vector<std::string>& list, const std::string& key) {
  if (!HoldsKey(list, key)) list.push_back(key);
}

void RemoveKey(std::vector<std::string>& list, const std::string& key) {
  list.erase(std::remove(list.begin(), list.end(), key), list.end());
}

// Offset of a race sub-column inside its race group.
int RaceSubColumn(int index) {
  if (index == COL_RACE_PLACE) return 0;
  if (index == COL_RACE_POINTS) return 1;
  return 2;
}

}  // namespace

void TMainForm::SetColumns(bool apply) {
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid) return;
  if (apply) {
    std::vector<std::string>& autoHidden = AutoHiddenColumns;
    if (IsOffshore()) {
      AddKey(autoHidden, KEY_COL_FLEET);
    } else if (IsKubok()) {
      for (const std::string* key : {&KEY_COL_COUNTRY, &KEY_COL_FLEET, &KEY_COL_BOW}) AddKey(autoHidden, *key);
      if (RaceCount > 0) {
        const bool offshoreStages = IsClassAllStagesOffshore();
        for (const std::string* key : {&KEY_COL_BD, &KEY_COL_SEX, &KEY_COL_RZR})
          offshoreStages ? AddKey(autoHidden, *key) : RemoveKey(autoHidden, *key);
      }
    } else if (CurFleets.empty()) {
      AddKey(autoHidden, KEY_COL_FLEET);
    } else {
      RemoveKey(autoHidden, KEY_COL_FLEET);
    }

    std::vector<std::string> hidden = ColumnsOffList->Lines();
    hidden.insert(hidden.end(), autoHidden.begin(), autoHidden.end());
    const bool cruising = IsOffshore();
    for (const ColumnDescriptor& entry : ColumnDescriptors) {
      if (!ColumnInKind(entry, cruising)) continue;
      const bool hide = HoldsKey(hidden, entry.key);
      if (entry.index >= -500) {
        const int col = ResolveColumnIndex(grid, entry.index);
        if (col < 0 || col >= grid->ColCount()) continue;
        if (hide)
          grid->SetColWidths(col, cruising && col == grid->ColCount() - 1 ? 1 : 0);
        else if (grid->ColWidths(col) <= 1)
          grid->SetColWidths(col, 2);
        continue;
      }
      if (RaceCount <= 0) continue;
      const int offset = RaceSubColumn(entry.index);
      for (int c = FirstRaceCol; c <= LastRaceCol; c += ColsPerRace) {
        const int col = c + offset;
        if (col < 0 || col >= grid->ColCount()) continue;
        // A hidden time column keeps one pixel, so the group's right border
        // still shows. A shown one keeps its width for the sizing below: a
        // column narrowed and widened again would have every view of the
        // grid read it anew at each page switch.
        if (hide)
          grid->SetColWidths(col, offset == 2 ? 1 : 0);
        else if (grid->ColWidths(col) <= 1)
          grid->SetColWidths(col, 2);
      }
    }
  }
  AutoSizeGrid(*grid, true, true, 0);
}

void TMainForm::RelayoutClasses(const std::string& progressHeader) {
  // Only a long list of classes is worth a progress window.
  const bool progress = ClassNames.size() > 55;
  if (progress) BeginStepProgress("Выполняю", "", progressHeader, "", static_cast<int>(ClassNames.size()));
  const std::vector<std::string> names = ClassNames;
  for (const std::string& name : names) {
    if (SelectClassPage(name, false, "Не выбрать страницу")) SetClassgridColsRows();
    if (progress) ProgressForm().ProgressNext(1);
  }
  if (progress) EndProgress();
}

void TMainForm::ShortLinesButtonClick() {
  SetBusyCursor(true);
  TTabSheet* before = RegattaPageControl->ActivePage();
  ShortLines->SetChecked(ShortLinesButton->Down);
  PShortLines->Checked = ShortLinesButton->Down;

  RelayoutClasses(ShortLinesButton->Hint);

  const std::string text = ShortLines->Checked() ? "Показывать все строки в ячейке"
                                                 : "Показывать только первую строку в многострочных ячейках";
  ShortLinesButton->Hint = text;
  PShortLines->Hint = text;
  PShortLines->Caption = text;
  SetBusyCursor(false);
  SelectPage(0, before, true);
}

void TMainForm::PShortLinesClick() {
  PShortLines->Checked = !PShortLines->Checked;
  ShortLinesButton->Down = PShortLines->Checked;
  ShortLinesButtonClick();
}
