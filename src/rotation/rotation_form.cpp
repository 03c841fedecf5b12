/*
 * Runs the dialog in which a class's boat rotation is read, generated, edited and saved.
 * CircleCalcClick opens it; BuildTable loads the boats from the class grid's sail cells into
 * CircleGrid, and saving writes them back there. In between all work happens on CircleGrid, so
 * cancelling leaves the sail cells as they were. participantRows_ ties each table row to its class
 * grid row and has to be reordered together with the rows. Changed and KeepOpen decide whether the
 * dialog may close, and BreakRequested stops a random fill.
 */
#include "rotation/rotation_form.h"

#include <algorithm>
#include <numeric>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/colours.h"
#include "core/cp1251.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "fleets/fleet_variants.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"
#include "platform/window_layout.h"
#include "races/rotation_warning.h"
#include "settings/setup_form.h"
#include "settings/skin.h"

namespace {

// Columns 0 and 1 hold the row number and the name, so race n stands in column n + 1.
constexpr int kFirstRaceCol = 2;
// RuleOf casts the chosen index straight to TRotationRule, so the order here must match the enum's
// values.
const std::vector<std::string> kRules = {"Сдвиг вверх", "Сдвиг вниз", "Случайно"};

TAdvSpinEdit* Spin(TComponent* parent, const char* name, const char* caption, int max) {
  auto* spin = parent->Add<TAdvSpinEdit>(name, caption);
  spin->MinValue = 1;
  spin->MaxValue = max;
  spin->SetValue(1);
  return spin;
}

TComboBox* Rules(TComponent* parent, const char* name, const char* caption, int chosen) {
  auto* box = parent->Add<TComboBox>(name, caption);
  box->Style = csDropDownList;
  box->Items = kRules;
  box->SetItemIndex(chosen);
  return box;
}

TRotationRule RuleOf(const TComboBox* box) {
  // A box with no selection reports -1, which the clamp turns into the first rule, so the cast
  // stays in range.
  const int index = std::clamp(box->ItemIndex(), 0, 2);
  return static_cast<TRotationRule>(index);
}

std::string RaceHeader(int race) {
  std::string text = "Гонка ";
  text += WRAPDELIMITER;
  text += std::to_string(race);
  text += WRAPDELIMITER;
  text += "номер";
  text += WRAPDELIMITER;
  text += "яхты";
  return text;
}

}  // namespace

