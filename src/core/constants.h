#pragma once
// Program-wide constants: the race limit of a regatta file and the
// program's addresses.
#include <string>

// Race sections of a regatta file are "Race_1" ... "Race_199".
constexpr int MAX_RACES = 200;

inline const std::string MY_URL = "https://tillerscores.org";
inline const std::string MY_EMAIL = "support@tillerscores.org";
