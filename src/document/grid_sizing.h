#pragma once
// Sizing a grid's columns and rows to their texts.
class TAdvStringGrid;

// With count above 0 both columns and rows are sized. Hidden columns (1 pixel
// or less) and hidden rows (height 0) stay hidden.
void AutoSizeGrid(TAdvStringGrid& grid, bool columns, bool rows, int count);