// Controls are created first, then the handlers are bound, and BuildTable comes last because it
// fills both the grid and the spin edits.
TFormCircle::TFormCircle(TMainForm& main) : TForm("FormCircle", "TFormCircle"), regatta_(main) {
  Caption = "Таблица пересадок";
  TPanel* params = Add<TPanel>("PanelParams");
  params->Layout.Kind = TLayoutKind::Grid;
  params->Layout.ColStretch = {0, 0, 0, 1};
  NumRaces = Spin(params, "NumRaces", "Число гонок", 1000);
  NumRaces->Hint = "Макс.число гонок";
  NumRaces->SizeHint = {6, 8, 0};
  NumRaces->PlaceAt(0, 0);
  NumCircles = Spin(params, "NumCircles", "Число кругов", 1000);
  NumCircles->SizeHint = {6, 8, 0};
  NumCircles->PlaceAt(0, 1);
  RandCount = Spin(params, "RandCount", "Число попыток", 2000000000);
  RandCount->SizeHint = {10, 12, 0};
  RandCount->PlaceAt(0, 2);
  RandCount->Visible = false;
  OddCircles = Rules(params, "OddCircles", "Метод заполнения таблицы : Нечетные круги", 0);
  OddCircles->PlaceAt(1, 0, 1, 2);
  EvenCircles = Rules(params, "EvenCircles", "Четные круги", 1);
  EvenCircles->PlaceAt(1, 2);
  RecalcButton = params->Add<TButton>("RecalcButton", "Сформировать таблицу");
  RecalcButton->Hint = "Сформировать таблицу пересадки по кругу по данным первого столбца";
  RecalcButton->PlaceAt(2, 0);
  ClearButton = params->Add<TButton>("ClearButton", "Очистить таблицу");
  ClearButton->Hint = "Очистить все номера";
  ClearButton->PlaceAt(2, 1);
  SortButton = params->Add<TButton>("SortButton", "Упордочить по алфавиту");
  SortButton->Hint = "Отсортировать по фамилиям";
  // The button stays hidden; sorting is reached by a click on the name column's header, through
  // OnCanSort below.
  SortButton->Visible = false;
  BreakButton = params->Add<TButton>("BreakButton", "Прервать");
  BreakButton->Hint = "Превать процесс";
  BreakButton->Visible = BreakButton->Enabled = false;
  BreakButton->PlaceAt(2, 2);
  IsRaces = Add<TLabel>("IsRaces", "В классе уже есть проведенные гонки, не рекомендуется изменять эту таблицу");
  IsRaces->Font.Color = clRed;
  IsRaces->Font.Style = fsBold;

  CircleGrid = Add<TAdvStringGrid>("CircleGrid", 3, 2);
  CircleGrid->SizeHint = {50, 0, 16};
  CircleGrid->Place.Stretch = 1;
  CircleGrid->EditInPlace = true;

  TPanel* buttons = Add<TPanel>("PanelButtons");
  buttons->Layout.Kind = TLayoutKind::Row;
  PrintprotocolButton = buttons->Add<TButton>("PrintprotocolButton", "Печать");
  MsWordButton = buttons->Add<TButton>("MsWordButton", "в редактор");
  SaveButton = buttons->Add<TButton>("SaveButton", "Сохранить");
  SaveButton->Font.Style = fsBold;

  KeepsLayout = true;
  LayoutGrids = {CircleGrid};
  ActiveControl = CircleGrid;
  ApplySkinFont(*this);

  NumRaces->OnChange = [this](TComponent&) { NumRacesChange(); };
  RandCount->OnChange = [this](TComponent&) { NumRacesChange(); };
  NumCircles->OnChange = [this](TComponent&) { NumCirclesChange(); };
  OddCircles->OnChange = [this](TComponent&) { CirclesChange(); };
  EvenCircles->OnChange = [this](TComponent&) { CirclesChange(); };
  RecalcButton->OnClick = [this](TComponent&) { RecalcButtonClick(); };
  ClearButton->OnClick = [this](TComponent&) { ClearButtonClick(); };
  SortButton->OnClick = [this](TComponent&) { SortButtonClick(); };
  BreakButton->OnClick = [this](TComponent&) { BreakRequested = true; };
  PrintprotocolButton->OnClick = [this](TComponent&) { PrintprotocolButtonClick(); };
  MsWordButton->OnClick = [this](TComponent&) { MsWordButtonClick(); };
  // The result is set only after a successful save; a refused one leaves the dialog open with the
  // table as typed.
  SaveButton->OnClick = [this](TComponent&) {
    if (SaveButtonClick()) ModalResult = mrOk;
  };
  // A saved dialog closes without the question about lost changes; every other result has to pass
  // FormCloseQuery.
  OnCloseQuery = [this](int result) { return result == mrOk || FormCloseQuery(); };
  OnKeyDown = [this](int& key, int) {
    // Escape in a cell's editor only takes the typing back.
    if (key == 27 && !CircleGrid->EditorVisible()) {
      key = 0;
      if (FormCloseQuery()) ModalResult = mrCancel;
    }
  };

  CircleGrid->OnCanEditCell = [](TAdvStringGrid*, int row, int col, bool& canEdit) {
    canEdit = row >= 1 && col >= kFirstRaceCol;
  };
  CircleGrid->OnEditingDone = [this](TAdvStringGrid*, int, int) { Changed = true; };
  // Only the names sort, and through the table's own sort, so every row
  // keeps its participant.
  CircleGrid->OnCanSort = [this](TAdvStringGrid*, int col, bool& doSort) {
    // The grid's own sort is always turned down, since it would move the rows without
    // participantRows_.
    doSort = false;
    if (col != 1) return;
    // A click on names already sorted upwards turns the order round; in every other state the sort
    // goes upwards.
    const bool ascending = !(CircleGrid->SortSettings.Column == 1 && CircleGrid->SortSettings.Ascending);
    SortButtonClick(ascending);
    // SortButtonClick resets the sort column to -1, so the mark has to be set after it.
    CircleGrid->SortSettings.Column = 1;
    CircleGrid->SortSettings.Ascending = ascending;
  };
  CircleGrid->OnGetAlignment = [](TAdvStringGrid*, int, int col, TAlignment& h, TVAlignment& v) {
    h = col == 1 ? taLeftJustify : taCenter;
    v = vtaCenter;
  };
  CircleGrid->OnGetCellColor = [this](TAdvStringGrid*, int row, int col, TGridDrawState, TBrush& brush, TFont& font) {
    if (row == 0 || col == 1) font.Style = fsBold;
    const int p = Participants();
    // The test for no participants also protects the division by p below.
    if (col < kFirstRaceCol || row == 0 || p == 0) return;
    // A circle is as many races as there are participants: with 5 of them columns 2 to 6 are
    // circle 1 and columns 7 to 11 circle 2. The skin alternates from circle to circle.
    const int circle = (col - kFirstRaceCol) / p + 1;
    if (const TComponent* skin = Settings().Skin(circle % 2 == 1 ? "SkinColumnEvenRace" : "SkinColumnOddRace")) {
      brush.Color = ColorOrDefault(skin->Color, brush.Color, brush.Color);
      font.Color = ColorOrDefault(skin->Font.Color, font.Color, font.Color);
    }
  };
  BuildTable();
}

