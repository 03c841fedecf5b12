#include "scoring/scoring_options.h"

#include "document/main_form.h"
#include "scoring/discards.h"
#include "scoring/tie_breaks.h"

namespace {

bool Ticked(const TCheckableControl* control) { return control && control->Checked(); }
int ValueOf(const TAdvSpinEdit* edit) { return edit ? edit->Value() : 0; }

TScoringOptions::TPenaltyPlaceStyle PenaltyPlaceStyleOf(const TMainForm& form) {
  using Style = TScoringOptions::TPenaltyPlaceStyle;
  if (Ticked(form.PlaceBracketPenalty)) return Style::Bracketed;
  if (Ticked(form.PlaceAfterPenalty)) return Style::MarkedAfter;
  if (Ticked(form.PlaceBeforePenalty)) return Style::MarkedBefore;
  return Style::Slash;
}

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
  options.OffshorePointsDigits = ValueOf(form.OffshorePointsDigits);
  options.ZfpScpPlace = Ticked(form.SportZfpScpPlace);
  options.RuleA5 = Ticked(form.RegRuleA5);
  options.OffshoreRuleA9 = Ticked(form.OffshoreRegRuleA9);
  options.OffshoreAllInRace = Ticked(form.OffshoreAllInRace);
  options.SharedTiedPlaces = Ticked(form.SportEqPlacesDrob);
  options.MedalRacePrefer = Ticked(form.MedalRacePrefer);
  options.NoBestScoreCounts = Ticked(form.NotUseRegRuleA81);
  options.NoFinishNoPlace = Ticked(form.SportNoFinishNoPlace);
  options.AllDncNoPlace = Ticked(form.SportAllDncNoPlace);
  if (!options.Offshore) return options;
  options.CruisingSystem = CruisingSystem(form, form.CurCalcPoints);
  options.EtDigits = ValueOf(form.ETCalcDigits);
  options.CtDigits = ValueOf(form.CTCalcDigits);
  options.CtShownDigits = ValueOf(form.CTProtoCalcDigits);
  options.RpoDigits = ValueOf(form.RpoCalcDigits);
  options.PlaceDigits = ValueOf(form.PlacesCalcDigits);
  options.NoCombinedTimeLimit = Ticked(form.OffshoreNoCommonKV);
  options.LimitFromBestCt = Ticked(form.OffshoreKVbestCT);
  options.LimitFromBestEt = Ticked(form.OffshoreKVbestET);
  options.KeepTimesOverLimit = Ticked(form.OffshoreShowEtCtDnf);
  options.PenaltyPlaceStyle = PenaltyPlaceStyleOf(form);
  options.CommonKAsOne = Ticked(form.OffshoreCommonKDas1);
  options.IgnoreCommonRaceParams = Ticked(form.IgnoreCommonRaceParams);
  options.CruisingNoFinishNoPlace = Ticked(form.OffshoreNoFinishNoPlace);
  options.CruisingAllDncNoPlace = Ticked(form.OffshoreAllDncNoPlace);
  options.CruisingLastRaceTies = Ticked(form.OffshoreA83);
  options.CruisingSharedTiedPlaces = Ticked(form.OffshoreEqPlacesDrob);
  return options;
}
