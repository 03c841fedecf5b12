#pragma once
// The folders the program works in, set by the main window at start.
#include <string>

// The program folder; empty until the main window sets it.
extern std::string MainPath;
// The per-user program folder, kept when another folder is given at start;
// empty until the main window sets it.
extern std::string UserProgramPath;
