#pragma once
// Puts the race activation, the races-table commands and the recalculation
// commands behind the main window's menus, buttons, keys and options.
class TMainForm;

void BindScoringCommands(TMainForm& form);
