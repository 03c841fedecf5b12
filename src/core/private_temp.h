#pragma once
// Temporary files of this run (a report handed to another program, a page
// shown in the browser) live in one folder of the run's own, which only the
// user can enter (mode 0700), under the system's temporary folder ($TMPDIR,
// else /tmp). Its name and the names inside it are unpredictable, so no other
// user can plant or read a file there. The folder goes when the program
// exits; one left behind by a run that crashed goes at the next start.
//
// Paths are cp1251, as every file name inside the program.
#include <string>

// The run's folder, made at the first call, with a closing "/"; "" when it
// cannot be made. The program's exit removes it with all it holds.
std::string PrivateTempFolder();

// A new empty file in the run's folder (mode 0600), its name unpredictable
// and ending in `suffix` (".html", ".doc"); "" when it cannot be made or the
// suffix is not a plain ending of a file name.
std::string NewPrivateTempFile(const std::string& suffix);

// Removes the run's folder with everything in it; the next PrivateTempFolder
// makes a new one.
void RemovePrivateTempFolder();

// Removes the folders of this program that runs no longer alive left in the
// system's temporary folder. A folder of a running copy, another user's
// folder and anything not named as ours are left alone.
void RemoveStalePrivateTempFolders();
