#pragma once
// The list type of participant records, for headers that only pass lists
// along (document/yacht.h defines the record).
#include <vector>

class clYacht;
using TYachtList = std::vector<clYacht*>;
