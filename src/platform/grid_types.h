#pragma once
// Small value types that the grid table's display and event hooks pass
// around besides colours and fonts: brushes, pens, alignments, key and
// mouse states, cell coordinates and rectangles. They carry state only;
// the Qt view turns them into real drawing.
#include <string>
#include <vector>

#include "core/colour.h"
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

// The in-place editor a cell is edited with.
enum TEditorType : int {
  edNormal,     // plain text
  edUpperCase,  // text, its letters made capitals
  edNumeric,    // a whole number, or blank
  edTimeMask,   // a time typed into the mask 99:99:99, or blank
  edDateMask,   // a date typed into the mask 99.99.9999, or blank
  edComboEdit,  // a list to choose from, or any text typed
  edComboList,  // a list to choose from only (or blank)
  edLookup,     // text completed from a list as it is typed
  edCheckBox,   // a tick turned over by Space or a click (columns only)
  edEditBtn,    // text with a "..." button that raises OnEllipsClick
  edCheckControls,  // the program's own check controls, turned over one by one (columns only)
};

// An editor kind with its list (combo items or look-up values).
struct TCellEditor {
  TEditorType Type = edNormal;
  std::vector<std::string> Items;
};

// How the cursor moves out of an open in-place editor.
struct TGridNavigation {
  // Left and Right at the edge of the editor's text leave it for the
  // neighbouring cell.
  bool CursorWalkEditor = false;
  // Enter moves to the next cell (Right in the last column becomes Enter).
  bool AdvanceOnEnter = false;
  // Enter, also the one that commits a typed cell, moves to the cell below:
  // a list typed down one column.
  bool EnterMovesDown = false;
  // The cell editor opens as soon as the user moves to a cell that may be
  // edited, not only when typing starts.
  bool EditOnEntry = false;
  // A click on a cell that may be edited opens its editor at once, not
  // only a double click.
  bool EditOnClick = false;
};

// What the program asks of a grid's views besides showing its contents.
enum class TGridRequest {
  Focus,       // take the keyboard focus
  Key,         // a key-down and key-up of the Windows key code given
  ShowEditor,  // open the in-place editor on the cell already opened
  HideEditor,  // commit the editor's text and close it
};

// How a column is compared when the grid sorts by it.
enum TSortStyle : int { ssAutomatic, ssAlphabetic, ssNumeric, ssRaw };

// Options of Find, a bit set.
enum TFindOption : int {
  fnMatchCase = 1,           // compare letter case
  fnMatchFull = 2,           // the whole cell must match
  fnIncludeFixed = 4,        // search the fixed rows and columns as well
  fnAutoGoto = 8,            // move the current cell to the match
  fnDirectionLeftRight = 16  // walk row by row; otherwise column by column
};
using TFindParams = int;

struct TSortSettings {
  int Column = -1;  // column last sorted by; -1 none
  bool Show = false;  // draw the sort indicator in the header
  bool AutoFormat = true;
  bool Full = true;
  bool FixedCols = false;
  bool Ascending = true;
  int SortRow = 0;  // header row that shows the indicator
  std::string UpGlyph;
  std::string DownGlyph;
};
