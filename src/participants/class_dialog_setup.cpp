/*
 * Turns the regatta's two flags into a dialog kind, collects start groups from the class list,
 * reads the fleet settings back and runs the filled dialog. A command picks the kind, fills the
 * form, runs it and reads it back after a true result.
 */
#include "participants/class_dialog_setup.h"

#include "core/class_columns.h"
#include "core/constants.h"
#include "core/presenter.h"
#include "core/text.h"
#include "platform/grid_table.h"

TClassKind KindOf(bool offshore, bool cup) {
  // Offshore is tested first, so a regatta with both flags set gets the Group kind.
  if (offshore) return TClassKind::Group;
  return cup ? TClassKind::Cup : TClassKind::Sport;
}

std::vector<std::string> StartGroups(const TAdvStringGrid& classList) {
  std::vector<std::string> groups;
  const TAdvStringGrid* list = &classList;
  for (int r = list->FixedRows(); r < list->RowCount(); ++r) {
    const std::string group = Trim(list->CellView(COL_STARTGROUP, r));
    if (IsBlank(group)) continue;
    bool seen = false;
    // A linear search keeps the groups in the order they first appear in the list.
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
