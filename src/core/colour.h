/*
 * Gives the colour names their stored values, on which the conversions in core/colours.cpp rely.
 * ColorToRGB tests the top bit: when it is set, the low byte picks an entry of the system colour
 * table, otherwise the value passes through unchanged. The name lookups search a separate table
 * there, so a colour added here is unknown by name until it is listed in that table too.
 */
#pragma once
// Colours as the program stores them: 32-bit values laid out 0x00BBGGRR for
// an RGB colour; values 0x80000000 and above stand for the system colour of
// the index in their low byte; clNone and clDefault are markers.
#include <cstdint>

using TColor = std::uint32_t;

// Red is the lowest byte, the reverse of HTML order: clSkyBlue, 0x00F0CAA6, is written as #A6CAF0.
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clMaroon = 0x00000080;
inline constexpr TColor clGreen = 0x00008000;
inline constexpr TColor clOlive = 0x00008080;
inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clPurple = 0x00800080;
inline constexpr TColor clTeal = 0x00808000;
inline constexpr TColor clGray = 0x00808080;
inline constexpr TColor clSilver = 0x00C0C0C0;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clLime = 0x0000FF00;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clFuchsia = 0x00FF00FF;
inline constexpr TColor clAqua = 0x00FFFF00;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clMoneyGreen = 0x00C0DCC0;
inline constexpr TColor clSkyBlue = 0x00F0CAA6;
inline constexpr TColor clCream = 0x00F0FBFF;
inline constexpr TColor clMedGray = 0x00A4A0A0;
// Index 0 with the top bit set; that bit alone keeps it apart from clBlack.
inline constexpr TColor clScrollBar = 0x80000000;
inline constexpr TColor clBackground = 0x80000001;
inline constexpr TColor clActiveCaption = 0x80000002;
inline constexpr TColor clInactiveCaption = 0x80000003;
inline constexpr TColor clMenu = 0x80000004;
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clWindowFrame = 0x80000006;
inline constexpr TColor clMenuText = 0x80000007;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clCaptionText = 0x80000009;
inline constexpr TColor clActiveBorder = 0x8000000A;
inline constexpr TColor clInactiveBorder = 0x8000000B;
inline constexpr TColor clAppWorkSpace = 0x8000000C;
inline constexpr TColor clHighlight = 0x8000000D;
inline constexpr TColor clHighlightText = 0x8000000E;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clGrayText = 0x80000011;
inline constexpr TColor clBtnText = 0x80000012;
inline constexpr TColor clInactiveCaptionText = 0x80000013;
inline constexpr TColor clBtnHighlight = 0x80000014;
inline constexpr TColor cl3DDkShadow = 0x80000015;
inline constexpr TColor cl3DLight = 0x80000016;
inline constexpr TColor clInfoText = 0x80000017;
inline constexpr TColor clInfoBk = 0x80000018;
// Index 0x19 is skipped, and the system colour table holds a filler entry there to keep the later
// ones in step.
inline constexpr TColor clHotLight = 0x8000001A;
inline constexpr TColor clGradientActiveCaption = 0x8000001B;
inline constexpr TColor clGradientInactiveCaption = 0x8000001C;
inline constexpr TColor clMenuHighlight = 0x8000001D;
// The highest index, 30, is the last of the table's 31 entries; ColorToRGB turns larger ones into
// black.
inline constexpr TColor clMenuBar = 0x8000001E;
// Both markers have the top bit clear, so ColorToRGB returns them as they are and callers must
// compare for them first.
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;
