#pragma once
// The cup result of a class: stages a participant did not sail are marked,
// absent participants get the stage's worst points + 1 when lower sums win,
// the worst stages are discarded, the rest summed, and the participants
// ranked, ties going to the better place in the stage of the highest
// coefficient.
#include "cup/cup_table.h"

struct CupTotalsOptions {
  bool minPointsBest = false;  // lower sums rank first
  int best = 0;                // stages counted; 0 or less: the thresholds decide
  int thresholds[7] = {};      // discard i stages once this many are held
  bool autoDelNoPlace = false; // drop participants without a stage result
  bool a82 = false;            // of equal coefficients the last stage decides ties
  int digits = 0;              // decimals of the totals
  bool emptyDnc = false;       // stage cells holding DNC are emptied afterwards
};

// Recomputes totals, discards and places; the entries end in place order,
// numbered from 1.
void CupTotals(CupTable& table, const CupTotalsOptions& options);

// Whether the entry holds a participant (a country, sail or name).
bool HasEntry(const CupEntry& entry);
