// The tools under the protocol pages and the protocol grids' menu: fill a
// protocol with every boat of the race, re-enter the boats' identities,
// insert and delete rows, the check button and the automatic check, and the
// title lines of a printed protocol.
#include <algorithm>

#include "core/report_translation.h"
#include "core/text.h"
#include "document/yacht.h"
#include "platform/window_layout.h"
#include "races/protocol_check.h"
#include "races/race_form.h"

namespace {

// A title text grows to this length before it is a line of its own.
constexpr size_t kTitleLineLength = 49;
const char* const kBlankSignature = "_____________";

// Title lines of the participants: items joined by ", ", a line ending
// after the item that makes it longer than a title line.
void AddWrapped(std::vector<std::string>& lines, const std::string& head, const std::vector<std::string>& items) {
  // The heading always gets a line of its own, so with no items the result is the heading alone.
  lines.push_back(head);
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += ", ";
    text += item;
    // The length is tested after the item is added, so an item is never split. Three items of 20
    // characters make 20, then 42, then 64, and the line is closed after the third. The separator
    // is only put before an item that joins a started line, so no line begins or ends with it.
    if (text.size() > kTitleLineLength) {
      lines.push_back(text);
      text.clear();
    }
  }
  if (!text.empty()) lines.push_back(text);
}

}  // namespace

// One menu serves all four protocol grids. Its handlers take no grid and work on
// CurrentProtocolGrid, so the right-click handler has to settle the current grid and cell before
// the menu text is made.
void TRaceForm::BuildProtocolMenu() {
  ProtocolGridMenu = std::make_unique<TMenuItem>("ProtocolGridMenu");
  ProtocolGridInsertRow = ProtocolGridMenu->Add<TMenuItem>("ProtocolGridInsertRow", "Вставить строку");
  ProtocolGridInsertRow->OnClick = [this](TMenuItem&) { ProtocolGridInsertRowClick(); };
  ProtocolGridDeleteRow = ProtocolGridMenu->Add<TMenuItem>("ProtocolGridDeleteRow", "Удалить строку");
  ProtocolGridDeleteRow->OnClick = [this](TMenuItem&) { ProtocolGridDeleteRowClick(); };
  ProtocolGridMenu->Add<TMenuItem>("N1", "-");
  PrintItem = ProtocolGridMenu->Add<TMenuItem>("PrintItem", "Печать протокола");
  PrintItem->OnClick = [this](TMenuItem&) { PrintprotocolButtonClick(); };
  for (TAdvStringGrid* grid : {ZoneProtocol, StartProtocol, FinishProtocol, UmpairProtocol}) {
    grid->PopupMenu = ProtocolGridMenu.get();
    grid->OnRightClickCell = [this](TAdvStringGrid* g, int row, int col) {
      // A click outside the cells leaves the selected row and column as they were, and the menu
      // then applies to those.
      if (g->IsCell(col, row)) {
        g->SetRow(row);
        g->SetCol(col);
      }
      // This comes before ProtocolMenuPopup, which reads the row and its texts from
      // CurrentProtocolGrid and not from the clicked grid.
      if (g != CurrentProtocolGrid) ProtocolEnter(g);
      ProtocolMenuPopup();
    };
  }
  AutoFillButton->OnClick = [this](TComponent&) { AutoFillButtonClick(); };
  ReenterButton->OnClick = [this](TComponent&) { ReenterButtonClick(); };
  PrintprotocolButton->OnClick = [this](TComponent&) { PrintprotocolButtonClick(); };
  EditorButton->OnClick = [this](TComponent&) { EditorButtonClick(); };
  AutoTest->OnChange = [this](TComponent&) { AutoTestClick(); };
}

void TRaceForm::ProtocolMenuPopup() {
  TAdvStringGrid* g = CurrentProtocolGrid;
  if (!g) return;
  g->CloseEditor();
  const int row = g->Row();
  // The caption names the row about to be deleted, so it is rebuilt at each popup: class "A",
  // letters "RUS" and number "12" give "<A RUS 12...>".
  ProtocolGridDeleteRow->Caption = "Удалить строку <" + g->Cells(ClassColumn(), row) + " " +
                                   g->Cells(LettersColumn(), row) + " " + g->Cells(NumberColumn(), row) + "...>";
}

void TRaceForm::ProtocolGridInsertRowClick() {
  TAdvStringGrid* g = CurrentProtocolGrid;
  if (!g) return;
  g->CloseEditor();
  // With the selection in the heading rows the new row becomes the first data row: with one fixed
  // row, a selected row 0 gives 1.
  const int row = std::max(g->Row(), g->FixedRows());
  g->InsertRows(row, 1);
  // The rows below have moved down by one, so column 0 is numbered anew.
  g->AutoNumberCol(0);
  g->SetRow(row);
  RecheckProtocols();
  MarkRaceChanged();
  g->OpenEditor(g->Col(), row);
}

