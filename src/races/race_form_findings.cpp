// The race dialog's cross-check: who sails the race, the findings beside
// the protocols with their counters and colours, and the double click that
// leads to a finding's cell or enters a yacht that is in no protocol.
#include <algorithm>
#include <chrono>

#include "core/result_codes.h"
#include "core/text.h"
#include "document/participant_index.h"
#include "document/yacht.h"
#include "platform/window_layout.h"
#include "races/protocol_check.h"
#include "races/race_form.h"

// Runs the cross-check of the four protocol grids and shows what it finds in a panel beside them.
// CheckProtocols builds the participant lists when they are empty and passes them with the grids
// to CheckProtocolGrids; PublishFindings then writes one row per finding, its target cell in
// hidden columns. A double click or Enter reads that row back and either goes to the cell or
// enters the sail in the current protocol. The lists are a cache, so a change in who sails must go
// through ClearParticipants before the next check. LastCheckMs is static: all dialogs share the
// duration of the latest recheck.
int TRaceForm::LastCheckMs = 0;

namespace {

namespace err_col {
// The header texts in BuildErrors follow this order, and Prot to Col stand together so that one
// HideColumns call covers them.
constexpr int Number = 0, Protocol = 1, Message = 2, Prot = 3, Stat = 4, Row = 5, Col = 6, Sail = 7, Count = 8;
}

// A recheck that took longer than this, in milliseconds, gives the next one the busy cursor;
// exactly 500 does not.
constexpr int kSlowCheckMs = 500;
constexpr int kShortColumnWidth = 16;
// The findings panel's least width, in characters of its font.
constexpr int kFindingsPanelChars = 52;

}  // namespace

void TRaceForm::BuildErrors(TComponent* parent) {
  PanelErrorsGrid = parent->Add<TGroupBox>("PanelErrorsGrid");
  PanelErrorsGrid->Place.Stretch = 1;
  // Wide enough that a finding reads in a line or two beside the protocols
  // on a small screen, without the splitter dragged: the protocols' page
  // tabs scroll rather than take the room.
  PanelErrorsGrid->SizeHint.MinChars = kFindingsPanelChars;
  PanelErrorsTop = PanelErrorsGrid->Add<TPanel>("PanelErrorsTop");
  PanelErrorsTop->Layout.Kind = TLayoutKind::Row;
  ErrorsLabel = PanelErrorsTop->Add<TLabel>("ErrorsLabel", "  Ошибки");
  ErrorsCount5 = PanelErrorsTop->Add<TLabel>("ErrorsCount5", "0");
  ErrorsCount4 = PanelErrorsTop->Add<TLabel>("ErrorsCount4", "0");
  WarningsLabel = PanelErrorsTop->Add<TLabel>("WarningsLabel", "Предупр.");
  ErrorsCount3 = PanelErrorsTop->Add<TLabel>("ErrorsCount3", "0");
  for (TLabel* label : {ErrorsLabel, ErrorsCount5, ErrorsCount4, WarningsLabel, ErrorsCount3}) label->Font.Style = fsBold;
  ErrorsCount3->Font.Color = clBlue;
  ErrorsCount4->Font.Color = clFuchsia;
  ErrorsCount5->Font.Color = clRed;
  TestButton = PanelErrorsTop->Add<TButton>("TestButton", "проверить протоклы на наличие ошибок");
  TestButton->Hint = "проверить протоколы на наличие ошибок";
  // Shown only while AutoTest is unticked: CheckProtocols and PublishFindings both set it from
  // that box.
  TestButton->Visible = false;
  TestButton->OnClick = [this](TComponent&) { TestButtonClick(); };

  ErrorsGrid = PanelErrorsGrid->Add<TAdvStringGrid>("ErrorsGrid", err_col::Count, 2);
  TAdvStringGrid* g = ErrorsGrid;
  g->Place.Stretch = 1;
  g->SetFixedRows(1);
  g->SetFixedCols(1);
  const char* headers[] = {"№№", "Протокол",
                           "Описание (кликни два раза, чтобы включить яхту в текущий протокол или перейти к "
                           "ошибочной строке протокола)",
                           "Prot", "Stat", "Row", "Col", "Sail"};
  for (int c = 0; c < err_col::Count; ++c) g->SetCells(c, 0, headers[c]);
  // The target of a finding travels in its own row as text, so the double click needs no separate
  // list of findings.
  g->HideColumns(err_col::Prot, err_col::Col);
  // A finding is a sentence: it wraps at the panel's edge. The short
  // columns beside it leave it all the room they can: each is as wide as
  // its texts (the view widens a column to what it shows).
  g->SetColumnWordWrap(err_col::Message, true);
  for (int c : {err_col::Number, err_col::Protocol, err_col::Sail}) g->SetColWidths(c, kShortColumnWidth);
  g->Visible = false;
  g->OnGetCellColor = [this](TAdvStringGrid*, int row, int col, TGridDrawState, TBrush&, TFont& font) {
    ErrorsGridGetCellColor(row, col, font);
  };
  g->OnDblClickCell = [this](TAdvStringGrid*, int row, int col) { ErrorsGridDblClickCell(row, col); };
  // Enter acts as a double click on the current row; the key is zeroed so that it is not handled a
  // second time.
  g->OnKeyDown = [this](TAdvStringGrid* grid, int& key, TShiftState) {
    if (key != race_keys::Enter) return;
    ErrorsGridDblClickCell(grid->Row(), grid->Col());
    key = 0;
  };
}

