/*
 * Composes, reads and keys the text cells in which a race's protocols are stored. Writing goes
 * from grid rows through one delimited line per filled row to a cell with marker and filler lines
 * on top; reading splits at line breaks and then at PARDELIMITER, either into owned strings or
 * into views over the text. Keys of stored lines and of class-grid rows end in the same joining
 * and upper-casing step, so a boat is matched by comparing two strings. A change to the parts of
 * one key has to be made in the other too.
 */
#include "races/protocol_cells.h"

#include <array>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "core/cell_marks.h"
#include "core/cp1251.h"
#include "core/fixed_words.h"
#include "core/text.h"

namespace {

// The parts of a key joined and upper-cased in one copy, by a table of the
// whole code page made once: keys are made of every line of every protocol
// and every row of every pass.
void JoinUpperInto(const std::array<std::string_view, 3>& parts, std::string& key) {
  const size_t size = parts[0].size() + parts[1].size() + parts[2].size();
  // Keys of one pass are mostly of one length: the room is resized only
  // when it changes.
  if (key.size() != size) key.resize(size);
  static const unsigned char* const upper = Cp1251UpperTable().data();
  unsigned char* out = reinterpret_cast<unsigned char*>(key.data());
  for (const std::string_view part : parts) {
    // The bytes are read as unsigned because Cyrillic letters lie above 127 and would otherwise
    // become negative indexes into the table.
    const unsigned char* in = reinterpret_cast<const unsigned char*>(part.data());
    for (size_t i = 0, n = part.size(); i < n; ++i) out[i] = upper[in[i]];
    out += part.size();
  }
}

}  // namespace

ProtocolLine ProtocolLine::Parse(std::string_view text) {
  ProtocolLine line;
  for (std::string_view piece : SplitCharMode(text, PARDELIMITER)) line.pieces.emplace_back(piece);
  return line;
}

std::string ProtocolLine::Field(int n) const {
  if (n < 1 || n > PieceCount()) return {};
  return Trim(pieces[n - 1]);
}

namespace {

// Splits `text` at PARDELIMITER up to the first `stop` (a character no line
// holds when the whole text is one line) in one scan, and returns where the
// scan stopped. Sixteen bytes are tested at a time where the processor
// allows: every line of every protocol a run reads is split here.
size_t SplitInto(std::string_view text, char stop, std::array<std::string_view, ProtocolLineView::kKeptPieces>& kept,
                 int& count) {
  const char delimiter = PARDELIMITER[0];
  const char* const data = text.data();
  const size_t size = text.size();
  int n = 0;
  size_t begin = 0, i = 0;
  // Pieces past the kept ones still raise the count, so PieceCount stays true for a line of nine
  // or more. The next piece begins just after the delimiter.
  const auto cut = [&](size_t at) {
    if (n < ProtocolLineView::kKeptPieces) kept[n] = std::string_view(data + begin, at - begin);
    ++n;
    begin = at + 1;
  };
  bool stopped = false;
#if defined(__SSE2__) && defined(__x86_64__)
  const __m128i delimiters = _mm_set1_epi8(delimiter), stops = _mm_set1_epi8(stop);
  size_t block = 0;
  // Whole blocks of sixteen are loaded, so nothing is read past the end of the text: for 40 bytes
  // the blocks start at 0 and 16, and the plain loop below takes the bytes from 32 on.
  for (; !stopped && block + 16 <= size; block += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + block));
    unsigned found = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, delimiters), _mm_cmpeq_epi8(bytes, stops))));
    // Each set bit marks a delimiter or a stop, the lowest bit being the earliest byte. Clearing
    // the lowest set bit moves on to the next one: binary 0101 gives offsets 0 and 2.
    for (; found != 0; found &= found - 1) {
      const size_t at = block + static_cast<size_t>(__builtin_ctz(found));
      // When stop and delimiter are the same character this test never holds, and the scan runs to
      // the end of the text, as Split needs.
      if (data[at] != delimiter) {
        i = at;
        stopped = true;
        break;
      }
      cut(at);
    }
  }
  if (!stopped) i = block;
