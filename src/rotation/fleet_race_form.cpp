/*
 * Drives the dialog that forms a class's table of fleet starts and, when the class rotates boats,
 * deals a boat to each participant in each start. FormShow loads the stored table and its inputs
 * and must run before the dialog is shown. RecalcButtonClick forms the starts and passes on to
 * YachtsButtonClick for the boats; SaveButtonClick carries the result into the class grid, the
 * races and the stored table. The grid itself is the working state: ColsPerFleet sets its column
 * pattern, and a change of text in column 1 marks a new start.
 */
#include "rotation/fleet_race_form.h"

#include <algorithm>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/presenter.h"
#include "core/random_pick.h"
#include "core/text.h"
#include "document/cell_text.h"
#include "document/cell_access.h"
#include "fleets/fleet_variants.h"
#include "platform/message_form.h"
#include "platform/window_layout.h"
#include "races/race_group_cells.h"
#include "races/rotation_warning.h"
#include "rotation/rotation_form.h"
#include "settings/skin.h"

namespace {

constexpr int kMaxSpin = 1000;

const char kHeaderFleets[] =
    "<P align=\"center\">1.Задайте число кругов и гонок.<BR>2.Нажмите кнопку \"Сформировать таблицу\" для формирования "
    "таблицы гонок флотов.</P>";
const char kHeaderRotation[] =
    "<P align=\"left\">1.Задайте список номеров имеющихся яхт.<BR>2.Нажмите кнопку \"Сформировать таблицу\" для "
    "формирования гонок флотов и списка пересадки</P>";
const char kRacesWarning[] =
    "<B><FONT color=\"#FF0000\"><P align=\"center\">В классе уже есть проведенные гонки!<br>Изменение и сохранение "
    "этой таблицы может сделать все протоколы гонок неверными, так как может измениться порядок участия флотов в "
    "гонках и порядок пересадок.<br>Вы можете увеличить число гонок и добавить их в таблицу с сохранением ранее "
    "созданных гонок.</P></FONT></B>";

TAdvSpinEdit* Spin(TComponent* parent, const char* name, const char* caption) {
  auto* spin = parent->Add<TAdvSpinEdit>(name, caption);
  spin->MinValue = 1;
  spin->MaxValue = kMaxSpin;
  spin->SetValue(1);
  return spin;
}

bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// Trimmed numbers can be compared as plain text later on. Repeats are kept, so a number entered on
// two lines counts as two boats.
std::vector<std::string> NonBlankTrimmed(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (!IsBlank(line)) kept.push_back(Trim(line));
  return kept;
}

}  // namespace

