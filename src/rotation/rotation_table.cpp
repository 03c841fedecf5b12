/*
 * Fills the later races of a boat table in place from its first race, and turns finished tables
 * into text for messages and storage. The filler walks the races in order, because a shifted race
 * is computed from the race before it and a random one from the races already filled in its
 * circle. A random race is drawn on small integer ids and written back as texts only when the
 * drawing ends. The two text functions only read their input and do not depend on the filler.
 */
#include "rotation/rotation_table.h"

#include <unordered_map>

#include "core/cell_marks.h"
#include "core/random_pick.h"
#include "core/text.h"

namespace {

// Boats as small numbers, so that an attempt looks them up in flat sets.
struct TBoatIds {
  std::unordered_map<std::string, int> ids;
  // Gives ids 0, 1, 2 in order of first sight. A repeated text gets its first id again (A, B, A
  // gives 0, 1, 0), so equal texts count as one boat in the flat sets.
  int Of(const std::string& boat) {
    const auto [it, added] = ids.emplace(boat, static_cast<int>(ids.size()));
    return it->second;
  }
};

// Random fill of race `race` of circle beginning at race `circleStart`.
// True when the race is complete (or left on a break).
bool FillRandomRace(TBoatTable& boats, int race, int circleStart, const TRotationFill& fill,
                    const std::vector<std::string>& firstRace, long long& attempts) {
  const size_t rows = boats.size();
  TBoatIds ids;
  std::vector<int> candidates;
  for (const std::string& boat : firstRace) candidates.push_back(ids.Of(boat));
  const size_t boatCount = ids.ids.size();
  // What each row has sailed so far in this circle.
  std::vector<std::vector<char>> sailed(rows, std::vector<char>(boatCount, 0));
  for (size_t r = 0; r < rows; ++r)
    for (int c = circleStart; c < race; ++c) {
      // A cell left empty by an earlier break has no id, since blank race 1 cells became NO_BOAT,
      // and so it counts as no boat sailed.
      const auto found = ids.ids.find(boats[r][static_cast<size_t>(c)]);
      if (found != ids.ids.end()) sailed[r][static_cast<size_t>(found->second)] = 1;
    }

  std::vector<char> used(boatCount, 0);
  std::vector<int> chosen(rows, -1);
  std::vector<size_t> blank;
  std::vector<int> valid;
  valid.reserve(candidates.size());
  // Drops the whole draw of this race but not the sailed sets, which describe earlier races and
  // stay valid.
  auto restart = [&] {
    std::fill(used.begin(), used.end(), 0);
    std::fill(chosen.begin(), chosen.end(), -1);
    blank.clear();
    for (size_t r = 0; r < rows; ++r) blank.push_back(r);
  };
  restart();
  auto write = [&] {
    std::vector<std::string> names(boatCount);
    for (const auto& [name, id] : ids.ids) names[static_cast<size_t>(id)] = name;
    for (size_t r = 0; r < rows; ++r)
      boats[r][static_cast<size_t>(race)] = chosen[r] < 0 ? std::string() : names[static_cast<size_t>(chosen[r])];
  };

  long long left = fill.attempts;
  for (;;) {
    --left;
    if (left <= 0 || blank.empty()) break;
    if (left % 10 == 0 && fill.breakRequested && fill.breakRequested()) {
      write();
      return true;
    }
    ++attempts;
    const size_t at = RandomIndex(blank.size());
    const size_t row = blank[at];
    valid.clear();
    for (int boat : candidates)
      if (!used[static_cast<size_t>(boat)] && !sailed[row][static_cast<size_t>(boat)]) valid.push_back(boat);
    // A dead end: with boats A, B, C in race 1, giving B to row 0 and A to row 1 leaves row 2 only
    // C, which it has sailed. No single step back is tried; the race is drawn anew.
    if (valid.empty()) {
      restart();
      continue;
    }
    const int boat = valid[RandomIndex(valid.size())];
    chosen[row] = boat;
    used[static_cast<size_t>(boat)] = 1;
    // Removes the row by moving the last one into its place: {0, 1, 2, 3} without index 1 becomes
    // {0, 3, 2}. The order does not matter, as rows are picked at random.
    blank[at] = blank.back();
    blank.pop_back();
  }
  write();
  return blank.empty();
}

}  // namespace

