#pragma once
// Runs the program: the single-instance check, the program folder, the
// long-lived windows and the event loop. Returns 0 in every case.
#include <QString>

int RunApplication(int argc, char** argv);

// Connects the shell's screen measures and busy cursor to Qt (needs a
// QApplication).
void InstallScreenHooks();

// The per-user program folder, created when missing ("" when it cannot be).
QString DefaultProgramFolder();

// The lock file that marks a running copy: the user's runtime folder (the
// temporary folder when there is none) + the title + ".Started".
QString SingleInstanceLockPath();
