#pragma once
// What one recalculation run reads of the regatta besides the class grid it
// scores, gathered once as the run starts (ReadRunInputs, from the form the
// run is started on): the races table, the class list and its kinds, the
// participant index, the class's own values and the scoring options. The
// stages read these, never the form, so a rule can be driven by the grids
// and values it takes.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "document/class_lists.h"
#include "document/etct_cell.h"
#include "document/race_record.h"
#include "scoring/scoring_options.h"

class TAdvStringGrid;
class TMainForm;
struct TParticipantIndex;

struct TRunInputs {
  TScoringOptions Options;
  // The class being scored, its rating method, and the caption of its page
  // (HasClassPage false when no page is shown).
  std::string ClassName;
  std::string CalcType;
  std::string ClassPageCaption;
  bool HasClassPage = false;
  // The regatta's tables: races and class list, and every participant of
  // every class (a combined group's yacht finds its main group there).
  TAdvStringGrid* RacesGrid = nullptr;
  const TAdvStringGrid* RegClasses = nullptr;
  const TParticipantIndex* Participants = nullptr;
  // The class list's names, rating methods and group kinds, in order: views
  // of the form's lists, as the tables above are (a copy per run would make
  // scoring every class of a many-class regatta grow with the square of the
  // classes).
  std::span<const std::string> ClassNames;
  std::span<const std::string> ClassCalcTypes;
  std::span<const std::string> ClassGroupTypes;
  // The class grid's race columns.
  int RaceCount = 0;
  int ColsPerRace = 0;
  int FirstRaceCol = 0;
  int LastRaceCol = 0;
  // Sport: the class's first place, the extra scorings' names and first
  // places, the board setting, the fleet size of a fleet race (0: none).
  int FirstPlace = 1;
  std::vector<std::string> CurDopNames;
  std::vector<std::string> CurDopBegPlaces;
  bool CurDoska = false;
  int CurFleetSailors = 0;
  // Cruising ET/CT cells: an RPO class keeps its index first; an "ET only"
  // class keeps the elapsed time alone.
  bool Rpo = false;
  bool EtOnlyCells = false;
  // The race header's settings (its class kinds come from the lists above).
  TRaceHeaderSource HeaderSettings;
  // The class grid's footer rows by name: the row of a name (-1 when none),
  // and the row added for a name at the end (or found). Unset: no footers.
  std::function<int(const std::string&)> FindFooterRow;
  std::function<int(const std::string&)> AddFooterRow;

  TClassKinds Kinds() const { return {ClassNames, ClassGroupTypes}; }
  TRaceHeaderSource HeaderSource() const {
    TRaceHeaderSource source = HeaderSettings;
    source.Races = RacesGrid;
    source.Classes = Kinds();
    return source;
  }
  std::string Et(const std::string& cell) const { return CellEt(cell, Rpo); }
  std::string Ct(const std::string& cell) const { return CellCt(cell, Rpo); }
  std::string EtCt(const std::string& et, const std::string& ct) const { return ComposeEtCt(et, ct, Rpo, EtOnlyCells); }
};

// The inputs of a run of the form's current class.
TRunInputs ReadRunInputs(TMainForm& form);
