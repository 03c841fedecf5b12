#pragma once
// Certificate texts for the corrected-time tests.
#include <string>
#include <utility>
#include <vector>

// An ORC certificate with the given values at their pieces (1-based), the
// others 0.
inline std::string Orc(const std::vector<std::pair<int, std::string>>& values) {
  std::vector<std::string> pieces(35, "0");
  for (const auto& [position, value] : values) pieces[position - 1] = value;
  std::string text;
  for (const std::string& piece : pieces) text += (text.empty() ? "" : ";") + piece;
  return text;
}
