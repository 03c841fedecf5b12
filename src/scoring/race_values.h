#pragma once
// The race cells of a run's grid as values, each race of each row read at
// most once. Most races of a row hold a plain place beside plain points (or
// both discarded): the discards and the totals take such a race's kind and
// points from here instead of reading and parsing the two texts again. The
// race points stage hands in what it writes, so those cells are never read
// back at all. Any other race is left to the long way through the texts.
#include <string>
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
  TRaceCellsValue At(const TAdvStringGrid& grid, int col, int row);
  // The race now holds a plain place beside these plain points.
  void SetPlain(int col, int row, float points);
  // The race's cells changed some other way: read them again when asked.
  void Forget(int col, int row);
  // The race's cells got their discard marks.
  void NoteDiscarded(int col, int row);

 private:
  TRaceCellsValue* Find(int col, int row);
  std::vector<TRaceCellsValue> Values_;
  int FirstRow_ = 0, Rows_ = 0, FirstCol_ = 0, ColsPerRace_ = 1, Races_ = 0;
};

// The text of a whole number of points as the run's formatter writes it,
// with what the reader makes of it, kept by value for the run.
struct TWholePointsText {
  std::string Text;
  bool Plain = false;  // a plain number
  float Points = 0;    // its value as the points reader gives it
};
