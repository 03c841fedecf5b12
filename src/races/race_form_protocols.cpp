// The race dialog's four protocol grids: their columns by regatta kind, the
// editor of each column, what is filled in as the cursor moves, the check
// of the penalty column, the keys, and reading and loading their rows.
#include <algorithm>

#include "core/fixed_words.h"
#include "core/presenter.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "platform/key_codes.h"
#include "races/protocol_cells.h"
#include "races/race_form.h"

namespace {

// Starting number of data rows in a protocol grid; the header row comes on top of it, so a new
// grid has 26 rows.
constexpr int kProtocolRows = 25;

// Builds the choices of the penalty column as display texts. The short list counts only for a
// sport race; a cruising race gets the long list whatever shortList says.
std::vector<std::string> PenaltyCodes(bool cruising, bool shortList) {
  using C = TResultCode;
  std::vector<C> codes;
  if (!cruising && shortList)
    codes = {C::DNC, C::OCS, C::DNF, C::NSC, C::TLE, C::DSQ, C::DNE, C::DGM, C::CNF, C::ZPF, C::RDGA};
  else
    codes = {C::DNC, C::OCS, C::DNS, C::DPI, C::RET, C::ZFP, C::BFD, C::UFD, C::SCP,
             C::DNF, C::NSC, C::DSQ, C::DNE, C::DGM, C::RDGA, C::RDGB, C::RDGC};
  if (!cruising && !shortList) codes.insert(codes.end(), {C::DCT, C::RCT});
  std::vector<std::string> texts;
  for (C code : codes) texts.push_back(ResultCodeText(code));
  // Sorted by the text shown, not by the order of the codes above.
  std::sort(texts.begin(), texts.end());
  // The percentages go in after the sort, so they stay together at the top of the list.
  if (cruising) texts.insert(texts.begin(), {"10%", "20%", "30%", "50%"});
  return texts;
}

}  // namespace

