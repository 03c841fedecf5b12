/*
 * Gives the races table's column variables their starting numbers and ties them to text keys in
 * two tables. Both tables store the variables' addresses, not their numbers, so a later change of
 * layout shows through them without rebuilding.
 */
#include "core/races_columns.h"

int COL_RACEBUTTON = 0;
int COL_RACEGROUP = 1;
int COL_RACENAME = 2;
int COL_RACEDATE = 3;
int COL_CLASSES = 4;
int COL_ZONE = 5;
// Shares 5 with COL_ZONE, as COL_FILE shares 6 with COL_START and COL_REGTYPE 7 with COL_FINISH,
// so a starting index alone does not identify one variable.
int COL_RESULTS = 5;
int COL_START = 6;
int COL_FILE = 6;
int COL_FINISH = 7;
int COL_REGTYPE = 7;
int COL_UMPAIR = 8;
int COL_WEATHER = 9;
int COL_NOTE = 10;
int COL_VIBROS = 11;
int COL_MEDALRACE = 12;
int COL_RACEFLEET = 13;
int COL_STATUS = 14;
int COL_RACEFLEETVARIANT = 15;

// Without COL_RESULTS, COL_FILE and COL_REGTYPE, each starting index from 0 to 15 occurs once
// here.
const std::array<TRaceColKey, 16> RaceColKeys = {{
    {&COL_RACEBUTTON, "RaceCol_Button"}, {&COL_RACEGROUP, "RaceCol_Group"},
    {&COL_RACENAME, "RaceCol_Name"},     {&COL_RACEDATE, "RaceCol_Date"},
    {&COL_CLASSES, "RaceCol_Class"},     {&COL_ZONE, "RaceCol_Zone"},
    {&COL_START, "RaceCol_Start"},       {&COL_FINISH, "RaceCol_Finish"},
    {&COL_UMPAIR, "RaceCol_Umpair"},     {&COL_WEATHER, "RaceCol_Weather"},
    {&COL_NOTE, "RaceCol_Note"},         {&COL_VIBROS, "RaceCol_Vibros"},
    {&COL_MEDALRACE, "RaceCol_Medal"},   {&COL_RACEFLEET, "RaceCol_Fleet"},
    {&COL_STATUS, "RaceCol_Status"},     {&COL_RACEFLEETVARIANT, "RaceCol_Variant"},
}};

// Not const, because Hidden changes during the run; COL_RACEBUTTON has no row.
std::array<TRacesGridColumn, 18> RacesGridColumns = {{
    {&COL_RACEGROUP, "COL_RACEGROUP", false},
    {&COL_RACENAME, "COL_RACENAME", false},
    {&COL_RACEDATE, "COL_RACEDATE", false},
    {&COL_CLASSES, "COL_CLASSES", false},
    {&COL_ZONE, "COL_ZONE", false},
    {&COL_RESULTS, "COL_RESULTS", false},
    {&COL_START, "COL_START", false},
    {&COL_FILE, "COL_FILE", false},
    {&COL_FINISH, "COL_FINISH", false},
    {&COL_REGTYPE, "COL_REGTYPE", false},
    {&COL_UMPAIR, "COL_UMPAIR", false},
    {&COL_WEATHER, "COL_WEATHER", false},
    {&COL_NOTE, "COL_NOTE", false},
    {&COL_VIBROS, "COL_VIBROS", false},
    {&COL_MEDALRACE, "COL_MEDALRACE", false},
    {&COL_RACEFLEET, "COL_RACEFLEET", false},
    {&COL_STATUS, "COL_STATUS", false},
    {&COL_RACEFLEETVARIANT, "COL_RACEFLEETVARIANT", false},
}};
