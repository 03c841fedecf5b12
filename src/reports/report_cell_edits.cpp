// Hand edits of the report: any cell, the title and the signatures. They
// survive rebuilds: the title and signatures by their key, a cell of a
// participant's row with that participant, other cells by position.
#include <algorithm>

#include "platform/controls.h"

#include "core/cell_marks.h"
#include "core/presenter.h"
#include "core/text.h"
#include "platform/menus.h"
#include "reports/print_form.h"

namespace {

// The dialog that changes the lines of a cell or of the title.
class ReportTextForm : public TForm {
 public:
  // Shows the given lines in a memo. The two buttons only set the modal result; the form writes
  // nothing back, so the caller takes the new lines from Memo after mrOk.
  ReportTextForm(const std::string& caption, const std::string& prompt, const std::vector<std::string>& lines)
      : TForm("EditForm") {
    Caption = caption;
    Add<TLabel>("Text", prompt);
    Memo = Add<TMemo>("EditMemo");
    Memo->SetLines(lines);
    Memo->SizeHint = {40, 60, 8};
    TComponent* buttons = Add<TPanel>("PanelButtons");
    buttons->Layout.Kind = TLayoutKind::Row;
    buttons->Add<TButton>("YesButton", "OK")->ModalResult = mrOk;
    buttons->Add<TButton>("CancelButton", "Отмена")->ModalResult = mrCancel;
  }
  TMemo* Memo;
};

// The non-blank lines of a text, trimmed.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Stepping by one relies on WRAPDELIMITER being a single character. The end test sits at the
  // bottom so that the piece after the last delimiter is still taken. With a slash as delimiter, "
  // a / / b" gives "a" and "b"; an empty text gives no lines.
  for (size_t at;; start = at + 1) {
    at = text.find(WRAPDELIMITER, start);
    const std::string line = Trim(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (!line.empty()) lines.push_back(line);
    if (at == std::string::npos) break;
  }
  return lines;
}

// The counterpart of TextLines: blank lines are dropped, so the result has no leading, trailing or
// doubled delimiter. Lines that are kept are not trimmed. Only blank lines give an empty text,
// which empties the cell.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    if (!IsBlank(line)) text += (text.empty() ? "" : WRAPDELIMITER) + line;
  return text;
}

}  // namespace

void TPrintForm::SetReportCellEdit(int col, int row, std::string key, const std::string& text) {
  // Without a key of its own an edit is named by its position: column 3, row 5 becomes "c=3;r=5".
  if (key.empty()) key = "c=" + std::to_string(col) + ";r=" + std::to_string(row);
  std::string rowKey;
  // Only rows below the fixed header can belong to a participant. Header cells, and the negative
  // positions used for the title and signatures, keep an empty rowKey.
  if (row >= PrintGrid->FixedRows() && row < static_cast<int>(PrintRowKeys.size()))
    rowKey = PrintRowKeys[static_cast<size_t>(row)];
  bool found = false;
  for (ReportCellEdit& edit : ReportCellEdits) {
    // For a participant's cell the row number does not count: the same column and RowKey mean the
    // same cell, even if the row has moved since. A cell without a participant matches by row, and
    // only against edits that have no RowKey either.
    const bool sameCell = edit.Col == col && (rowKey.empty() ? edit.RowKey.empty() && edit.Row == row
                                                             : edit.RowKey == rowKey);
    if (sameCell || edit.Key == key) {
      edit = {row, col, key, text, rowKey};
      found = true;
    }
  }
  if (!found) ReportCellEdits.push_back({row, col, key, text, rowKey});
}

// Without all, only edits below the title rows go. With PrintTitleRows at 2, rows 2 and 7 are
// removed, while rows 0 and 1 stay, as do the title at -1 and the signatures at -2.
void TPrintForm::ClearReportCellEdits(bool all) {
  if (all) {
    ReportCellEdits.clear();
    return;
  }
  std::erase_if(ReportCellEdits, [](const ReportCellEdit& edit) { return edit.Row >= PrintTitleRows; });
}

// The first edit that matches by position or by key wins. An edit with empty text is returned as
// well, so a text the user has emptied does not fall back to the default.
std::string TPrintForm::FindReportCellEdit(int col, int row, const std::string& key,
                                           const std::string& otherwise) const {
  for (const ReportCellEdit& edit : ReportCellEdits)
    if ((edit.Row == row && edit.Col == col) || edit.Key == key) return edit.Text;
  return otherwise;
}

