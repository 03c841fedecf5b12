#pragma once
// The class-grid columns the user can show or hide: index, key, caption and
// the regatta kinds each exists in. The running number COL_NN cannot be
// hidden and has no entry. Entries are visited in table order and
// identified by their key; two pairs share an index (COL_BOW/COL_YACHT,
// COL_COACH/COL_KOF) and their kind flags tell which one applies.
#include <array>
#include <string>
#include <string_view>

struct ColumnDescriptor {
  int index;               // COL_ constant; below -500: a race sub-column
  std::string key;         // KEY_COL_ constant
  std::string caption;     // _NAME constant
  bool notInCruising;      // exists only in sport regattas and cups
  bool onlyInCruising;     // exists only in cruising regattas
  std::string chooserCaption;  // the text the column chooser last listed it under
};

// Longest chooser caption kept; a longer header text is cut to it.
inline constexpr size_t kMaxChooserCaption = 239;

extern std::array<ColumnDescriptor, 22> ColumnDescriptors;

// Fills the table from the constants; chooser captions start empty.
void InitColumnTable();

// Whether the entry belongs to a regatta of that kind.
bool ColumnInKind(const ColumnDescriptor& entry, bool cruising);

// Sets the caption under which the chooser lists the entry: for a real
// column its header text on one line (line breaks become blanks), for a
// race sub-column the entry's own caption.
void SetChooserCaption(ColumnDescriptor& entry, std::string_view headerText);

// The first entry, in table order, listed under that chooser caption;
// nullptr when none.
const ColumnDescriptor* FindColumnByChooserCaption(std::string_view caption);
