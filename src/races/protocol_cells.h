#pragma once
// The four protocols of a race (boats in the start area, the start, the
// finish, protests and boats without a finish place), each stored as one
// cell of the race's row in the races table. The cell is made of lines
// separated by WRAPDELIMITER:
//   1. EST_TEXT "(Есть)" when protocol lines follow, else NET_TEXT "(Нет)";
//      then a blank;
//   2. one filler line " " for every entry of the race's COL_CLASSES;
//   3. one protocol line per filled row of the dialog's grid, in grid order:
//      every cell trimmed and followed by PARDELIMITER, empty cells included.
// The marker and filler lines hold no PARDELIMITER, so every reader passes
// them over by their piece count. Everything here works on plain values:
// the race dialog, the race row writer and protocol processing all use it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

// The cells of one row of a protocol grid, from the first non-fixed column.
using ProtocolRow = std::vector<std::string>;

// One stored line split at PARDELIMITER. A line composed from n cells has
// n + 1 pieces, the last one empty; Field(n) is the n-th cell (from 1).
struct ProtocolLine {
  std::vector<std::string> pieces;

  static ProtocolLine Parse(std::string_view text);
  int PieceCount() const { return static_cast<int>(pieces.size()); }
  // The n-th field trimmed; empty beyond the line.
  std::string Field(int n) const;
};

// The text without the bytes up to a blank at either end, as TrimmedView
// trims, inline: the fields of every line and the key cells of every row a
// pass reads are trimmed.
inline std::string_view TrimmedKeyField(std::string_view text) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b != e && static_cast<unsigned char>(*b) <= ' ') ++b;
  while (e != b && static_cast<unsigned char>(e[-1]) <= ' ') --e;
  return std::string_view(b, static_cast<std::size_t>(e - b));
}

// One stored line split in place, for readers of many lines: the pieces
// are views into the text and valid as long as it. A split is one scan of
// the line and allocates nothing: the first kKeptPieces pieces are kept,
// those after them only counted (no reader asks a field that far).
struct ProtocolLineView {
  static constexpr int kKeptPieces = 8;

  // Splits `text` as one line.
  void Split(std::string_view text);
  // Splits the first line of `text` (up to its first WRAPDELIMITER),
  // returns that line and leaves in `text` what follows its line break
  // (nothing when it has none).
  std::string_view SplitFirstLine(std::string_view& text);
  int PieceCount() const { return count_; }
  // The n-th field trimmed, as ProtocolLine::Field; empty beyond the line.
  std::string_view Field(int n) const {
    if (n < 1 || n > count_ || n > kKeptPieces) return {};
    return TrimmedKeyField(kept_[n - 1]);
  }

 private:
  std::array<std::string_view, kKeptPieces> kept_{};
  int count_ = 0;
};

// The stored text of one grid row: every cell trimmed and followed by
// PARDELIMITER.
std::string ComposeProtocolLine(const ProtocolRow& cells);
// Whether the row is stored: its text without PARDELIMITER is not blank.
bool ProtocolRowHoldsAnything(const ProtocolRow& cells);
// The whole protocol cell from the grid rows; `fillerLines` is the number of
// entries the race writes into COL_CLASSES.
std::string ComposeProtocolCell(const std::vector<ProtocolRow>& rows, int fillerLines);
// Every line of a protocol cell in order, marker and fillers included.
std::vector<ProtocolLine> ProtocolCellLines(std::string_view cell);
// The rows a protocol cell gives back to the dialog's grid: every line of
// more than two pieces, piece k in column k (the last, empty piece dropped).
std::vector<ProtocolRow> ProtocolGridRows(std::string_view cell);

// --- layouts

enum class ProtocolKind { Zone, Start, Finish, Protests };

// Field numbers (from 1) of the protocol lines. Sport lines name the class in
// field 1 and the boat in fields 2 and 3 (country cell and sail number, or,
// with bow numbers, sail and bow number); cruising lines name the boat in
// fields 1 and 2 (country cell and sail, or bow number).
namespace protocol_field {
constexpr int SportClass = 1;
constexpr int SportCountry = 2;
constexpr int SportSail = 3;
constexpr int SportFinishPlace = 4;
constexpr int SportFinishPoints = 5;
constexpr int SportFinishDiscard = 6;
constexpr int SportProtestCode = 4;
constexpr int SportProtestValue = 5;
constexpr int SportProtestRedress = 6;
constexpr int SportProtestAverageRaces = 7;

constexpr int CruisingCountry = 1;
constexpr int CruisingSail = 2;
// Finish: date (day, month, year) and time of day (hour, minute, second);
// with the date blank the time fields are the elapsed time itself.
constexpr int CruisingFinishDay = 3;
constexpr int CruisingFinishHour = 6;
constexpr int CruisingFinishShownEt = 9;
constexpr int CruisingProtestCode = 3;
}  // namespace protocol_field

// Minimum number of pieces of a line that processing reads.
constexpr int SPORT_LINE_MIN_PIECES = 3;
constexpr int CRUISING_LINE_MIN_PIECES = 2;

// The column headers of a protocol grid (from the first non-fixed column).
std::vector<std::string> ProtocolHeaders(ProtocolKind kind, bool cruising, bool bowNumbers, bool countryAsName);

// A cruising protest line in either layout: the current one of 8 fields
// (participant, penalty, place, ET, CT, group, rule reference) or the
// earlier one of 6 (participant, penalty, ET, CT, reference), whose group
// counts as INALL_TEXT.
struct CruisingProtest {
  std::string code, place, elapsed, corrected, group, reference;
};
bool IsCurrentCruisingProtestLayout(const ProtocolLine& line);
CruisingProtest ReadCruisingProtest(const ProtocolLine& line);
// An earlier-layout row as the current grid holds it: empty place and
// group columns, the other cells in order. Current rows are returned as
// they are.
ProtocolRow CurrentCruisingProtestRow(const ProtocolRow& row);

// --- participant keys

// How a line names a participant, by regatta kind and the bow-number option.
struct ParticipantKeyMode {
  bool cruising = false;
  bool bowNumbers = false;
  // A sport pass without bow numbers reads only the lines of its own class,
  // so the class is the same in every key it makes: it is left out, of the
  // rows' keys and the lines' alike.
  bool classLeftOut = false;
};

// The key of a protocol line, normalised for comparison (upper case); empty
// when the line names nobody (its boat fields are blank).
std::string LineParticipantKey(const ProtocolLine& line, ParticipantKeyMode mode);
// The same key written into `key` (its room reused from line to line).
void LineParticipantKeyInto(const ProtocolLineView& line, ParticipantKeyMode mode, std::string& key);
// The key of a class-grid row, normalised the same way; empty for a row
// without a boat. `className` counts only in sport regattas without bow
// numbers; `sail` and `bow` are the numbers of this race (see RotationItem).
std::string RowParticipantKey(std::string_view className, std::string_view country, std::string_view sail,
                              std::string_view bow, ParticipantKeyMode mode);
// The same key written into `key` (its room reused from row to row).
void RowParticipantKeyInto(std::string_view className, std::string_view country, std::string_view sail,
                           std::string_view bow, ParticipantKeyMode mode, std::string& key);
// The boat of race `raceOrdinal` (from 1) in a boat-rotation class's
// number cell, whose items are separated by APPENDDELIMITER; empty when the
// list is shorter.
std::string RotationItem(std::string_view numbers, int raceOrdinal);
