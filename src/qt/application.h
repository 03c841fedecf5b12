#pragma once
// Runs the program: the single-instance check, the program folder, the
// long-lived windows and the event loop. Returns 0 in every case.
#include <QString>

int RunApplication(int argc, char** argv);

// Connects the shell's screen measures and busy cursor to Qt (needs a
// QApplication).
void InstallScreenHooks();

// The per-user program folder, created when missing ("" when it cannot be):
// the program's title inside the user's data folder (~/.local/share).
QString DefaultProgramFolder();
// The same inside `dataHome`. Files that earlier versions kept one level
// deeper (a folder of the title inside it) are moved up where no file of
// the same name is; the old folder goes once it is empty.
QString ProgramFolderIn(const QString& dataHome);

// The lock file that marks a running copy: the user's runtime folder (the
// temporary folder when there is none) + the title + ".Started".
QString SingleInstanceLockPath();
