// The fleet race table and the boat-rotation table on paper and handed to
// a word processor or a browser.
#include "core/presenter.h"
#include "core/text.h"
#include "rotation/fleet_colours.h"
#include "rotation/fleet_race_form.h"
#include "rotation/rotation_form.h"
#include "rotation/table_print.h"

// --- the fleet race table

std::vector<std::string> TFleetForm::MakeProtocol() const {
  // The heading names the boat rotation too when the class has it, since the fleet table then
  // covers both.
  std::vector<std::string> lines = RegattaTitleLines(regatta_.Title());
  lines.push_back((regatta_.Circle() ? "Порядок гонок флотов и пересадок класса : " : "Порядок гонок флотов класса : ") +
                  regatta_.ClassName());
  return lines;
}

// Uses the same grid, heading and signatures as ExportHtml, so paper and exported file carry the
// same content.
PrintRequest TFleetForm::PrintRequestOf() const {
  return TablePrintRequest(*CircleGrid, MakeProtocol(), SignatureLines(regatta_.Title()));
}

void TFleetForm::PrintprotocolButtonClick() {
  // An open cell editor is closed before the grid is read for printing.
  CircleGrid->CloseEditor();
  CurrentPresenter().Print(PrintRequestOf());
}

void TFleetForm::MsWordButtonClick() { ExportHtml(".doc"); }
void TFleetForm::BrowserButtonClick() { ExportHtml(".html"); }

void TFleetForm::ExportHtml(const std::string& suffix) {
  CircleGrid->CloseEditor();
  HandOffTable(*CircleGrid, MakeProtocol(), SignatureLines(regatta_.Title()), suffix);
}

void TFleetForm::CircleGridGetCellColor(int row, int col, TBrush& brush) const {
  // Only fleet rows from the first fleet column on are coloured; the label columns and other rows
  // keep the brush they came with.
  if (col < FIRST_FLEET_COL || !IsFleetRow(row)) return;
  FleetColour(regatta_.Fleets(), regatta_.FleetColors(), std::string(CircleGrid->CellView(col, row)), brush.Color);
}

namespace {

// The number of a group race label: its digits and "-" in their order, read
// as a whole number up to the first character that does not continue it.
int GroupNumber(const std::string& label) {
  std::string kept;
  for (char c : label)
    if ((c >= '0' && c <= '9') || c == '-') kept += c;
  size_t at = 0;
  bool negative = false;
  // Only a leading "-" is a sign; a later one ends the number. "3-4" gives 3, "-5" gives -5, and a
  // label without digits gives 0.
  if (at < kept.size() && kept[at] == '-') {
    negative = true;
    ++at;
  }
  long long value = 0;
  for (; at < kept.size() && kept[at] >= '0' && kept[at] <= '9' && value < 1000000000; ++at)
    value = value * 10 + (kept[at] - '0');
  return static_cast<int>(negative ? -value : value);
}

void Thick(TPen& pen, TColor color) {
  pen.Width = 4;
  pen.Color = color;
}

}  // namespace

