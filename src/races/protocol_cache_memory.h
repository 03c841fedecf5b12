#pragma once
// The memory the split protocols of a run hold. A run keeps each race's four
// protocol cells once, with its lines as runs: a class's lines that stand
// together, or each protocol whole where lines are not read by class; all
// of it goes when the run ends. The benchmarks report the largest a run has
// held.
#include <cstddef>

// The most bytes the split protocols of one run have held in this process.
std::size_t ProtocolCachePeakBytes();
