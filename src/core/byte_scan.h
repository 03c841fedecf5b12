#pragma once
// Scans over whole texts, sixteen bytes at a time where the processor
// allows: the reader counts the cells of every stored row and turns the
// line breaks of every protocol, megabytes of them in a large regatta.
#include <cstddef>
#include <string>
#include <string_view>

// How often the byte occurs in the text.
std::size_t CountByte(std::string_view text, char byte);
// Every `from` in the text made `to`.
void ReplaceByte(std::string& text, char from, char to);
// The text with every `from` made `to`, copied in one pass into `room`,
// which only grows (so that its bytes are not cleared first): a race's
// protocols are read from the file into their cells so. Valid until `room`
// next changes.
std::string_view CopyReplacingByte(std::string_view text, char from, char to, std::string& room);

// The pieces the byte cuts the text into: how many (one more than the
// byte's count) and the length of the longest. The grids size a column by
// its longest line, and a protocol cell holds thousands of short lines.
struct BytePieces {
  std::size_t count = 1;
  std::size_t longest = 0;
};
BytePieces PiecesBetween(std::string_view text, char byte);
