#pragma once
// After the boat rotation or the order of races may have changed, the races
// of a rotation class must have their protocols entered again.
class TMainForm;

// Says so when the form's current class rotates boats and races of it are
// in the races table.
void WarnRotationChanged(const TMainForm& form, bool flag);
