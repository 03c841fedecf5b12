#pragma once
// Sizing a grid's columns and rows to their texts.
class TAdvStringGrid;

// With count above 0 both columns and rows are sized. Hidden columns (1 pixel
// or less) and hidden rows (height 0) stay hidden.
void AutoSizeGrid(TAdvStringGrid& grid, bool columns, bool rows, int count);

// Sizes the visible columns and rows to the texts as the grid shows them
// (after its display hook): a cell that shows only its first line (a race's
// protocol) makes its row one line high, however long the whole text is.
void AutoSizeGridAsShown(TAdvStringGrid& grid);
