/*
 * Turns the ticks and numbers of a form's option controls into the plain values a scoring run
 * works from. ReadScoringOptions fills the whole set and takes its discard count from
 * DiscardCount, which can also be called alone. Both depend on the form's current class (its race
 * counts, thresholds and points code), so that class must be in place before either is called. The
 * direction of the own points table is the exception: it comes from the settings form.
 */
#include "scoring/scoring_options.h"

#include "document/main_form.h"
#include "scoring/discards.h"
#include "settings/setup_form.h"

namespace {

// A null control reads as unticked, so callers pass form members without checking them first.
bool Ticked(const TCheckableControl* control) { return control && control->Checked(); }
int ValueOf(const TAdvSpinEdit* edit) { return edit ? edit->Value() : 0; }

bool OwnSortsHighestFirst() { return Ticked(Settings().OwnMaxMinSortOrder); }

// Whether more points are better in the class being scored: a sport regatta
// scored by the own table with the "more points are better" setting; a
// cruising group scored by the own table with that setting, or by the
// system that rewards points (not linear, linear 0.75, premial or own).
bool SportHigherIsBetter(const TMainForm& form) { return Ticked(form.RegScoresOwn) && OwnSortsHighestFirst(); }

bool CruisingHigherIsBetter(TMainForm& form) {
  const std::string& code = form.CurCalcPoints;
  // Tested first because the own table's direction depends on a setting: on the next line an own
  // code would read as higher-is-better even when the table is sorted lowest first.
  if (form.is_OwnCalcPoints(code)) return OwnSortsHighestFirst();
  return !form.is_LinearCalcPoints(code) && !form.is_Linear75CalcPoints(code) && !form.is_PremialCalcPoints(code);
}

// The cruising group is scored by the system that rewards points.
bool CruisingPkgGroup(TMainForm& form) { return form.is_PkgCalcPoints(form.CurCalcPoints); }

// A code that none of the four tests accepts falls to Pkg, in step with CruisingHigherIsBetter,
// which treats such a code as rewarding points.
TCruisingSystem CruisingSystemOf(TMainForm& form, const std::string& code) {
  if (form.is_LinearCalcPoints(code)) return TCruisingSystem::Linear;
  if (form.is_Linear75CalcPoints(code)) return TCruisingSystem::Linear75;
  if (form.is_PremialCalcPoints(code)) return TCruisingSystem::Premial;
  if (form.is_OwnCalcPoints(code)) return TCruisingSystem::Own;
  return TCruisingSystem::Pkg;
}

// The first ticked control in this order wins. Linear has no test of its own: it is the result
// when nothing is ticked or the controls are absent.
TSportPointsSystem SelectedSportPointsSystem(const TMainForm& form) {
  using System = TSportPointsSystem;
  if (Ticked(form.RegScoresLinear75)) return System::Linear75;
  if (Ticked(form.RegScoresPremial)) return System::Premial;
  if (Ticked(form.RegScoresScira)) return System::Scira;
  if (Ticked(form.RegScoresIdniyra)) return System::Idniyra;
  if (Ticked(form.RegScoresIdniyraLinear)) return System::IdniyraLinear;
  if (Ticked(form.RegScoresOwn)) return System::Own;
  return System::Linear;
}

TScoringOptions::TPenaltyPlaceStyle PenaltyPlaceStyleOf(const TMainForm& form) {
  using Style = TScoringOptions::TPenaltyPlaceStyle;
  if (Ticked(form.PlaceBracketPenalty)) return Style::Bracketed;
  if (Ticked(form.PlaceAfterPenalty)) return Style::MarkedAfter;
  if (Ticked(form.PlaceBeforePenalty)) return Style::MarkedBefore;
  return Style::Slash;
}

}  // namespace

int DiscardCount(TMainForm& form) {
  TDiscardSettings settings;
  settings.Offshore = form.IsOffshore();
  // Either tick brings the qualifying races in, and both together add them just once: with
  // MainRaceCount 6 and MaxKvalResults 3 the count is 9 for one tick or two, and 6 for none.
  const bool qualifyingCount = Ticked(form.RegOutKvalRaces) || Ticked(form.AddCountOfKvalRaces);
  settings.Races = form.MainRaceCount + (qualifyingCount ? form.MaxKvalResults : 0);
  settings.ClassThresholds = form.CurVibros;
  // A missing edit still pushes a 0, so the thresholds after it keep their positions.
  for (const TAdvSpinEdit* edit : form.RegOutRace) settings.Thresholds.push_back(ValueOf(edit));
  settings.NoneForPkg = Ticked(form.OffshoreOutLinear) && CruisingPkgGroup(form);
  return DiscardCountOf(settings);
}

TScoringOptions ReadScoringOptions(TMainForm& form) {
  TScoringOptions options;
  options.Offshore = form.IsOffshore();
  options.SportSystem = SelectedSportPointsSystem(form);
  options.PairwiseTies =
      Ticked(form.RegScoresScira) || Ticked(form.RegScoresIdniyra) || Ticked(form.RegScoresIdniyraLinear);
  // Each kind of class has its own source of direction: a cruising group goes by its points code,
  // a sport class by the ticked system.
  options.HigherIsBetter = options.Offshore ? CruisingHigherIsBetter(form) : SportHigherIsBetter(form);
  // The Offshore test keeps this false for a sport class, whatever code CurCalcPoints holds.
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
  // A sport class leaves here with the fields below at their defaults, such as Pkg and 0 digits.
  // An option that sport stages need must be set above this line.
  if (!options.Offshore) return options;
  options.CruisingSystem = CruisingSystemOf(form, form.CurCalcPoints);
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
