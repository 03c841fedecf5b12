/*
 * Checks that CP1251 text turned into a QString comes back unchanged.
 */
#include "qt/qtext.h"

#include <gtest/gtest.h>

TEST(QtText, Cp1251RoundTripsThroughQString) {
  const std::string text = "Гонка №5 «Ёлка» \xB6";
  const QString q = ToQ(text);
  EXPECT_EQ(q, QString::fromUtf8(u8"Гонка №5 «Ёлка» ¶"));
  EXPECT_EQ(FromQ(q), text);
}
