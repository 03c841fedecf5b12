#include "platform/font.h"

#include <cstdint>
#include <cstdlib>

namespace {

// a * b / c rounded half away from zero, as the platform's pixel maths does.
int MulDiv(int a, int b, int c) {
  std::int64_t product = static_cast<std::int64_t>(a) * b;
  std::int64_t half = std::llabs(c) / 2;
  bool negative = (product < 0) != (c < 0);
  std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace

int TFont::Height() const { return -MulDiv(Size, FONT_PIXELS_PER_INCH, 72); }

void TFont::SetHeight(int height) { Size = -MulDiv(height, 72, FONT_PIXELS_PER_INCH); }
