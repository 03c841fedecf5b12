#pragma once
// Alt and a letter of the menu bar opens the menu whose caption marks it.
// Where two menus share the letter, pressing it again opens the next one
// and then the first again, also while one of them is open (Qt leaves the
// open menu where it is).
class QMenuBar;

void CycleSharedMenuLetters(QMenuBar& bar);
