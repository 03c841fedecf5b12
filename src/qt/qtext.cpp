/*
 * Converts text between cp1251 and QString, one character at a time.
 */
#include "qt/qtext.h"

#include "core/cp1251.h"

QString ToQ(std::string_view cp1251) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1251.size()));
  // The unsigned step matters: as a signed char, byte 0xC0 would be -64, not 192.
  for (char c : cp1251) out.append(QChar(static_cast<char16_t>(Cp1251ToUnicode(static_cast<unsigned char>(c)))));
  return out;
}

std::string FromQ(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) out += UnicodeToCp1251(ch.unicode());
  return out;
}