// Table rows count from 1 and the vector from 0; the header row and rows past the last participant
// give -1.
int TFormCircle::ParticipantRow(int tableRow) const {
  if (tableRow < 1 || tableRow > Participants()) return -1;
  return participantRows_[static_cast<size_t>(tableRow - 1)];
}

// Loads the table afresh: one row per participant in class grid order, the boats taken from the
// sail cell. Without a class grid the participant list stays empty, so the loop that reads the
// grid never runs.
void TFormCircle::BuildTable() {
  TAdvStringGrid* grid = regatta_.ClassGrid();
  participantRows_.clear();
  if (grid)
    for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r) participantRows_.push_back(r);
  const int p = Participants();
  TAdvStringGrid& g = *CircleGrid;
  g.SetColCount(p + kFirstRaceCol);
  g.SetRowCount(p + 1);
  g.SetFixedCols(kFirstRaceCol);
  g.SetFixedRows(1);
  g.SortSettings.Show = true;
  g.SortSettings.Column = -1;
  g.SetCells(0, 0, "");
  g.SetCells(1, 0, grid ? GetGridCell(grid, COL_FIO, ROW_HEADERS) : "");
  // One full circle is the least the table offers, and a longer boat list in any sail cell raises
  // it.
  int races = p;
  for (int i = 1; i <= p; ++i) {
    const int row = participantRows_[static_cast<size_t>(i - 1)];
    g.SetCells(0, i, std::to_string(i));
    g.SetCells(1, i, GetGridCell(grid, COL_FIO, row));
    // Markup is stripped before the split, so that only the boat numbers and their delimiters are
    // left. Field 0 is the boat of race 1 and goes into column 2.
    const std::string sail = StripHtml(GetGridCell(grid, COL_SAIL, row));
    const std::vector<std::string_view> fields = SplitCharMode(sail, APPENDDELIMITER);
    races = std::max(races, static_cast<int>(fields.size()));
    // The grid widens as longer lists turn up, before their cells are written.
    if (g.ColCount() < static_cast<int>(fields.size()) + kFirstRaceCol)
      g.SetColCount(static_cast<int>(fields.size()) + kFirstRaceCol);
    for (size_t j = 0; j < fields.size(); ++j) g.SetCells(static_cast<int>(j) + kFirstRaceCol, i, Trim(fields[j]));
  }
  // races is the maximum over all lists, so the resizing in NumRacesChange cuts off no boat just
  // read. With 4 participants and one list of 6 boats the table gets 6 races.
  NumRaces->SetValue(std::max(1, races));
  NumRacesChange();
  ApplyGridSkin(g);
  // Held races beyond the KvalRaceCount ones show the warning, and SaveButtonClick uses the
  // label's visibility as its condition for asking.
  IsRaces->Visible = regatta_.RaceCount() - regatta_.KvalRaceCount() > 0;
  // The budget starts at 100 attempts per participant, 1200 for 12 of them, and at 1 for an empty
  // class.
  RandCount->SetValue(std::max(1, p * 100));
  CirclesChange();
  // Loading is no edit, so the flag is cleared after everything else.
  Changed = false;
}