void TRaceForm::BuildProtocols() {
  // The protocols, and beside them what the cross-check finds in them; the
  // key help and the tools run under both, so that their long line does not
  // widen the dialog beyond a small screen. The protocols take the height
  // the dialog has to spare: the more rows show, the less a scorer scrolls.
  auto* bottom = Add<TPanel>("PanelBottom");
  bottom->Layout.Kind = TLayoutKind::Grid;
  bottom->Layout.RowStretch = {1, 0};
  bottom->Layout.ColStretch = {1};
  bottom->Place.Stretch = 1;
  auto* split = bottom->Add<TPanel>("PanelSplit");
  split->Layout.Kind = TLayoutKind::Splitter;
  split->PlaceAt(0, 0);
  PanelProtocols = split->Add<TPanel>("PanelProtocols");
  // Wide enough for the four page tabs side by side.
  PanelProtocols->Place.Stretch = 3;
  PanelProtocols->Layout.Kind = TLayoutKind::Grid;
  PanelProtocols->Layout.RowStretch = {1};
  PanelProtocols->Layout.ColStretch = {1};
  ProtocolPages = PanelProtocols->Add<TPageControl>("ProtocolPages");
  ProtocolPages->PlaceAt(0, 0);
  const struct {
    const char* page;
    const char* caption;
    const char* grid;
    ProtocolKind kind;
    TAdvStringGrid** field;
  } pages[] = {
      {"ZonePage", "Пришедшие в зону старта", "ZoneProtocol", ProtocolKind::Zone, &ZoneProtocol},
      {"StartPage", "Стартовый протокол", "StartProtocol", ProtocolKind::Start, &StartProtocol},
      {"FinishPage", "Финишный протокол", "FinishProtocol", ProtocolKind::Finish, &FinishProtocol},
      {"UmpairPage", "Штрафы и без места на финише", "UmpairProtocol", ProtocolKind::Protests, &UmpairProtocol},
  };
  for (const auto& p : pages) {
    auto* sheet = ProtocolPages->Add<TTabSheet>(p.page, p.caption);
    // The grid fills its page rather than keeping to its top.
    sheet->Layout.Kind = TLayoutKind::Grid;
    sheet->Layout.RowStretch = {1};
    sheet->Layout.ColStretch = {1};
    *p.field = sheet->Add<TAdvStringGrid>(p.grid);
    (*p.field)->PlaceAt(0, 0);
    // SetupProtocolGrid tells the grids apart by comparing with the form's fields, so the field
    // has to be assigned before this call.
    SetupProtocolGrid(*p.field, ProtocolHeaders(p.kind, context_.Cruising, context_.BowNumbers, context_.CountryAsName));
  }
  ProtocolPages->SetActivePage(static_cast<TTabSheet*>(FinishProtocol->Parent));
  // Attached after the first page is chosen, so that choice does not run ProtocolEnter. The
  // handler takes the page's first child to be its grid: a control added ahead of the grid would
  // stop the page from being entered on a tab change.
  ProtocolPages->OnChange = [this](TComponent&) {
    TTabSheet* page = ProtocolPages->ActivePage();
    if (!page) return;
    if (auto* grid = dynamic_cast<TAdvStringGrid*>(page->Children().front().get())) ProtocolEnter(grid);
  };

  // A sport finish is typed down the number column, in finishing order.
  FinishProtocol->Navigation.EnterMovesDown = !context_.Cruising;
  // The elapsed time sits in the last column, whose index is known only once SetupProtocolGrid has
  // set the column count. In a cruising race Enter walks across the row instead of down, as each
  // boat has several time cells to type.
  if (context_.Cruising) {
    FinishProtocol->SetFixedRightCols(1);
    EtColumn = FinishProtocol->ColCount() - 1;
    FinishProtocol->AddProgressPie(EtColumn, 0, clBtnFace, TimerPieValue);
    FinishProtocol->Navigation.AdvanceOnEnter = true;
  }
  UmpairProtocol->Navigation.AdvanceOnEnter = true;

  auto* status = bottom->Add<TPanel>("PanelStatus");
  status->PlaceAt(1, 0);
  StatusHTMLStaticText = status->Add<TLabel>(
      "StatusHTMLStaticText",
      "<B>Ctrl+Delete</B>-удалить строку, <B>Ctrl+Insert</B>-вставить строку, <B>Ctrl+T или Alt+T</B>-вкл/выкл "
      "время яхты, <B>Ctrl+Shift+T или <br>Alt+Shift+T</B>-вкл/выкл таймер ");
  auto* tools = status->Add<TPanel>("AutoPanel");
  tools->Layout.Kind = TLayoutKind::Row;
  AutoFillButton = tools->Add<TButton>("AutoFillButton", "заполнить");
  AutoFillButton->Hint = "Все яхты участвующие в гонке, будут внесены в протокол";
  ReenterButton = tools->Add<TButton>("ReenterButton", "переввести");
  ReenterButton->Hint = "Параметры яхт внесенных в протокол<br>будут обновлены";
  PrintprotocolButton = tools->Add<TButton>("PrintprotocolButton", "печать");
  PrintprotocolButton->Hint = "печать протокола";
  EditorButton = tools->Add<TButton>("EditorButton", "в редактор");
  EditorButton->Hint = "передача таблицы протокола в редактор";
  // The desktop theme's picture of documents: what the word processor opens.
  EditorButton->ImageName = "document";
  AutoTest = tools->Add<TCheckBox>("AutoTest", "автоматическая проверка на наличие ошибок");
  AutoTest->Hint =
      "проверка на наличие ошибок в протоклоах<br>будет выполняться после каждого  изменения содержимого ячеек, "
      "<br>на медленных компьютерах можно отключить ";
  AutoTest->SetChecked(true);
  // Until a protocol grid is entered there is nothing for the tools to act on.
  for (TButton* tool : {AutoFillButton, PrintprotocolButton, EditorButton, ReenterButton}) tool->Enabled = false;
  BuildErrors(split);
  BuildProtocolMenu();
}

