// What the grids show of their stored cells: the visible part of a cell,
// short forms of multi-line cells, mark-up of race headers and of yacht and
// cup names, the races grid's first lines and the class list's captions.
// Only the drawn text changes; the stored cell is never written.
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/main_form.h"
#include "core/result_codes.h"
#include "shell/grid_hints.h"

namespace {

const std::string kQuote = "\"";

bool IsMultiLine(const std::string& text) { return FieldCount(text, WRAPDELIMITER) >= 2; }

std::string FirstOf(const std::string& text) { return ExtractField(text, WRAPDELIMITER, 1); }

// The first line bold, the following lines in a small font.
std::string BoldFirstLine(const std::string& text) {
  // Expects text that is already escaped, because the tags added here must reach the grid as
  // mark-up.
  return "<B>" + ReplaceAll(text, WRAPDELIMITER, "</B><FONT size=" + kQuote + "6" + kQuote + ">" + WRAPDELIMITER);
}

}  // namespace

void TMainForm::ClassGridDisplText(TAdvStringGrid* Sender, int ACol, int ARow, std::string& Value) {
  if (MainFormClosing) return;
  // The grid shown, which need not be the current class's (see the colours).
  const TAdvStringGrid* grid = Sender ? Sender : CurClassGrid;
  if (!grid) return;
  // Done first, so that the blank and line-count tests below judge only what the user sees.
  Value = VisibleCellPart(Value);
  const bool shortLines = ShortLines->Checked();
  // With 2 fixed rows, 12 rows in total and 1 footer, the data rows are 2 to 10.
  const bool dataRow = ARow >= grid->FixedRows() && ARow < grid->RowCount() - grid->FixedFooters();

  // The range starts at the last header row, so that long column titles are shortened along with
  // the data.
  if (ACol >= grid->FixedCols() && ARow >= grid->FixedRows() - 1 && !IsBlank(Value)) {
    if (ARow == ROW_RACENAME) {
      if (shortLines && IsMultiLine(Value)) {
        Value = FirstOf(Value) + "...";
      } else {
        const std::string small = "</FONT></B>" + WRAPDELIMITER + "<FONT size=" + kQuote + "8" + kQuote + ">";
        // Escaping comes before the delimiters are replaced; the other way round, the inserted
        // tags would be drawn as text. The first line is bold and the later ones are plain, in
        // size 8.
        Value = "<P align=" + kQuote + "center" + kQuote + "><B>" +
                ReplaceAll(EscapeHtml(Value), WRAPDELIMITER, small) + "</P>";
      }
    } else if (IsOffshore()) {
      bool personal = false;
      for (int constant : {COL_FIO, COL_BD, COL_RZR, COL_SEX, COL_ROLE, COL_KVAL, COL_TOWN, COL_TEAM, COL_ID, COL_KOF})
        personal = personal || ColumnMatches(grid, ACol, constant);
      // The short form itself takes two lines, so a two-line cell gains nothing and stays whole;
      // shortening starts at three. It applies just to the columns listed above and to the last
      // header row.
      if (shortLines && FieldCount(Value, WRAPDELIMITER) >= 3 && (personal || ARow == grid->FixedRows() - 1))
        Value = FirstOf(Value) + WRAPDELIMITER + "...";
    } else if (shortLines && IsMultiLine(Value)) {
      // Here the dots stay on the first line, so two lines already shrink to one.
      Value = FirstOf(Value) + "...";
    }
  }

  const bool nameColumn = (IsOffshore() && ACol == COL_YACHT) || (IsKubok() && ACol == COL_FIO);
  if (nameColumn && dataRow && !IsBlank(Value)) {
    // Yacht names and cup participants are shown as mark-up: the name bold,
    // the crew lines small. Their own text is escaped first.
    const std::string text = EscapeHtml(Value);
    // This choice follows the button's Down state, while the block above reads the ShortLines
    // check box. The cup's short form is left without bold.
    if (ShortLinesButton->Down && IsMultiLine(text)) {
      Value = IsOffshore() ? "<B>" + FirstOf(text) + "</B>" + WRAPDELIMITER + "..."
                           : FirstOf(text) + WRAPDELIMITER + "...";
    } else {
      Value = BoldFirstLine(text);
    }
  }
}

