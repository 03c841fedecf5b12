// What the participant lists, the summary list and the winners report do
// differently from results: the winners' blocks and places, and the summary
// list's yachts entered in several scoring groups.
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/keywords.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "reports/report_builder.h"
#include "reports/report_text.h"

std::string ReportTableBuilder::KofText(const std::string& cell) const {
  std::string kof = Trim(cell);
  if (IsBlank(kof)) return kof;
  if (!IsCalcTypeRs2000(m_.CalcType())) kof = ReplaceAll(kof, WRAPDELIMITER, " ; ", false);
  return m_.CalcType() + ": " + kof;
}

std::vector<int> ReportTableBuilder::WinnerBlocks(const std::string& name) {
  if (!m_.SelectClassPage(name, "Не выбрать страницу")) return {0};
  std::vector<int> blocks;
  const bool dops = m_.IsSport() && !m_.DopNames().empty();
  if (!dops || !d_.On(d_.OnlyDopWinners)) blocks.push_back(0);
  if (dops)
    for (size_t k = 1; k <= m_.DopNames().size(); ++k) blocks.push_back(static_cast<int>(k));
  return blocks;
}

bool ReportTableBuilder::IsWinner(const TAdvStringGrid& s, int r) const {
  // A shared place written "N/M" reads as N.
  const int place = StrToIntLenient(DeleteChars(OWN_SMB + "%", GetGridCell(&s, COL_PLACE + dop_, r)));
  return place >= 1 && place <= d_.FirstWiners->Value();
}

void ReportTableBuilder::WinnersHeading(int row) {
  if (row >= g_.RowCount()) g_.SetRowCount(row + 1);
  if (d_.PrintRowKeys.size() < static_cast<size_t>(g_.RowCount())) d_.PrintRowKeys.resize(static_cast<size_t>(g_.RowCount()));
  std::string name = className_;
  if (dop_ > 0)
    name += " (" + GetGridCell(m_.ClassGrid(), COL_PLACE + dop_, ROW_HEADERS) + ")";
  // The heading is the program's own text around the class name; the name
  // is the user's and is marked as text when the heading is drawn.
  g_.SetCells(0, row, std::string(WRAPDELIMITER) + WRAPDELIMITER +
                          ReportText(m_.IsOffshore() ? "Зачетная группа" : "Класс") + " : " + name);
  g_.MergeCells(0, row, g_.ColCount(), 1);
  d_.PrintRowKeys[static_cast<size_t>(row)] = className_ + "|heading|" + std::to_string(dop_);
  d_.WinnerHeadingRows.push_back(row);
}

bool ReportTableBuilder::MergeIntoPlaced(const TAdvStringGrid& s, int r) {
  if (!m_.IsOffshore()) return false;
  const std::string key = Key(s, r);
  for (const auto& [placedKey, row] : placed_) {
    if (placedKey != key) continue;
    const ReportColumns& c = d_.PrintCols;
    if (c.Group >= 0) g_.SetCells(c.Group, row, g_.Cells(c.Group, row) + WRAPDELIMITER + className_);
    if (c.Kof >= 0) {
      const std::string kof = KofText(GetGridCell(&s, COL_KOF, r));
      if (!IsBlank(kof) && g_.Cells(c.Kof, row).find(kof) == std::string::npos)
        g_.SetCells(c.Kof, row, g_.Cells(c.Kof, row) + WRAPDELIMITER + kof);
    }
    return true;
  }
  return false;
}
