#pragma once
// Small value types that the grid table's display and event hooks pass
// around besides colours and fonts: brushes, pens, alignments, key and
// mouse states, cell coordinates and rectangles. They carry state only;
// the Qt view turns them into real drawing.
#include "core/colours.h"
#include "platform/font.h"

struct TBrush {
  TColor Color = clWindow;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
enum TVAlignment : int { vtaTop, vtaCenter, vtaBottom };

// Borders of a cell, a bit set.
enum TCellBorder : int { cbLeft = 1, cbTop = 2, cbRight = 4, cbBottom = 8 };
using TCellBorders = int;

// Drawing state of a cell, a bit set (handlers may ignore it).
enum TGridDrawStateFlag : int { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = int;

// Modifier keys and mouse buttons held, a bit set.
enum TShiftStateFlag : int { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = int;

enum TMouseButton : int { mbLeft, mbRight, mbMiddle };

// A cell position: X is the column, Y the row.
struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

// An inclusive rectangle of cells.
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TGridRect&) const = default;
  bool Contains(int col, int row) const { return col >= Left && col <= Right && row >= Top && row <= Bottom; }
};