TFleetForm::TFleetForm(TMainForm& main) : TForm("FleetForm", "TFleetForm"), regatta_(main) {
  Header = Add<TLabel>("Header", kHeaderRotation);
  TPanel* params = Add<TPanel>("PanelParams");
  params->Layout.Kind = TLayoutKind::Grid;
  params->Layout.ColStretch = {0, 0, 0, 1};
  NumGroupRaces = Spin(params, "NumGroupRaces", "Число гонок в классе");
  NumGroupRaces->PlaceAt(0, 0);
  NumFleetsInRace = Spin(params, "NumFleetsInRace", "Число флотов в старте");
  NumFleetsInRace->PlaceAt(0, 1);
  NumRaces = Spin(params, "NumRaces", "Необходимое число стартов");
  NumRaces->PlaceAt(0, 2);
  Prefix = params->Add<TEdit>("Prefix", "Префикс номера старта");
  Prefix->SizeHint = {10, 12, 0};
  Prefix->PlaceAt(1, 0);
  Prefix->SetText("старт_");
  GroupPrefix = params->Add<TEdit>("GroupPrefix", "Префикс номера гонки");
  GroupPrefix->SizeHint = {10, 12, 0};
  GroupPrefix->PlaceAt(1, 1);
  NewFleetInNewFullCircle = params->Add<TCheckBox>("NewFleetInNewFullCircle", "Каждый новый цикл начинать с нового флота");
  NewFleetInNewFullCircle->PlaceAt(2, 0, 1, 2);
  HideBoats = params->Add<TCheckBox>("HideBoats", "Скрыть список участников");
  HideBoats->PlaceAt(2, 2);
  RecalcButton = params->Add<TButton>("RecalcButton", "Сформировать таблицу");
  RecalcButton->Hint = "Сформировать таблицу  гонок флотов и распределить яхты ";
  RecalcButton->PlaceAt(0, 3);
  YachtsButton = params->Add<TButton>("YachtsButton", "Перераспределить яхты");
  YachtsButton->PlaceAt(1, 3);
  NumBoats = Spin(params, "NumBoats", "Число участников");
  NumBoats->Visible = false;
  IsRacesText = Add<TLabel>("IsRacesText", kRacesWarning);

  TPanel* middle = Add<TPanel>("PanelTable");
  middle->Layout.Kind = TLayoutKind::Splitter;
  middle->Place.Stretch = 1;
  CircleGrid = middle->Add<TAdvStringGrid>("CircleGrid", 4, 2);
  CircleGrid->SizeHint = {50, 0, 14};
  CircleGrid->Place.Stretch = 1;
  CircleGrid->EditInPlace = true;
  PanelYachts = middle->Add<TPanel>("PanelYachts");
  PanelYachts->Layout.Kind = TLayoutKind::Grid;
  PanelYachts->Layout.RowStretch = {0, 1};
  PanelYachts->Add<TLabel>("YachtsNote", "<P align=\"center\">Номера яхт.<br>На каждой строке один номер.</P>")
      ->PlaceAt(0, 0);
  YachtsMemo = PanelYachts->Add<TMemo>("YachtsMemo");
  YachtsMemo->SizeHint = {8, 12, 10};
  YachtsMemo->PlaceAt(1, 0);

  TPanel* buttons = Add<TPanel>("PanelButtons");
  buttons->Layout.Kind = TLayoutKind::Row;
  MsWordButton = buttons->Add<TButton>("MsWordButton", "в редактор");
  PrintprotocolButton = buttons->Add<TButton>("PrintprotocolButton", "Печать");
  BrowserButton = buttons->Add<TButton>("BrowserButton", "в браузер");
  SaveButton = buttons->Add<TButton>("SaveButton", "Сохранить и создать гонки в таблице гонок регаты");
  SaveButton->Font.Style = fsBold;
  Exit = buttons->Add<TButton>("Exit", "Отмена");
  Exit->ModalResult = mrCancel;

  CopyTable = Add<TAdvStringGrid>("CopyTable", 4, 2);
  CopyTable->Visible = false;
  // A hidden box used as a flag: forming the table or dealing the boats ticks it, and
  // SaveButtonClick reads it before its warning and unticks it at the end.
  IsChanged = Add<TCheckBox>("IsChanged");
  IsChanged->Visible = false;

  KeepsLayout = true;
  LayoutGrids = {CircleGrid};
  ActiveControl = NumGroupRaces;
  ApplySkinFont(*this);
  ApplyGridSkin(*CircleGrid);

  // The handlers are attached once the widgets have their first values, so building the dialog
  // sets off no recalculation.
  NumGroupRaces->OnChange = [this](TComponent&) { NumGroupRacesChange(); };
  NumFleetsInRace->OnChange = [this](TComponent&) { NumGroupRacesChange(); };
  RecalcButton->OnClick = [this](TComponent&) { RecalcButtonClick(); };
  YachtsButton->OnClick = [this](TComponent&) { YachtsButtonClick(); };
  HideBoats->OnChange = [this](TComponent&) { SetTableHeaders(); };
  // SaveButtonClick sets mrYes itself when the user lets it create races. The result is filled in
  // here only when it is still 0, so mrOk means the table was saved without creating races; a
  // refused save leaves the dialog open.
  SaveButton->OnClick = [this](TComponent&) {
    if (SaveButtonClick() && ModalResult == 0) ModalResult = mrOk;
  };
  PrintprotocolButton->OnClick = [this](TComponent&) { PrintprotocolButtonClick(); };
  MsWordButton->OnClick = [this](TComponent&) { MsWordButtonClick(); };
  BrowserButton->OnClick = [this](TComponent&) { BrowserButtonClick(); };
  OnKeyDown = [this](int& key, int) {
    // Escape in a cell's editor only takes the typing back.
    if (key == 27 && !CircleGrid->EditorVisible()) {
      key = 0;
      ModalResult = mrCancel;
    }
  };

  CircleGrid->OnCanEditCell = [this](TAdvStringGrid*, int row, int col, bool& canEdit) {
    canEdit = CircleGridCanEditCell(row, col);
  };
  CircleGrid->OnGetEditorType = [this](TAdvStringGrid* grid, int col, int row, TEditorType& type) {
    // The list is built again at each request because it depends on the other cells of the row and
    // on the boat memo. A cell with nothing to offer gets the plain editor.
    const std::vector<std::string> items = CellChoices(col, row);
    grid->ClearComboString();
    if (items.empty()) {
      type = edNormal;
      return;
    }
    type = edComboEdit;
    for (const std::string& item : items) grid->AddComboString(item);
  };
  CircleGrid->OnGetAlignment = [](TAdvStringGrid*, int, int, TAlignment& h, TVAlignment& v) {
    h = taCenter;
    v = vtaCenter;
  };
  CircleGrid->OnGetCellColor = [this](TAdvStringGrid*, int row, int col, TGridDrawState, TBrush& brush, TFont&) {
    CircleGridGetCellColor(row, col, brush);
  };
  // Group races are framed: a cell draws the sides of its frame, in the
  // frame's pen (on screen one pen a cell; on paper each side its own).
  CircleGrid->OnGetCellBorder = [this](TAdvStringGrid*, int row, int col, TPen& pen, TCellBorders& borders) {
    TPen sides[4];
    CircleGridGetCellBorderProp(row, col, sides[0], sides[1], sides[2], sides[3]);
    const TCellBorders flags[4] = {cbLeft, cbTop, cbRight, cbBottom};
    borders = 0;
    // The loop runs from bottom to left, so the pen kept is that of the first framed side in the
    // order left, top, right, bottom. A cell framed at its top and right draws both sides with the
    // top pen.
    for (int i = 3; i >= 0; --i)
      if (sides[i].Width > 0) {
        borders |= flags[i];
        pen = sides[i];
      }
  };
  CircleGrid->OnGetCellBorderProp = [this](TAdvStringGrid*, int row, int col, TPen& left, TPen& top, TPen& right,
                                           TPen& bottom) { CircleGridGetCellBorderProp(row, col, left, top, right, bottom); };
}