TYachtMatching TRaceForm::Matching() const { return TYachtMatching{context_.Cruising, context_.BowNumbers}; }

// Fills at most one source. Outside cruising the visible control decides, the check list before
// the grid, so hiding a control also takes its ticks out of the participants; with neither visible
// the selection stays empty.
TRaceSelection TRaceForm::Selection() const {
  TRaceSelection s;
  if (context_.Cruising)
    s.Groups = RaceGroups;
  else if (RaceClasses->Visible)
    s.Classes = RaceClasses;
  else if (RaceClassesGrid->Visible)
    s.ClassesGrid = RaceClassesGrid;
  return s;
}

// The three lists come from the same index, matching and selection, so they are dropped together.
// CheckProtocols rebuilds the first two, yachtfound the candidates.
void TRaceForm::ClearParticipants() {
  RaceParticipants.clear();
  NonParticipants.clear();
  LookupCandidates.clear();
}

// True means a check ran and found something; false covers both a clean result and a check that
// was skipped because AutoTest is off and force is not set.
bool TRaceForm::CheckProtocols(bool force) {
  // Emptiness is the only sign that the lists are stale, so a race without participants is rebuilt
  // at each call. This happens before the AutoTest test, so the lists are filled even when the
  // check is skipped.
  if (RaceParticipants.empty() && context_.Index) {
    LookupCandidates.clear();
    TRaceParticipants built = BuildRaceParticipants(*context_.Index, Matching(), Selection());
    RaceParticipants = std::move(built.Participants);
    NonParticipants = std::move(built.NonParticipants);
  }
  if (!AutoTest->Checked() && !force) {
    PanelErrorsGrid->Caption = "Протоколы не проверны";
    PanelErrorsGrid->Changed();
    SetShown(ErrorsGrid, false);
    SetShown(TestButton, true);
    return false;
  }
  TProtocolCheckInput in;
  in.Matching = Matching();
  // The same order as the array in ErrorsGridDblClickCell, where protocol 1 is ZoneProtocol and 4
  // is UmpairProtocol; the two must change together.
  in.Grids[0] = ZoneProtocol;
  in.Grids[1] = StartProtocol;
  in.Grids[2] = FinishProtocol;
  in.Grids[3] = UmpairProtocol;
  in.Participants = &RaceParticipants;
  in.NonParticipants = &NonParticipants;
  in.IndexYachts = context_.Index ? &context_.Index->IndexYachts : nullptr;
  const std::vector<TProtocolFinding> findings = CheckProtocolGrids(in);
  PublishFindings(findings);
  return !findings.empty();
}

