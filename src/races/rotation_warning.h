#pragma once
// After the boat rotation or the order of races may have changed, the races
// of a rotation class must have their protocols entered again.
void WarnRotationChanged(bool flag);
