#pragma once
// How often a byte occurs in a text, sixteen bytes at a time where the
// processor allows: the reader counts the cells of every stored row before
// it loads a file.
#include <cstddef>
#include <string_view>

std::size_t CountByte(std::string_view text, char byte);
