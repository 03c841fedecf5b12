#pragma once
// The command the add, edit and delete tool buttons hand over to, which
// depends on the page shown (the class list, the races table, a class page)
// and the regatta kind.

class TMainForm;
class TSpeedButton;
struct GridCommandSlot;

GridCommandSlot ToolButtonCommand(const TMainForm& form, const TSpeedButton* button);
