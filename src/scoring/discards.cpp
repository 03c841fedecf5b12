// Discards: the number of excluded results follows the races sailed and the
// regatta's (or a sport class's own) thresholds; each pick takes the worst
// remaining result of the row, the earliest of equally bad ones.
#include "scoring/discards.h"

#include "core/constants.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/main_form.h"
#include "document/race_record.h"
#include "races/race_cells.h"
#include "scoring/run_stages.h"
#include "scoring/tie_breaks.h"

std::vector<TRaceGroup> ClassRaceGroups(TMainForm& form) {
  std::vector<TRaceGroup> races;
  TAdvStringGrid* grid = form.CurClassGrid;
  if (!grid || form.RaceCount < 1 || form.ColsPerRace < 1) return races;
  for (int col = form.FirstRaceCol; col <= form.LastRaceCol; col += form.ColsPerRace) {
    TRaceGroup race;
    race.Col = col;
    race.Qualifying = IsQualifyingRaceId(form.getgridcell(grid, col, ROW_RACESID));
    race.Name = FirstLine(form.getgridcell(grid, col, ROW_RACENAME));
    race.Medal = form.is_MedalRace(race.Name);
    race.KeptWhole = form.is_DoNotOutRace(race.Name);
    races.push_back(std::move(race));
  }
  return races;
}

namespace {

// The largest position whose threshold is reached by `races`; 0 when none.
int CountFromThresholds(const std::vector<int>& thresholds, int races) {
  int count = 0;
  for (size_t i = 0; i < thresholds.size(); ++i)
    if (thresholds[i] > 0 && thresholds[i] <= races) count = static_cast<int>(i) + 1;
  return count;
}

}  // namespace

int DiscardCount(TMainForm& form) {
  const bool qualifyingCount = (form.RegOutKvalRaces && form.RegOutKvalRaces->Checked()) ||
                               (form.AddCountOfKvalRaces && form.AddCountOfKvalRaces->Checked());
  const int races = form.MainRaceCount + (qualifyingCount ? form.MaxKvalResults : 0);
  std::vector<int> thresholds;
  if (!form.IsOffshore() && !IsBlank(form.CurVibros)) {
    for (std::string_view item : SplitCharMode(form.CurVibros, "," + WRAPDELIMITER + "\n"))
      thresholds.push_back(LeadingInteger(item));
  } else {
    for (const TAdvSpinEdit* edit : form.RegOutRace) thresholds.push_back(edit ? edit->Value() : 0);
  }
  if (form.IsOffshore() && form.OffshoreOutLinear && form.OffshoreOutLinear->Checked() && CruisingPkgGroup(form))
    return 0;
  return CountFromThresholds(thresholds, races);
}

void DiscardRow(TMainForm& form, const std::vector<TRaceGroup>& races, int row, int count) {
  TAdvStringGrid* grid = form.CurClassGrid;
  if (!grid) return;
  const bool sport = !form.IsOffshore();
  const bool withQualifying = form.RegOutKvalRaces && form.RegOutKvalRaces->Checked();
  // The worst result is the highest score, or the lowest where more points
  // are better.
  const bool higherIsBetter = sport ? SportHigherIsBetter(form) : CruisingHigherIsBetter(form);
  const int cellsPerRace = sport ? 2 : 3;

  if (form.AddCountOfKvalRaces && form.AddCountOfKvalRaces->Checked())
    for (const TRaceGroup& race : races)
      if (race.Qualifying && IsDiscarded(form.getgridcell(grid, race.Col, row))) --count;

  for (; count > 0; --count) {
    const TRaceGroup* chosen = nullptr;
    float worst = higherIsBetter ? 100000000.0f : 0.0f;
    for (auto race = races.rbegin(); race != races.rend(); ++race) {
      if (race->KeptWhole || (race->Qualifying && !withQualifying)) continue;
      const std::string place = form.getgridcell(grid, race->Col, row);
      const std::string points = form.getgridcell(grid, race->Col + 1, row);
      if (IsBlank(place) || IsBlank(points) || IsDiscarded(points)) continue;
      const std::string code = StripNotDiscardableMark(place);
      if (IsResultCodeDNE(code) || IsResultCodeDGM(code)) continue;
      if (sport && IsNotDiscardable(place)) continue;
      if (!IsResultValue(sport ? points : place)) continue;
      const float value = RacePointsValue(points);
      const bool worse = higherIsBetter ? value <= worst : value >= worst;
      if (worse || (!sport && points == RACE_NO_RESULT)) {
        chosen = &*race;
        worst = value;
      }
    }
    if (!chosen) return;
    for (int c = 0; c < cellsPerRace; ++c) {
      const std::string text = form.getgridcell(grid, chosen->Col + c, row);
      if (!IsBlank(text) && !IsDiscarded(text)) form.setgridcell(grid, chosen->Col + c, row, MarkDiscarded(text));
    }
  }
}

void CalcDiscards(TScoringRun& run) {
  const int count = DiscardCount(run.form);
  if (count < 1) return;
  const std::vector<TRaceGroup> races = ClassRaceGroups(run.form);
  for (int row = run.grid.FirstDataRow(); row <= run.grid.LastDataRow(); ++row)
    if (RowHasEntry(row)) DiscardRow(run.form, races, row, count);
}