TRotationResult FillRotationTable(TBoatTable& boats, const TRotationFill& fill) {
  TRotationResult result;
  const int rows = static_cast<int>(boats.size());
  // Without rows or races there is nothing to fill, and the result keeps its defaults; this also
  // keeps rows from being zero in the remainders below.
  if (rows == 0 || boats[0].empty()) return result;
  const int races = static_cast<int>(boats[0].size());
  std::vector<std::string> firstRace;
  for (auto& row : boats) {
    if (IsBlank(row[0])) row[0] = NO_BOAT;
    firstRace.push_back(row[0]);
  }
  // One random rule is enough to clear all later races. The fill may stop early at a race it
  // cannot complete, and old boats would otherwise remain after it.
  const bool random = fill.oddCircles == TRotationRule::Random || fill.evenCircles == TRotationRule::Random;
  if (random)
    for (auto& row : boats)
      for (int x = 1; x < races; ++x) row[static_cast<size_t>(x)].clear();

  int circle = 1, circleStart = 0;
  TRotationRule rule = fill.oddCircles;
  for (int x = 1; x < races; ++x) {
    // With 4 rows, race indexes 0 to 3 are circle 1 and 4 to 7 are circle 2. A shifting circle
    // starts again from the race 1 boats, while a random circle draws its first race too.
    if (x % rows == 0) {
      ++circle;
      circleStart = x;
      rule = circle % 2 == 1 ? fill.oddCircles : fill.evenCircles;
      if (rule != TRotationRule::Random) {
        for (auto& row : boats) row[static_cast<size_t>(x)] = row[0];
        continue;
      }
    }
    auto at = [&boats](int r, int race) -> std::string& {
      return boats[static_cast<size_t>(r)][static_cast<size_t>(race)];
    };
    // Boats A, B, C become B, C, A when shifted up and C, A, B when shifted down. Adding rows - 1
    // rather than subtracting 1 keeps the index from going negative at row 0.
    switch (rule) {
      case TRotationRule::ShiftUp:
        for (int r = 0; r < rows; ++r) at(r, x) = at((r + 1) % rows, x - 1);
        break;
      case TRotationRule::ShiftDown:
        for (int r = 0; r < rows; ++r) at(r, x) = at((r + rows - 1) % rows, x - 1);
        break;
      case TRotationRule::Random:
        if (!FillRandomRace(boats, x, circleStart, fill, firstRace, result.attempts)) {
          result.complete = false;
          return result;
        }
        break;
    }
  }
  return result;
}

std::string DuplicateBoatLines(const TBoatTable& boats) {
  std::string lines;
  const size_t races = boats.empty() ? 0 : boats[0].size();
  for (size_t x = 0; x < races; ++x) {
    std::string list;
    for (size_t r = 0; r < boats.size(); ++r) {
      const std::string boat = Trim(boats[r][x]);
      if (boat.empty() || boat == NO_BOAT) continue;
      for (size_t later = r + 1; later < boats.size(); ++later) {
        if (Trim(boats[later][x]) != boat) continue;
        // Boats are the scorer's text, shown in a mini-HTML message.
        std::string piece = " ";
        // The leading space and trailing comma belong to the search below: boat 1 is not taken for
        // listed because 11 is, and a boat standing three times is still listed once.
        piece += EscapeHtml(boat);
        piece += ", ";
        if (list.find(piece) == std::string::npos) list += piece;
      }
    }
    if (list.empty()) continue;
    lines += "Гонка ";
    lines += std::to_string(x + 1);
    lines += " : повторяются номера ";
    lines += list;
    lines += "<br>";
  }
  return lines;
}

std::string BoatSequence(const std::vector<std::string>& races) {
  std::string text;
  // An empty race keeps its place between delimiters, so 5, nothing, 7 gives "5,,7" and positions
  // still match races.
  for (size_t x = 0; x < races.size(); ++x) {
    if (x) text += APPENDDELIMITER;
    text += Trim(races[x]);
  }
  return text;
}