void TRaceForm::ProtocolGridDeleteRowClick() {
  TAdvStringGrid* g = CurrentProtocolGrid;
  if (!g) return;
  g->CloseEditor();
  const int row = g->Row(), col = g->Col();
  if (row < g->FixedRows() || row >= g->RowCount()) return;
  // The grid keeps at least one data row. With one fixed row, a RowCount of 3 lets the row be
  // removed, while a RowCount of 2 only has its cells emptied.
  if (g->RowCount() - g->FixedRows() > 1) {
    g->RemoveRows(row, 1);
  } else {
    // The only data row is emptied, never removed.
    for (int c = g->FixedCols(); c < g->ColCount(); ++c) g->SetCells(c, row, "");
  }
  g->AutoNumberCol(0);
  // Deleting the last row leaves its index past the end: of 5 rows, removing row 4 leaves 4, and
  // the selection goes to row 3. Otherwise the row that moved up into the gap is selected.
  g->SetRow(std::min(row, g->RowCount() - 1));
  g->SetCol(col);
  g->OpenEditor(g->Col(), g->Row());
  RecheckProtocols();
  MarkRaceChanged();
}

void TRaceForm::AutoFillButtonClick() {
  TAdvStringGrid* g = CurrentProtocolGrid;
  if (!g || (g != ZoneProtocol && g != StartProtocol)) return;
  SetBusyCursor(true);
  CheckProtocols(false);  // the participants, when they are to be built again
  // Whatever was entered in the data rows is lost, in all the columns that are not fixed. The rows
  // themselves stay, so a grid longer than the list of participants ends up with blank rows.
  for (int r = g->FixedRows(); r < g->RowCount(); ++r)
    for (int c = g->FixedCols(); c < g->ColCount(); ++c) g->SetCells(c, r, "");
  const int number = NumberColumn(), letters = LettersColumn(), cls = ClassColumn();
  int row = g->FixedRows();
  for (const clYacht* y : RaceParticipants) {
    if (!y) continue;
    if (row >= g->RowCount()) g->SetRowCount(row + 1);
    if (!context_.Cruising) g->SetCells(cls, row, y->ClassName);
    // With bow numbers the number column holds the bow, and the sail moves in beside the country:
    // country "RUS", sail "12" and bow "7" give "RUS 12" and "7". Without them the cells are "RUS"
    // and "12".
    g->SetCells(letters, row, context_.BowNumbers ? y->Country + " " + y->Sail : y->Country);
    g->SetCells(number, row, context_.BowNumbers ? y->Bow : y->Sail);
    ++row;
  }
  // Sorted by class, letters and number (cruising: letters), blank rows last.
  std::vector<std::vector<std::string>> rows;
  // The copies leave out the fixed columns, so grid column c is found at index c - fixed in a
  // copy.
  for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = g->FixedCols(); c < g->ColCount(); ++c) cells.push_back(g->Cells(c, r));
    rows.push_back(std::move(cells));
  }
  const int fixed = g->FixedCols();
  // A row counts as blank by its letters and number alone, whatever its other cells hold.
  auto blank = [&](const std::vector<std::string>& cells) {
    return IsBlank(cells[static_cast<size_t>(letters - fixed)]) && IsBlank(cells[static_cast<size_t>(number - fixed)]);
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    // When just one of the two rows is blank, the filled one goes first. The keys are compared
    // only between rows of the same kind.
    if (blank(a) != blank(b)) return blank(b);
    auto key = [&](const std::vector<std::string>& cells) {
      if (context_.Cruising) return std::vector<std::string>{cells[static_cast<size_t>(letters - fixed)]};
      return std::vector<std::string>{cells[static_cast<size_t>(cls - fixed)], cells[static_cast<size_t>(letters - fixed)],
                                      cells[static_cast<size_t>(number - fixed)]};
    };
    // The parts are compared in order and as text, so within equal class and letters "10" comes
    // before "9". Rows with equal keys keep their order, since the sort is stable.
    return key(a) < key(b);
  });
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t c = 0; c < rows[i].size(); ++c)
      g->SetCells(fixed + static_cast<int>(c), g->FixedRows() + static_cast<int>(i), rows[i][c]);
  RecheckProtocols();
  g->AutoNumberCol(0);
  CheckProtocols(false);
  MarkRaceChanged();
  SetBusyCursor(false);
}

