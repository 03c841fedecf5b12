#pragma once
// After the boat rotation or the order of races may have changed, the races
// of a rotation class must have their protocols entered again.
#include <string>

class TAdvStringGrid;

// Says so when the class rotates boats and races of it are in the races
// table.
void WarnRotationChanged(const TAdvStringGrid* races, const std::string& className, bool rotates, bool flag);
