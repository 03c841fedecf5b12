/*
 * Converts cp1251 text to UTF-8 and percent-encodes it byte by byte.
 */
#include "exchange/percent_encoding.h"

#include "core/cp1251.h"

std::string PercentEncoded(const std::string& cp1251) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string encoded;
  for (const char ch : Cp1251ToUtf8(cp1251)) {
    // Unsigned, so bytes above 127 give valid table indexes: 0xD1 becomes %D1 from indexes 13 and
    // 1.
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      encoded += ch;
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 15];
    }
  }
  return encoded;
}