// Shapes one grid and attaches its handlers. The same code serves all four protocols, so what
// differs is chosen by comparing the grid with the form's fields and by the regatta kind. A sport
// grid has the class in column 1, which shifts letters, number and penalty one column to the right
// of their cruising places.
void TRaceForm::SetupProtocolGrid(TAdvStringGrid* grid, const std::vector<std::string>& headers) {
  // One column more than the headers, for the row numbers in column 0; header c therefore lands in
  // column c + 1.
  grid->SetColCount(static_cast<int>(headers.size()) + 1);
  grid->SetRowCount(kProtocolRows + 1);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->SetCells(0, 0, "NN");
  for (size_t c = 0; c < headers.size(); ++c) grid->SetCells(static_cast<int>(c) + 1, 0, headers[c]);
  grid->AutoNumberCol(0);
  grid->RowMoving = true;
  grid->EditInPlace = true;
  grid->Navigation.CursorWalkEditor = true;

  const bool cruising = context_.Cruising;
  const int letters = cruising ? 1 : 2;
  if (grid != FinishProtocol || !cruising) grid->SetColumnEditor(letters, edUpperCase);
  if (cruising && grid == FinishProtocol) {
    grid->SetColumnEditor(letters, edUpperCase);
    for (int c = 8; c < grid->ColCount(); ++c) grid->SetColumnEditor(c, edNumeric);
  }
  if (!cruising && grid == FinishProtocol) grid->SetColumnEditor(6, edComboEdit, {"", NET_TEXT});
  if (grid == UmpairProtocol) {
    grid->SetColumnEditor(cruising ? 3 : 4, edComboEdit, PenaltyCodes(cruising, context_.ShortCodeList));
    // The columns after the penalty have sentences for headers (and a rule
    // reference in a cruising race): wrapped between words they share the
    // page's width, so every column shows on a small screen.
    const int firstLong = cruising ? 7 : 5;
    for (int c = firstLong; c < grid->ColCount(); ++c) grid->SetColumnWordWrap(c, true);
  }

  // The lists are rebuilt each time an editor is asked for, so they follow the classes ticked now
  // and the penalty and boat now in the row. Columns not handled here keep the editor set above.
  grid->OnGetEditorType = [this](TAdvStringGrid* g, int col, int row, TEditorType& type) {
    if (!context_.Cruising && col == 1) {
      // The classes of this race.
      type = edComboEdit;
      g->ClearComboString();
      std::vector<std::string> classes;
      // The ticked classes come from whichever control is in use: the check list, whose item 0 is
      // passed over, or the grid with check boxes.
      if (RaceClasses->Visible) {
        for (int i = 1; i < RaceClasses->Count(); ++i)
          if (RaceClasses->Item(i).Checked) classes.push_back(RaceClasses->Item(i).Text);
      } else {
        for (int r = RaceClassesGrid->FixedRows(); r < RaceClassesGrid->RowCount(); ++r) {
          bool ticked = false;
          if (RaceClassesGrid->GetCheckBoxState(0, r, ticked) && ticked) classes.push_back(RaceClassesGrid->Cells(0, r));
        }
      }
      std::sort(classes.begin(), classes.end());
      // std::unique drops only neighbouring duplicates, so it relies on the sort before it.
      classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
      // Column 6 of a sport penalty grid offers its two choices only while the row's penalty, in
      // column 4, is one of the RDG codes. ProtocolGridCellValidate keeps that cell in step with
      // the penalty.
      for (const std::string& name : classes) g->AddComboString(name);
    } else if (!context_.Cruising && g == UmpairProtocol && col == 6 && IsResultCodeRDG(g->Cells(4, row))) {
      type = edComboEdit;
      g->ClearComboString();
      g->AddComboString(RDG_NO);
      g->AddComboString(RDG_YES);
    } else if (context_.Cruising && g == UmpairProtocol && col == 7) {
      type = edComboEdit;
      g->ClearComboString();
      g->AddComboString(INALL_TEXT);
      if (context_.GroupOfYacht) {
        // The boat's own group is offered beside INALL_TEXT, found by the letters and number
        // already typed in the row. With no group found, only INALL_TEXT is listed.
        const std::string group = context_.GroupOfYacht(Trim(g->Cells(1, row)), Trim(g->Cells(2, row)));
        if (!group.empty()) g->AddComboString(group);
      }
    }
  };
  grid->OnCellValidate = [this](TAdvStringGrid* g, int col, int row, std::string& value, bool& valid,
                                std::string& message) { ProtocolGridCellValidate(g, col, row, value, valid, message); };
  // The last argument could refuse the move; it is ignored, so the cursor is never held in a cell.
  grid->OnCellChanging = [this](TAdvStringGrid* g, int oldRow, int oldCol, int newRow, int newCol, bool&) {
    ProtocolCellChanging(g, oldRow, oldCol, newRow, newCol);
  };
  grid->OnEnter = [this](TAdvStringGrid* g) { ProtocolEnter(g); };
  // Remembers that something was typed. ProtocolCellChanging reads the flag to decide on a lookup
  // and a recheck, then clears it.
  grid->OnKeyPress = [this](TAdvStringGrid*, char&) { protocolKeyTyped_ = true; };
  grid->OnKeyDown = [this](TAdvStringGrid* g, int& key, TShiftState shift) { ProtocolKey(g, key, shift); };
  grid->OnRowMoved = [](TAdvStringGrid* g, int, int) { g->AutoNumberCol(0); };
  // Changes only the text drawn; the cell itself stays as it is, so what ProtocolRows reads is not
  // affected.
  grid->OnGetDisplText = [this](TAdvStringGrid* g, int col, int row, std::string& value) {
    // "(авто)" marks on screen what the program will fill in; paper shows
    // the value or a blank.
    if (printing_)
      value = value == AUTO_TEXT ? std::string() : value;
    else if (value.empty() && ShowsAutoText(g, col, row))
      value = AUTO_TEXT;
  };
  grid->OnGetCellColor = [this](TAdvStringGrid* g, int row, int col, TGridDrawState, TBrush& brush, TFont& font) {
    ProtocolGetCellColor(g, row, col, brush, font);
  };
  // Centred, but names and the finish grid's last column (the elapsed time,
  // or the discard mark) read from the left.
  grid->OnGetAlignment = [this](TAdvStringGrid* g, int row, int col, TAlignment& hAlign, TVAlignment&) {
    const bool left = row >= g->FixedRows() && ((context_.CountryAsName && col == (context_.Cruising ? 1 : 2)) ||
                                                (g == FinishProtocol && col == g->ColCount() - 1));
    hAlign = left ? taLeftJustify : taCenter;
  };
  if (grid == FinishProtocol)
    grid->OnGridHint = [this](TAdvStringGrid*, int row, int col, std::string& hint) {
      // An empty answer leaves the hint the grid already had.
      const std::string et = FinishProtocolGridHint(row, col);
      if (!et.empty()) hint = et;
    };
  // In the cruising finish grid a double click on the ET header starts or stops the timer. On a
  // data row it stamps the finish, or clears one already there; FixFinishTime does nothing while
  // the timer is stopped.
  grid->OnDblClickCell = [this](TAdvStringGrid* g, int row, int col) {
    if (!context_.Cruising || g != FinishProtocol) return;
    if (row == 0 && col == EtColumn)
      ToggleFinishTimer();
    else if (row >= g->FixedRows())
      FixFinishTime(row, NowMoment());
  };
}