// Participant rows repeat the start's text in column 1, so a row that differs there from the one
// above begins a start. Row 1 is compared with row 0. Neighbouring starts must therefore differ in
// that text, or the second is taken for a participant row.
bool TFleetForm::IsFleetRow(int row) const {
  if (row <= 0 || row >= CircleGrid->RowCount()) return false;
  return CircleGrid->CellView(1, row) != CircleGrid->CellView(1, row - 1);
}

bool TFleetForm::CircleGridCanEditCell(int row, int col) const { return col >= FIRST_FLEET_COL && row >= 1; }

std::vector<std::string> TFleetForm::CellChoices(int col, int row) const {
  std::vector<std::string> items;
  if (!CircleGridCanEditCell(row, col)) return items;
  // The place inside a fleet's group of columns: 0 is the fleet or participant, 1 the boat. With
  // two columns a fleet, the column three past FIRST_FLEET_COL gives 3 % 2 = 1, a boat. Without
  // rotation it is 0 for every column.
  const int slot = (col - FIRST_FLEET_COL) % ColsPerFleet;
  if (IsFleetRow(row)) {
    // A fleet starts once in a start: the start's other fleets are left out.
    std::vector<std::string> others;
    // The cell's own fleet column, col - slot, is passed over so that the fleet already chosen
    // here stays on offer.
    for (int c = FIRST_FLEET_COL; c < CircleGrid->ColCount(); c += ColsPerFleet)
      if (c != col - slot) others.push_back(CircleGrid->Cells(c, row));
    for (const std::string& fleet : regatta_.Fleets())
      if (!Contains(others, fleet)) items.push_back(fleet);
  } else if (slot == 0) {
    TAdvStringGrid* grid = regatta_.ClassGrid();
    for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r) items.push_back(GetGridCell(grid, COL_FIO, r));
  } else {
    items = NonBlankTrimmed(YachtsMemo->Lines());
  }
  // The order is that of text, also for boat numbers: "10" comes before "2".
  std::sort(items.begin(), items.end());
  return items;
}

// The number of starts is a proposal the user may change before forming the table, but any change
// to either of the other two counts replaces it.
void TFleetForm::NumGroupRacesChange() {
  NumRaces->SetValue(ProposedStartCount(static_cast<int>(regatta_.Fleets().size()), NumFleetsInRace->Value(),
                                        NumGroupRaces->Value()));
}

// Row 0 with its headings is taken along, so an index into the result is also the grid's row
// number, as SetTableRows expects.
TScheduleRows TFleetForm::TableRows() const {
  TScheduleRows rows;
  for (int r = 0; r < CircleGrid->RowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < CircleGrid->ColCount(); ++c) cells.push_back(CircleGrid->Cells(c, r));
    rows.push_back(std::move(cells));
  }
  return rows;
}

