#pragma once
// The own points table of the settings (`ScoresGrid`): a result (a code, or
// "N" for any place) scored by a number or one of the OWN_* counts of the
// race, with an optional modifier ("+2", "*0.5" ...). Sport races and
// cruising groups scored by the own table read it the same way, and report
// its faults with the same messages.
#include <string>
#include <vector>

class TAdvStringGrid;
struct TRaceStats;

struct TOwnRow {
  std::string result;  // trimmed, upper case
  std::string points;  // trimmed
  std::string modifier;
};

// The rows of the settings' table that give points.
std::vector<TOwnRow> OwnPointsTable();

// The first row that scores the result: its own name, case and blanks
// aside, or "N" for a place number. nullptr when no row does.
const TOwnRow* FindOwnRow(const std::vector<TOwnRow>& table, const std::string& result);

// The row's points for the result. False when its modifier cannot be
// applied: the points are then those without it.
bool OwnRowPoints(const TOwnRow& own, const std::string& result, const TRaceStats& stats, double& points);

// Messages about a row being scored, naming the class, the yacht, the
// participant and the race.
void SayScoringRowError(const std::string& classCaption, const TAdvStringGrid& grid, int row,
                        const std::string& raceName, const std::string& title, const std::string& body);
void SayNoOwnEntry(const std::string& classCaption, const TAdvStringGrid& grid, int row, const std::string& raceName,
                   const std::string& result);
void SayBadOwnModifier(const std::string& classCaption, const TAdvStringGrid& grid, int row,
                       const std::string& raceName, const TOwnRow& own);