// Takes in an edited cell. It never touches the valid flag or the message, so no value is refused;
// mistakes are left for RecheckProtocols to report.
void TRaceForm::ProtocolGridCellValidate(TAdvStringGrid* grid, int col, int row, std::string& value, bool&,
                                         std::string&) {
  CurrentProtocolGrid = grid;
  if (!context_.Cruising && grid == UmpairProtocol && col == 4) {
    // Keeps column 6 in step with the penalty: an RDG code puts RDG_NO there unless a choice was
    // already made, and any other penalty empties it. This runs before the unchanged test below,
    // so it also happens when the penalty was only confirmed.
    if (IsResultCodeRDG(value)) {
      const std::string shift = grid->Cells(6, row);
      if (IsBlank(shift) || shift == AUTO_TEXT) grid->SetCells(6, row, RDG_NO);
    } else {
      grid->SetCells(6, row, "");
    }
  }
  // Position and value form one key, compared with the one ProtocolCellChanging stored on entering
  // the cell. Opening cell 3:5 holding 120 and leaving it as it was gives "[3:5]=120" both times,
  // and the race is not marked as changed.
  const std::string validated = "[" + std::to_string(col) + ":" + std::to_string(row) + "]=" + value;
  if (validated == enteredCellText_) return;
  enteredCellText_ = validated;
  protocolKeyTyped_ = true;
  MarkRaceChanged();
  // The check reads the cell: the value goes in first.
  grid->SetCells(col, row, value);
  // A finish cell from the number rightwards can alter the elapsed time, so it is worked out
  // before the recheck.
  if (context_.Cruising && grid == FinishProtocol && col >= NumberColumn()) CalcEt(row, NowMoment());
  RecheckProtocols();
}