// Row 0 of the schedule only gives the number of columns; its texts are passed over, as
// SetTableHeaders writes the headings afterwards. At least two rows are kept, so an empty schedule
// still leaves a row below the heading.
void TFleetForm::SetTableRows(const TScheduleRows& rows) {
  CircleGrid->SplitAllCells();
  CircleGrid->SetRowCount(std::max<int>(2, static_cast<int>(rows.size())));
  if (!rows.empty()) CircleGrid->SetColCount(static_cast<int>(rows[0].size()));
  for (size_t r = 1; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) CircleGrid->SetCells(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
}

// The order matters: defaults first, then the stored table with its inputs in row 0, then the
// fields read from that row, and SetTableHeaders last, because it writes the headings over the
// inputs.
void TFleetForm::FormShow() {
  const int fleets = static_cast<int>(regatta_.Fleets().size());
  const bool rotation = regatta_.Circle();
  const bool racesHeld = regatta_.RaceCount() - regatta_.KvalRaceCount() > 0;
  // Whether this label is visible is also the state SaveButtonClick checks before it warns about
  // races already held.
  IsRacesText->Visible = racesHeld;
  if (racesHeld) {
    IsRacesText->Font.Color = clRed;
    IsRacesText->Font.Style = fsBold;
  }
  NumBoats->Visible = false;
  NumFleetsInRace->SetValue(2);
  // An odd number of fleets needs an even number of group races, as RecalcButtonClick tells the
  // user, so the default is 8 there and 9 for an even number of fleets.
  NumGroupRaces->SetValue(fleets % 2 == 0 ? 9 : 8);
  NewFleetInNewFullCircle->Visible = fleets % 2 == 0;
  YachtsButton->Visible = PanelYachts->Visible = HideBoats->Visible = rotation;
  Header->Caption = rotation ? kHeaderRotation : kHeaderFleets;

  // The stored table, cell for cell; its row 0 holds the inputs.
  const TAdvStringGrid* stored = regatta_.FleetGrid();
  CircleGrid->SplitAllCells();
  CircleGrid->SetFixedRows(0);
  CircleGrid->SetFixedCols(0);
  CircleGrid->SetRowCount(stored ? std::max(1, stored->RowCount()) : 2);
  CircleGrid->SetColCount(stored ? std::max(1, stored->ColCount()) : 4);
  CircleGrid->ClearRows(0, CircleGrid->RowCount());
  if (stored)
    for (int r = 0; r < stored->RowCount(); ++r)
      for (int c = 0; c < stored->ColCount(); ++c) CircleGrid->SetCells(c, r, stored->CellView(c, r));
  // With rotation a fleet takes two columns, participant and boat; without it one. The column
  // count below and all later column steps depend on this value.
  ColsPerFleet = rotation ? 2 : 1;
  // Without rotation a table has no participant rows: those a table kept
  // from a class that rotated boats go, however long the table.
  if (!rotation)
    for (int row = CircleGrid->RowCount() - 1; row >= 1; --row)
      if (!IsFleetRow(row)) CircleGrid->RemoveRows(row, 1);
  // A table is stored with its group race count in its first cell; a class
  // that never stored one keeps the defaults.
  const int rows = CircleGrid->RowCount(), cols = CircleGrid->ColCount();
  const bool saved = rows >= 2 && !IsBlank(CircleGrid->Cells(0, 0));
  if (saved) {
    NumGroupRaces->SetValue(StrToIntLenient(CircleGrid->Cells(0, 0)));
    if (cols >= 2) NumFleetsInRace->SetValue(StrToIntLenient(CircleGrid->Cells(1, 0)));
    if (cols >= 3) {
      std::vector<std::string> boats;
      SplitToList(CircleGrid->Cells(2, 0), boats, 0, TEXTDELIMITER, false, true);
      YachtsMemo->SetLines(NonBlankTrimmed(boats));
    }
    if (cols >= 4) Prefix->SetText(CircleGrid->Cells(3, 0));
    if (cols >= 5) GroupPrefix->SetText(CircleGrid->Cells(4, 0));
  }
  // Zero means no table has been formed, and RecalcButtonClick then forms one without asking about
  // keeping the old rows.
  FormedGroupRaces = saved ? NumGroupRaces->Value() : 0;
  if (!saved) CircleGrid->SetRowCount(2);
  // The stored grid may be wider than the table, since Storetable keeps at least five columns for
  // the inputs. The width is therefore worked out again: three fleets a start with rotation take 3
  // * 2 = 6 columns after the leading ones.
  CircleGrid->SetColCount(NumFleetsInRace->Value() * ColsPerFleet + FIRST_FLEET_COL);
  CircleGrid->SetRowCount(std::max(2, CircleGrid->RowCount()));
  CircleGrid->SetFixedCols(FIRST_FLEET_COL);
  CircleGrid->SetFixedRows(1);

  // With no stored boat list, the boats are gathered from the sail column. A cell there may hold a
  // whole sequence written by SaveButtonClick, one entry a start, so it is split, and the "-" of a
  // start not sailed and repeated numbers are left out.
  if (YachtsMemo->Lines().empty()) {
    std::vector<std::string> boats;
    TAdvStringGrid* grid = regatta_.ClassGrid();
    for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r) {
      const std::string sails = GetGridCell(grid, COL_SAIL, r);
      for (std::string_view boat : SplitCharMode(sails, APPENDDELIMITER)) {
        const std::string trimmed = Trim(boat);
        if (!trimmed.empty() && trimmed != "-" && !Contains(boats, trimmed)) boats.push_back(trimmed);
      }
    }
    YachtsMemo->SetLines(boats);
  }
  NumGroupRacesChange();
  SetTableHeaders();
}

