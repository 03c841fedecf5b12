#include "scoring/corrected_time.h"

// Not built yet: CT = ET.
TCtResult CorrectedTime(TCtRace&, const TCtYacht& yacht) {
  TCtResult result;
  result.Et = yacht.Et;
  result.Ct = yacht.Et;
  return result;
}

TEtResult ElapsedFromCorrected(const TCtRace&, const TCtYacht&, const TCtFormula&, double ct) {
  TEtResult result;
  result.Et = ct;
  return result;
}
