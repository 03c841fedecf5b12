#pragma once
// Points of a place under the premial system: 1 → 0, 2 → 3, 3 → 5.7, 4 → 8,
// 5 → 10, 6 → 11.7, k ≥ 7 → k + 6. Places below 1 (a place 0 of an empty
// race) score 0, so callers need no guard of their own.
double PremialPoints(int place);
