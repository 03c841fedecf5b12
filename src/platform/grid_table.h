#pragma once
// The grid table: a rectangle of cp1251 text cells with fixed header rows,
// fixed left and right columns and footer rows, column widths and row
// heights, merged cells, per-cell extras (buttons, check boxes, comments,
// progress pies), selection and sort state. It is the storage of the whole
// document and the model that the Qt view shows; the display and event
// hooks below are called by that view while painting or when the user acts.
//
// Rows and columns count from 0, fixed ones included. Every operation keeps
// to the grid: an index outside it reads as empty and writes nothing.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cell_row.h"
#include "platform/form.h"
#include "platform/grid_types.h"

class TMenuItem;

// How the grid's sort compares two cells in a style of its own (ssRaw
// compares as ssAutomatic): -1, 0 or 1.
int CompareGridCells(const std::string& a, const std::string& b, TSortStyle style);
// The cell as a sort key in that style: keys compared by their bytes order
// as CompareGridCells orders the cells (equal keys: equal cells). Keys of
// several columns may be joined: no key is the start of another.
std::string GridSortKey(std::string_view cell, TSortStyle style);
// Appends `text` to a joinable key: texts keep their byte order.
void AppendSortKeyText(std::string& key, std::string_view text);
// Appends a number to a key in eight bytes: numbers keep their order.
void AppendSortKeyNumber(std::string& key, double value);

class TAdvStringGrid : public TComponent {
 public:
  static constexpr int kDefaultColWidth = 64;
  static constexpr int kDefaultRowHeight = 24;

  explicit TAdvStringGrid(std::string name = "", int colCount = 5, int rowCount = 5);
  ~TAdvStringGrid() override;

  // --- size and fixed areas
  int RowCount() const { return static_cast<int>(rows_.size()); }
  int ColCount() const { return colCount_; }
  // New rows or columns are added empty at the end; a smaller count drops the
  // last ones. There is always at least one row and one column.
  void SetRowCount(int count);
  void SetColCount(int count);
  // The fixed areas as set, fitted to the present size: header rows and left
  // columns leave one scrolling row or column, footers and right columns fit
  // beside them. A count set before the size grows takes effect once it fits.
  int FixedRows() const;
  int FixedCols() const;
  int FixedFooters() const;
  int FixedRightCols() const;
  void SetFixedRows(int count);
  void SetFixedCols(int count);
  void SetFixedFooters(int count);
  void SetFixedRightCols(int count);
  // First and last data row (the rows between the header and footer rows).
  int FirstDataRow() const { return FixedRows(); }
  int LastDataRow() const { return RowCount() - FixedFooters() - 1; }
  bool IsCell(int col, int row) const { return col >= 0 && col < colCount_ && row >= 0 && row < RowCount(); }

