#pragma once
// Saved fleet distributions ("variants") of a sport regatta. The store is
// the fleet-variants grid TMainForm::FleetsGrid: columns 0 to 3 name a
// participant (class, country cell, sail number, crew), every column from 4
// on is one variant, its name in row 0 and each participant's fleet below.
// A race names the variants it was sailed with as a ","-separated list.
#include <string_view>

class TAdvStringGrid;

// The first column of the store for which the list names the variant, in
// column order; -1 when none. A list naming "Day1" does not name "Day".
int FindFleetVariantColumn(const TAdvStringGrid& store, std::string_view variants);

// The first variant column; the columns before it name the participant.
constexpr int FIRST_FLEET_VARIANT_COL = 4;