// Writes the stored edits over the cells of the current table. An edit that finds no place is
// skipped but stays in the list, so it returns when its participant does.
void TPrintForm::ApplyReportCellEdits() {
  TAdvStringGrid& grid = *PrintGrid;
  for (const ReportCellEdit& edit : ReportCellEdits) {
    int row = edit.Row;
    if (!edit.RowKey.empty()) {
      // The participant's row wherever it stands now; none when the
      // participant is not in this table.
      const auto it = std::find(PrintRowKeys.begin(), PrintRowKeys.end(), edit.RowKey);
      // The index in PrintRowKeys is the grid row: an edit made at row 5 goes to row 8 if its key
      // now stands at index 8.
      row = it == PrintRowKeys.end() ? -1 : static_cast<int>(it - PrintRowKeys.begin());
    }
    // Also passes over the title and signature edits, whose negative positions lie outside the
    // grid.
    if (row < 0 || row >= grid.RowCount() || edit.Col < 0 || edit.Col >= grid.ColCount()) continue;
    grid.SetCells(edit.Col, row, edit.Text);
  }
}

// Edits remember column numbers, which may mean other columns after the change. They are dropped
// before CheckClick, so the rebuild cannot bring them back in the wrong place.
void TPrintForm::ChangedColumns() {
  ClearReportCellEdits(false);
  CheckClick();
}

void TPrintForm::EditReportCell(int col, int row, const std::vector<std::string>& lines) {
  TAdvStringGrid& grid = *PrintGrid;
  if (row < 0 || row >= grid.RowCount() || col < 0 || col >= grid.ColCount()) return;
  // The whole width of a title row counts as one cell, kept in column 0.
  if (row < PrintTitleRows) col = 0;
  IsChangedJpeg->SetChecked(Showing());
  const std::string text = JoinLines(lines);
  // The grid is changed at once, without a rebuild; the edit recorded below is what lets the text
  // survive the next one.
  grid.SetCells(col, row, text);
  grid.AutoSizeRow(row);
  grid.AutoSizeCol(col);
  // Row 0 holds the signatures when they stand on top.
  if (row != 0)
    SetReportCellEdit(col, row, "", text);
  else
    SetReportCellEdit(-2, -2, "sign", text);
}

// Keeps the title in two forms. The caption is HTML with typed characters escaped, and a blank
// line keeps its height there. ReportTitleLines leaves blank lines out: "Cup", "", "Race" shows
// three lines but stores two.
void TPrintForm::EditReportTitle(const std::vector<std::string>& lines) {
  IsChangedJpeg->SetChecked(Showing());
  std::string html = "<P align=\"center\">" + HtmlBoldOpen;
  ReportTitleLines.clear();
  for (const std::string& line : lines) {
    html += IsBlank(line) ? "&nbsp;<br>" : EscapeHtml(line) + "<br>";
    if (!IsBlank(line)) ReportTitleLines.push_back(line);
  }
  HeaderLabel->Caption = html;
  // The negative position lies outside the grid, so this edit is found again by its key "header".
  SetReportCellEdit(-1, -1, "header", JoinLines(lines));
}

void TPrintForm::TitlesOnEveryPageClick() {
  TCheckBox* headers = HeadersOnEveryPage;
  // The headers box follows only while the user can reach it. In an HTML report it is hidden and
  // keeps its value.
  if (headers->Visible && headers->Enabled) headers->SetChecked(TitlesOnEveryPage->Checked());
  ParamsClick();
}

void TPrintForm::HeadersOnEveryPageClick() {
  TitlesOnEveryPage->SetChecked(HeadersOnEveryPage->Checked());
  ParamsClick();
}

void TPrintForm::PrintGridEditCellClick() {
  TAdvStringGrid& grid = *PrintGrid;
  int row = grid.Row(), col = grid.Col();
  if (row < 0 || row >= grid.RowCount() || col < 0 || col >= grid.ColCount()) return;
  if (row < PrintTitleRows) col = 0;
  // Joined cells keep their text in the base cell, so both the text shown and the edit stored go
  // by its position, whichever part was selected.
  const TPoint base = grid.BaseCell(col, row);
  ReportTextForm form("Изменение ячейки",
                      "<b>Измените содержимое ячейки<br><b><font color=\"clRED\">Внесенные изменения будут утеряны при "
                      "смене настроек столбцов отчета или при повторном создании отчета.</font></b>",
                      TextLines(grid.Cells(base.X, base.Y)));
  if (form.ShowModal() != mrOk) return;
  EditReportCell(base.X, base.Y, form.Memo->Lines());
}