void TMainForm::RacesGridGetDisplText(TAdvStringGrid* Sender, int ACol, int ARow, std::string& Value) {
  const TAdvStringGrid* grid = Sender ? Sender : RacesGrid;
  if (ACol < grid->FixedCols() || ARow < grid->FixedRows() || IsBlank(Value)) return;
  // Only the first line is drawn, with no dots to show that more follows.
  if (Value.find(WRAPDELIMITER) != std::string::npos) Value = FirstOf(Value);
}

void TMainForm::RacesGridGetAlignment(TAdvStringGrid* Sender, int ARow, int ACol, TAlignment& HAlign,
                                      TVAlignment& VAlign) {
  const TAdvStringGrid* grid = Sender ? Sender : RacesGrid;
  VAlign = vtaTop;
  // The defaults are set before the header test, so header cells are centred too.
  HAlign = taCenter;
  if (ARow < grid->FixedRows()) return;
  if (ACol == COL_WEATHER || ACol == COL_NOTE || (IsKubok() && (ACol == COL_FILE || ACol == COL_REGTYPE)))
    HAlign = taLeftJustify;
}

void TMainForm::RegClassesGetDisplText(TAdvStringGrid* Sender, int ACol, int ARow, std::string& Value) {
  const TAdvStringGrid* grid = Sender ? Sender : RegClasses;
  if (ARow < grid->FixedRows()) return;
  if (IsOffshore() && ACol == COL_CALCPOINTS) {
    // A row without a class must stay empty: say_calcpoints would answer an empty code with the
    // caption of the system currently checked.
    Value = IsBlank(grid->Cells(COL_CLASS, ARow)) ? std::string() : say_calcpoints(Value);
    return;
  }
  if (!IsKubok()) return;
  // The closing underscore is part of each key. It keeps the Fio key from matching inside the
  // FioBd one, so the order of the entries does not matter.
  static const std::pair<const char*, const char*> kRuleCaptions[] = {
      {"KubokSportUniqSail_", "Спорт: страна + номер на парусе"},
      {"KubokSportUniqFio_", "Спорт: ФИО рулевого"},
      {"KubokSportUniqFioBd_", "Спорт: ФИО рулевого + год рождения рулевого"},
      {"KubokSportUniqBow_", "Спорт: бортовой номер"},
      {"KubokOffshoreUniqSail_", "Крейсера: страна + номер на парусе"},
      {"KubokOffshoreUniqSailYacht_", "Крейсера: страна + номер на парусе + название яхты"},
      {"KubokOffshoreUniqYacht_", "Крейсера: название яхты"},
      {"KubokOffshoreUniqYachtSkiper_", "Крейсера: название яхты+ФИО капитана (первое ФИО в экипаже)"},
      {"KubokOffshoreUniqSkiper_", "Крейсера: ФИО капитана (первое ФИО в экипаже)"},
      {"KubokCommonCrew_", "Объединение экипажей"},
  };
  // Replaces inside the text, so a cell holding several codes gets a caption for each and keeps
  // whatever stands between them.
  for (const auto& [key, caption] : kRuleCaptions) Value = ReplaceAll(Value, key, caption);
}

// Turns a stored code into the caption of its scoring system. Code 3 gives index 2,
// OffshoreRegScoresLinear75. An empty, longer or out-of-range code, such as 12 or 7, falls back to
// the system checked now, and to an empty text if none is. The array order defines the codes, so
// reordering it would change what stored cells mean.
std::string TMainForm::say_calcpoints(const std::string& code) {
  TRadioButton* systems[] = {OffshoreRegScoresPkg, OffshoreRegScoresLinear, OffshoreRegScoresLinear75,
                             OffshoreRegScoresPremial, OffshoreRegScoresOwn};
  const std::string trimmed = Trim(code);
  // A single character that is no digit lands outside 1 to 5 and takes the fallback as well.
  const int n = trimmed.size() == 1 ? trimmed[0] - '0' : 0;
  if (n >= 1 && n <= 5) return systems[n - 1]->Caption;
  for (TRadioButton* system : systems)
    if (system->Checked()) return system->Caption;
  return {};
}