// Fits the grid to the chosen number of races and rewrites every race header. A smaller number
// removes the columns on the right together with their boats.
void TFormCircle::NumRacesChange() {
  TAdvStringGrid& g = *CircleGrid;
  g.SetColCount(NumRaces->Value() + kFirstRaceCol);
  for (int race = 1; race <= NumRaces->Value(); ++race) g.SetCells(race + kFirstRaceCol - 1, 0, RaceHeader(race));
  CircleGridFormat();
}

// Sets the race count and leaves the grid to NumRacesChange: 6 participants and 3 circles make 18
// races. The lower bound keeps the value at 1 for an empty class.
void TFormCircle::NumCirclesChange() { NumRaces->SetValue(std::max(1, Participants() * NumCircles->Value())); }

void TFormCircle::CirclesChange() {
  // The number of attempts matters to a random fill only, so one random rule of the two is enough
  // to show it.
  RandCount->Visible = RuleOf(OddCircles) == TRotationRule::Random || RuleOf(EvenCircles) == TRotationRule::Random;
  RandCount->Changed();
}

void TFormCircle::CircleGridFormat() {
  TAdvStringGrid& g = *CircleGrid;
  g.CloseEditor();
  g.AutoSizeRows(true, 0);
  g.AutoSizeColumns(true, 5);
  // The name column gets 15 percent on top of its fitted width, cut to a whole number: 90 becomes
  // 103.
  g.SetColWidths(1, static_cast<int>(g.ColWidths(1) * 1.15));
}

// Takes the boats out of the grid without header, number and name: boats[0][0] is table row 1 in
// race 1. Blank cells stay in place as empty strings, so a column index always means the same
// race.
TBoatTable TFormCircle::Boats() const {
  TBoatTable boats;
  for (int r = 1; r < CircleGrid->RowCount(); ++r) {
    std::vector<std::string> races;
    for (int c = kFirstRaceCol; c < CircleGrid->ColCount(); ++c) races.push_back(CircleGrid->Cells(c, r));
    boats.push_back(std::move(races));
  }
  return boats;
}

// The reverse of Boats, with the same offsets. It does not resize the grid, so the table must have
// the shape Boats returned.
void TFormCircle::SetBoats(const TBoatTable& boats) {
  for (size_t r = 0; r < boats.size(); ++r)
    for (size_t x = 0; x < boats[r].size(); ++x)
      CircleGrid->SetCells(static_cast<int>(x) + kFirstRaceCol, static_cast<int>(r) + 1, boats[r][x]);
}