void TPrintForm::HeaderEditClick() {
  // The line breaks must become delimiters before StripHtml removes the tags, or the title's lines
  // would run together in the editor.
  const std::string shown = ReplaceAll(HeaderLabel->Caption, "<br>", WRAPDELIMITER, true);
  ReportTextForm form("Изменение заголовка",
                      "<b>Измените заголовок таблицы<br><b><font color=\"clRED\">Внесенные изменения будут утеряны при "
                      "смене настроек столбцов отчета или при повторном создании отчета</font></b>",
                      TextLines(StripHtml(shown)));
  if (form.ShowModal() != mrOk) return;
  EditReportTitle(form.Memo->Lines());
  // The title lines stand in the print settings as the table shows them.
  Print.TitleLines = ReportTitleLines;
}

void TPrintForm::HeaderLabelDblClick() {
  if (headerEditItem_) headerEditItem_->Caption = "Изменить содержимое заголовка";
  HeaderEditClick();
}

// Gives the grid and the title their ways into editing: double click, keyboard and popup menus.
// FormCreate calls it once the controls exist.
void TPrintForm::BindCellEdits() {
  TAdvStringGrid& grid = *PrintGrid;
  // The grid reports row before column, the reverse of this class's own methods. The selection is
  // moved first because PrintGridEditCellClick takes its cell from there.
  grid.OnDblClickCell = [this](TAdvStringGrid* g, int row, int col) {
    g->SetRow(row);
    g->SetCol(col);
    PrintGridEditCellClick();
  };
  grid.OnKeyDown = [this](TAdvStringGrid*, int& key, TShiftState shift) {
    if (key == 13 && (shift & ssCtrl)) PrintGridEditCellClick();
  };
  // The popup is the grid's, not a control of the dialog's own.
  gridMenu_ = std::make_unique<TMenuItem>("PrintGridPopupMenu");
  TMenuItem* menu = gridMenu_.get();
  TMenuItem* editCell = menu->Add<TMenuItem>("PrintGridEditCell", "Изменить содержимое");
  editCell->OnClick = [this](TMenuItem&) { PrintGridEditCellClick(); };
  TMenuItem* editHeader = menu->Add<TMenuItem>("PrintGridEditHeader", "Изменить содержимое заголовка");
  editHeader->OnClick = [this](TMenuItem&) { HeaderEditClick(); };
  // The grid gets a plain pointer; gridMenu_ holds the menu and has to outlive its use here.
  grid.PopupMenu = menu;
  // The title above the table has its own menu, and a double click on it
  // edits it.
  headerMenu_ = std::make_unique<TMenuItem>("HeaderPopupMenu");
  headerEditItem_ = headerMenu_->Add<TMenuItem>("HeaderEditItem", "Изменить содержимое");
  headerEditItem_->OnClick = [this](TMenuItem&) { HeaderEditClick(); };
  HeaderLabel->PopupMenu = headerMenu_.get();
  HeaderLabel->OnDblClick = [this](TLabel&) { HeaderLabelDblClick(); };
  // Runs on a right click to fit the menu to the clicked cell. Moving the selection there makes
  // the menu command edit that cell and not the one selected before.
  grid.OnRightClickCell = [this, editCell](TAdvStringGrid* g, int row, int col) {
    const bool inside = row >= 0 && row < g->RowCount() && col >= 0 && col < g->ColCount();
    std::string text;
    if (inside) {
      if (row < PrintTitleRows) col = 0;
      g->SetRow(row);
      g->SetCol(col);
      const TPoint base = g->BaseCell(col, row);
      text = g->Cells(base.X, base.Y);
      // The caption is a single line, so line delimiters in the cell's text become spaces.
      std::replace(text.begin(), text.end(), WRAPDELIMITER[0], ' ');
      if (text.size() > 40) {
        text.resize(40);
        text += "...";
      }
    }
    editCell->Caption = "Изменить содержимое <" + text + ">";
    // A click outside the cells leaves the text empty and the command disabled.
    editCell->Enabled = inside;
  };
}
