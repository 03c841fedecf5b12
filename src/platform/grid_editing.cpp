/*
 * Fits grid columns to the available width, decides what arrow keys do inside an in-place editor,
 * and fills and applies an edit's lookup list. GridEditorArrowKeys reads the caret from the
 * editor, asks EditorArrowKey for a verdict and carries it out on the parent grid.
 * ChooseEditLookup takes an index into the lists that FillEditLookup built.
 */
#include "platform/grid_editing.h"

#include <algorithm>

#include "core/text.h"
#include "platform/controls.h"
#include "platform/grid_table.h"
#include "platform/key_codes.h"

namespace {

int TotalWidth(const TAdvStringGrid& grid) {
  int total = 0;
  for (int c = 0; c < grid.ColCount(); ++c) total += grid.ColWidths(c);
  return total;
}

int StepOf(const std::vector<int>& steps, int col) {
  return col < static_cast<int>(steps.size()) ? steps[static_cast<size_t>(col)] : 0;
}

const std::string* EntryAt(const std::vector<std::string>& list, int i) {
  return i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

// Widens in whole rounds until the total reaches the target, then narrows if it overshot. With
// Width 320, columns of 100 and 100, steps 30 and 0 and a small minWidth, the total climbs to 320,
// then one narrowing round leaves 290. The pass limits end the loops when the steps cannot reach
// the target.
void FitGridColumns(TAdvStringGrid& grid, bool growOnly, const std::vector<int>& steps, int count, int minWidth) {
  const int target = grid.Width - 20;
  const int columns = std::min(count, grid.ColCount());
  for (int pass = 0; pass < 99 && TotalWidth(grid) < target; ++pass)
    for (int c = 0; c < columns; ++c) {
      const int step = StepOf(steps, c);
      // A negative step is a fixed width, set here and left alone when narrowing; zero keeps the
      // width.
      grid.SetColWidths(c, step < 0 ? -step : grid.ColWidths(c) + step);
    }
  if (growOnly) return;
  for (int pass = 0; pass < 499 && TotalWidth(grid) > target; ++pass)
    for (int c = 0; c < columns; ++c) {
      const int step = StepOf(steps, c);
      if (step > 0) grid.SetColWidths(c, std::max(minWidth, grid.ColWidths(c) - step));
    }
}

void StartCellEdit(TAdvStringGrid& grid) {
  grid.SetFocus();
  grid.ShowInplaceEdit();
}

TEditorArrow EditorArrowKey(const TAdvStringGrid& grid, int& key, int caret, int length) {
  const bool walk = grid.Navigation.CursorWalkEditor;
  if (key == kKeyLeft && walk && caret <= 0) return TEditorArrow::Leave;
  if (key == kKeyRight && walk && caret >= length) {
    // In the last column the key becomes Enter, so the grid is sent Enter instead of the arrow.
    if (grid.Navigation.AdvanceOnEnter && grid.Col() >= grid.ColCount() - 1) key = kKeyEnter;
    return TEditorArrow::Leave;
  }
  if (key == kKeyDown) return TEditorArrow::Swallow;
  return TEditorArrow::Keep;
}

void GridEditorArrowKeys(TComponent& editor, int& key) {
  std::string text;
  int caret = 0;
  const std::string& kind = editor.ClassName();
  if (kind == "TComboBox" || kind == "TGridCombo") {
    const auto* combo = dynamic_cast<const TComboBox*>(&editor);
    if (!combo) return;
    // The length passed on is that of the trimmed text, so a caret among trailing blanks already
    // counts as the end.
    text = Trim(combo->Text());
    caret = combo->SelStart;
  } else if (kind == "TAdvEdit") {
    const auto* edit = dynamic_cast<const TAdvEdit*>(&editor);
    if (!edit) return;
    text = Trim(edit->Text());
    caret = edit->SelStart;
  } else {
    return;
  }
  auto* grid = editor.Parent && editor.Parent->ClassName() == "TAdvStringGrid"
                   ? dynamic_cast<TAdvStringGrid*>(editor.Parent)
                   : nullptr;
  if (!grid) return;
  switch (EditorArrowKey(*grid, key, caret, static_cast<int>(text.size()))) {
    case TEditorArrow::Leave:
      grid->HideInplaceEdit();
      grid->SetFocus();
      grid->SendKey(key);
      break;
    case TEditorArrow::Swallow:
      key = 0;
      break;
    case TEditorArrow::Keep:
      break;
  }
}

void FillEditLookup(TAdvEdit& edit, const std::vector<std::string>& values, const std::vector<std::string>& filterList,
                    const std::vector<std::string>& extraA, const std::vector<std::string>& extraB, int startIndex,
                    const std::string& filterText, bool clear) {
  TEditLookup& lookup = edit.Lookup;
  lookup.Enabled = true;
  lookup.NumChars = 1;
  lookup.Color = clInfoBk;
  if (clear) {
    lookup.DisplayList.clear();
    lookup.ValueList.clear();
  }
  const bool filtered = !IsBlank(filterText);
  // The first pass takes entries whose filter equals filterText, or that have no filter entry; the
  // second takes them all, and runs only while the display list is empty.
  for (int pass = 1; pass <= (filtered ? 2 : 1); ++pass) {
    for (int i = std::max(0, startIndex); i < static_cast<int>(values.size()); ++i) {
      std::string part;
      if (const std::string* filter = EntryAt(filterList, i)) {
        if (pass == 1 && filtered && *filter != filterText) continue;
        part = Trim(*filter);
      }
      for (const std::vector<std::string>* extra : {&extraA, &extraB})
        if (const std::string* entry = EntryAt(*extra, i)) part += ", " + Trim(*entry);
      // Value "Anna" at index 3 with filter "M" and extraA "1990" shows as "Anna (M, 1990):3"; the
      // index keeps equal values apart.
      std::string shown = values[static_cast<size_t>(i)];
      if (!IsBlank(part)) shown += " (" + part + ")";
      shown += ":" + std::to_string(i);
      lookup.DisplayList.push_back(std::move(shown));
      lookup.ValueList.push_back(values[static_cast<size_t>(i)]);
    }
    if (!lookup.DisplayList.empty()) break;
  }
  ++lookup.Revision;
}

void ChooseEditLookup(TAdvEdit& edit, int index) {
  if (index < 0 || index >= static_cast<int>(edit.Lookup.ValueList.size())) return;
  // A copy, since a change handler may refill the lookup during SetText.
  const std::string value = edit.Lookup.ValueList[static_cast<size_t>(index)];
  edit.SetText(value);
  if (edit.OnLookupSelect) edit.OnLookupSelect(edit, index, value);
}

void FocusChildGrids(TComponent& container) {
  // Only direct children are looked at; with several visible grids the last one is asked to take
  // the focus last.
  for (const auto& child : container.Children())
    if (child->ClassName() == "TAdvStringGrid" && child->Visible)
      if (auto* grid = dynamic_cast<TAdvStringGrid*>(child.get())) grid->SetFocus();
}

bool IsCheckedVisible(const TComponent* box) {
  // The exact class name decides, so other descendants of TCustomCheckBox give false, as does
  // null.
  if (!box || (box->ClassName() != "TCheckBox" && box->ClassName() != "THTMLCheckBox")) return false;
  const auto* check = dynamic_cast<const TCustomCheckBox*>(box);
  return check && check->Visible && check->Enabled && check->Checked();
}