// Besides the headings this redoes the sizes and merged cells, so it has to follow every change to
// the rows. It also refills BoatColumns, which YachtsButtonClick needs to find the boat cells.
void TFleetForm::SetTableHeaders() {
  TAdvStringGrid& g = *CircleGrid;
  BoatColumns.clear();
  g.SetCells(0, 0, "Гонка в классе");
  g.SetCells(1, 0, "Номер старта");
  for (int col = FIRST_FLEET_COL, k = 1; col < g.ColCount(); col += ColsPerFleet, ++k) {
    g.SetCells(col, 0, "Флот " + std::to_string(k));
    if (ColsPerFleet == 2 && col + 1 < g.ColCount()) g.SetCells(col + 1, 0, "№ яхты");
  }
  g.SplitAllCells();
  g.AutoSizeColumns(true, 2);
  g.AutoSizeRows(true, 2);
  for (int col = FIRST_FLEET_COL; col < g.ColCount(); col += ColsPerFleet) {
    g.SetColWidths(col, std::max(150, g.ColWidths(col)));
    if (ColsPerFleet == 2) BoatColumns.push_back(col + 1);
  }
  for (int row = 1; row < g.RowCount(); ++row) {
    if (IsFleetRow(row)) {
      g.SetRowHeights(row, g.RowHeights(row) + 10);
      if (ColsPerFleet != 2) continue;
      for (int col = FIRST_FLEET_COL; col < g.ColCount();) {
        int end = col;
        while (end + 1 < g.ColCount() && g.CellView(end + 1, row) == g.CellView(col, row)) ++end;
        if (end > col) g.MergeCells(col, row, end - col + 1, 1);
        col = end + 1;
      }
    } else {
      // Hidden participant rows shrink to a height of 1 but stay in the grid, so saving still
      // finds their participants and boats.
      g.SetRowHeights(row, HideBoats->Checked() ? 1 : g.RowHeights(row) + 7);
    }
  }
  if (ColsPerFleet == 2) {
    g.MergeColumnCells(1);
    g.MergeColumnCells(0);
  }
}

void TFleetForm::RecalcButtonClick() {
  const int fleets = static_cast<int>(regatta_.Fleets().size());
  const int groups = NumGroupRaces->Value(), perStart = NumFleetsInRace->Value();
  if (GroupRaceCountRefused(fleets, perStart, groups)) {
    MessageForm().SayMessage(
        "При нечетном числе флотов, число гонок <b>" + std::to_string(groups) + "</b> должно быть четным", "e", 0);
    return;
  }
  bool keep = false;
  // The question comes up only when a table exists and the number of group races differs from the
  // one it was formed with. Pressing the button again with the same number forms the table anew
  // without asking.
  if (FormedGroupRaces != 0 && groups != FormedGroupRaces) {
    std::string question = "Вы изменили число гонок в классе, а таблица гонок уже сформирована.<br><br>";
    question += "Хотите оставить уже имеющееся распределение<br>и при необходимости добавить новые гонки к уже ";
    question += "имеющимся ?<br>Ответ \"Нет\" приведет к формированию таблицы заново.";
    keep = MessageForm().SayMessage(question, "w", 4) == mrYes;
  }
  // The copy has to be taken before the rows are cleared below. The generator gets a pointer to
  // it, so it must live until the schedule is made.
  const TScheduleRows kept = keep ? TableRows() : TScheduleRows{};
  if (keep) {
    CopyTable->SetColCount(CircleGrid->ColCount());
    CopyTable->SetRowCount(CircleGrid->RowCount());
    for (size_t r = 0; r < kept.size(); ++r)
      for (size_t c = 0; c < kept[r].size(); ++c) CopyTable->SetCells(static_cast<int>(c), static_cast<int>(r), kept[r][c]);
  }
  SetBusyCursor(true);
  regatta_.SaveTemp();
  IsChanged->SetChecked(true);
  CircleGrid->SplitAllCells();
  CircleGrid->ClearRows(1, CircleGrid->RowCount() - 1);

  TScheduleInput input;
  input.fleets = regatta_.Fleets();
  input.perStart = perStart;
  input.starts = NumRaces->Value();
  input.startPrefix = Prefix->Text();
  input.groupPrefix = GroupPrefix->Text();
  input.rotation = ColsPerFleet == 2;
  // A tick counts only while the box can be seen, which FormShow allows for an even number of
  // fleets; one left in a hidden box has no effect.
  input.newFleetInNewCycle = NewFleetInNewFullCircle->Visible && NewFleetInNewFullCircle->Checked();
  input.kept = keep ? &kept : nullptr;
  SetTableRows(GenerateFleetSchedule(input));

  // From here on the new number is the one a later change is measured against.
  FormedGroupRaces = groups;
  SetTableHeaders();
  CircleGrid->SetRow(1);
  CircleGrid->SetCol(FIRST_FLEET_COL);
  SetBusyCursor(false);
  // A class that rotates boats has its participant rows and boats made right away. If there are
  // too few boats that step ends with its message, and the table stays as it was formed above.
  if (ColsPerFleet == 2) YachtsButtonClick();
}