// Runs on each cursor move, in two halves. The first finishes the cell being left: boat lookup,
// blanks taken from above, elapsed time, then a recheck. The second prepares the cell being
// entered: it fills a blank and stores the text that ProtocolGridCellValidate will compare with.
// The order matters, because the stored text must already include what was filled in.
void TRaceForm::ProtocolCellChanging(TAdvStringGrid* grid, int oldRow, int oldCol, int newRow, int newCol) {
  if (!CurrentProtocolGrid) CurrentProtocolGrid = grid;
  if (grid != CurrentProtocolGrid) ProtocolEnter(grid);
  const int number = NumberColumn();
  // Copies the nearest filled cell above, stopping at the header. With A in row 1 and rows 2 and 3
  // blank, row 3 gets A. Returns false and changes nothing when every row above is blank.
  auto copyFromAbove = [grid](int col, int row) {
    for (int r = row - 1; r >= grid->FixedRows(); --r) {
      if (IsBlank(grid->Cells(col, r))) continue;
      grid->SetCells(col, row, grid->Cells(col, r));
      return true;
    }
    return false;
  };
  const bool cruisingFinish = context_.Cruising && grid == FinishProtocol;
  bool lookedUp = false;
  if (protocolKeyTyped_ && oldCol == number && grid->IsCell(oldCol, oldRow) && oldRow >= grid->FixedRows() &&
      RowHasYacht(oldRow, grid) && !IsBlank(grid->Cells(number, oldRow))) {
    // The number typed brings the boat's letters (and class): on leaving the
    // row always, inside the row only while they are still blank.
    const bool incomplete = IsBlank(grid->Cells(LettersColumn(), oldRow)) ||
                            (!context_.Cruising && IsBlank(grid->Cells(ClassColumn(), oldRow)));
    if (oldRow != newRow || incomplete) {
      // Class and letters are compared before and after, so a lookup that changes neither does not
      // count as a change.
      const std::string before = grid->Cells(ClassColumn(), oldRow) + "|" + grid->Cells(LettersColumn(), oldRow);
      FillRowFromLookup(grid, oldRow);
      lookedUp = before != grid->Cells(ClassColumn(), oldRow) + "|" + grid->Cells(LettersColumn(), oldRow);
    }
  }
  if (oldRow == newRow && grid->IsCell(oldCol, oldRow) && oldRow >= grid->FixedRows() && RowHasYacht(oldRow, grid)) {
    // Within a row: a class, penalty or number left blank is taken from the
    // rows above; a class typed by its short name takes its full name.
    const bool blank = IsBlank(grid->Cells(oldCol, oldRow));
    // What may be inherited on leaving a blank cell: in a cruising race only the number in the
    // penalty grid; in a sport race the class in any grid and the penalty in column 4.
    const bool fromAbove = context_.Cruising ? grid == UmpairProtocol && oldCol == number
                                             : oldCol == ClassColumn() || (grid == UmpairProtocol && oldCol == 4);
    // The copy is the last condition, so it is tried only for a blank cell of a column that may
    // inherit, and the race is marked only if something was found.
    if (blank && fromAbove && copyFromAbove(oldCol, oldRow)) {
      MarkRaceChanged();
      lookedUp = true;
    } else if (!blank && !context_.Cruising && oldCol == ClassColumn()) {
      const std::string full = ClassOfShortName(grid->Cells(oldCol, oldRow));
      if (!full.empty() && full != grid->Cells(oldCol, oldRow)) {
        grid->SetCells(oldCol, oldRow, full);
        MarkRaceChanged();
        lookedUp = true;
      }
    }
  }
  // Worked out on leaving as well as on entering a cell, so the ET also follows values filled in
  // above.
  if (cruisingFinish && oldCol >= number && grid->IsCell(oldCol, oldRow) && RowHasYacht(oldRow, grid)) {
    CalcEt(oldRow, NowMoment());
    grid->AutoSizeCol(EtColumn);
  }
  // The recheck is skipped when the cursor merely passes through, as it goes over the protocols
  // again.
  if (lookedUp || protocolKeyTyped_) RecheckProtocols();
  protocolKeyTyped_ = false;
  // With no yacht in the new row nothing is filled in, so walking through empty rows leaves them
  // empty. The stored text is cleared because it belongs to another cell.
  if (newRow < grid->FixedRows() || !grid->IsCell(newCol, newRow) || !RowHasYacht(newRow, grid)) {
    enteredCellText_.clear();
    return;
  }
  const std::string cell = grid->Cells(newCol, newRow);
  // The six columns after the number are day, month, year, hour, minute and second. They are
  // prefilled only when blank and once the row has a number.
  if (cruisingFinish && newCol >= number + 1 && newCol <= number + 6 && IsBlank(cell) &&
      !IsBlank(grid->Cells(number, newRow))) {
    // The first row has nothing above it: its date comes from the race date and its time starts at
    // 0. For a race on 5 July 2024 the three date cells get 5, 7 and 24. Later rows repeat the row
    // above, as boats tend to finish close together.
    if (newRow == grid->FixedRows()) {
      if (newCol <= number + 3) {
        int y = 0, m = 0, d = 0;
        DecodeDate(ParseDateTime(RaceDate->Text()), y, m, d);
        const int value = newCol == number + 1 ? d : newCol == number + 2 ? m : y % 100;
        grid->SetCells(newCol, newRow, PadLeft(std::to_string(value), 2));
      } else {
        grid->SetCells(newCol, newRow, "0");
      }
    } else {
      grid->SetCells(newCol, newRow, grid->Cells(newCol, newRow - 1));
    }
    MarkRaceChanged();
  }
  if (!context_.Cruising && IsBlank(cell) && (newCol == ClassColumn() || (grid == UmpairProtocol && newCol == 4)))
    if (copyFromAbove(newCol, newRow)) MarkRaceChanged();
  if (cruisingFinish && newCol >= number) {
    CalcEt(newRow, NowMoment());
    grid->AutoSizeCol(EtColumn);
  }
  // Read from the grid again, not from the copy taken earlier, so that a value just filled in does
  // not look like an edit when the cell is validated.
  enteredCellText_ =
      "[" + std::to_string(newCol) + ":" + std::to_string(newRow) + "]=" + grid->Cells(newCol, newRow);
}

