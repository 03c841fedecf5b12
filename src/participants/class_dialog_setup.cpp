#include "participants/class_dialog_setup.h"

#include "core/class_columns.h"
#include "core/constants.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/main_form.h"

TClassKind KindOf(const TMainForm& form) {
  if (form.IsOffshore()) return TClassKind::Group;
  return form.IsKubok() ? TClassKind::Cup : TClassKind::Sport;
}

std::vector<std::string> StartGroups(TMainForm& form) {
  std::vector<std::string> groups;
  const TAdvStringGrid* list = form.RegClasses;
  for (int r = list->FixedRows(); r < list->RowCount(); ++r) {
    const std::string group = Trim(list->CellView(COL_STARTGROUP, r));
    if (IsBlank(group)) continue;
    bool seen = false;
    for (const std::string& other : groups) seen = seen || other == group;
    if (!seen) groups.push_back(group);
  }
  return groups;
}

TFleetsCell DialogFleets(const TAddClassForm& dialog) {
  TFleetsCell cell;
  cell.Rotation = dialog.ClassFleetCircle->Checked();
  cell.Sailors = dialog.ClassFleetSailors->Value();
  for (const TFleetRow& row : dialog.FleetRows()) cell.Fleets.push_back({row.Name, row.Colour});
  return cell;
}

bool RunClassDialog(TAddClassForm& dialog) {
  dialog.ParamChange();
  const int result = dialog.Run();
  if (result != mrOk) return false;
  dialog.ParamChange();
  return dialog.Append->Enabled;
}