// Works in three passes: strip the table down to its starts, put the crews under each start, then
// deal the boats. Any boats entered by hand before are lost.
void TFleetForm::YachtsButtonClick() {
  const std::vector<std::string> boats = NonBlankTrimmed(YachtsMemo->Lines());
  const int perStart = NumFleetsInRace->Value();
  int largest = 0;
  for (const std::string& count : regatta_.FleetCounts()) largest = std::max(largest, StrToIntLenient(count));
  // Each start must have a boat for everyone even when its fleets are the largest: two fleets a
  // start and a largest fleet of 8 need 16 boats. The check comes before the table is touched.
  if (static_cast<int>(boats.size()) < perStart * largest) {
    MessageForm().SayMessage("Число имеющихся яхт <b>" + std::to_string(boats.size()) +
                                 "</b> меньше требуемого количества <b>" + std::to_string(perStart * largest) + "</b>",
                             "e", 0);
    return;
  }
  SetBusyCursor(true);
  regatta_.SaveTemp();
  IsChanged->SetChecked(true);
  TAdvStringGrid& g = *CircleGrid;
  g.SplitAllCells();
  // Only start rows may be left here, because the next loop takes every row for a start.
  for (int row = g.RowCount() - 1; row >= 1; --row)
    if (!IsFleetRow(row)) g.RemoveRows(row, 1);

  // Participant rows under every start, filled with the crews of its fleets.
  TAdvStringGrid* grid = regatta_.ClassGrid();
  bool incomplete = false;
  // Starts are handled from the last to the first, so the rows inserted under one do not move
  // those still to come. Each start gets as many rows as the largest fleet has members; smaller
  // fleets leave the rest blank.
  for (int start = g.RowCount() - 1; start >= 1; --start) {
    g.InsertRows(start + 1, largest);
    for (int r = start + 1; r <= start + largest; ++r)
      for (int c = 0; c < g.ColCount(); ++c) g.SetCells(c, r, " ");
    for (int slot = 0; slot < perStart; ++slot) {
      const int col = FIRST_FLEET_COL + slot * ColsPerFleet;
      const std::string fleet = g.Cells(col, start);
      // A start cell that names none of the class's fleets gets no participants, and its column
      // stays blank.
      if (!Contains(regatta_.Fleets(), fleet)) continue;
      int i = 0;
      for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r) {
        const std::string rowFleet = GetGridCell(grid, COL_FLEET, r);
        if (IsBlank(rowFleet)) {
          incomplete = true;
          continue;
        }
        // The sizes come from FleetCounts while the members are counted in the class grid. The
        // limit on i keeps a fleet with more members than its count from running into the next
        // start's rows.
        if (rowFleet != fleet || i >= largest) continue;
        g.SetCells(col, start + 1 + i, GetGridCell(grid, COL_FIO, r));
        if (col + 1 < g.ColCount()) g.SetCells(col + 1, start + 1 + i, "");
        ++i;
      }
    }
  }
  // The inserted rows take over the group race and start texts from above. IsFleetRow depends on
  // it: until this is done, a blank row under a start would look like a start itself.
  for (int c : {0, 1}) {
    std::string last;
    for (int r = 1; r < g.RowCount(); ++r) {
      if (IsBlank(g.Cells(c, r)))
        g.SetCells(c, r, last);
      else
        last = g.Cells(c, r);
    }
  }

  // Every start hands out the boats afresh; a participant gets the first
  // boat it has not sailed yet, or any boat when it has sailed them all.
  std::vector<std::string> pool;
  std::vector<int> waiting;
  for (int r = 1; r < g.RowCount(); ++r) {
    if (IsFleetRow(r)) {
      pool = boats;
      waiting.clear();
      // All rows up to the next start wait for a boat. The outer loop then passes over the same
      // rows, so eight rows give eight draws and each is served once.
      for (int p = r + 1; p < g.RowCount() && !IsFleetRow(p); ++p) waiting.push_back(p);
      continue;
    }
    if (waiting.empty()) continue;
    // The row served is drawn by lot and need not be row r, so the order in the class grid gives
    // nobody first choice of the boats.
    const size_t pick = RandomIndex(waiting.size());
    const int served = waiting[pick];
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(pick));
    for (int boatCol : BoatColumns) {
      if (pool.empty()) break;
      const std::string participant = g.Cells(boatCol - 1, served);
      if (IsBlank(participant)) continue;
      // Gathers the boats the participant has anywhere in the table, in whichever fleet column,
      // matching by name. Starts further down still hold empty boat cells, and these rule out
      // nothing, as the boat list has no blank entries.
      std::vector<std::string> sailed;
      for (int p = 1; p < g.RowCount(); ++p) {
        if (IsFleetRow(p)) continue;
        for (int fc : BoatColumns)
          if (g.CellView(fc - 1, p) == participant) sailed.push_back(Trim(g.Cells(fc, p)));
      }
      // The size of the pool stands for "none found". If the pool holds 3, 5 and 9 and the
      // participant has sailed 3, it gets 5; if it has sailed all three, one is drawn.
      size_t chosen = pool.size();
      for (size_t b = 0; b < pool.size(); ++b)
        if (!Contains(sailed, pool[b])) {
          chosen = b;
          break;
        }
      if (chosen == pool.size()) chosen = RandomIndex(pool.size());
      g.SetCells(boatCol, served, pool[chosen]);
      // The pool is shared by all fleets of the start, so taking the boat out keeps it from being
      // given twice there.
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
  }
  SetTableHeaders();
  SetBusyCursor(false);
  if (incomplete)
    MessageForm().SayMessage(
        "Один или несколько участников класса не распределены по флотам.<br>Таблица пересадок может быть неверной.",
        "e", 0);
}

