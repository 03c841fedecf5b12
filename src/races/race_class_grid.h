#pragma once
// The class and fleet grid of the race dialog in a sport regatta with
// fleets, and the class-list look-ups it and the race commands share.
#include <string>
#include <vector>

class TAdvStringGrid;

// The class-list row of a class; -1 when it is not listed. `classList` is
// the class list (TMainForm::RegClasses).
int ClassListRow(const TAdvStringGrid& classList, const std::string& name);
// The fleets of a class in the order of its class-list cell: from the
// third line on, the name before "|".
std::vector<std::string> ClassFleets(const TAdvStringGrid& classList, const std::string& name);
// A fleet's check control in a "Флоты" cell, on or off.
std::string FleetControl(const std::string& fleet, bool on);
// The fleets whose check control in a "Флоты" cell is on.
std::vector<std::string> FleetsOn(const std::string& cell);
// Whether the item stands whole in a list delimited by ";", line breaks or
// the field separator.
bool HasItem(const std::string& list, const std::string& item, bool ignoreCase);
// Fills the grid for a races-table row, or for a new race (row -1), from the
// class list, the classes' names in list order (TMainForm::ClassNames) and
// the races table.
void CreateClassRaceGrid(const TAdvStringGrid& classList, const std::vector<std::string>& classNames,
                         const TAdvStringGrid& races, int raceRow, TAdvStringGrid* grid);
