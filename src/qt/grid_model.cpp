/*
 * Presents a TAdvStringGrid to Qt views, reading each cell from the grid on demand and keeping no
 * copy of its texts. Painting takes its colours, fonts and alignment from Look, while plain texts,
 * hints and ticks go out through data. Edits come in through setData or ToggleControl, which
 * change the grid first and then emit dataChanged. Members take row before column, but many grid
 * calls and some hooks take column first, so check the order at each call. Detach clears the grid
 * pointer that nearly every method tests.
 */
#include "qt/grid_model.h"

#include "qt/mini_html.h"
#include "qt/qt_look.h"
#include "qt/qtext.h"

namespace {

Qt::Alignment ToQtAlignment(TAlignment h, TVAlignment v) {
  Qt::Alignment result = h == taCenter ? Qt::AlignHCenter : h == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
  result |= v == vtaTop ? Qt::AlignTop : v == vtaBottom ? Qt::AlignBottom : Qt::AlignVCenter;
  return result;
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n\x13") != std::string::npos; }

}  // namespace

// The grid is held by plain pointer and not owned, so Detach must run before it is destroyed.
GridModel::GridModel(TAdvStringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(&grid), paintCache_(CellPaintCache::Shared()) {}

// A valid parent gives 0 because table cells have no children.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() || !grid_ ? 0 : grid_->RowCount(); }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() || !grid_ ? 0 : grid_->ColCount(); }

// Rows below the last data row count as fixed too: with one fixed row and LastDataRow() 8, rows 0
// and 9 are both fixed. Without a grid every cell is fixed, so none passes for data.
bool GridModel::IsFixedCell(int row, int col) const {
  if (!grid_) return true;
  return row < grid_->FixedRows() || col < grid_->FixedCols() || row > grid_->LastDataRow();
}

bool GridModel::CanEdit(int row, int col) const { return grid_ && grid_->CanEditCell(col, row); }

bool GridModel::IsCheckColumnCell(int row, int col) const {
  return grid_ && grid_->ColumnEditor(col).Type == edCheckBox && !IsFixedCell(row, col);
}

// A check box of the cell's own wins over the column's check-box editor.
bool GridModel::CheckState(int row, int col, bool& checked) const {
  if (!grid_) return false;
  if (grid_->GetCheckBoxState(col, row, checked)) return true;
  if (!IsCheckColumnCell(row, col)) return false;
  checked = grid_->IsCheckCellTicked(col, row);
  return true;
}

std::vector<TCellControl> GridModel::Controls(int row, int col) const {
  if (!grid_ || IsFixedCell(row, col) || grid_->ColumnEditor(col).Type != edCheckControls) return {};
  return ParseCellControls(grid_->CellView(col, row));
}

bool GridModel::ToggleControl(int row, int col, const std::string& id) {
  if (!grid_ || !grid_->Enabled || grid_->ReadOnly || Controls(row, col).empty()) return false;
  if (!grid_->ToggleCellControl(col, row, id)) return false;
  // The toggle may have led to Detach or removed the cell, so both are tested again before an
  // index is built.
  if (grid_ && grid_->IsCell(col, row)) emit dataChanged(index(row, col), index(row, col), {Qt::DisplayRole});
  return true;
}

std::string GridModel::DisplayText(int row, int col) const {
  if (!grid_) return {};
  // The hook edits this copy, so the stored text stays as it was.
  std::string text = grid_->Cells(col, row);
  if (grid_->OnGetDisplText) grid_->OnGetDisplText(grid_, col, row, text);
  return text;
}

std::string GridModel::Hint(int row, int col) const {
  std::string hint;
  if (!grid_) return hint;
  if (grid_->IsComment(col, row, hint)) return hint;
  // Drops anything IsComment left behind, so the hook starts from an empty hint.
  hint.clear();
  if (grid_->OnGridHint) grid_->OnGridHint(grid_, row, col, hint);
  return hint;
}

CellLook GridModel::Look(int row, int col, TGridDrawState state) const {
  if (!grid_) return {};
  const bool fixed = IsFixedCell(row, col);
  if (fixed) state |= gdFixed;
  TBrush brush;
  brush.Color = fixed ? grid_->FixedColor : grid_->Color;
  TFont font = fixed ? grid_->FixedFont : grid_->Font;
  TAlignment hAlign = taLeftJustify;
  TVAlignment vAlign = vtaCenter;
  // The hooks receive the defaults set above and may overwrite them, so look is filled from these
  // variables only afterwards.
  if (grid_->OnGetAlignment) grid_->OnGetAlignment(grid_, row, col, hAlign, vAlign);
  if (grid_->OnGetCellColor) grid_->OnGetCellColor(grid_, row, col, state, brush, font);
  CellLook look;
  if (grid_->OnGetCellBorder) {
    TPen pen;
    grid_->OnGetCellBorder(grid_, row, col, pen, look.borders);
    look.borderColor = ToQColor(pen.Color);
    look.borderWidth = std::max(1, pen.Width);
  }
  const std::string stored = grid_->Cells(col, row);
  const std::string text = DisplayText(row, col);
  // A data cell holds what a file or the user gave it and shows as text;
  // mark-up is drawn only where the program makes it: the frame's captions
  // and what the display hooks make of a cell (they escape its own text).
  const bool ownMarkup = fixed || text != stored;
  // A data cell the hook left alone is never read as mark-up: "a\nb" turns rich only for its line
  // break and goes through PlainToRich.
  look.rich = (ownMarkup && IsMiniHtml(text)) || HasLineBreak(text);
  look.text = !look.rich ? ToQ(text) : ownMarkup ? MiniHtmlToRich(text) : PlainToRich(text);
  look.background = ToQColor(brush.Color);
  look.foreground = ToQColor(font.Color);
  look.font = paintCache_->Font(font);
  look.alignment = ToQtAlignment(hAlign, vAlign);
  return look;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!grid_ || !index.isValid() || !grid_->IsCell(index.column(), index.row())) return {};
  const int row = index.row();
  const int col = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return ToQ(DisplayText(row, col));
    case Qt::EditRole:
      return ToQ(grid_->Cells(col, row));
    case Qt::ToolTipRole: {
      const std::string hint = Hint(row, col);
      if (hint.empty()) return {};
      return IsMiniHtml(hint) || HasLineBreak(hint) ? MiniHtmlToRich(hint) : ToQ(hint);
    }
    case Qt::CheckStateRole: {
      bool state = false;
      // An invalid value, unlike Unchecked, tells the view to draw no check box at all.
      if (!CheckState(row, col, state)) return {};
      return state ? Qt::Checked : Qt::Unchecked;
    }
    default:
      return {};
  }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!grid_ || !index.isValid() || !grid_->IsCell(index.column(), index.row())) return false;
  const int row = index.row();
  const int col = index.column();
  // Keeps an earlier refusal from being reported for this value.
  refusal_.clear();
  if (role == Qt::CheckStateRole && IsCheckColumnCell(row, col)) {
    // The grid can only toggle here, so a value equal to the present state succeeds without a
    // call.
    if (grid_->IsCheckCellTicked(col, row) != (value.toInt() == Qt::Checked) && !grid_->ToggleCheckCell(col, row))
      return false;
  } else if (role == Qt::CheckStateRole) {
    if (!grid_->HasCheckBox(col, row)) return false;
    // Stored before the hook runs, so the hook finds the new state in the grid.
    grid_->SetCheckBoxState(col, row, value.toInt() == Qt::Checked);
    if (grid_->OnCheckBoxClick) grid_->OnCheckBoxClick(grid_, col, row, value.toInt() == Qt::Checked);
  } else if (role == Qt::EditRole) {
    // The open editor's value, or one given with none open: either way it
    // is checked by the grid before it is written.
    const std::string text = FromQ(value.toString());
    const bool open = grid_->EditorCell() == TPoint{col, row};
    if (!(open ? grid_->CommitEditor(text, refusal_) : grid_->EditCell(col, row, text, refusal_))) return false;
  } else {
    return false;
  }
  emit dataChanged(index, index, {role, Qt::DisplayRole});
  return true;
}

// ItemIsUserCheckable is not set, so Qt's stock delegate would not turn ticks over itself.
Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!grid_ || !index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (CanEdit(index.row(), index.column())) result |= Qt::ItemIsEditable;
  return result;
}

// A reset makes views drop their current cell and selection; GridView::Refresh sets the current
// cell again afterwards.
void GridModel::Refresh() {
  beginResetModel();
  endResetModel();
}

void GridModel::Detach() {
  beginResetModel();
  // Cleared inside the reset, so views that re-read when it ends find zero rows and columns.
  grid_ = nullptr;
  runner_ = nullptr;
  endResetModel();
}
