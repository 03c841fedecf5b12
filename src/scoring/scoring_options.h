#pragma once
// The regatta's scoring options as one recalculation run uses them: read
// once from the run's own form when the run starts, so the stages look at
// plain fields instead of asking the option controls cell after cell, and a
// control missing from the form reads as unticked in one place.
#include "scoring/cruising_points.h"
#include "scoring/race_points.h"

class TMainForm;

struct TScoringOptions {
  bool Offshore = false;
  // Sport: the points system ticked on the parameters page.
  TSportPointsSystem SportSystem = TSportPointsSystem::Linear;
  // Sport: ties broken by comparing the tied boats pair by pair.
  bool PairwiseTies = false;
  // More points are better: the sport own table sorted highest first, or a
  // cruising group's system that gives more to the better boat.
  bool HigherIsBetter = false;
  // Cruising: the group is scored by the ПКГ system.
  bool CruisingPkg = false;
  // How many results each row discards, from the races sailed and the
  // thresholds.
  int DiscardCount = 0;
  // Qualifying races' results may be discarded; those already discarded
  // count against the row's discards.
  bool DiscardQualifying = false;
  bool CountQualifyingDiscards = false;
  // Redress: an average leaves out the other races given redress.
  bool RedressSkipOtherAverages = false;
  // Cruising: digits of the points texts.
  int OffshorePointsDigits = 0;
  // Sport: ZFP/SCP penalties give a place, not points.
  bool ZfpScpPlace = false;
  // Sport: boats that came to the start area count as starters (A5).
  bool RuleA5 = false;
  // Cruising: DNC boats are outside the start area (A9); every entry is in
  // the race.
  bool OffshoreRuleA9 = false;
  bool OffshoreAllInRace = false;
  // Sport final places.
  bool SharedTiedPlaces = false;     // tied boats share "n/k" places
  bool MedalRacePrefer = false;      // a medal race decides ties
  bool NoBestScoreCounts = false;    // the best-score counts do not break ties
  bool NoFinishNoPlace = false;      // no place without a finish in any race
  bool AllDncNoPlace = false;        // no place with DNC in every race

  // Cruising: the group's points system, by its code on the class list.
  TCruisingSystem CruisingSystem = TCruisingSystem::Pkg;
  // Cruising digits: elapsed and corrected times as computed, corrected
  // times as shown, RPO indexes and shared places.
  int EtDigits = 0;
  int CtDigits = 0;
  int CtShownDigits = 0;
  int RpoDigits = 0;
  int PlaceDigits = 0;
  // Cruising time limit: none for a combined group, measured from the best
  // corrected or the best elapsed time, and the times of a yacht over it
  // kept in its cells.
  bool NoCombinedTimeLimit = false;
  bool LimitFromBestCt = false;
  bool LimitFromBestEt = false;
  bool KeepTimesOverLimit = false;
  // Cruising: how a penalised place is shown beside the one before it.
  enum class TPenaltyPlaceStyle { Slash, Bracketed, MarkedAfter, MarkedBefore };
  TPenaltyPlaceStyle PenaltyPlaceStyle = TPenaltyPlaceStyle::Slash;
  // Cruising combined groups: K taken as 1, the race's own group records
  // ignored.
  bool CommonKAsOne = false;
  bool IgnoreCommonRaceParams = false;
  // Cruising final places.
  bool CruisingNoFinishNoPlace = false;   // no place without a finish in any race
  bool CruisingAllDncNoPlace = false;     // no place with DNC in every race
  bool CruisingLastRaceTies = false;      // the last race breaks ties
  bool CruisingSharedTiedPlaces = false;  // tied yachts share "n/k" places
};

// The options of the form's current class as the run starts.
TScoringOptions ReadScoringOptions(TMainForm& form);
// The number of results each row of the form's current class discards: the
// races that count and the thresholds read from the form (DiscardCountOf).
int DiscardCount(TMainForm& form);