// The number typed in a row is the key: yachtfound looks the boat up by it, and the class and
// letters are rewritten from the result. Rows with a blank number, or one that is not found, stay
// as they are.
void TRaceForm::ReenterButtonClick() {
  TAdvStringGrid* g = CurrentProtocolGrid;
  if (!g) return;
  SetBusyCursor(true);
  const int number = NumberColumn(), letters = LettersColumn(), cls = ClassColumn();
  for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
    if (IsBlank(g->Cells(number, r))) continue;
    std::string className, lettersText;
    if (!yachtfound(g->Cells(number, r), className, lettersText)) continue;
    if (context_.Cruising) {
      if (lettersText != g->Cells(letters, r)) g->SetCells(letters, r, lettersText);
    } else if (className != g->Cells(cls, r) || lettersText != g->Cells(letters, r)) {
      g->SetCells(cls, r, className);
      g->SetCells(letters, r, lettersText);
    }
  }
  // The race is marked as changed even when no cell differed.
  MarkRaceChanged();
  RecheckProtocols();
  SetBusyCursor(false);
}

void TRaceForm::TestButtonClick() {
  SetShown(ErrorsGrid, true);
  // The participants are cleared before the check here and when the automatic check is switched
  // on, but not in the rechecks after an edit.
  ClearParticipants();
  CheckProtocols(true);
}

void TRaceForm::AutoTestClick() {
  if (AutoTest->Checked()) {
    ClearParticipants();
    CheckProtocols(false);
  } else {
    SetShown(ErrorsGrid, false);
    PanelErrorsGrid->Caption = "Протоколы не проверны";
    PanelErrorsGrid->Changed();
  }
  // The button is offered only while the automatic check is off.
  SetShown(TestButton, !AutoTest->Checked());
  if (CurrentProtocolGrid) CurrentProtocolGrid->SetFocus();
}

std::vector<std::string> TRaceForm::MakeProtocolTitle() const {
  std::vector<std::string> lines;
  const TRegattaTitle& reg = context_.Regatta;
  for (const std::string& line : reg.NameLines) lines.push_back(line);
  lines.push_back(" ");
  lines.push_back(reg.Place);
  lines.push_back(reg.Begin + " - " + reg.End);
  lines.push_back(" ");
  lines.push_back("Гонка : " + RaceName->Text() + ", дата :" + RaceDate->Text());
  lines.push_back(" ");
  const TTabSheet* page = ProtocolPages->ActivePage();
  lines.push_back("Протокол : " + (page ? page->Caption : std::string()));
  lines.push_back(" ");
  std::vector<std::string> items;
  if (context_.Cruising) {
    const TAdvStringGrid* g = RaceGroups;
    for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
      std::string text = Trim(g->Cells(0, r)) + "; ";
      // The names of these four values come from the grid's heading row 0, while the start time
      // and the last value have fixed labels.
      for (int c = 1; c <= 4; ++c) text += Trim(g->Cells(c, 0)) + " : " + Trim(g->Cells(c, r)) + "; ";
      text += "Время старта - " + g->Cells(5, r) + ":" + g->Cells(6, r) + ":" + g->Cells(7, r) + "; ";
      text += "КВ - " + g->Cells(8, r);
      items.push_back(text);
    }
    AddWrapped(lines, "Участвующие группы", items);
  } else {
    if (RaceClasses->Visible) {
      // The list is read from item 1, so item 0 never reaches the title, ticked or not.
      for (int i = 1; i < RaceClasses->Count(); ++i)
        if (RaceClasses->Item(i).Checked) items.push_back(RaceClasses->Item(i).Text);
    } else {
      // Class names are taken from columns 0, 2, 4 and so on, row by row, and only from cells that
      // have a check box and have it ticked.
      for (int r = RaceClassesGrid->FixedRows(); r < RaceClassesGrid->RowCount(); ++r)
        for (int c = 0; c < RaceClassesGrid->ColCount(); c += 2) {
          bool ticked = false;
          if (RaceClassesGrid->GetCheckBoxState(c, r, ticked) && ticked) items.push_back(RaceClassesGrid->Cells(c, r));
        }
    }
    AddWrapped(lines, "Участвующие классы", items);
  }
  lines.push_back(" ");
  return lines;
}

std::vector<std::string> TRaceForm::ProtocolSignatures() const {
  const TRegattaTitle& reg = context_.Regatta;
  // A blank name is replaced by a rule to write on. The signature's own rule is printed in either
  // case, so a line without a name has two rules, parted by a slash.
  auto name = [](const std::string& who) { return IsBlank(who) ? std::string(kBlankSignature) : who; };
  return {TranslateReportText("Председатель ГК", true) + kBlankSignature + "/" + name(reg.Umpire) + "/",
          TranslateReportText("Главный секретарь", true) + kBlankSignature + "/" + name(reg.Secretary) + "/"};
}
