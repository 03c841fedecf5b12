#pragma once
// Random choices of the program (fleet distributions, boat rotation, list
// shuffles) all come from one generator, seeded once per run.
#include <cstddef>

// A uniform choice among 0 .. count - 1; 0 when count is 0.
std::size_t RandomIndex(std::size_t count);

// Seeds the run's generator anew, so a test or a benchmark can repeat a run.
void SeedRandomGenerator(unsigned seed);
