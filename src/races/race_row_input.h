#pragma once
// What a confirmed race dialog gives the race row writer, as plain values:
// the writer needs no dialog, and the dialog fills this in one place.
#include <string>
#include <vector>

#include "races/protocol_cells.h"

struct TRaceRowInput {
  std::string Name;
  // The series of a fleet start; written only when the dialog shows it.
  std::string Series;
  bool SeriesShown = false;
  std::string Date;  // as typed; blank keeps the row's date
  std::string Weather, Note;
  bool DoNotDiscard = false;
  bool Medal = false;
  bool Final = false;
  int FinalPlace = 0;

  // Cruising: one row per group of the groups grid, the cells of columns 0
  // (group name) to 12 as typed.
  std::vector<std::vector<std::string>> GroupRows;
  // Sport without fleets: the ticked class names in list order; AllClasses
  // when the first item "(Все)" is ticked.
  std::vector<std::string> Classes;
  bool AllClasses = false;
  // Sport with fleets: one entry per row of the class and fleet grid.
  struct FleetRow {
    bool Ticked = false;
    std::string ClassName;
    // The fleets of the row whose box is ticked.
    std::vector<std::string> FleetsOn;
    std::string Variant;
  };
  std::vector<FleetRow> FleetRows;

  std::vector<ProtocolRow> Zone, Start, Finish, Protests;
};