void TRaceForm::PublishFindings(const std::vector<TProtocolFinding>& findings) {
  TAdvStringGrid* g = ErrorsGrid;
  const int first = g->FixedRows();
  // One header and at least one body row: no findings give 2 rows, three findings give 4.
  g->SetRowCount(std::max(2, first + static_cast<int>(findings.size())));
  // Without findings nothing below writes to the remaining body row, which would otherwise keep
  // the text of the previous check.
  for (int r = first; r < g->RowCount(); ++r)
    for (int c = 0; c < g->ColCount(); ++c) g->SetCells(c, r, "");
  // Indexed directly by a finding's Counter, which must therefore lie in 0 to 5; only 3, 4 and 5
  // reach the labels.
  int counts[6] = {};
  for (size_t i = 0; i < findings.size(); ++i) {
    const TProtocolFinding& f = findings[i];
    const int r = first + static_cast<int>(i);
    g->SetCells(err_col::Number, r, std::to_string(i + 1));
    g->SetCells(err_col::Protocol, r, ProtocolShortName(f.Protocol));
    g->SetCells(err_col::Message, r, f.Message);
    g->SetCells(err_col::Prot, r, std::to_string(f.Protocol));
    g->SetCells(err_col::Stat, r, std::to_string(f.Stat));
    g->SetCells(err_col::Row, r, std::to_string(f.Row));
    g->SetCells(err_col::Col, r, std::to_string(f.Col));
    g->SetCells(err_col::Sail, r, f.Sail);
    ++counts[f.Counter];
  }
  const bool any = !findings.empty();
  SetShown(g, any);
  PanelErrorsTop->Visible = true;
  PanelErrorsGrid->Caption = any ? "" : "Нет ошибок в протоколах";
  PanelErrorsGrid->Changed();
  if (any) ErrorsLabel->Font.Color = WarningsLabel->Font.Color = clNavy;
  ErrorsCount5->Caption = std::to_string(counts[5]);
  ErrorsCount4->Caption = std::to_string(counts[4]);
  ErrorsCount3->Caption = std::to_string(counts[3]);
  for (TLabel* label : {ErrorsLabel, WarningsLabel, ErrorsCount5, ErrorsCount4, ErrorsCount3}) label->Changed();
  SetShown(TestButton, !AutoTest->Checked());
}

