#pragma once
// The race cells of a run's grid as values, each race of each row read at
// most once. Most races of a row hold a plain place beside plain points (or
// both discarded): the discards and the totals take such a race's kind and
// points from here instead of reading and parsing the two texts again. The
// race points stage hands in what it writes, so those cells are never read
// back at all. Any other race is left to the long way through the texts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TAdvStringGrid;

enum class TRaceCellsKind : unsigned char {
  Unread,          // not read yet
  Plain,           // a plain place beside plain points
  DiscardedPlain,  // both of them in discard marks
  Other,           // anything else: read the texts
};

struct TRaceCellsValue {
  TRaceCellsKind Kind = TRaceCellsKind::Unread;
  float Points = 0;  // the points as the points reader gives them (Plain and DiscardedPlain)
};

// The kind and points of the race whose place cell is grid(col, row), read
// from its texts.
TRaceCellsValue ReadRaceCells(const TAdvStringGrid& grid, int col, int row);

class TRaceValues {
 public:
  // A table for the data rows of the grid as they stand and the race column
  // groups from firstCol on, colsPerRace apart; everything unread.
  void Reset(const TAdvStringGrid& grid, int firstCol, int colsPerRace, int races);
  // Forgets everything: the rows are about to move.
  void Clear();

  // The race of the group at col in a row, read from the grid the first time.
  // Inline: the discards and the totals ask it of every race of every row,
  // and nearly every answer is already known.
  TRaceCellsValue At(const TAdvStringGrid& grid, int col, int row) {
    TRaceCellsValue* value = Find(col, row);
    if (value && value->Kind != TRaceCellsKind::Unread) return *value;
    return Read(grid, col, row, value);
  }
  // The race now holds a plain place beside these plain points.
  void SetPlain(int col, int row, float points) {
    if (TRaceCellsValue* value = Find(col, row)) *value = {TRaceCellsKind::Plain, points};
  }
  // The race's cells changed some other way: read them again when asked.
  void Forget(int col, int row) {
    if (TRaceCellsValue* value = Find(col, row)) *value = {};
  }
  // The race's cells got their discard marks.
  void NoteDiscarded(int col, int row);

 private:
  TRaceCellsValue* Find(int col, int row) {
    // The race of a column from a table made at Reset: the stages ask for
    // every race of every row several times a run, and a division each time
    // costs more than the rest of the look-up.
    const int offset = col - FirstCol_;
    const int r = row - FirstRow_;
    if (offset < 0 || offset >= static_cast<int>(RaceOfOffset_.size()) || r < 0 || r >= Rows_) return nullptr;
    const int race = RaceOfOffset_[static_cast<size_t>(offset)];
    if (race < 0) return nullptr;
    return &Values_[static_cast<size_t>(r) * static_cast<size_t>(Races_) + static_cast<size_t>(race)];
  }
  // The race read from its texts, kept in `value` when the table has room.
  static TRaceCellsValue Read(const TAdvStringGrid& grid, int col, int row, TRaceCellsValue* value);
  std::vector<TRaceCellsValue> Values_;
  std::vector<int> RaceOfOffset_;  // by column offset from FirstCol_: the race, or -1
  int FirstRow_ = 0, Rows_ = 0, FirstCol_ = 0, ColsPerRace_ = 1, Races_ = 0;
};

// The text of a whole number of points as the run's formatter writes it,
// with what the reader makes of it, kept by value for the run.
struct TWholePointsText {
  std::string Text;
  bool Plain = false;  // a plain number
  float Points = 0;    // its value as the points reader gives it
};

// What scoring a plain place beside blank or plain points, or a code beside
// given plain points, gave, by the two
// cells' packed words (a short text's whole bytes; 0 for a blank cell) and
// the race's multiplier and final start: a class's races give the same few
// pairs over and over, and the run's digits and points system are the same
// for all of them.
struct TPlainPairResult {
  std::uint64_t Place = 0;  // 0: an empty slot (no plain place packs to 0)
  std::uint64_t Points = 0;
  double Multiplier = 0;
  int FinalStart = 0;
  // What the points cell became, at most seven bytes.
  char Text[7] = {};
  unsigned char TextSize = 0;
  // What the run's race values learn: the race holds a plain place beside
  // plain points of Value; it is to be read from its texts; or nothing (a
  // code scored by its given points, which the values never held).
  enum class TValues : unsigned char { Plain, Forget, Leave };
  TValues Values = TValues::Forget;
  float Value = 0;
  // What the points cell became is what it held: nothing to write.
  bool PointsKept = false;
  std::string_view Written() const { return {Text, TextSize}; }
};

class TPlainPairMemo {
 public:
  // The result kept for the pair, or none.
  // Inline: the race points stage asks it of nearly every row of every race.
  const TPlainPairResult* Find(std::uint64_t place, std::uint64_t points, double multiplier, int finalStart) const {
    if (place == 0) return nullptr;
    const TPlainPairResult& slot = Slots_[SlotOf(place, points, finalStart)];
    if (slot.Place != place || slot.Points != points || slot.Multiplier != multiplier || slot.FinalStart != finalStart)
      return nullptr;
    return &slot;
  }
  // Keeps a result, in place of whatever pair shared its slot; a written
  // text longer than seven bytes is not kept.
  void Keep(std::uint64_t place, std::uint64_t points, double multiplier, int finalStart, std::string_view written,
            TPlainPairResult::TValues values, float value);

 private:
  static constexpr int kSlotBits = 10;
  static std::size_t SlotOf(std::uint64_t place, std::uint64_t points, int finalStart) {
    const std::uint64_t mixed =
        (place * 0x9E3779B97F4A7C15ULL) ^ (points * 0xC2B2AE3D27D4EB4FULL) ^ static_cast<std::uint64_t>(finalStart);
    return static_cast<std::size_t>((mixed * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits));
  }
  std::vector<TPlainPairResult> Slots_ = std::vector<TPlainPairResult>(std::size_t{1} << kSlotBits);
};
