#include "platform/grid_sort_keys.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "core/cp1251.h"
#include "core/text.h"

namespace {

// Every power of ten a double holds exactly up to the longest fraction the
// short way reads.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int kMostShortDigits = 15;  // below 2^53: every such integer is a double

// The usual cell, "-12", "7", "12,5" or "0.25", read without a copy: up to
// 15 digits they and the power of ten are exact doubles, so one division is
// rounded once, as the full reading rounds. Anything else is left to it.
std::optional<double> ShortDecimal(std::string_view t) {
  size_t i = t.size() > 1 && t[0] == '-' ? 1 : 0;
  uint64_t mantissa = 0;
  int digits = 0;
  int fraction = -1;  // digits after the separator, -1 before one
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      if (++digits > kMostShortDigits) return std::nullopt;
      mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
      if (fraction >= 0) ++fraction;
    } else if ((c == '.' || c == ',') && fraction < 0 && digits > 0) {
      fraction = 0;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || fraction == 0) return std::nullopt;
  double value = static_cast<double>(mantissa);
  if (fraction > 0) value /= kPowersOfTen[fraction];
  return t[0] == '-' ? -value : value;
}

}  // namespace

std::optional<double> GridCellNumber(std::string_view cell) {
  const std::string_view trimmed = TrimmedView(cell);
  if (trimmed.empty()) return std::nullopt;
  if (const auto value = ShortDecimal(trimmed)) return value;
  std::string t(trimmed);
  std::replace(t.begin(), t.end(), ',', '.');
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // "nan" and "inf" are words in a cell, not numbers.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

void TGridSortKeys::Add(std::string_view cell) {
  Key key;
  if (style_ == ssNumeric) {
    key.number = GridCellNumber(cell).value_or(0);
  } else if (const auto value = style_ == ssAlphabetic ? std::nullopt : GridCellNumber(cell)) {
    key.number = *value;
  } else {
    key.text = static_cast<int>(texts_.size());
    texts_.push_back(Cp1251UpperCase(cell));
  }
  keys_.push_back(key);
}

std::vector<int> TGridSortKeys::StableOrder(bool ascending) const {
  // Numbers before texts, numbers by value (-0 and 0 alike), texts by their
  // bytes: the order of the byte keys.
  auto keyLess = [&](const Key& a, const Key& b) {
    if ((a.text < 0) != (b.text < 0)) return a.text < 0;
    if (a.text < 0) return a.number < b.number;
    return texts_[static_cast<size_t>(a.text)] < texts_[static_cast<size_t>(b.text)];
  };
  auto less = [&](int a, int b) {
    const Key& x = keys_[static_cast<size_t>(a)];
    const Key& y = keys_[static_cast<size_t>(b)];
    return ascending ? keyLess(x, y) : keyLess(y, x);
  };
  std::vector<int> order(keys_.size());
  std::iota(order.begin(), order.end(), 0);
  // A column already in order (places after the totals gave them) stays as
  // it is after one look at each neighbour.
  if (!std::is_sorted(order.begin(), order.end(), less)) std::stable_sort(order.begin(), order.end(), less);
  return order;
}