// Handles the dialog's own keys. Setting key to 0 marks it as used up; a key left as it is goes on
// to the grid's own handling.
void TRaceForm::ProtocolKey(TAdvStringGrid* grid, int& key, TShiftState shift) {
  using namespace race_keys;
  if (grid != CurrentProtocolGrid) ProtocolEnter(grid);
  const int row = grid->Row();
  if (key == Escape) {
    // Escape closes the dialog only if FormCloseQuery agrees; the key is used up either way.
    if (FormCloseQuery()) ModalResult = mrCancel;
    key = 0;
  } else if ((key == kKeyPageUp && (shift & ssCtrl)) || (key == kKeyLeft && (shift & ssAlt))) {
    ProtocolPages->SelectNextPage(false);
    key = 0;
  } else if ((key == kKeyPageDown && (shift & ssCtrl)) || (key == kKeyRight && (shift & ssAlt))) {
    ProtocolPages->SelectNextPage(true);
    key = 0;
  } else if ((key == Enter || key == Down) && shift == 0 && row == grid->RowCount() - 1 &&
             !(key == Enter && grid->Navigation.AdvanceOnEnter && grid->Col() < LastColumn())) {
    grid->SetRowCount(grid->RowCount() + 1);
    grid->AutoNumberCol(0);
    grid->SetRow(grid->RowCount() - 1);
    key = 0;
  } else if (key == Insert && !(shift & (ssCtrl | ssAlt | ssShift))) {
    grid->InsertRows(std::max(row, grid->FixedRows()), 1);
    grid->AutoNumberCol(0);
    key = 0;
  } else if (key == Delete && (shift & ssCtrl)) {
    if (row >= grid->FixedRows()) {
      // The only data row is emptied instead of removed, so the grid always keeps a row to type
      // in.
      if (grid->RowCount() - grid->FixedRows() > 1)
        grid->RemoveRows(row, 1);
      else
        for (int c = grid->FixedCols(); c < grid->ColCount(); ++c) grid->SetCells(c, row, "");
      grid->AutoNumberCol(0);
      // After the last row is deleted the old index lies past the end: with 26 rows, deleting row
      // 25 leaves 25 rows, and the cursor goes to row 24.
      grid->SetRow(std::min(row, grid->RowCount() - 1));
      RecheckProtocols();
      MarkRaceChanged();
    }
    key = 0;
  } else if ((key == N || key == T) && (shift & (ssCtrl | ssAlt)) && context_.Cruising && grid == FinishProtocol) {
    // With Shift the key toggles the timer; without it the key stamps the row, but a stopped timer
    // is started first instead of stamping.
    if ((shift & ssShift) || !TimerRunning())
      ToggleFinishTimer();
    else
      FixFinishTime(row, NowMoment());
    if (!(shift & ssShift) && row + 1 < grid->RowCount()) grid->SetRow(row + 1);
    key = 0;
  }
}