// Answers false only when the user turns down the warning about races held, and nothing has been
// written by then. Declining to create races still saves the table.
bool TFleetForm::SaveButtonClick() {
  CircleGrid->CloseEditor();
  if (IsRacesText->Visible && IsChanged->Checked()) {
    std::string question = "В классе уже есть проведенные гонки.";
    question += "\n<b>Нельзя изменять таблицу гонок,";
    question += "\n<b>иначе все финишные протоколы станут неверными.";
    question += "\n\n<b>Вы уверены что хотите сохранить эту таблицу пересадки ?";
    if (MessageForm().SayMessage(question, "В классе уже есть проведенные гонки", 1) != mrYes) return false;
  }
  TAdvStringGrid& g = *CircleGrid;
  TAdvStringGrid* grid = regatta_.ClassGrid();
  const int perStart = NumFleetsInRace->Value();
  if (ColsPerFleet == 2) {
    for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r) {
      const std::string name = GetGridCell(grid, COL_FIO, r);
      std::string seq, current;
      auto append = [&seq, &current] {
        if (!IsBlank(seq)) seq += APPENDDELIMITER;
        seq += current;
      };
      // Builds one entry a start for this participant: the boat, or "-" when the name is not in
      // that start. An entry is added when the next start begins, and the last one after the loop.
      // Sailing boat 12, sitting out and then sailing 7 gives 12, - and 7 joined by
      // APPENDDELIMITER.
      for (int row = 1; row < g.RowCount(); ++row) {
        if (IsFleetRow(row)) {
          if (row > 1) append();
          current = "-";
          continue;
        }
        for (int slot = 0; slot < perStart; ++slot) {
          const int col = FIRST_FLEET_COL + slot * ColsPerFleet;
          if (g.Cells(col, row) == name) current = Trim(g.Cells(col + 1, row));
        }
      }
      append();
      const std::string country = GetGridCell(grid, COL_COUNTRY, r);
      // The old sail text is read before the cell is overwritten, because the saved fleet variants
      // are rewritten from the old text to the new one.
      const std::string oldSail = GetGridCell(grid, COL_SAIL, r);
      SetGridCell(grid, COL_SAIL, r, seq);
      RewriteFleetVariantRows(regatta_.Form(), regatta_.ClassName(), country, oldSail, country, seq, name);
    }
  }

  std::string question = "Хотите создать(обновить) \"заготовки\" гонок в таблице гонок с правильно заполненными "
                         "параметрами по флотам.\n";
  question += "<br><br><b>Настоятельно рекомендуется сделать это после окончательного формирования таблицы гонок!</b><br>";
  question += "<br><br><b>Иначе вам придется вручную ввести все гонки в соответствии с данной таблицей</b><br>";
  question += "<br><br>Уже имеющиеся гонки с совпадающими названиями и классами будут обновлены. Протоколы изменены не "
              "будут<br>";
  question += "<br><br>Чтобы создать \"заготовки\" гонок позднее, откройте эту таблицу гонок и не изменяя сохраните еще "
              "раз.<br>";
  question += "<br><br><b>Создать(обновить) \"заготовки\" гонок ?</b>";
  if (MessageForm().SayMessage(question, "Создание гонок", 4) == mrYes) {
    const bool even = regatta_.Fleets().size() % 2 == 0;
    auto fleetsOf = [&](int row) {
      std::vector<std::string> names;
      for (int slot = 0; slot < perStart; ++slot) names.push_back(g.Cells(FIRST_FLEET_COL + slot * ColsPerFleet, row));
      return JoinList(names, APPENDDELIMITER, true);
    };
    for (int row = 1; row < g.RowCount(); ++row) {
      if (!IsFleetRow(row)) continue;
      std::string classes = regatta_.ClassName(), series = g.Cells(0, row), name = g.Cells(1, row),
                  fleets = fleetsOf(row);
      // With an even number of fleets, all starts of a group race become one race named after the
      // group, with no series. Two starts give the class name twice and two fleet lists, each pair
      // split by ";". With an odd number every start is a race of its own, and the group name is
      // its series.
      if (even) {
        int next = row + 1;
        for (; next < g.RowCount() && g.Cells(0, next) == series; ++next) {
          if (!IsFleetRow(next)) continue;
          classes += ";" + regatta_.ClassName();
          fleets += ";" + fleetsOf(next);
        }
        // The scan stopped at the first row of the next group, and the outer loop adds one, so it
        // has to step back by one here.
        row = next - 1;
        name = series;
        series.clear();
      }
      // A race that can't be made or updated is reported by name, and the loop goes on with the
      // others.
      if (!regatta_.NewRace(name, series, classes, fleets))
        MessageForm().SayMessage("Гонка с названием <b>" + EscapeHtml(name) +
                                     "</b>\nуже существует для другого класса(ов) или в другой серии стартов,\nне "
                                     "изменена!",
                                 "Гонка уже существует", 0);
    }
    MergeRaceGroupCells(regatta_.RacesGrid(), regatta_.IsSport(), true);
    ModalResult = mrYes;
  }
  Storetable();
  IsChanged->SetChecked(false);
  return true;
}

