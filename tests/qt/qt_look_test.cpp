#include "qt/qt_look.h"

#include <gtest/gtest.h>

#include "qt_app.h"

// The stored colours are 0x00BBGGRR; Qt's are red, green, blue.
TEST(QtLook, ColoursKeepTheirChannelsBothWays) {
  TestApp();
  const QColor q = ToQColor(0x00336699);
  EXPECT_EQ(q.red(), 0x99);
  EXPECT_EQ(q.green(), 0x66);
  EXPECT_EQ(q.blue(), 0x33);
  EXPECT_EQ(FromQColor(q), 0x00336699u);
  EXPECT_EQ(FromQColor(QColor(255, 0, 0)), clRed);
  EXPECT_EQ(FromQColor(QColor(0, 0, 128)), clNavy);
  EXPECT_EQ(FromQColor(QColor()), clNone) << "nothing chosen is no colour";
}

TEST(QtLook, AFontComesBackWithWhatQtDoesNotChooseKept) {
  TestApp();
  TFont start;
  start.Name = "Liberation Serif";
  start.Size = 13;
  start.Style = fsItalic | fsStrikeOut;
  start.Color = clMaroon;
  start.Charset = 204;
  start.Pitch = fpFixed;
  EXPECT_EQ(FromQFont(ToQFont(start), start), start);

  QFont chosen(QStringLiteral("DejaVu Sans"));
  chosen.setPointSize(9);
  chosen.setBold(true);
  chosen.setUnderline(true);
  const TFont back = FromQFont(chosen, start);
  EXPECT_EQ(back.Name, "DejaVu Sans");
  EXPECT_EQ(back.Size, 9);
  EXPECT_EQ(back.Style, fsBold | fsUnderline) << "styles are replaced, not added";
  EXPECT_EQ(back.Color, clMaroon);
  EXPECT_EQ(back.Charset, 204);
  EXPECT_EQ(back.Pitch, fpFixed);

  QFont pixels(QStringLiteral("DejaVu Sans"));
  pixels.setPixelSize(20);
  EXPECT_EQ(FromQFont(pixels, start).Size, 13) << "a font without a point size keeps the old one";
}
