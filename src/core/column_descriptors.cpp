/*
 * Holds one global table of grid columns and the captions a chooser gave them. SetChooserCaption
 * writes a caption into an entry and FindColumnByChooserCaption searches those captions, so a
 * column can be found by its text only after it has been labelled.
 */
#include "core/column_descriptors.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"

namespace {

// The two flags in each row are notInCruising, then onlyInCruising. The row count is part of the
// array type here, at the definition and in the header, so adding a row means changing all three.
std::array<ColumnDescriptor, 22> BuildTable() {
  return {{
      {COL_COUNTRY, KEY_COL_COUNTRY, COL_COUNTRY_NAME, false, false, {}},
      {COL_SAIL, KEY_COL_SAIL, COL_SAIL_NAME, false, false, {}},
      {COL_BOW, KEY_COL_BOW, COL_BOW_NAME, true, false, {}},
      {COL_YACHT, KEY_COL_YACHT, COL_YACHT_NAME, false, true, {}},
      {COL_FIO, KEY_COL_FIO, COL_FIO_NAME, false, false, {}},
      {COL_POINTS, KEY_COL_POINTS, COL_POINTS_NAME, false, false, {}},
      {COL_PLACE, KEY_COL_PLACE, COL_PLACE_NAME, false, false, {}},
      {COL_SUMCTET, KEY_COL_SUMCTET, COL_SUMCTET_NAME, false, true, {}},
      {COL_RACE_PLACE, KEY_COL_RACE_PLACE, COL_RACE_PLACE_NAME, false, false, {}},
      {COL_RACE_POINTS, KEY_COL_RACE_POINTS, COL_RACE_POINTS_NAME, false, false, {}},
      {COL_RACE_CTET, KEY_COL_RACE_CTET, COL_RACE_CTET_NAME, false, true, {}},
      {COL_KVAL, KEY_COL_KVAL, COL_KVAL_NAME, false, true, {}},
      {COL_BD, KEY_COL_BD, COL_BD_NAME, false, false, {}},
      {COL_SEX, KEY_COL_SEX, COL_SEX_NAME, false, false, {}},
      {COL_RZR, KEY_COL_RZR, COL_RZR_NAME, false, false, {}},
      {COL_ROLE, KEY_COL_ROLE, COL_ROLE_NAME, false, false, {}},
      {COL_ID, KEY_COL_ID, COL_ID_NAME, false, false, {}},
      {COL_COACH, KEY_COL_COACH, COL_COACH_NAME, true, false, {}},
      {COL_KOF, KEY_COL_KOF, COL_KOF_NAME, false, true, {}},
      {COL_TOWN, KEY_COL_TOWN, COL_TOWN_NAME, false, false, {}},
      {COL_TEAM, KEY_COL_TEAM, COL_TEAM_NAME, false, false, {}},
      {COL_FLEET, KEY_COL_FLEET, COL_FLEET_NAME, false, false, {}},
  }};
}

}  // namespace

std::array<ColumnDescriptor, 22> ColumnDescriptors = BuildTable();

// Also wipes the captions set so far. Pointers from FindColumnByChooserCaption stay valid, because
// the elements are assigned in place.
void InitColumnTable() { ColumnDescriptors = BuildTable(); }

bool ColumnInKind(const ColumnDescriptor& entry, bool cruising) {
  return cruising ? !entry.notInCruising : !entry.onlyInCruising;
}

void SetChooserCaption(ColumnDescriptor& entry, std::string_view headerText) {
  std::string caption;
  // The bound is strict: an index of -500 still takes the header text.
  if (entry.index < -500) {
    caption = entry.caption;
  } else {
    caption = std::string(headerText);
    for (char& c : caption)
      if (c == WRAPDELIMITER.front()) c = ' ';
  }
  // The cut counts bytes. A longer header text must be cut the same way before it is looked up,
  // since the search compares whole strings.
  if (caption.size() > kMaxChooserCaption) caption.resize(kMaxChooserCaption);
  entry.chooserCaption = std::move(caption);
}

const ColumnDescriptor* FindColumnByChooserCaption(std::string_view caption) {
  for (const ColumnDescriptor& entry : ColumnDescriptors)
    if (entry.chooserCaption == caption) return &entry;
  return nullptr;
}
