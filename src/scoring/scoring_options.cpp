#include "scoring/scoring_options.h"

#include "document/main_form.h"
#include "scoring/discards.h"
#include "scoring/tie_breaks.h"

namespace {

bool Ticked(const TCheckableControl* control) { return control && control->Checked(); }

}  // namespace

TScoringOptions ReadScoringOptions(TMainForm& form) {
  TScoringOptions options;
  options.Offshore = form.IsOffshore();
  options.SportSystem = SelectedSportPointsSystem(form);
  options.PairwiseTies =
      Ticked(form.RegScoresScira) || Ticked(form.RegScoresIdniyra) || Ticked(form.RegScoresIdniyraLinear);
  options.HigherIsBetter = options.Offshore ? CruisingHigherIsBetter(form) : SportHigherIsBetter(form);
  options.CruisingPkg = options.Offshore && CruisingPkgGroup(form);
  options.DiscardCount = DiscardCount(form);
  options.DiscardQualifying = Ticked(form.RegOutKvalRaces);
  options.CountQualifyingDiscards = Ticked(form.AddCountOfKvalRaces);
  options.RedressSkipOtherAverages = !options.Offshore && Ticked(form.RGDnoAVG);
  options.OffshorePointsDigits = form.OffshorePointsDigits ? form.OffshorePointsDigits->Value() : 0;
  options.ZfpScpPlace = Ticked(form.SportZfpScpPlace);
  options.RuleA5 = Ticked(form.RegRuleA5);
  options.OffshoreRuleA9 = Ticked(form.OffshoreRegRuleA9);
  options.OffshoreAllInRace = Ticked(form.OffshoreAllInRace);
  options.SharedTiedPlaces = Ticked(form.SportEqPlacesDrob);
  options.MedalRacePrefer = Ticked(form.MedalRacePrefer);
  options.NoBestScoreCounts = Ticked(form.NotUseRegRuleA81);
  options.NoFinishNoPlace = Ticked(form.SportNoFinishNoPlace);
  options.AllDncNoPlace = Ticked(form.SportAllDncNoPlace);
  return options;
}
