#pragma once
// Helpers of the class grids' colour scheme; the paint handlers themselves
// are TMainForm methods (grid_colours.cpp).

// Whether a total or points value stands for "no value": at or above the
// bad-result marker less 999.
bool IsNoValue(double value);
