// What the protocol grids show beyond their cells: the "(авто)" of the
// cells the processing fills, red letters for a row that names no entry,
// the running clock in red, and a sport row in its yacht's fleet colour.
#include "core/colours.h"
#include "core/fixed_words.h"
#include "core/text.h"
#include "document/participant_index.h"
#include "document/yacht.h"
#include "races/protocol_check.h"
#include "races/race_form.h"

bool TRaceForm::ShowsAutoText(const TAdvStringGrid* grid, int col, int row) const {
  if (row < grid->FixedRows() || !grid->Cells(col, row).empty()) return false;
  const int number = context_.Cruising ? 2 : 3;
  if (IsBlank(grid->Cells(number, row))) return false;
  return (!context_.Cruising && grid == FinishProtocol && col > number) ||
         (grid == UmpairProtocol && col > number + 1);
}

void TRaceForm::ProtocolGetCellColor(const TAdvStringGrid* grid, int row, int col, TBrush& brush,
                                     TFont& font) const {
  if (row < grid->FixedRows()) return;
  font.Style = 0;
  const std::string text = grid->Cells(col, row);
  if (context_.Cruising && grid == FinishProtocol && col == EtColumn && TimerRunning() &&
      text.find(':') != std::string::npos) {
    font.Color = clRed;
    font.Style = fsBold;
    return;
  }
  const bool autoText = !context_.Cruising && (text == AUTO_TEXT || ShowsAutoText(grid, col, row));
  if (autoText) font.Color = clGray;
  // From the letters column (cruising) or the class column (sport) on: both
  // are column 1.
  if (col < 1 || !context_.Index) return;
  const int number = context_.Cruising ? 2 : 3;
  const std::string sail = grid->Cells(number, row);
  const clYacht probe(context_.Cruising ? std::string() : grid->Cells(1, row), grid->Cells(number - 1, row), sail,
                      sail);
  const TYachtList& yachts = context_.Index->IndexYachts;
  const int found = IsBlankYacht(probe) ? -1 : Matching().Find(yachts, probe);
  if (found < 0) {
    if (!autoText) font.Color = clRed;
    return;
  }
  // The whole row, "(авто)" cells too, stands in its fleet's colour.
  if (context_.Cruising || !context_.PaintFleetColours || !context_.FleetColour) return;
  const clYacht* entry = yachts[static_cast<size_t>(found)];
  if (!entry || IsBlank(entry->Fleet)) return;
  const std::string colour = context_.FleetColour(entry->ClassName, entry->Fleet);
  if (IsBlank(colour)) return;
  brush.Color = ColorOrDefault(HtmlToColor(colour, brush.Color), brush.Color, brush.Color);
}