  // --- cells
  // A copy of the text: cells are stored packed, and a copy never changes
  // under its holder when the grid does.
  std::string Cells(int col, int row) const { return std::string(CellView(col, row)); }
  // The text in place, for readers that go over many cells (files,
  // painting); valid only until the grid next changes. Inline, as the
  // scoring run reads every race cell several times.
  std::string_view CellView(int col, int row) const {
    return IsCell(col, row) ? rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(col)].View()
                            : std::string_view();
  }
  void SetCells(int col, int row, std::string_view text);
  // As SetCells, with a text already packed: it is moved in, not copied,
  // and `text` is left empty.
  void TakeCell(int col, int row, CompactText& text);
  // A whole row's cells, one a column, for readers that go over every cell
  // (files); valid only until the grid next changes. Empty outside the grid.
  std::span<const CompactText> RowCells(int row) const {
    if (row < 0 || row >= RowCount()) return {};
    return rows_[static_cast<size_t>(row)].cells;
  }
  // Puts `cells` in place of the row's cells, as SetCells cell by cell
  // would (columns past them are empty, cells past the columns dropped),
  // with one change notice; `cells` gets the row's old cells, to be reused.
  void SwapRowCells(int row, CellRow& cells);
  // Inserts a row holding `cells` (fitted to the columns as above) before
  // `row`, with one change notice; `cells` is left empty.
  void InsertRowCells(int row, CellRow& cells);

  // --- current cell and selection
  int Row() const { return row_; }
  int Col() const { return col_; }
  void SetRow(int row);
  void SetCol(int col);
  TGridRect Selection() const { return selection_; }
  void SetSelection(const TGridRect& rect);
  void SelectRows(int row, int count);
  void SelectRange(int fromCol, int toCol, int fromRow, int toRow);
  // Rows picked one by one (besides the rectangle selection).
  void SetRowSelect(int row, bool selected);
  bool RowSelect(int row) const;
  void ClearRowSelect();

  // --- sizes
  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  int RowHeights(int row) const;
  void SetRowHeights(int row, int height);
  // A column 1 pixel wide or less is hidden; so is a row of height 0.
  bool IsHiddenColumn(int col) const { return ColWidths(col) <= 1; }
  bool IsHiddenRow(int row) const { return RowHeights(row) <= 0; }
  void HideColumns(int fromCol, int toCol);
  // A column whose texts wrap at word boundaries: on screen its texts take
  // as many lines as its width needs and each row is as tall as its
  // wrapped text; the column takes whatever width the view has beside the
  // other columns (never less than its own). Off unless set.
  void SetColumnWordWrap(int col, bool wrap);
  bool ColumnWordWrap(int col) const;
  int DefaultColWidth = kDefaultColWidth;
  int DefaultRowHeight = kDefaultRowHeight;

  // Size to the texts: width of the longest line, height of the line count.
  // Mark-up tags do not count.
  void AutoSizeCol(int col);
  void AutoSizeRow(int row);
  void AutoSizeColumns(bool doFixedCols, int padding);
  void AutoSizeRows(bool doFixedRows, int padding);
  // Pixel size of a cell text as the auto-sizing measures it.
  static int TextWidth(std::string_view text);
  static int TextHeight(std::string_view text);
  // Both at once, in one pass over the text.
  static void TextExtent(std::string_view text, int& width, int& height);
  // The widest and tallest text of a column as a sizing last found them,
  // kept until any text of the column changes: false when none is kept.
  bool KeptColumnExtent(int col, int& width, int& height) const;
  void KeepColumnExtent(int col, int width, int height) const;

  // --- rows and columns
  void InsertRows(int row, int count);
  void RemoveRows(int row, int count);
  void InsertCols(int col, int count);
  void RemoveCols(int col, int count);
  // Takes the row out and puts it back at `toRow` (in the grid without it).
  // The current row follows the row it was on.
  void MoveRow(int fromRow, int toRow);
  // A data row dragged by the user onto another data row: asks OnRowMove,
  // moves it and tells OnRowMoved. False, and nothing changed, when the
  // grid does not let its rows be dragged (RowMoving), a row is a header or
  // footer row, or OnRowMove refuses.
  bool DragRow(int fromRow, int toRow);
  bool RowMoving = false;
  // Takes the column out and puts it back at `toCol`, with its width and
  // editor; the current column follows. Refused (false) in a grid with
  // joined cells.
  bool MoveCol(int fromCol, int toCol);
  // A data column's header dragged by the user onto another data column:
  // moves it and tells OnColMoved. False, and nothing changed, when the
  // grid does not let its columns be dragged (ColMoving) or a column is
  // fixed.
  bool DragCol(int fromCol, int toCol);
  bool ColMoving = false;
  void ClearRows(int row, int count);
  void ClearCols(int col, int count);
  void Clear();
  // Writes 1, 2, 3 ... into the column for the data rows.
  void AutoNumberCol(int col);

  // --- merged cells
  void MergeCells(int col, int row, int spanX, int spanY);
  void SplitCells(int col, int row);
  // Joins runs of two or more equal, non-empty neighbouring data cells.
  void MergeColumnCells(int col);
  void SplitColumnCells(int col);
  void SplitAllCells();
  bool IsMergedCell(int col, int row) const;
  bool IsXMergedCell(int col, int row) const;
  // The cell that holds the text of a join (the cell itself when not joined).
  TPoint BaseCell(int col, int row) const;
  // The whole join the cell belongs to (the cell alone when not joined).
  TGridRect FullCell(int col, int row) const;
  const std::vector<TGridRect>& MergedCells() const { return merges_; }

  // --- cell extras
  void AddButton(int col, int row, int width, int height, const std::string& caption);
  void RemoveButton(int col, int row);
  bool HasButton(int col, int row) const;
  void SetButtonText(int col, int row, const std::string& caption);
  std::string ButtonText(int col, int row) const;

  void AddCheckBox(int col, int row, bool state);
  void RemoveCheckBox(int col, int row);
  bool HasCheckBox(int col, int row) const;
  // False when the cell has no check box; `state` is then left alone.
  bool GetCheckBoxState(int col, int row, bool& state) const;
  void SetCheckBoxState(int col, int row, bool state);
  void CheckAll(int col);
  void UnCheckAll(int col);

  void AddComment(int col, int row, const std::string& comment);
  void RemoveComment(int col, int row);
  // False when the cell has no comment.
  bool IsComment(int col, int row, std::string& comment) const;

  void AddProgressPie(int col, int row, TColor color, int value);
  void SetProgressPie(int col, int row, int value);
  void RemoveProgressPie(int col, int row);
  // -1 when the cell has no progress pie.
  int ProgressPie(int col, int row) const;

  // --- in-place editor of the current cell
  void ClearComboString() { comboStrings_.clear(), comboSelection_ = -1; }
  void AddComboString(const std::string& text) { comboStrings_.push_back(text); }
  // Selects the first list entry equal to the text; -1 when none is.
  void SetComboSelectionString(const std::string& text, bool caseSensitive = false);
  const std::vector<std::string>& ComboStrings() const { return comboStrings_; }
  int ComboSelection() const { return comboSelection_; }
  // The program opens the editor on the current cell (when it may be
  // edited) or closes it; the views follow. Closing commits the editor's
  // text as the user's Enter would; with no view the editor just closes.
  void ShowInplaceEdit();
  void HideInplaceEdit();
  bool EditorVisible() const { return editorVisible_; }
  // Whether the user may type into the data cells (as OnCanEditCell then
  // allows). Off by default: most grids change only through commands and
  // dialogs, and a stray key must never overwrite what they hold.
  bool EditInPlace = false;

  // --- in-place editing (grid_cell_editor.cpp)
  // The editor of a column's cells (edNormal unless set); OnGetEditorType
  // may choose another one, and another list, cell by cell.
  void SetColumnEditor(int col, TEditorType type, std::vector<std::string> items = {});
  const TCellEditor& ColumnEditor(int col) const;
  // A data cell of an enabled grid that edits in place and is not
  // read-only, as OnCanEditCell allows.
  bool CanEditCell(int col, int row) const;
  // Opens the editor on the cell: false, and nothing open, when the cell
  // may not be edited or OnStartEdit refuses. The kind is the column's,
  // then OnGetEditorType's (a check-box column keeps its kind); the list is
  // the column's unless the combo list holds entries then.
  bool OpenEditor(int col, int row);
  // The open editor and its cell ((-1, -1) when none is open).
  const TCellEditor& Editor() const { return editor_; }
  TPoint EditorCell() const { return editorVisible_ ? editorCell_ : TPoint{-1, -1}; }
  // The one way a typed value reaches a cell: the open editor's text is
  // checked against its kind, then OnCellValidate may refuse it (with a
  // message) or rewrite it; an accepted value is written and OnEditingDone
  // told. False, with the message and nothing written, when refused: the
  // editor stays open.
  bool CommitEditor(std::string text, std::string& message);
  void CloseEditor() { editorVisible_ = false; }
  // Open, commit and close in one, for a value given to a cell with no
  // editor open (a tick turned over, a value set through the view's model).
  bool EditCell(int col, int row, std::string text, std::string& message);
  // Turns over the tick of a check-box cell through the same path.
  bool ToggleCheckCell(int col, int row);
  // Turns over the check control `id` of a cell made of the program's own
  // check controls (platform/cell_controls.h), in the cell's text, and
  // raises OnControlClick. False, and nothing changed, when the cell holds
  // no such control.
  bool ToggleCellControl(int col, int row, const std::string& id);
  // Whether a check-box cell shows its tick.
  bool IsCheckCellTicked(int col, int row) const { return CellView(col, row) == CheckTrue; }
  // The texts of a ticked and of a clear check-box cell.
  std::string CheckTrue = "1";
  std::string CheckFalse;
  TGridNavigation Navigation;
  // The grid's width on screen, set by its view (0 until shown).
  int Width = 0;

  // Asks the views for focus or a key (see TGridRequest).
  void SetFocus() { OnViewRequest(TGridRequest::Focus, 0); }
  void SendKey(int key) { OnViewRequest(TGridRequest::Key, key); }
  Signal<TGridRequest, int> OnViewRequest;

  // --- search and sorting
  // The next matching cell after `start` ((-1, -1) for the beginning), or
  // (-1, -1). Texts match as substrings unless fnMatchFull.
  TPoint Find(TPoint start, const std::string& text, TFindParams options);
  // Sorts the data rows by the column (stable), through OnGetFormat and
  // OnRawCompare when they are set; remembers the column.
  void SortByColumn(int col, bool ascending);
  // The data rows in the order SortByColumn would put them, and that order
  // applied: `order` names every data row once, else nothing moves (false).
  std::vector<int> SortedOrder(int col, bool ascending);
  bool ArrangeDataRows(const std::vector<int>& order);
  // A click on a header cell: asks OnCanSort, sorts (the same column again
  // reverses the order) and raises OnClickSort.
  void ClickSort(int col);
  TSortSettings SortSettings;
  bool FilterActive = false;

  // --- files
  // Comma-separated text, one line per row, every column (see grid_csv.cpp).
  std::string SaveToCSVText() const;
  // False, and the grid unchanged, when the text's rows and widest row
  // would make a table far larger than the text itself (every row takes
  // the widest row's width): a crafted file, not a grid of ours.
  bool LoadFromCSVText(const std::string& text);
  // The same, also false for a table of more than `maxCells` cells.
  bool LoadFromCSVText(const std::string& text, long long maxCells);
  // Written through a temporary file renamed over the target; false when the
  // file could not be written (the old file is then untouched).
  bool SaveToCSV(const std::string& fileName) const;
  // False when the file cannot be read or is refused as above; the grid is
  // then unchanged.
  bool LoadFromCSV(const std::string& fileName);
  bool SaveToHTML(const std::string& fileName) const;  // every cell as an HTML table (grid_html.cpp)
  // The same with the program's own mark-up before and after the table.
  bool SaveToHTML(const std::string& fileName, const std::string& prefix, const std::string& suffix) const;
  char Delimiter = ',';

  // --- look
  TFont Font;
  TFont FixedFont;
  TColor Color = clWindow;
  TColor FixedColor = clBtnFace;
  // The menu a right click over the grid shows (after OnRightClickCell has
  // set its items for the clicked cell); null for none. Not owned.
  TMenuItem* PopupMenu = nullptr;

  // --- change notification
  // Called after the grid's contents or layout changed: its size, fixed
  // areas, a cell text (only when it really changed), widths and heights,
  // rows or columns inserted, removed, moved, cleared or sorted, merges and
  // cell extras. Not called for moves of the current cell or the selection,
  // which the view makes itself. It may come many times in a row (a whole
  // recalculation writes cell by cell): the view collects the calls into one
  // refresh. Every view of the grid hears it.
  Signal<> OnModelChanged;

  // --- display and event hooks (set by the program, called by the view)
  using Self = TAdvStringGrid;
  std::function<void(Self* sender, int row, int col, TAlignment& hAlign, TVAlignment& vAlign)> OnGetAlignment;
  std::function<void(Self* sender, int row, int col, TGridDrawState state, TBrush& brush, TFont& font)>
      OnGetCellColor;
  std::function<void(Self* sender, int row, int col, TPen& pen, TCellBorders& borders)> OnGetCellBorder;
  std::function<void(Self* sender, int row, int col, TPen& left, TPen& top, TPen& right, TPen& bottom)>
      OnGetCellBorderProp;
  std::function<void(Self* sender, int col, int row, std::string& value)> OnGetDisplText;
  std::function<void(Self* sender, int row, int col, std::string& hint)> OnGridHint;
  std::function<void(Self* sender, int col, TSortStyle& style, std::string& prefix, std::string& suffix)>
      OnGetFormat;
  std::function<void(Self* sender, int col, int row1, int row2, int& result)> OnRawCompare;
  // When set, an ssRaw sort compares these keys by their bytes in place of
  // OnRawCompare: each row's key is made once, not at every comparison.
  std::function<void(Self* sender, int col, int row, std::string& key)> OnGetSortKey;
  std::function<void(Self* sender, int col, bool& doSort)> OnCanSort;
  std::function<void(Self* sender, int col)> OnClickSort;
  std::function<void(Self* sender, int row, int col)> OnClickCell;
  std::function<void(Self* sender, int row, int col)> OnDblClickCell;
  std::function<void(Self* sender, int row, int col)> OnRightClickCell;
  std::function<void(Self* sender, int oldRow, int oldCol, int newRow, int newCol, bool& allow)> OnCellChanging;
  std::function<void(Self* sender, int row, int col, bool& canEdit)> OnCanEditCell;
  // Editing: the cell's editor kind (the combo list may be filled here),
  // its start (which may be refused), the typed value (which may be
  // refused with a message or rewritten), and the value written.
  std::function<void(Self* sender, int col, int row, TEditorType& type)> OnGetEditorType;
  std::function<void(Self* sender, int col, int row, bool& allow)> OnStartEdit;
  std::function<void(Self* sender, int col, int row, std::string& value, bool& valid, std::string& message)>
      OnCellValidate;
  std::function<void(Self* sender, int col, int row)> OnEditingDone;
  // The "..." button of an edEditBtn editor.
  std::function<void(Self* sender, int col, int row)> OnEllipsClick;
  // The view changed the grid's Width.
  std::function<void(Self* sender)> OnResize;
  std::function<void(Self* sender, int col, int row)> OnButtonClick;
  // The user turned a cell's check box over (the state is set already).
  std::function<void(Self* sender, int col, int row, bool state)> OnCheckBoxClick;
  // The user turned a check control of a cell over (the text is rewritten already).
  std::function<void(Self* sender, int col, int row, const std::string& id, bool state)> OnControlClick;
  std::function<void(Self* sender, int row, bool& allow)> OnRowMove;
  std::function<void(Self* sender, int fromRow, int toRow)> OnRowMoved;
  std::function<void(Self* sender, int fromCol, int toCol)> OnColMoved;
  std::function<void(Self* sender, int col, int row, bool& canSelect)> OnSelectCell;
  std::function<void(Self* sender, int& key, TShiftState shift)> OnKeyDown;
  std::function<void(Self* sender, char& key)> OnKeyPress;
  std::function<void(Self* sender, TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;
  std::function<void(Self* sender, TShiftState shift, int x, int y)> OnMouseMove;
  std::function<void(Self* sender, TMouseButton button, TShiftState shift, int x, int y)> OnMouseUp;
  std::function<void(Self* sender)> OnClick;
  std::function<void(Self* sender)> OnEnter;
  std::function<void(Self* sender)> OnExit;

 private:
  struct CellExtras {
    bool hasButton = false;
    std::string buttonCaption;
    int buttonWidth = 0;
    int buttonHeight = 0;
    bool hasCheckBox = false;
    bool checked = false;
    bool hasComment = false;
    std::string comment;
    bool hasPie = false;
    int pieValue = 0;
    TColor pieColor = 0;
    bool Empty() const { return !hasButton && !hasCheckBox && !hasComment && !hasPie; }
  };
  // Extras of a row's cells by column: rare, so kept aside from the texts.
  using RowExtras = std::vector<std::pair<int, CellExtras>>;
  struct GridRow {
    CellRow cells;
    std::unique_ptr<RowExtras> extras;  // allocated on first use
    int height = kDefaultRowHeight;
    bool selected = false;  // picked by SetRowSelect
  };

  CompactText* CellAt(int col, int row);
  // Keeps the extras' columns in step when columns are inserted or removed.
  void ShiftExtras(int at, int delta);
  const CellExtras* Extras(int col, int row) const;
  template <class Change>
  void ChangeExtras(int col, int row, bool create, Change change);
  void ClampCursor();
  void Changed() const { OnModelChanged(); }
  // Keeps the joins in step when rows or columns are inserted or removed.
  void ShiftMerges(bool rows, int at, int delta);

  GridRow MakeRow() const;

  std::vector<GridRow> rows_;
  std::vector<int> colWidths_;
  int colCount_ = 0;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int fixedFooters_ = 0;
  int fixedRightCols_ = 0;
  int row_ = 1;
  int col_ = 1;
  TGridRect selection_{1, 1, 1, 1};
  std::vector<TGridRect> merges_;
  std::vector<std::string> comboStrings_;
  int comboSelection_ = -1;
  bool editorVisible_ = false;
  TPoint editorCell_{-1, -1};
  TCellEditor editor_;
  std::vector<TCellEditor> colEditors_;  // by column like the widths, or empty while no column has one
  std::vector<char> colWrap_;            // the same, for SetColumnWordWrap
  struct KeptExtent {
    int width = -1;  // -1: nothing kept
    int height = 0;
  };
  // By column, or shorter while not every column has been sized; cleared
  // whenever rows or columns come, go or move, or a row's cells are swapped.
  mutable std::vector<KeptExtent> keptExtents_;
  void ForgetExtent(int col) {
    if (static_cast<size_t>(col) < keptExtents_.size()) keptExtents_[static_cast<size_t>(col)].width = -1;
  }
  void ForgetExtents() { keptExtents_.clear(); }
};