#endif
  for (; !stopped && i < size; ++i) {
    const char c = data[i];
    if (c == stop && c != delimiter) break;
    if (c == delimiter) cut(i);
  }
  // The text after the last delimiter is a piece too, even when empty, which is why n delimiters
  // count as n + 1 pieces.
  if (n < ProtocolLineView::kKeptPieces) kept[n] = std::string_view(data + begin, i - begin);
  count = n + 1;
  return i;
}

}  // namespace

void ProtocolLineView::Split(std::string_view text) { SplitInto(text, PARDELIMITER[0], kept_, count_); }

std::string_view ProtocolLineView::SplitFirstLine(std::string_view& text) {
  const size_t end = SplitInto(text, WRAPDELIMITER[0], kept_, count_);
  const std::string_view line = text.substr(0, end);
  text = end < text.size() ? text.substr(end + 1) : std::string_view();
  return line;
}


std::string ComposeProtocolLine(const ProtocolRow& cells) {
  std::string line;
  for (const std::string& cell : cells) line += Trim(cell) + PARDELIMITER;
  return line;
}

bool ProtocolRowHoldsAnything(const ProtocolRow& cells) {
  for (const std::string& cell : cells)
    if (!IsBlank(DeleteChars(PARDELIMITER, cell))) return true;
  return false;
}

std::string ComposeProtocolCell(const std::vector<ProtocolRow>& rows, int fillerLines) {
  // The lines are composed first because the marker depends on whether any row was worth storing.
  // One filled row and two entries give the EST_TEXT line, two filler lines and one protocol line.
  std::string lines;
  for (const ProtocolRow& row : rows)
    if (ProtocolRowHoldsAnything(row)) lines += ComposeProtocolLine(row) + WRAPDELIMITER;
  std::string cell = (lines.empty() ? NET_TEXT : EST_TEXT) + " " + WRAPDELIMITER;
  for (int i = 0; i < fillerLines; ++i) cell += " " + WRAPDELIMITER;
  return cell + lines;
}

std::vector<ProtocolLine> ProtocolCellLines(std::string_view cell) {
  std::vector<ProtocolLine> lines;
  for (std::string_view text : SplitCharMode(cell, WRAPDELIMITER)) lines.push_back(ProtocolLine::Parse(text));
  return lines;
}

std::vector<ProtocolRow> ProtocolGridRows(std::string_view cell) {
  std::vector<ProtocolRow> rows;
  for (ProtocolLine& line : ProtocolCellLines(cell)) {
    if (line.PieceCount() <= 2) continue;
    // ComposeProtocolLine ends a line with a delimiter, so the last piece is empty and is no cell.
    // A line without that ending keeps its last piece.
    if (line.pieces.back().empty()) line.pieces.pop_back();
    rows.push_back(std::move(line.pieces));
  }
  return rows;
}

std::vector<std::string> ProtocolHeaders(ProtocolKind kind, bool cruising, bool bowNumbers, bool countryAsName) {
  std::vector<std::string> headers;
  // The headers stand in the order of the field numbers in protocol_field, so a column added or
  // moved here must be matched there: the cruising finish has 2 + 7 headers, the last of them at
  // CruisingFinishShownEt, 9.
  if (cruising) {
    headers = {countryAsName && !bowNumbers ? "Название" : "Буквы", "Парус"};
    if (kind == ProtocolKind::Finish)
      headers.insert(headers.end(), {"ДД", "ММ", "ГГ", "час", "мин", "сек", "       ЕТ "});
    if (kind == ProtocolKind::Protests)
      headers.insert(headers.end(), {"  Штраф  ", "Место", "  ЕТ  ", "  СТ  ",
                                     "Зачетная группа где" + WRAPDELIMITER + "действует штраф",
                                     "<b>Ссылка на пункты ППС</b>" + WRAPDELIMITER +
                                         "(не нужно указывать яхту, ЕТ, СТ, место)"});
    return headers;
  }
  if (bowNumbers)
    headers = {"   Класс      ", "Парус", "Борт.№"};
  else
    headers = {"   Класс      ", countryAsName ? "ФИО" : "Буквы", "Номер"};
  if (kind == ProtocolKind::Finish) headers.insert(headers.end(), {"Место", "Очки", "Выброс"});
  if (kind == ProtocolKind::Protests)
    headers.insert(headers.end(), {"  Штраф  ", "Проценты, место или +- число мест для ZFP,SCP,DPI)",
                                   "Если штраф RDG задать сдвиг мест других яхт",
                                   "Номера гонок для расчета среднего RDG(a)"});
  return headers;
}

