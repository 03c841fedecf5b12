#pragma once
// Program-wide constants: the race limit of a regatta file, the program's
// addresses and its folders.
#include <string>

// Race sections of a regatta file are "Race_1" ... "Race_199".
constexpr int MAX_RACES = 200;

inline const std::string MY_URL = "https://tillerscores.org";
inline const std::string MY_EMAIL = "support@tillerscores.org";

// The program folder; empty until the main window sets it.
extern std::string MainPath;
// The per-user program folder, kept when another folder is given at start;
// empty until the main window sets it.
extern std::string UserProgramPath;