// Frames the cells of each group race, blue for odd group numbers and red for even ones. Rows of
// one group carry the same label in column 0, so a label that differs from the neighbour's marks
// the group's edge.
void TFleetForm::CircleGridGetCellBorderProp(int row, int col, TPen& left, TPen& top, TPen& right,
                                             TPen& bottom) const {
  // Every side starts without a line, so the branches below only name the sides to draw.
  for (TPen* pen : {&left, &top, &right, &bottom}) {
    pen->Width = 0;
    pen->Color = clWindow;
  }
  const TAdvStringGrid& g = *CircleGrid;
  if (row < 1 || col < FIRST_FLEET_COL) return;
  const std::string group = g.Cells(0, row);
  // A row of no group race (a table not made yet) has no frame.
  if (IsBlank(group)) return;
  // Outside the table the neighbour's label counts as empty. It then differs from any group's
  // label, which closes the frame at the first and last rows.
  const std::string above = row > 1 ? g.Cells(0, row - 1) : std::string();
  const std::string below = row + 1 < g.RowCount() ? g.Cells(0, row + 1) : std::string();
  // A "-" in the label means that the row is shared by two groups. For "1-2" the number read is 1,
  // so mine is blue and other is red.
  const bool shared = group.find('-') != std::string::npos;
  // Compared with zero and not with 1, because the remainder of a negative odd number is -1.
  const bool odd = GroupNumber(group) % 2 != 0;
  const TColor mine = odd ? clBlue : clRed, other = odd ? clRed : clBlue;
  const bool start = IsFleetRow(row);
  const int last = g.ColCount() - 1;

  // An even number of fleets needs no shared rows here: one plain frame runs round the whole
  // group.
  if (regatta_.Fleets().size() % 2 == 0) {
    if (col == FIRST_FLEET_COL) Thick(left, mine);
    // When the last cell is merged with the one before it, the right edge is drawn on that earlier
    // column too.
    if (col == last || (col == last - 1 && g.IsMergedCell(col, row))) Thick(right, mine);
    if (group != below) Thick(bottom, mine);
    if (group != above) Thick(top, mine);
    return;
  }
  if (col == FIRST_FLEET_COL) {
    Thick(left, mine);
    if (!shared && start && group != above) Thick(top, mine);
    if (shared && start) Thick(right, mine);
    if (shared && group != below) Thick(bottom, mine);
  }
  // The second fleet's first column. In a shared row it belongs to the other group, so its left,
  // top and right lines take the other colour.
  if (col == FIRST_FLEET_COL + ColsPerFleet) {
    if (!shared) {
      if (start) Thick(right, mine);
      if (start && odd && group != above) Thick(top, mine);
      if (odd && group != below) Thick(bottom, mine);
    } else {
      if (start) {
        Thick(top, other);
        Thick(right, other);
      }
      Thick(left, other);
    }
  }
  // With two columns per fleet, the first fleet's right and bottom lines must also be drawn on its
  // second column.
  if (ColsPerFleet == 2 && col == FIRST_FLEET_COL + 1 && shared) {
    Thick(right, mine);
    if (group != below) Thick(bottom, mine);
  }
  // Offset 3 is the second fleet's last column when each fleet takes two.
  if (ColsPerFleet == 2 && col == FIRST_FLEET_COL + 3) {
    if (!shared) {
      Thick(right, mine);
      if (start) Thick(top, mine);
      if (odd && group != below) Thick(bottom, mine);
    } else {
      Thick(right, other);
    }
  }
  // Even groups get their bottom line here under every fleet column, which is why the unshared
  // branches above draw one for odd groups only.
  if (!odd && group != below) Thick(bottom, mine);
}

// --- the boat-rotation table

std::vector<std::string> TFormCircle::CreateHeader() const {
  const TRegattaTitle title = regatta_.Title();
  // The heading starts from a copy of the regatta's name lines; the entries of a single space
  // leave gaps between the blocks.
  std::vector<std::string> lines = title.NameLines;
  lines.push_back(" ");
  lines.push_back(title.Place);
  lines.push_back(title.Begin + " - " + title.End);
  lines.push_back(" ");
  lines.push_back("Порядок пересадки класса : " + regatta_.ClassName());
  lines.push_back(" ");
  return lines;
}

PrintRequest TFormCircle::PrintRequestOf() const {
  return TablePrintRequest(*CircleGrid, CreateHeader(), SignatureLines(regatta_.Title()));
}

void TFormCircle::PrintprotocolButtonClick() {
  CircleGrid->CloseEditor();
  CurrentPresenter().Print(PrintRequestOf());
}

// Hands over the same heading and signatures that PrintRequestOf uses, so a change to CreateHeader
// reaches both outputs.
void TFormCircle::MsWordButtonClick() {
  CircleGrid->CloseEditor();
  HandOffTable(*CircleGrid, CreateHeader(), SignatureLines(regatta_.Title()), ".doc");
}
