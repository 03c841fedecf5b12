#pragma once
// The window of the saved fleet variants: the store as it stands, read
// again whenever the store changes (a variant saved or deleted, the regatta
// cleared or another one opened), the fleets of the current class in their
// colours, and the command that deletes the variant of the current column.
#include "platform/controls.h"
#include "platform/grid_table.h"
#include "rotation/rotation_regatta.h"

class TMainForm;

class TFleetsForm : public TForm {
 public:
  explicit TFleetsForm(TMainForm& main);

  TAdvStringGrid* FleetsGrid;
  TButton* DelFleet;

  // Copies the store into the window's grid, keeping the current cell.
  void ReadStore();
  void FormShow();
  // Deletes the variant of the current column, after the checks and the
  // question; a column that holds no variant is refused.
  void DelFleetClick();
  void FleetsGridGetCellColor(int row, int col, TBrush& brush);

 private:
  const TRotationRegatta regatta_;
};

// Shows the variants window beside the main window.
void ShowFleetsWindow(TMainForm& form);