// Hands a copy of the boats to FillRotationTable and puts the result back into the grid, complete
// or not. A random fill also gets the progress window and the break button.
bool TFormCircle::RecalcButtonClick() {
  CircleGrid->CloseEditor();
  SetBusyCursor(true);
  regatta_.SaveTemp();
  TBoatTable boats = Boats();
  TRotationFill fill;
  fill.oddCircles = RuleOf(OddCircles);
  fill.evenCircles = RuleOf(EvenCircles);
  fill.attempts = RandCount->Value();
  // A break left from an earlier run must not stop this one at its first check.
  BreakRequested = false;
  const bool random = fill.oddCircles == TRotationRule::Random || fill.evenCircles == TRotationRule::Random;
  // A random fill with a large budget can run long: the progress window
  // shows it and its "Прервать" ends the race in work, as the dialog's own
  // button does.
  TProgressForm& progress = ProgressForm();
  if (random) {
    BreakButton->Visible = BreakButton->Enabled = true;
    progress.Caption = "Таблица пересадок";
    progress.Header1.Caption = "Случайное заполнение таблицы пересадок";
    progress.Header2.Caption.clear();
    progress.Header3.Caption.clear();
    BeginProgress();
    progress.CanCancel = true;
    progress.Repaint(true);
  }
  // The fill polls this callback. The window is repainted on every 1000th call only, so that
  // drawing does not slow the attempts down.
  fill.breakRequested = [this, &progress, asked = 0]() mutable {
    if (++asked % 1000 == 0) progress.Repaint(false);
    const bool stop = BreakRequested || progress.CancelRequested;
    // Both flags are cleared once read, so one press gives one stop and the fill can go on with
    // the next race.
    BreakRequested = progress.CancelRequested = false;
    return stop;
  };
  const TRotationResult result = FillRotationTable(boats, fill);
  SetBoats(boats);
  if (random) {
    // Closed under the same condition that opened it, and before the failure message below.
    EndProgress();
    BreakButton->Visible = BreakButton->Enabled = false;
  }
  Changed = true;
  CircleGridFormat();
  SetBusyCursor(false);
  if (!result.complete) {
    std::string text = "Не удалось заполнить таблицу случайным образом за заданное число попыток.\n\n";
    text += "Для большого числа участников заполнение таблицы вполне моджет оказаться невозможным\n";
    text += "Впрочем, попробуйте еще несколько раз";
    MessageForm().SayMessage(text, "e", 0);
  }
  return result.complete;
}

// Empties race 1 as well, so new boats must be typed there before the next generation. Numbers,
// names and the row mapping stay.
void TFormCircle::ClearButtonClick() {
  CircleGrid->CloseEditor();
  for (int r = 1; r < CircleGrid->RowCount(); ++r)
    for (int c = kFirstRaceCol; c < CircleGrid->ColCount(); ++c) CircleGrid->SetCells(c, r, "");
  Changed = true;
}

// Sorts row indices first and then moves whole rows, boats included. Names compare in upper case,
// so letter case does not matter.
void TFormCircle::SortButtonClick(bool ascending) {
  CircleGrid->CloseEditor();
  TAdvStringGrid& g = *CircleGrid;
  const int p = Participants();
  std::vector<int> order(static_cast<size_t>(p));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&g, ascending](int a, int b) {
    const std::string left = Cp1251UpperCase(g.CellView(1, a)), right = Cp1251UpperCase(g.CellView(1, b));
    // Descending swaps the operands and does not negate the result: equal names must compare false
    // both ways, and the stable sort then keeps their order.
    return ascending ? left < right : right < left;
  });
  // All rows are copied before any is written, since writing in place would overwrite rows still
  // to be read.
  std::vector<std::vector<std::string>> rows;
  std::vector<int> participants;
  for (int from : order) {
    std::vector<std::string> cells;
    for (int c = 0; c < g.ColCount(); ++c) cells.push_back(g.Cells(c, from));
    rows.push_back(std::move(cells));
    // The mapping takes the same order as the rows. If table rows 1 and 2 stand for class rows 1
    // and 2 and change places, it becomes 2, 1, and saving still reaches the right participants.
    participants.push_back(participantRows_[static_cast<size_t>(from - 1)]);
  }
  for (int i = 0; i < p; ++i) {
    for (int c = 1; c < g.ColCount(); ++c) g.SetCells(c, i + 1, rows[static_cast<size_t>(i)][static_cast<size_t>(c)]);
    g.SetCells(0, i + 1, std::to_string(i + 1));
  }
  participantRows_ = std::move(participants);
  g.SortSettings.Column = -1;
  Changed = true;
}

