#pragma once
// Plain numbers among the race cells. Most place and points cells of a
// class hold a number the run wrote itself, with nothing around it: such a
// cell is no result code, bears no discard or not-discardable mark and no
// typed-by-hand mark, so a stage answers every test it would ask of the
// text at once and reads the value directly. Any other text goes the long
// way through the code and mark tests.
#include <string_view>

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
// directly when it has at most fifteen digits.
double PlainNumberValue(std::string_view plain);
