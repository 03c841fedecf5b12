#pragma once
// A cup class grid read into a CupTable and written back, and the two
// steps the document's hooks lead to: merging a stage into the current
// class and totalling it.
#include <string>

#include "cup/cup_table.h"

class TMainForm;
class TComponent;

// The current class grid of the form as a table; its stages carry their
// coefficient and discard mark from the races table.
CupTable ReadCupTable(TMainForm& form);
// Puts the table into the current class grid: rows added or removed above
// the footer rows, one blank data row when no entry is left.
void WriteCupTable(TMainForm& form, const CupTable& table);

// Merges the stage of races-table row `stageRow` into the current class
// grid (the page of `cupClass`), adding its column group where the stage
// order puts it; leaves the group's ordinal in RecalcRaceNumber.
void KubokCalcProtocol(TMainForm& form, const std::string& cupClass, bool flag, const std::string& caption,
                       int stageRow);
// Totals the current class grid with the cup options of the form.
void KubokResultsRecalc(TMainForm& form, TComponent* sender, bool flag);

// Includes (1), excludes (0) or toggles (-1, asking as the action button
// does) the stage of races-table row `row` in every cup class.
void RegataActivate(TMainForm& form, int row, int direction, bool recalcAfterExclude, bool saveRecovery);
