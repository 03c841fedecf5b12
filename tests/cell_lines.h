#pragma once
// Joins lines with the in-cell line break, as a multi-line cell holds them.
#include <string>
#include <vector>

#include "core/cell_marks.h"

inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? WRAPDELIMITER : std::string()) + lines[i];
  return text;
}
