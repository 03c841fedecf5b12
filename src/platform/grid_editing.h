#pragma once
// Small operations on grid tables and dialog controls that the main window
// and the dialogs share: spreading a grid's columns over its width, opening
// and leaving the in-place editor, filling an edit's auto-completion list,
// focusing the grids of a container and reading a check box the user can
// see and use. None keeps state of its own. (Sizing a grid to its texts is
// AutoSizeGrid, beside the document's grids.)
#include <string>
#include <vector>

class TAdvEdit;
class TAdvStringGrid;
class TComponent;

// Spreads the columns over the grid's Width less 20 pixels. While the
// columns together are narrower, every column i below `count` is set to
// -steps[i] when that is negative, else grows by steps[i] (at most 99
// passes); unless `growOnly`, while they are wider, every column below
// `count` with a positive step loses it, never going below `minWidth` (at
// most 499 passes). Columns without a step are left alone.
void FitGridColumns(TAdvStringGrid& grid, bool growOnly, const std::vector<int>& steps, int count, int minWidth);

// Focuses the grid and opens its in-place editor on the current cell.
void StartCellEdit(TAdvStringGrid& grid);

// What an arrow key (Windows key code) does in an open in-place editor of
// the grid whose trimmed text is `length` characters long with the caret at
// `caret`: Left at 0 and Right at the end leave the editor when the grid
// walks the cursor through editors (Right in the last column becomes Enter
// when the grid advances on Enter); Down is swallowed.
enum class TEditorArrow { Keep, Leave, Swallow };
TEditorArrow EditorArrowKey(const TAdvStringGrid& grid, int& key, int caret, int length);

// The key-down filter of an in-place editor or of an edit control standing
// in a grid (a "TComboBox", "TGridCombo" or "TAdvEdit" whose parent is a
// grid): applies EditorArrowKey; leaving hides the editor and sends the
// (possibly changed) key to the grid, swallowing sets the key to 0.
void GridEditorArrowKeys(TComponent& editor, int& key);

// Fills the edit's lookup list from `values`, each shown with its entries
// of the parallel lists: value, " (" filter, ", " extraA, ", " extraB ")"
// (the brackets only when that part is not blank) and ":" with its index.
// With a non-blank `filterText` a first pass lists only the values whose
// filter entry equals it; when that lists nothing, a second lists all.
void FillEditLookup(TAdvEdit& edit, const std::vector<std::string>& values, const std::vector<std::string>& filterList,
                    const std::vector<std::string>& extraA, const std::vector<std::string>& extraB, int startIndex,
                    const std::string& filterText, bool clear);

// The user chose entry `index` of the edit's lookup list: the edit takes
// its value and OnLookupSelect is told. An index outside the list does
// nothing.
void ChooseEditLookup(TAdvEdit& edit, int index);

// Gives the focus in turn to every visible grid among the container's
// direct children; the last one keeps it.
void FocusChildGrids(TComponent& container);

// True for a "TCheckBox" or "THTMLCheckBox" that is visible, enabled and
// checked; false for anything else.
bool IsCheckedVisible(const TComponent* box);