// Makes both checks before the first write, so a refusal leaves the class grid untouched.
bool TFormCircle::SaveButtonClick() {
  CircleGrid->CloseEditor();
  if (IsRaces->Visible) {
    std::string question = "В классе уже есть проведенные гонки.";
    question += "\n<b>Нельзя изменять таблицу пересадки,";
    question += "\n<b>иначе все финишные протоколы станут неверными.";
    question += "\n\n<b>Вы уверены что хотите сохранить эту таблицу пересадки ?";
    if (MessageForm().SayMessage(question, "В классе уже есть проведенные гонки", 1) != mrYes) {
      // Makes the next FormCloseQuery refuse once, without asking about lost changes.
      KeepOpen = true;
      return false;
    }
  }
  const TBoatTable boats = Boats();
  const std::string duplicates = DuplicateBoatLines(boats);
  // An empty text means that no race has a boat twice.
  if (!duplicates.empty()) {
    MessageForm().SayMessage("Обнаружены дублирующиеся номера яхт<br><br>" + duplicates +
                                 "<br><br><b>Необходимо исправить!",
                             "Дублирующиеся номера яхт", 0);
    KeepOpen = true;
    return false;
  }
  TAdvStringGrid* grid = regatta_.ClassGrid();
  for (int i = 1; i <= Participants(); ++i) {
    // The boats come by table row, but the target is the mapped class row, which differs after a
    // sort.
    const int row = ParticipantRow(i);
    const std::string country = GetGridCell(grid, COL_COUNTRY, row);
    // The old sail has to be read before the cell is overwritten: the saved variant rows are found
    // by it and then moved to the new one.
    const std::string oldSail = GetGridCell(grid, COL_SAIL, row);
    const std::string sail = BoatSequence(boats[static_cast<size_t>(i - 1)]);
    SetGridCell(grid, COL_SAIL, row, sail);
    // The participant's saved fleets are keyed by its sail cell.
    RewriteFleetVariantRows(regatta_.Form(), regatta_.ClassName(), country, oldSail, country, sail,
                            GetGridCell(grid, COL_FIO, row));
  }
  Changed = false;
  KeepOpen = false;
  return true;
}

// True lets the dialog close. A pending KeepOpen is used up by one refusal; otherwise unsaved
// changes need the scorer's consent.
bool TFormCircle::FormCloseQuery() {
  if (KeepOpen) {
    KeepOpen = false;
    return false;
  }
  if (!Changed) return true;
  return MessageForm().SayMessage("Прекратить ввод данных с потерей всех изменений ?", "Данные гонки были изменены",
                                  1) == mrYes;
}

// Opens the dialog only for a class whose format has boat rotation. After a save it marks the
// document changed, selects the class page again, stores the temporary copy and warns about the
// changed rotation; any other result ends before these steps.
void CircleCalcClick(TMainForm& form) {
  const TRotationRegatta regatta(form);
  if (!regatta.Circle()) {
    MessageForm().SayMessage(
        "Необходимо задать формат регаты <br><br><b>\"Гонки с пересадкой\"</b><br><br> в параметрах класса.", "w", 0);
    return;
  }
  TFormCircle dialog(form);
  dialog.Caption = "Таблица пересадок : " + regatta.ClassName();
  if (dialog.ShowModal() != mrOk) return;
  regatta.MarkChanged();
  regatta.SelectClassPage(regatta.ClassName(), true);
  regatta.SaveTemp();
  WarnRotationChanged(&regatta.RacesGrid(), regatta.ClassName(), regatta.Circle(), true);
}
