#pragma once
// Plain numbers among the race cells. Most place and points cells of a
// class hold a number the run wrote itself, with nothing around it: such a
// cell is no result code, bears no discard or not-discardable mark and no
// typed-by-hand mark, so a stage answers every test it would ask of the
// text at once and reads the value directly. Any other text goes the long
// way through the code and mark tests.
#include <cstdint>
#include <string_view>

#include "core/text.h"

// Digits with at most one decimal point or comma, starting with a digit
// and nothing else (no blanks, signs or marks).
inline bool IsPlainNumberCell(std::string_view text) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  bool separator = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') continue;
    if ((c == '.' || c == ',') && !separator) {
      separator = true;
      continue;
    }
    return false;
  }
  return true;
}

// The number inside the discard marks of a discarded plain number ("(12)"),
// as the mark remover gives it; empty for any other text.
inline std::string_view DiscardedPlainNumber(std::string_view text) {
  if (text.size() < 3 || text.front() != '(' || text.back() != ')') return {};
  const std::string_view inner = text.substr(1, text.size() - 2);
  return IsPlainNumberCell(inner) ? inner : std::string_view();
}

// The plain number a cell holds, bare or discarded; empty for other texts.
inline std::string_view PlainNumberOf(std::string_view text) {
  return IsPlainNumberCell(text) ? text : DiscardedPlainNumber(text);
}

// The value of a plain number, the same as the lenient reader gives, read
// directly when it has at most fifteen digits. Inline: the race stages read
// two a race of every row.
inline double PlainNumberValue(std::string_view plain) {
  // Up to fifteen digits make a whole number that a double holds exactly;
  // divided once by an exact power of ten it rounds as the reader's
  // conversion of the decimal text does. The digits are gathered as an
  // integer, which is exact too and needs no floating step a digit.
  static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::uint64_t whole = 0;
  int digits = 0, decimals = -1;
  for (char c : plain) {
    if (c == '.' || c == ',') {
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9' || ++digits > 15) return StrToFloatLenient(plain);
    whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    if (decimals >= 0) ++decimals;
  }
  const double value = static_cast<double>(whole);
  return decimals > 0 ? value / kPowers[decimals] : value;
}
