#pragma once
// Corrected time by a closed formula over the certificate's coefficients:
// IOR-TOTD, УПО-TOTD, RS-2000, TMF, TOD, TOD-RS and CT=ET.
#include <string_view>

struct TCtRace;
struct TCtYacht;
struct TCtResult;

// Whether the method is one of the formula methods above.
bool IsRatingFormula(std::string_view formula);
// Sets result.Applied (or fails the result) and adds its messages; the
// caller computes CT from the applied formula.
void RatingFormulaTime(TCtRace& race, const TCtYacht& yacht, TCtResult& result);
