// The grid's in-place editing: which editor a cell gets, and the one path
// by which a typed value reaches a cell (checked against the editor's kind,
// then offered to OnCellValidate, which may refuse or rewrite it).
#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/cp1251.h"
#include "core/text.h"
#include "platform/grid_table.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsWholeNumber(std::string_view text) {
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// A text typed into a mask of 9s (digits) and separators: blank when no
// digit was typed, else the mask filled whole.
bool FitsMask(std::string_view text, std::string_view mask) {
  if (text.size() != mask.size()) return false;
  for (size_t i = 0; i < mask.size(); ++i)
    if (mask[i] == '9' ? !IsDigit(text[i]) : text[i] != mask[i]) return false;
  return true;
}

bool HasDigit(std::string_view text) { return std::any_of(text.begin(), text.end(), IsDigit); }

// The value as the editor's kind wants it; false, with the message, for a
// value of the wrong shape. Bad input is refused whole, never cut to fit.
bool NormalizeForKind(const TCellEditor& editor, std::string& value, std::string& message) {
  switch (editor.Type) {
    case edUpperCase:
      value = Cp1251UpperCase(value);
      return true;
    case edNumeric:
      value = Trim(value);
      if (value.empty() || IsWholeNumber(value)) return true;
      message = "Введите целое число";
      return false;
    case edTimeMask:
    case edDateMask: {
      const std::string_view mask = editor.Type == edTimeMask ? "99:99:99" : "99.99.9999";
      if (!HasDigit(value)) {
        value.clear();
        return true;
      }
      if (FitsMask(value, mask)) return true;
      message = editor.Type == edTimeMask ? "Введите время ЧЧ:ММ:СС" : "Введите дату ДД.ММ.ГГГГ";
      return false;
    }
    case edComboList:
      if (value.empty() || std::find(editor.Items.begin(), editor.Items.end(), value) != editor.Items.end())
        return true;
      message = "Выберите значение из списка";
      return false;
    default:
      return true;
  }
}

}  // namespace

void TAdvStringGrid::SetColumnEditor(int col, TEditorType type, std::vector<std::string> items) {
  if (col < 0 || col >= colCount_) return;
  // Most grids (every class grid among them) never set an editor: their
  // columns take no room for one until the first is set.
  if (colEditors_.empty()) colEditors_.resize(static_cast<size_t>(colCount_));
  TCellEditor& editor = colEditors_[static_cast<size_t>(col)];
  editor.Type = type;
  editor.Items = std::move(items);
}

const TCellEditor& TAdvStringGrid::ColumnEditor(int col) const {
  static const TCellEditor plain;
  return col >= 0 && static_cast<size_t>(col) < colEditors_.size() ? colEditors_[static_cast<size_t>(col)] : plain;
}

bool TAdvStringGrid::CanEditCell(int col, int row) const {
  if (!IsCell(col, row) || row < FixedRows() || col < FixedCols() || row > LastDataRow()) return false;
  if (!EditInPlace || ReadOnly || !Enabled) return false;
  bool canEdit = true;
  if (OnCanEditCell) OnCanEditCell(const_cast<TAdvStringGrid*>(this), row, col, canEdit);
  return canEdit;
}

bool TAdvStringGrid::OpenEditor(int col, int row) {
  editorVisible_ = false;
  if (!CanEditCell(col, row)) return false;
  bool allow = true;
  if (OnStartEdit) OnStartEdit(this, col, row, allow);
  if (!allow || !IsCell(col, row)) return false;
  editor_ = ColumnEditor(col);
  // Controls are turned over one by one, never typed.
  if (editor_.Type == edCheckControls) return false;
  // A tick is drawn by its column's kind: a cell cannot turn into one.
  if (editor_.Type != edCheckBox && OnGetEditorType) {
    // The list is the cell's own when the hook fills one; none is left
    // over from the cell edited before.
    ClearComboString();
    TEditorType type = editor_.Type;
    OnGetEditorType(this, col, row, type);
    editor_.Type = type == edCheckBox ? edNormal : type;
  }
  if (!comboStrings_.empty()) {
    editor_.Items = comboStrings_;
    if (editor_.Type == edNormal) editor_.Type = edComboEdit;
  }
  editorCell_ = {col, row};
  editorVisible_ = true;
  return true;
}

bool TAdvStringGrid::CommitEditor(std::string text, std::string& message) {
  message.clear();
  if (!editorVisible_ || !IsCell(editorCell_.X, editorCell_.Y)) return false;
  const TPoint cell = editorCell_;
  if (!NormalizeForKind(editor_, text, message)) return false;
  bool valid = true;
  if (OnCellValidate) OnCellValidate(this, cell.X, cell.Y, text, valid, message);
  if (!valid) return false;
  message.clear();
  // The handler may have reshaped the grid.
  if (!IsCell(cell.X, cell.Y)) return false;
  SetCells(cell.X, cell.Y, text);
  if (OnEditingDone) OnEditingDone(this, cell.X, cell.Y);
  return true;
}

bool TAdvStringGrid::EditCell(int col, int row, std::string text, std::string& message) {
  message.clear();
  if (!(editorVisible_ && editorCell_ == TPoint{col, row}) && !OpenEditor(col, row)) return false;
  const bool accepted = CommitEditor(std::move(text), message);
  CloseEditor();
  return accepted;
}

bool TAdvStringGrid::ToggleCheckCell(int col, int row) {
  if (ColumnEditor(col).Type != edCheckBox) return false;
  std::string message;
  return EditCell(col, row, IsCheckCellTicked(col, row) ? CheckFalse : CheckTrue, message);
}

void TAdvStringGrid::ShowInplaceEdit() {
  if (!(editorVisible_ && editorCell_ == TPoint{col_, row_}) && !OpenEditor(col_, row_)) return;
  OnViewRequest(TGridRequest::ShowEditor, 0);
}

void TAdvStringGrid::HideInplaceEdit() {
  if (!editorVisible_) return;
  if (OnViewRequest.Empty()) {
    CloseEditor();
    return;
  }
  OnViewRequest(TGridRequest::HideEditor, 0);
}