// The previous duration predicts this one: after a check of 700 ms the next shows the busy cursor,
// after one of 300 ms it does not. The steady clock keeps the measure right when the system time
// is changed.
void TRaceForm::RecheckProtocols() {
  const auto start = std::chrono::steady_clock::now();
  if (LastCheckMs > kSlowCheckMs) SetBusyCursor(true);
  CheckProtocols(false);
  SetBusyCursor(false);
  LastCheckMs = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

// Stat picks the colour, matching the counters above: 5 red, 4 fuchsia, 3 blue. Other values
// except 0 keep the grid's own font colour.
void TRaceForm::ErrorsGridGetCellColor(int row, int col, TFont& font) const {
  if (row < ErrorsGrid->FixedRows() || (col != err_col::Protocol && col != err_col::Message)) return;
  switch (StrToIntLenient(ErrorsGrid->Cells(err_col::Stat, row))) {
    case 0: font.Color = clNavy; break;
    case 3: font.Color = clBlue; break;
    case 4: font.Color = clFuchsia; break;
    case 5: font.Color = clRed; break;
    default: break;
  }
}

// Works on copies, which yachtfound overwrites on success, and writes to the grid only where they
// differ, so looking up a complete row does not mark the race changed. True means the yacht was
// found, even if nothing was written.
bool TRaceForm::FillRowFromLookup(TAdvStringGrid* grid, int row) {
  const int number = NumberColumn(), letters = LettersColumn(), cls = ClassColumn();
  std::string className = context_.Cruising ? std::string() : grid->Cells(cls, row);
  std::string lettersText = grid->Cells(letters, row);
  if (!yachtfound(grid->Cells(number, row), className, lettersText)) return false;
  bool changed = false;
  if (context_.Cruising) {
    if (lettersText != grid->Cells(letters, row)) {
      grid->SetCells(letters, row, lettersText);
      changed = true;
    }
  } else if (className != grid->Cells(cls, row) || lettersText != grid->Cells(letters, row)) {
    grid->SetCells(cls, row, className);
    grid->SetCells(letters, row, lettersText);
    changed = true;
  }
  if (changed) MarkRaceChanged();
  return true;
}

// A finding with protocol 1 to 4 leads to its cell; any other one carries a sail to be entered in
// the current protocol.
void TRaceForm::ErrorsGridDblClickCell(int row, int) {
  TAdvStringGrid* e = ErrorsGrid;
  if (row < e->FixedRows() || row >= e->RowCount()) return;
  const int prot = StrToIntLenient(e->Cells(err_col::Prot, row));
  TAdvStringGrid* grids[] = {ZoneProtocol, StartProtocol, FinishProtocol, UmpairProtocol};
  if (prot >= 1 && prot <= 4) {
    TAdvStringGrid* grid = grids[prot - 1];
    // The protocol may have lost rows since the check, so a stale position is pulled to the
    // nearest one: row 12 of a grid with 10 rows becomes row 9.
    const int targetRow = std::clamp(StrToIntLenient(e->Cells(err_col::Row, row)), 0, grid->RowCount() - 1);
    const int targetCol = std::clamp(StrToIntLenient(e->Cells(err_col::Col, row)), 0, grid->ColCount() - 1);
    grid->SetRow(targetRow);
    grid->SetCol(targetCol);
    // The cast is unchecked: each protocol grid must be a direct child of its tab sheet.
    ProtocolPages->SetActivePage(static_cast<TTabSheet*>(grid->Parent));
    ProtocolEnter(grid);
    grid->SetFocus();
    return;
  }
  const std::string sail = e->Cells(err_col::Sail, row);
  TAdvStringGrid* grid = CurrentProtocolGrid;
  if (!grid || IsBlank(sail)) return;
  const int number = NumberColumn();
  // The first row with a blank number is reused; a row is appended only when there is none.
  int target = -1;
  for (int r = grid->FixedRows(); r < grid->RowCount() && target < 0; ++r)
    if (IsBlank(grid->Cells(number, r))) target = r;
  if (target < 0) {
    grid->SetRowCount(grid->RowCount() + 1);
    grid->AutoNumberCol(0);
    target = grid->RowCount() - 1;
  }
  // The number goes in first because FillRowFromLookup reads it from the cell.
  grid->SetCells(number, target, sail);
  grid->SetRow(target);
  if (FillRowFromLookup(grid, target) && grid == UmpairProtocol) {
    // A boat that came to no protocol did not come: only the penalty
    // protocol takes the code, so no other protocol gets a stray cell.
    grid->SetCells(ColumnAfterNumber(), target, ResultCodeTextDNC());
  }
  // Needed even after FillRowFromLookup, which marks the race only when it finds the yacht and
  // alters its class or letters; the sail just entered is a change in itself.
  MarkRaceChanged();
  if (showing_) RaceToRecalc->SetChecked(true);
  RecheckProtocols();
  // Column, row and text of the cell just written: sail 123 in column 3 of row 5 gives
  // "[3:5]=123".
  enteredCellText_ = "[" + std::to_string(number) + ":" + std::to_string(target) + "]=" + grid->Cells(number, target);
  // When the last row was used, a blank one is added below and the cursor moves there, ready for
  // the next entry; otherwise the cursor stays on the filled row.
  if (target == grid->RowCount() - 1) {
    grid->SetRowCount(grid->RowCount() + 1);
    grid->AutoNumberCol(0);
    grid->SetRow(grid->RowCount() - 1);
  }
}
