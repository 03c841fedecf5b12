#pragma once
// In a class that sails in fleets a race row may hold several starts of the
// class, each with its own fleets; protocol processing makes one pass per
// start and each pass fills only the rows of its own fleets, so the starts
// of a fleet race fill one race column group pass by pass.
#include <string>
#include <string_view>
#include <vector>

struct TRaceHeaderSource;

// The fleet entries of a class in a race row: COL_CLASSES and COL_RACEFLEET
// read as parallel lists (fields split at ";", the line break and
// PARDELIMITER); one entry, a ","-joined fleet list, for every position
// naming the class.
std::vector<std::string> ClassFleetEntries(std::string_view className, std::string_view classesCell,
                                           std::string_view fleetsCell);

// The rows one pass concerns: G, the pass's own fleets, and F, fleets that
// belong to other starts (both ","-separated; letter case counts).
struct FleetPass {
  std::string own;     // G
  std::string others;  // F

  // Whether a participant of that fleet belongs to the pass. With neither G
  // nor F every row does, and every row is cleared before it is filled.
  bool Concerns(std::string_view fleet) const;
};

// The pass for fleet entry `entry` of the class in races-table row
// `raceRow` and series part `racePart`. A start that counts for several
// series races ("-" in its series) concerns every fleet that no other start
// of those races sails in.
FleetPass MakeFleetPass(const TRaceHeaderSource& source, const std::string& className, int raceRow, int racePart,
                        const std::string& entry);
