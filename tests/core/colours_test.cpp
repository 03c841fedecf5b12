#include "core/colours.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourTest, HtmlRoundTrip) {
  struct Case {
    TColor color;
    const char* html;
  } cases[] = {
      {clRed, "#FF0000"},
      {0x00800000, "#000080"},  // blue 0x80 in the 0x00BBGGRR layout
      {0x00EACAB6, "#B6CAEA"},
      {clWhite, "#FFFFFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColorToHtml(c.color, clNone), c.html);
    EXPECT_EQ(HtmlToColor(c.html, clGreen), c.color) << c.html;
  }
  EXPECT_EQ(ColorToHtml(clNone, clNone), "");
  EXPECT_EQ(ColorToHtml(clWindow, clNone), "#FFFFFF");   // system colours resolved first
  EXPECT_EQ(ColorToHtml(clBtnFace, clNone), "#F0F0F0");
}

TEST(ColourTest, MalformedHtmlGivesTheDefault) {
  struct Case {
    const char* text;
    TColor expected;
  } cases[] = {
      {"#F00", clGreen},       // too short
      {"#FFFFF", 0x000FFFFF},  // six characters: blue has one digit
      {"#GG0000", clGreen},    // not hexadecimal
      {"######", clBlack},     // no digits at all: the number 0x00
      {"##FF####", clRed},     // every "#" goes, wherever it stands
      {"FF0000", clRed},       // the "#" is optional
  };
  for (const auto& c : cases) EXPECT_EQ(HtmlToColor(c.text, clGreen), c.expected) << c.text;
}

TEST(ColourTest, ColorOrDefaultLetsWindowAndButtonFaceShowThrough) {
  EXPECT_EQ(ColorOrDefault(clRed, clBlue, clYellow), clRed);
  EXPECT_EQ(ColorOrDefault(clWindow, clBlue, clYellow), clBlue);
  EXPECT_EQ(ColorOrDefault(clBtnFace, clNone, clYellow), clYellow);
}

TEST(ColourTest, Identifiers) {
  TColor color = 0;
  EXPECT_TRUE(IdentToColor("CLBTNFACE", color));
  EXPECT_EQ(color, clBtnFace);
  EXPECT_TRUE(IdentToColor("clNone", color));
  EXPECT_EQ(color, clNone);
  color = clRed;
  EXPECT_FALSE(IdentToColor("clPinkish", color));
  EXPECT_EQ(color, clRed);

  std::string name;
  EXPECT_TRUE(ColorToIdent(0x00FFFF00, name));
  EXPECT_EQ(name, "clAqua");
  EXPECT_FALSE(ColorToIdent(0x00123456, name));
}

}  // namespace
