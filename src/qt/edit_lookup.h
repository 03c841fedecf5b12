#pragma once
// The auto-completion list of an edit (its lookup settings) on screen: a
// completer that offers the display entries once enough is typed, and puts
// the chosen entry's value into the edit. The completer is made when the
// edit first takes the keys or is typed into.
#include <functional>

class QLineEdit;
class TAdvEdit;

// `choose` runs the choice of entry `index` (through the caller's command
// path); it is given ChooseEditLookup's work to do.
void AttachEditLookup(QLineEdit& line, TAdvEdit& edit, std::function<void(int index)> choose);
