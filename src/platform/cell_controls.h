#pragma once
// Check controls the program writes into a cell of its own grids (a race's
// fleets, a participant's extra scorings): one tag a control,
//   <CONTROL CONTROLVALUE="TRUE" TYPE="CHECK" WIDTH="15" ID="name">label   </b>
// optionally wrapped in <b>, one after another or one a line. Such a cell is
// read back by the controls' IDs; the grid draws it as tick boxes only in a
// column set to edCheckControls, and only when the whole text is made of
// such controls: anything else is shown as the text it is.
#include <string>
#include <string_view>
#include <vector>

struct TCellControl {
  std::string Id;
  std::string Label;  // the text after the tag, trimmed
  bool On = false;
  bool LineBreakBefore = false;  // starts a new line in the cell
  size_t ValueAt = 0;            // where the value's text stands in the cell
  size_t ValueLength = 0;
};

// The controls the text is made of, in order; empty when the text holds
// anything but such controls, <b>, </b>, blanks and line breaks.
std::vector<TCellControl> ParseCellControls(std::string_view text);