// The cells are copied first and the inputs then replace the headings in row 0, where FormShow
// looks for them. Five inputs need five columns even when the table is narrower. A filled first
// cell is also what tells FormShow that a table was stored.
void TFleetForm::Storetable() {
  TAdvStringGrid* stored = regatta_.FleetGrid();
  if (!stored) return;
  const TAdvStringGrid& g = *CircleGrid;
  stored->SplitAllCells();
  stored->ClearRows(stored->FixedRows(), stored->RowCount() - stored->FixedRows() - stored->FixedFooters());
  stored->SetRowCount(g.RowCount());
  stored->SetColCount(std::max(5, g.ColCount()));
  for (int r = 0; r < g.RowCount(); ++r)
    for (int c = 0; c < g.ColCount(); ++c) stored->SetCells(c, r, g.CellView(c, r));
  stored->SetCells(0, 0, std::to_string(NumGroupRaces->Value()));
  stored->SetCells(1, 0, std::to_string(NumFleetsInRace->Value()));
  stored->SetCells(2, 0, JoinList(NonBlankTrimmed(YachtsMemo->Lines()), TEXTDELIMITER));
  stored->SetCells(3, 0, Prefix->Text());
  stored->SetCells(4, 0, GroupPrefix->Text());
}

void CircleFleetCalcClick(TMainForm& form) {
  const TRotationRegatta regatta(form);
  if (regatta.Fleets().empty()) {
    MessageForm().SayMessage("В классе <b>\"" + EscapeHtml(regatta.ClassName()) + "\"</b> нет флотов.", "w", 0);
    return;
  }
  TFleetForm dialog(form);
  dialog.Caption = (regatta.Circle() ? "Таблица гонок и стартов флотов и пересадок класса : "
                                   : "Таблица гонок и стартов флотов класса : ") +
                   regatta.ClassName();
  dialog.FormShow();
  const int result = dialog.ShowModal();
  // After a cancel the class is not marked as changed and no page is selected.
  if (result != mrOk && result != mrYes) return;
  regatta.MarkChanged();
  regatta.SelectClassPage(regatta.ClassName(), true);
  regatta.SaveTemp();
  // The warning is given only when the table was saved without creating races; mrYes means the
  // user had them created or updated in the dialog.
  if (result == mrOk) WarnRotationChanged(&regatta.RacesGrid(), regatta.ClassName(), regatta.Circle(), true);
}

// A row outside the list or a class without a page ends the command before any dialog opens.
void RegClassesButtonClick(TMainForm& form, int, int row) {
  const TRotationRegatta regatta(form);
  TAdvStringGrid* list = &regatta.ClassList();
  if (row < list->FixedRows() || row >= list->RowCount()) return;
  list->SetRow(row);
  if (!regatta.SelectClassPage(GetGridCell(list, COL_CLASS, row), false)) return;
  const std::vector<std::string> lines = CellLines(GetGridCell(list, COL_DIVISION, row));
  bool fleets = false;
  // The first two lines of the cell are passed over, and one later line with a filled field 1 is
  // enough to count the class as having fleets. A cell of two lines or fewer therefore leads to
  // CircleCalcClick.
  for (size_t i = 2; i < lines.size(); ++i) fleets = fleets || !IsBlank(ExtractField(lines[i], TEXTDELIMITER, 1));
  if (fleets)
    CircleFleetCalcClick(form);
  else
    CircleCalcClick(form);
}
