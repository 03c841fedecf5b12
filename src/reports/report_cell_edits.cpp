// Hand edits of the report: any cell, the title and the signatures. They
// survive rebuilds: the title and signatures by their key, a cell of a
// participant's row with that participant, other cells by position.
#include <algorithm>

#include "core/constants.h"
#include "core/text.h"
#include "reports/print_form.h"

namespace {

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    if (!IsBlank(line)) text += (text.empty() ? "" : WRAPDELIMITER) + line;
  return text;
}

}  // namespace

void TPrintForm::SetReportCellEdit(int col, int row, std::string key, const std::string& text) {
  if (key.empty()) key = "c=" + std::to_string(col) + ";r=" + std::to_string(row);
  std::string rowKey;
  if (row >= PrintGrid->FixedRows() && row < static_cast<int>(PrintRowKeys.size()))
    rowKey = PrintRowKeys[static_cast<size_t>(row)];
  bool found = false;
  for (ReportCellEdit& edit : ReportCellEdits) {
    const bool sameCell = edit.Col == col && (rowKey.empty() ? edit.RowKey.empty() && edit.Row == row
                                                             : edit.RowKey == rowKey);
    if (sameCell || edit.Key == key) {
      edit = {row, col, key, text, rowKey};
      found = true;
    }
  }
  if (!found) ReportCellEdits.push_back({row, col, key, text, rowKey});
}

void TPrintForm::ClearReportCellEdits(bool all) {
  if (all) {
    ReportCellEdits.clear();
    return;
  }
  std::erase_if(ReportCellEdits, [](const ReportCellEdit& edit) { return edit.Row >= PrintTitleRows; });
}

std::string TPrintForm::FindReportCellEdit(int col, int row, const std::string& key,
                                           const std::string& otherwise) const {
  for (const ReportCellEdit& edit : ReportCellEdits)
    if ((edit.Row == row && edit.Col == col) || edit.Key == key) return edit.Text;
  return otherwise;
}

void TPrintForm::ApplyReportCellEdits() {
  TAdvStringGrid& grid = *PrintGrid;
  for (const ReportCellEdit& edit : ReportCellEdits) {
    int row = edit.Row;
    if (!edit.RowKey.empty()) {
      // The participant's row wherever it stands now; none when the
      // participant is not in this table.
      const auto it = std::find(PrintRowKeys.begin(), PrintRowKeys.end(), edit.RowKey);
      row = it == PrintRowKeys.end() ? -1 : static_cast<int>(it - PrintRowKeys.begin());
    }
    if (row < 0 || row >= grid.RowCount() || edit.Col < 0 || edit.Col >= grid.ColCount()) continue;
    grid.SetCells(edit.Col, row, edit.Text);
  }
}

void TPrintForm::ChangedColumns() {
  ClearReportCellEdits(false);
  CheckClick();
}

void TPrintForm::EditReportCell(int col, int row, const std::vector<std::string>& lines) {
  TAdvStringGrid& grid = *PrintGrid;
  if (row < 0 || row >= grid.RowCount() || col < 0 || col >= grid.ColCount()) return;
  if (row < PrintTitleRows) col = 0;
  IsChangedJpeg->SetChecked(Showing());
  const std::string text = JoinLines(lines);
  grid.SetCells(col, row, text);
  grid.AutoSizeRow(row);
  grid.AutoSizeCol(col);
  // Row 0 holds the signatures when they stand on top.
  if (row != 0)
    SetReportCellEdit(col, row, "", text);
  else
    SetReportCellEdit(-2, -2, "sign", text);
}

void TPrintForm::EditReportTitle(const std::vector<std::string>& lines) {
  IsChangedJpeg->SetChecked(Showing());
  std::string html = "<P align=\"center\">" + HtmlBoldOpen;
  ReportTitleLines.clear();
  for (const std::string& line : lines) {
    html += IsBlank(line) ? "&nbsp;<br>" : EscapeHtml(line) + "<br>";
    if (!IsBlank(line)) ReportTitleLines.push_back(line);
  }
  HeaderLabel->Caption = html;
  SetReportCellEdit(-1, -1, "header", JoinLines(lines));
}

void TPrintForm::TitlesOnEveryPageClick() {
  TCheckBox* headers = Box("HeadersOnEveryPage");
  if (headers->Visible && headers->Enabled) headers->SetChecked(Box("TitlesOnEveryPage")->Checked());
  ParamsClick();
}

void TPrintForm::HeadersOnEveryPageClick() {
  Box("TitlesOnEveryPage")->SetChecked(Box("HeadersOnEveryPage")->Checked());
  ParamsClick();
}
