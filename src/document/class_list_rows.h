#pragma once
// The class list's rows by class name, for binding a class (SetClassParams)
// without walking the whole list each time: a file of many classes binds
// every class several times while it loads, and the participant index binds
// them all again.
//
// The last row that names a class is its row (a later row of the same name
// replaces what an earlier one gave). The table is made from the list when
// first needed and dropped at any change of the list; while it is dropped a
// name is looked for from the last row up, which finds a class just added at
// once, and only a look-up that has to walk further makes the table again.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/signal.h"

class TAdvStringGrid;
class TMainForm;

class TClassListRows {
 public:
  explicit TClassListRows(TMainForm& form);
  // The last row of the class list whose class cell is `name`, or -1.
  int RowOf(std::string_view name);
  // The first row whose class cell is blank, or -1. Rows said filled since
  // the last other change of the list are not read again: a file of many
  // classes adds each to the end of a list with no blank row.
  int FirstBlankRow();
  // Every row up to `row` has a class name now (said by the one who wrote
  // it, after the writing).
  void FilledThrough(int row);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  void Rebuild();

  TAdvStringGrid& list_;
  bool stale_ = true;
  // The last row of a run from the first that is known to be filled; any
  // change of the list forgets it.
  int filledThrough_ = -1;
  std::unordered_map<std::string, int, Hash, std::equal_to<>> rows_;
  Connection changed_;
};
