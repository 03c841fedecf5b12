#pragma once
// Spreading the participants of a class over its fleets at one stroke: at
// random, in turn in the grid's order, or as a snake (the order of the
// fleets turning back at each end).
#include <vector>

class TMainForm;

// The fleet index (0 .. fleets - 1) of each of `rows` rows, in row order;
// empty when there is no fleet.
std::vector<int> CyclicFleetOrder(int rows, int fleets);
std::vector<int> SnakeFleetOrder(int rows, int fleets);
// The rows are drawn one by one, uniformly among those still waiting, and
// take the fleets in turn, so fleet sizes differ by one at most.
std::vector<int> RandomFleetOrder(int rows, int fleets);

// The commands of the fleets menu and the class grid's popup: each asks
// first, fills the class grid's fleet column, then saves the distribution
// as a variant under a name the scorer gives.
void ClassFleetRandomClick(TMainForm& form);
void ClassFleetCircleItemClick(TMainForm& form);
void FleetsSnakeClick(TMainForm& form);