// Eight fields, each followed by a delimiter, make nine pieces; the earlier six make seven.
bool IsCurrentCruisingProtestLayout(const ProtocolLine& line) { return line.PieceCount() >= 9; }

CruisingProtest ReadCruisingProtest(const ProtocolLine& line) {
  CruisingProtest protest;
  protest.code = line.Field(protocol_field::CruisingProtestCode);
  if (IsCurrentCruisingProtestLayout(line)) {
    protest.place = line.Field(4);
    protest.elapsed = line.Field(5);
    protest.corrected = line.Field(6);
    protest.group = line.Field(7);
    protest.reference = line.Field(8);
  } else {
    protest.group = INALL_TEXT;
    protest.elapsed = line.Field(4);
    protest.corrected = line.Field(5);
    protest.reference = line.Field(6);
  }
  return protest;
}

ProtocolRow CurrentCruisingProtestRow(const ProtocolRow& row) {
  if (row.size() >= 8) return row;
  auto cell = [&row](size_t n) { return n <= row.size() ? row[n - 1] : std::string(); };
  // A six-cell row a to f becomes a, b, c, blank, d, e, blank, f. Cells that a shorter row lacks
  // come out empty.
  return {cell(1), cell(2), cell(3), "", cell(4), cell(5), "", cell(6)};
}

std::string LineParticipantKey(const ProtocolLine& line, ParticipantKeyMode mode) {
  // The key's fields are among the first three: a line of them alone splits
  // alike.
  std::string head;
  for (int n = 0; n < 3 && n < line.PieceCount(); ++n) head += line.pieces[n] + PARDELIMITER;
  ProtocolLineView view;
  view.Split(head);
  std::string key;
  LineParticipantKeyInto(view, mode, key);
  return key;
}

void LineParticipantKeyInto(const ProtocolLineView& line, ParticipantKeyMode mode, std::string& key) {
  using namespace protocol_field;
  std::array<std::string_view, 3> parts;
  if (mode.cruising) {
    // With bow numbers the country is left out, as the number in the second field names the boat
    // alone. RowParticipantKeyInto leaves it out too, and the two must agree.
    parts = {mode.bowNumbers ? std::string_view() : line.Field(CruisingCountry), line.Field(CruisingSail), {}};
  } else if (mode.bowNumbers) {
    parts = {line.Field(SportSail), {}, {}};
  } else {
    const std::string_view country = line.Field(SportCountry), sail = line.Field(SportSail);
    // A sport line without country and sail names nobody, whatever its class.
    parts = {(country.empty() && sail.empty()) || mode.classLeftOut ? std::string_view() : line.Field(SportClass),
             country, sail};
  }
  JoinUpperInto(parts, key);
}

std::string RowParticipantKey(std::string_view className, std::string_view country, std::string_view sail,
                              std::string_view bow, ParticipantKeyMode mode) {
  std::string key;
  RowParticipantKeyInto(className, country, sail, bow, mode, key);
  return key;
}

void RowParticipantKeyInto(std::string_view className, std::string_view country, std::string_view sail,
                           std::string_view bow, ParticipantKeyMode mode, std::string& key) {
  // Empty parts add nothing to the joined key, so a bow number in the middle part here equals one
  // in the first part of a sport line's key.
  std::array<std::string_view, 3> parts;
  if (mode.bowNumbers)
    parts = {std::string_view(), TrimmedKeyField(bow), std::string_view()};
  else
    parts = {std::string_view(), TrimmedKeyField(country), TrimmedKeyField(sail)};
  // A row without a boat has no key, whatever its class.
  if (!mode.cruising && !mode.bowNumbers && !mode.classLeftOut && !(parts[1].empty() && parts[2].empty()))
    parts[0] = TrimmedKeyField(className);
  JoinUpperInto(parts, key);
}

std::string RotationItem(std::string_view numbers, int raceOrdinal) {
  // For the items 12,15,18 ordinal 2 gives 15, and ordinal 4 gives an empty string.
  if (raceOrdinal < 1) return {};
  return Trim(ExtractField(numbers, APPENDDELIMITER, raceOrdinal));
}