// A row counts as having a yacht once any of its identifying cells is filled: columns 1 and 2 in a
// cruising race, 1 to 3 in a sport race, where the class comes first. A class alone is therefore
// enough.
bool TRaceForm::RowHasYacht(int row, const TAdvStringGrid* grid) const {
  const int number = context_.Cruising ? 2 : 3;
  for (int c = number - (context_.Cruising ? 1 : 2); c <= number; ++c)
    if (!IsBlank(grid->Cells(c, row))) return true;
  return false;
}

// Finds the full class name for a short one. An entry may hold several short names split by
// semicolons, so "A;B" answers to both A and B. The first match wins, and no match gives an empty
// string.
std::string TRaceForm::ClassOfShortName(const std::string& text) const {
  if (IsBlank(text)) return {};
  // The two lists run in parallel; the shorter length guards against a name without its
  // counterpart.
  const size_t count = std::min(context_.ClassNames.size(), context_.ClassShortNames.size());
  for (size_t i = 0; i < count; ++i)
    for (std::string_view name : SplitCharMode(context_.ClassShortNames[i], ";"))
      if (Trim(name) == text) return context_.ClassNames[i];
  return {};
}

// Reads the grid without its row numbers. Rows holding nothing are dropped, so an index in the
// result need not match the row on screen.
std::vector<std::vector<std::string>> TRaceForm::ProtocolRows(const TAdvStringGrid* grid) const {
  std::vector<std::vector<std::string>> rows;
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = grid->FixedCols(); c < grid->ColCount(); ++c) cells.push_back(grid->Cells(c, r));
    // The running clock is no elapsed time of the row.
    if (grid == FinishProtocol && context_.Cruising && cells.back().find(':') != std::string::npos)
      cells.back().clear();
    if (ProtocolRowHoldsAnything(cells)) rows.push_back(std::move(cells));
  }
  return rows;
}

// Replaces the grid's contents with the given rows. The optional step is called once before each
// row, for a caller that shows progress.
void TRaceForm::LoadProtocol(TAdvStringGrid* grid, const std::vector<std::vector<std::string>>& rows,
                             const std::function<void()>& step) {
  // Grows for a long protocol but never falls below the starting size: 10 rows give 26 grid rows
  // with the header, 30 rows give 31.
  grid->SetRowCount(std::max<int>(grid->FixedRows() + static_cast<int>(rows.size()), kProtocolRows + 1));
  // Every cell is emptied first; otherwise a shorter protocol would leave the tail of the previous
  // one below it.
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
    for (int c = grid->FixedCols(); c < grid->ColCount(); ++c) grid->SetCells(c, r, "");
  for (size_t i = 0; i < rows.size(); ++i) {
    if (step) step();
    const std::vector<std::string> cells =
        context_.Cruising && grid == UmpairProtocol ? CurrentCruisingProtestRow(rows[i]) : rows[i];
    // Stops at the grid's last column, so extra cells of a longer stored row are dropped, while a
    // shorter row leaves its remaining cells blank.
    for (size_t k = 0; k < cells.size() && grid->FixedCols() + static_cast<int>(k) < grid->ColCount(); ++k)
      grid->SetCells(grid->FixedCols() + static_cast<int>(k), grid->FixedRows() + static_cast<int>(i), cells[k]);
  }
  grid->AutoNumberCol(0);
}
