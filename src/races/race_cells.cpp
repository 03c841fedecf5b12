/*
 * Joins and splits the texts of race cells by plain searches for their delimiters; nothing here
 * keeps state or changes a grid. A points cell made by GivenPointsCell passes through scoring as
 * the hidden tail of ScoredGivenPointsCell, and SplitGivenPointsCell reads the same place and
 * modifier out of both forms. PenaltyPointsCell and SplitPenaltyPointsCell make a similar pair
 * around the slash.
 */
#include "races/race_cells.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/race_record.h"

int FindRaceColumnGroup(const TAdvStringGrid* grid, const RaceColumnSpan& span, std::string_view identity) {
  // A perRace of zero would hold the loop on one column forever and a negative one would walk it
  // off to the left, so both are refused along with an empty span.
  if (grid == nullptr || span.count <= 0 || span.perRace <= 0) return -1;
  for (int col = span.first; col <= span.last; col += span.perRace)
    if (FirstLineView(GridCellView(grid, col, ROW_RACENAME)) == identity) return col;
  return -1;
}

std::string RaceCellShownText(std::string_view cell) { return std::string(cell.substr(0, cell.find(HIDEDELIMITER))); }

std::string RaceCellHiddenText(std::string_view cell) {
  size_t at = cell.find(HIDEDELIMITER);
  return at == std::string_view::npos ? std::string() : std::string(cell.substr(at + HIDEDELIMITER.size()));
}

std::string NotDiscardablePlace(std::string_view place) { return std::string(place) + WRAPDELIMITER + NOT_OFF_TEXT; }

std::string PenaltyPointsCell(std::string_view code, std::string_view value, std::string_view regattaValue) {
  std::string given = Trim(value);
  if (given.empty()) given = Trim(regattaValue);
  if (given.empty()) given = "20%";
  return std::string(code) + "/" + given;
}

bool SplitPenaltyPointsCell(std::string_view cell, std::string& code, std::string& value) {
  // The hidden tail is dropped first, so that a slash in it is not taken for the separator.
  const std::string shown = Trim(RaceCellShownText(cell));
  const size_t slash = shown.find('/');
  if (slash == std::string::npos) return false;
  const std::string head = shown.substr(0, slash);
  if (!ResultCodeRules(head).PlacePenalty) return false;
  code = Trim(head);
  value = Trim(shown.substr(slash + 1));
  return true;
}

std::string GivenPointsCell(std::string_view place, std::string_view points) {
  return std::string(place) + OWNDELIMITER + std::string(points);
}

std::string ScoredGivenPointsCell(std::string_view points, std::string_view given) {
  return std::string(points) + HIDEDELIMITER + std::string(given);
}

bool SplitGivenPointsCell(std::string_view cell, std::string& place, std::string& modifier) {
  std::string given(cell);
  // Example: "12.5" + HIDEDELIMITER + "3" + OWNDELIMITER + "+2" gives the place "3" and the
  // modifier "+2"; the shown 12.5 is ignored.
  if (given.find(HIDEDELIMITER) != std::string::npos) given = RaceCellHiddenText(cell);
  const size_t at = given.find(OWNDELIMITER);
  if (at == std::string::npos) return false;
  place = given.substr(0, at);
  modifier = given.substr(at + OWNDELIMITER.size());
  return true;
}

bool RedressKeepsPlaces(std::string_view cell) { return PosText(RDG_NO, cell, true) > 0; }

std::string RedressCodeOnly(std::string_view cell) {
  return ReplaceIfFound(ReplaceIfFound(cell, RDG_NO, "", true), RDG_YES, "", true);
}

bool IsNoResultCell(std::string_view cell) { return TrimmedView(cell) == RACE_NO_RESULT; }
