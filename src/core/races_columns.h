#pragma once
// The races table's column indices, which follow the regatta kind, and
// the tables that name them.
#include <array>

// ---------------------------------------------------------------------------
// Races-table (RacesGrid) column variables. They hold the "initial" layout
// until TMainForm::RegTypeSet assigns them for a regatta kind; a variable the
// kind does not have is set to RACE_COL_NONE.

// The index of a races-table column that the current regatta kind lacks. It
// lies outside every grid, even counted from the right end, and cell access
// reads it as empty and writes nothing, silently: a cruising or cup table
// never reads or writes a sport column by accident.
constexpr int RACE_COL_NONE = -1000000;

extern int COL_RACEBUTTON;
extern int COL_RACEGROUP;
extern int COL_RACENAME;
extern int COL_RACEDATE;
extern int COL_CLASSES;
extern int COL_ZONE;
extern int COL_RESULTS;
extern int COL_START;
extern int COL_FILE;
extern int COL_FINISH;
extern int COL_REGTYPE;
extern int COL_UMPAIR;
extern int COL_WEATHER;
extern int COL_NOTE;
extern int COL_VIBROS;
extern int COL_MEDALRACE;
extern int COL_RACEFLEET;
extern int COL_STATUS;
extern int COL_RACEFLEETVARIANT;

// The stored columns of a sport regatta's races table and their file keys.
struct TRaceColKey {
  int* Col;         // the column variable
  const char* Key;  // "RaceCol_Button" ...
};
extern const std::array<TRaceColKey, 16> RaceColKeys;

// The races-table columns that the column chooser lists. The key is the name
// of the column variable; the hidden flag is set by the chooser and the file
// reader and lasts for the whole run. Rows match races-table columns by the
// variables' current values.
struct TRacesGridColumn {
  int* Col;
  const char* Key;
  bool Hidden;
};
extern std::array<TRacesGridColumn, 18> RacesGridColumns;
