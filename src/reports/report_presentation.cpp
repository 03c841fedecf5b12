// The report table as it is shown and printed: alignment, bold and colours,
// borders, the line limit of tall cells, and the comparison its sorts use.
#include "reports/report_presentation.h"

#include <algorithm>

#include "core/cell_marks.h"
#include "core/colours.h"
#include "core/default_lists.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "reports/print_form.h"
#include "reports/report_text.h"

namespace {

int Sign(double value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

// Takes element 0 unchecked, so it relies on SplitLines giving at least one line even for an empty
// cell.
std::string FirstLine(const std::string& text) { return SplitLines(text)[0]; }

// The text before the first blank and the number in the rest.
std::pair<std::string, int> Split(const std::string& text) {
  const size_t blank = text.find(' ');
  // Zero tells the caller there is no number to compare; it uses the numbers only when both are
  // above zero.
  if (blank == std::string::npos) return {std::string(), 0};
  return {text.substr(0, blank), StrToIntLenient(KeepChars("1234567890", text.substr(blank + 1)))};
}

// A rank missing from the list gets -1, so it sorts before every listed rank, and two unlisted
// ranks compare as equal.
int RankPosition(const std::string& rank, const std::vector<std::string>& ranks) {
  const auto it = std::find(ranks.begin(), ranks.end(), Trim(rank));
  return it == ranks.end() ? -1 : static_cast<int>(it - ranks.begin());
}

}  // namespace

int CompareReportCells(const std::string& a, const std::string& b, ReportCompareMode mode,
                       const std::vector<std::string>& ranks) {
  if (mode == ReportCompareMode::Date) {
    const double da = ParseDateTime(FirstLine(a)), db = ParseDateTime(FirstLine(b));
    return Sign(da - db);
  }
  if (mode == ReportCompareMode::Rank) {
    const int pa = RankPosition(FirstLine(a), ranks), pb = RankPosition(FirstLine(b), ranks);
    return pa < pb ? -1 : pa > pb ? 1 : 0;
  }
  const bool na = ReadsAsNumber(a), nb = ReadsAsNumber(b);
  if (na && nb) {
    // Compared at float precision, so differences too small for a float count as equal. Equal
    // values then go by text length: "5" comes before "5.0".
    const int by = Sign(static_cast<float>(StrToFloatLenient(a)) - static_cast<float>(StrToFloatLenient(b)));
    if (by != 0) return by;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
  }
  // Blanks first, two blanks alike; then numbers before texts.
  const bool ba = IsBlank(a), bb = IsBlank(b);
  if (ba || bb) return ba == bb ? 0 : ba ? -1 : 1;
  if (na != nb) return na ? -1 : 1;
  const auto [leadA, numberA] = Split(a);
  const auto [leadB, numberB] = Split(b);
  // Cells with the same lead go by number, so "RUS 9" comes before "RUS 10", which a plain text
  // comparison would reverse. Different leads, equal numbers or a missing number fall through to
  // the text comparison.
  if (leadA == leadB && numberA > 0 && numberB > 0 && numberA != numberB) return numberA < numberB ? -1 : 1;
  const int byText = a.compare(b);
  return byText < 0 ? -1 : byText > 0 ? 1 : 0;
}

ReportCompareMode CompareModeOf(const std::string& sortText) {
  // Dates are tested first, so a sort text that names both a date and a rank is sorted by date.
  if (PosText("ГОД", sortText, true) || PosText("ДАТА", sortText, true)) return ReportCompareMode::Date;
  if (PosText("РЗР", sortText, true) || PosText("РАЗРЯД", sortText, true)) return ReportCompareMode::Rank;
  return ReportCompareMode::Plain;
}

// Wider than CompareModeOf: "НОМЕР" and "ПАР" also ask for the raw comparison, but that comparison
// then runs in Plain mode.
bool NamesRawSortColumn(const std::string& text) {
  for (const char* word : {"НОМЕР", "ПАР", "ГОД", "ДАТА", "РЗР", "РАЗРЯД"})
    if (PosText(word, text, true)) return true;
  return false;
}

std::string LimitedLines(const std::string& text, int limit) {
  if (limit <= 0 || IsBlank(text)) return text;
  const std::vector<std::string> lines = SplitLines(text);
  // The size test must come first, as it keeps the index in range. With limit 2, the lines a, b, c
  // show as a and "b...", while a blank third line leaves the text whole.
  if (static_cast<int>(lines.size()) <= limit || IsBlank(lines[static_cast<size_t>(limit)])) return text;
  std::string shown;
  for (int i = 0; i < limit; ++i) shown += (i ? WRAPDELIMITER : std::string()) + lines[static_cast<size_t>(i)];
  return shown + "...";
}

// Ties the grid's drawing and sorting events to this dialog. The handlers capture the dialog and
// read its controls and column numbers at each call, so a changed colour or option takes effect at
// the next repaint without binding again; the dialog must live as long as the grid can call them.
void TPrintForm::BindPresentation() {
  TAdvStringGrid& grid = *PrintGrid;
  grid.OnGetAlignment = [this](TAdvStringGrid* g, int row, int col, TAlignment& h, TVAlignment& v) {
    h = taCenter;
    v = vtaCenter;
    if (row < g->FixedRows()) {
      // Row 1 holds the weather or the start protocol's form lines, as FillTitleRows writes it,
      // and these read as running text.
      if (row == 1) h = taLeftJustify;
    } else if (ReportStartProtocol) {
      if (IsContinuationRow(row)) h = taLeftJustify;
      // The halves are separated by one gap column, so the twin of a column lies HalfWidth + 1
      // further right: with HalfWidth 5, column 1 pairs with column 7 and column 5 is the gap. The
      // test for above zero skips absent columns, marked -1.
      for (int left : {StartCols.Fleet, StartCols.Bow, Offshore ? StartCols.Number : -1})
        if (left > 0 && (col == left || col == left + StartCols.HalfWidth + 1)) h = taLeftJustify;
    } else {
      const ReportColumns& c = PrintCols;
      for (int left : {c.Name, c.Group, c.Crew, c.Id, c.Coach, c.Fleet, c.Team, c.Town, Regatta.IsKubok() ? c.Role : -1})
        if (left >= 0 && col == left) h = taLeftJustify;
      // Only a cell still centred moves to the right, so a column already set to the left above
      // keeps that.
      if (Offshore && col == c.Kof && c.Kof >= 0 && h == taCenter) h = taRightJustify;
      if ((Offshore && On(CrewCheck)) || row >= g->RowCount() - g->FixedFooters()) v = vtaTop;
      if (ReportWinners && std::find(WinnerHeadingRows.begin(), WinnerHeadingRows.end(), row) != WinnerHeadingRows.end()) {
        h = taLeftJustify;
        v = vtaBottom;
      }
    }
    // Comes last so that the signature choice overrides whatever the row got above, whether the
    // signatures stand in title row 0 or in the bottom row.
    if (row == PrintSignRow) {
      if (SignOneLine->Checked()) h = taCenter;
      if (SignTwoRight->Checked()) h = taRightJustify;
      if (SignTwoLeft->Checked()) h = taLeftJustify;
    }
  };
  grid.OnGetCellColor = [this](TAdvStringGrid* g, int row, int col, TGridDrawState, TBrush& brush, TFont& font) {
    brush.Color = clWhite;
    font.Color = TableColor->Selected();
    const bool bold = UseBold->Checked();
    const bool footer = g->FixedFooters() > 0 && row >= g->RowCount() - g->FixedFooters();
    // The row right after a continuation row counts as a header too, since the start protocol
    // repeats its column headings there.
    const bool headerRow = (row >= PrintTitleRows && row < g->FixedRows()) ||
                           (ReportStartProtocol && row > 0 && IsContinuationRow(row - 1));
    const bool heading = std::find(WinnerHeadingRows.begin(), WinnerHeadingRows.end(), row) != WinnerHeadingRows.end();
    if (headerRow) font.Color = HeaderColor->Selected();
    if (footer) {
      // Footers are handled before the bold cases, so a footer row stays plain even in a column
      // that is bold in the body.
      font.Style &= ~fsBold;
    } else if (bold && (headerRow || heading)) {
      font.Style |= fsBold;
    } else if (bold && row >= g->FixedRows() && col >= 0 &&
               (col == PrintCols.TotalPlace || col == PrintCols.TotalPoints || col == PrintCols.Name)) {
      font.Style |= fsBold;
    }
    // The row's fleet name is looked up in the regatta's list, and the colour at the same index
    // fills the cell. The two lists may differ in length, so the loop stops at the shorter one. An
    // unknown fleet or a colour text under 7 characters leaves the cell white.
    if (row >= g->FixedRows() && col == PrintCols.Fleet && PrintCols.Fleet >= 0 && On(ShowFleetColor)) {
      const std::string fleet = Trim(g->Cells(col, row));
      for (size_t i = 0; i < Regatta.Fleets().size() && i < Regatta.FleetColors().size(); ++i)
        if (Regatta.Fleets()[i] == fleet && Regatta.FleetColors()[i].size() >= 7)
          brush.Color = HtmlToColor(Regatta.FleetColors()[i], clWhite);
    }
  };
  // Borders in the chosen colour: the title rows have none, the signatures
  // below the table only a line above them, and the start protocol's gap
  // between its halves no line across it.
  grid.OnGetCellBorder = [this](TAdvStringGrid*, int row, int col, TPen& pen, TCellBorders& borders) {
    pen.Color = BorderColor->Selected();
    borders = ReportCellBorders(row, col, borders);
  };
  grid.OnGetCellBorderProp = [this](TAdvStringGrid*, int row, int col, TPen& left, TPen& top, TPen& right,
                                    TPen& bottom) {
    const TColor colour = BorderColor->Selected();
    const TCellBorders kept = ReportCellBorders(row, col, cbLeft | cbTop | cbRight | cbBottom);
    for (auto [pen, side] : {std::pair{&left, cbLeft}, {&top, cbTop}, {&right, cbRight}, {&bottom, cbBottom}}) {
      pen->Color = colour;
      // A dropped side gets zero pen width, as this event has no set of sides to return. Passing
      // all four sides to ReportCellBorders makes its answer the list of sides to keep.
      if (!(kept & side)) pen->Width = 0;
    }
  };
  grid.OnGetDisplText = [this](TAdvStringGrid* g, int col, int row, std::string& value) {
    const TAdvSpinEdit* spin = ReportHtml ? RowMaxLinesHtml : RowMaxLines;
    // A hidden line-limit field means no limit. Fixed rows and columns are shown in full.
    if (!spin->Visible || col < g->FixedCols() || row < g->FixedRows()) return;
    if (g->FixedFooters() > 0 && row > g->RowCount() - g->FixedFooters()) return;
    value = LimitedLines(value, spin->Value());
  };
  grid.OnGetFormat = [this](TAdvStringGrid* g, int col, TSortStyle& style, std::string&, std::string&) {
    const std::string header = g->FixedRows() > 0 ? g->Cells(col, g->FixedRows() - 1) : std::string();
    // Both texts must name a raw column: the sort order alone is not enough, as the grid may ask
    // about other columns too. The header is read from the last fixed row, where the column
    // headings stand.
    style = NamesRawSortColumn(SortOrder->Text()) && NamesRawSortColumn(header) ? ssRaw : ssAutomatic;
  };
  grid.OnRawCompare = [this](TAdvStringGrid* g, int col, int row1, int row2, int& result) {
    std::vector<std::string> ranks;
    // The mode comes from the chosen sort order, not from the column being compared. The rank list
    // is filled only when ranks are compared.
    const ReportCompareMode mode = CompareModeOf(SortOrder->Text());
    if (mode == ReportCompareMode::Rank) FillDefaultRanks(ranks, !Regatta.International(), false);
    result = CompareReportCells(g->Cells(col, row1), g->Cells(col, row2), mode, ranks);
  };
}

// Takes the sides a cell would have and returns those it keeps, so it can only remove borders.
// Both border events go through it, which keeps them in agreement.
TCellBorders TPrintForm::ReportCellBorders(int row, int col, TCellBorders borders) const {
  if (row < PrintTitleRows) return 0;
  if (ReportStartProtocol && StartCols.HalfWidth > 0 && col == StartCols.HalfWidth) borders &= ~(cbTop | cbBottom);
  // The closing line is printed below the table, not in a row of it.
  if (PrintSignRow > 0 && row == PrintSignRow) borders &= cbTop;
  return borders;
}

// Recognises the row by its translated text in column 0, so the text written there must come from
// the same ReportText key. The range test lets callers pass row - 1 or any row without checking.
bool TPrintForm::IsContinuationRow(int row) const {
  return row >= 0 && row < PrintGrid->RowCount() && PrintGrid->Cells(0, row) == ReportText("продолжение");
}
