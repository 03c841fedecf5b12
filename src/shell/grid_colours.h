#pragma once
// Helpers of the class grids' colour scheme; the paint handlers themselves
// are TMainForm methods (grid_colours.cpp).

// IsNoValue, which the colours use, is core's (core/result_codes.h).
