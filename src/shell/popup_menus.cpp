// The popup menus of the class grids, the races grid and the class list:
// their items, and how a right click sets their captions, visibility and
// enabled state for the clicked cell and the regatta kind.
#include <algorithm>
#include <utility>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/main_form.h"
#include "cup/stage_slots.h"
#include "document/race_record.h"
#include "participants/participant_slots.h"
#include "races/race_slots.h"
#include "shell/tool_button_command.h"
#include "platform/grid_table.h"

namespace {

// ReplaceAll looks for exactly this form of the word, so each caption below that should read
// differently for a cup must contain it unchanged.
const std::string kRaceWord = "гонку";

// The design captions of the races popup, before the word for a race is
// put in.
const std::string kNewRace = "Добавить гонку...";
const std::string kInsertRace = "Вставить гонку...";
const std::string kDelRace = "Удалить гонку...";
const std::string kActiveRace = "Провести/отменить гонку (Ctrl+Enter)";

// Header cells can hold wrap delimiters; a menu caption has to stay on one line, so they become
// spaces.
std::string OneLineText(const std::string& text) { return ReplaceAll(text, WRAPDELIMITER, " "); }

// Takes the column first, while the right-click handlers below receive the row first; mind the
// order when passing their arguments on.
void SelectCell(TAdvStringGrid* grid, int col, int row) {
  grid->SetCol(col);
  grid->SetRow(row);
}

}  // namespace

// Adds items to ClassGridMenu, which must already exist, as must Window, the two grids and the
// three tool buttons, since all are used without a check. The races and class menus are created
// here. Items added without a caption get it from the right-click handlers, because their wording
// depends on the regatta kind.
void TMainForm::CreateGridEvents() {
  auto item = [](TMenuItem* menu, const char* name, const std::string& caption = {}) {
    return menu->Add<TMenuItem>(name, caption);
  };
  PSailorAdd = item(ClassGridMenu, "PSailorAdd", "Добавить участника...");
  PSailorEdit = item(ClassGridMenu, "PSailorEdit");
  PSailorDel = item(ClassGridMenu, "PSailorDel");
  PSailorCopy = item(ClassGridMenu, "PSailorCopy");
  DelKvalRace = item(ClassGridMenu, "DelKvalRace", "Удалить квалификационную гонку");
  EditCell = item(ClassGridMenu, "EditCell", "Изменить содержимое");
  InsertColumn = item(ClassGridMenu, "InsertColumn");
  DeleteColumn = item(ClassGridMenu, "DeleteColumn", "Удалить колонку");
  RestoreColumnNames = item(ClassGridMenu, "RestoreColumnNames", "Восстановить названия колонок");
  DeleteRow = item(ClassGridMenu, "DeleteRow", "Удалить строку");
  PResultsCalcPlaces = item(ClassGridMenu, "PResultsCalcPlaces");
  PResultsRecalc = item(ClassGridMenu, "PResultsRecalc");
  PResultsProtoRecalc = item(ClassGridMenu, "PResultsProtoRecalc");

  RacesGridMenu = Window->Add<TMenuItem>("RacesGridMenu");
  PNewRace = item(RacesGridMenu, "PNewRace", kNewRace);
  PEditRace = item(RacesGridMenu, "PEditRace", "Изменить гонку...");
  PInsertRace = item(RacesGridMenu, "PInsertRace", kInsertRace);
  PDelRace = item(RacesGridMenu, "PDelRace", kDelRace);
  PActiveRace = item(RacesGridMenu, "PActiveRace", kActiveRace);

  ClassesMenu = Window->Add<TMenuItem>("ClassesMenu");
  MClassesAdd = item(ClassesMenu, "MClassesAdd");
  MClassesEdit = item(ClassesMenu, "MClassesEdit");
  MClassesDel = item(ClassesMenu, "MClassesDel");

  // The slot is captured by value because the inner closure outlives this call. RunGridCommand
  // gets the slot number only at the click, so a subsystem may register its command after the menu
  // is built.
  auto run = [this](GridCommandSlot command) { return [this, command](TMenuItem&) { RunGridCommand(command); }; };
  PSailorAdd->OnClick = run(SailorAddSlot);
  PSailorDel->OnClick = run(SailorDelSlot);
  PSailorCopy->OnClick = run(SailorCopySlot);
  EditCell->OnClick = [this](TMenuItem&) { EditCellClick(); };
  InsertColumn->OnClick = [this](TMenuItem&) { InsertColumnClick(); };
  DeleteColumn->OnClick = [this](TMenuItem&) { DeleteColumnClick(); };
  RestoreColumnNames->OnClick = [this](TMenuItem&) { RestoreColumnNamesClick(); };
  DeleteRow->OnClick = [this](TMenuItem&) { DeleteRowClick(); };
  // The kind of regatta is asked at the click, not here, so one item serves races and cup stages
  // even when another regatta is opened later.
  PNewRace->OnClick = [this](TMenuItem&) { RunGridCommand(IsKubok() ? RegataAddSlot : RaceAddSlot); };
  PEditRace->OnClick = [this](TMenuItem&) {
    RunGridCommand(IsKubok() ? RegataEditSlot : RaceEditSlot);
  };
  PInsertRace->OnClick = run(RaceInsertSlot);
  PDelRace->OnClick = run(RaceDelSlot);
  PActiveRace->OnClick = [this](TMenuItem&) { PActiveRaceClick(); };
  MClassesAdd->OnClick = run(ClassAddSlot);
  MClassesEdit->OnClick = run(ClassEditSlot);
  MClassesDel->OnClick = run(ClassDelSlot);
  AddButton->OnClick = [this](TSpeedButton&) { AddButtonClick(); };
  EditButton->OnClick = [this](TSpeedButton&) { EditButtonClick(); };
  DeleteButton->OnClick = [this](TSpeedButton&) { DeleteButtonClick(); };

  // The items and buttons that hand over to another subsystem's command are
  // usable only once that subsystem has registered it.
  auto ready = [this](GridCommandSlot command) { return [this, command] { return HasGridCommand(command); }; };
  using P = std::pair<TMenuItem*, GridCommandSlot>;
  // The pairs are copied, but they hold pointers, so the assignment reaches the real items. Items
  // whose slot depends on the regatta kind cannot be in this fixed list and get their own test
  // below.
  for (auto [item, command] : {P{PSailorAdd, SailorAddSlot}, P{PSailorDel, SailorDelSlot}, P{PSailorCopy, SailorCopySlot},
                               P{PInsertRace, RaceInsertSlot}, P{PDelRace, RaceDelSlot},
                               P{PActiveRace, RaceActivateSlot}, P{MClassesAdd, ClassAddSlot},
                               P{MClassesEdit, ClassEditSlot}, P{MClassesDel, ClassDelSlot}})
    item->CommandReady = ready(command);
  // Has to choose between the same two slots as the OnClick that ClassGridRightClickCell installs,
  // or the item could be enabled for one command and run the other.
  PSailorEdit->CommandReady = [this] {
    return HasGridCommand(IsOffshore() ? YachtEditSlot : SailorEditSlot);
  };
  PNewRace->CommandReady = [this] { return HasGridCommand(IsKubok() ? RegataAddSlot : RaceAddSlot); };
  PEditRace->CommandReady = [this] {
    return HasGridCommand(IsKubok() ? RegataEditSlot : RaceEditSlot);
  };
  // The three buttons have no fixed slot: ToolButtonCommand is asked anew at each test, and the
  // button is captured by value because the loop variable is gone by then.
  for (TSpeedButton* button : {AddButton, EditButton, DeleteButton})
    button->CommandReady = [this, button] { return HasGridCommand(ToolButtonCommand(*this, button)); };

  using G = TAdvStringGrid;
  // The grid's events do not agree on argument order: the colour, border, alignment, click and
  // edit events pass row then column, OnGetDisplText passes column then row. Both are ints, so a
  // swap would compile unnoticed.
  RacesGrid->OnGetCellColor = [this](G* s, int r, int c, TGridDrawState st, TBrush& b, TFont& f) {
    RacesGridGetCellColor(s, r, c, st, b, f);
  };
  // Borders of the races grid are drawn by the class grid's handlers, so a change there shows in
  // both.
  RacesGrid->OnGetCellBorder = [this](G* s, int r, int c, TPen& p, TCellBorders& b) {
    ClassGridGetCellBorder(s, r, c, p, b);
  };
  RacesGrid->OnGetCellBorderProp = [this](G* s, int r, int c, TPen& l, TPen& t, TPen& rt, TPen& b) {
    ClassGridGetCellBorderProp(s, r, c, l, t, rt, b);
  };
  RacesGrid->OnGetDisplText = [this](G* s, int c, int r, std::string& v) { RacesGridGetDisplText(s, c, r, v); };
  RacesGrid->OnGetAlignment = [this](G* s, int r, int c, TAlignment& h, TVAlignment& v) {
    RacesGridGetAlignment(s, r, c, h, v);
  };
  RacesGrid->OnClickCell = [this](G* s, int r, int c) { RacesGridClickCell(s, r, c); };
  RacesGrid->OnDblClickCell = [this](G* s, int r, int c) { RacesGridDblClickCell(s, r, c); };
  RacesGrid->OnRightClickCell = [this](G* s, int r, int c) { RacesGridRightClickCell(s, r, c); };
  RacesGrid->PopupMenu = RacesGridMenu;
  RacesGrid->OnKeyDown = [this](G* s, int& k, TShiftState sh) { RacesGridKey(s, k, sh); };
  RacesGrid->OnExit = [this](G* s) { GridExit(s); };
  RacesGrid->OnCanEditCell = [this](G* s, int r, int c, bool& e) { RacesGridCanEditCell(s, r, c, e); };

  RegClasses->OnGetDisplText = [this](G* s, int c, int r, std::string& v) { RegClassesGetDisplText(s, c, r, v); };
  RegClasses->OnRightClickCell = [this](G* s, int r, int c) { RegClassesRightClickCell(s, r, c); };
  RegClasses->PopupMenu = ClassesMenu;
  RegClasses->OnDblClickCell = [this](G* s, int r, int c) { RegClassesDblClickCell(s, r, c); };
  RegClasses->OnKeyDown = [this](G* s, int& k, TShiftState sh) { RegClassesKey(s, k, sh); };
  RegClasses->OnEnter = [this](G* s) { RegClassesEnter(s); };
  RegClasses->OnExit = [this](G* s) { RegClassesExit(s); };
  RegClasses->OnCanEditCell = [this](G* s, int r, int c, bool& e) { RegClassesCanEditCell(s, r, c, e); };
}

// Works on CurClassGrid, not on the grid that sent the event. The items live on between clicks, so
// defaults are set first, then narrowed by regatta kind and by where the click fell: header,
// footer, data cell or outside the grid. The row label is appended at the very end.
void TMainForm::ClassGridRightClickCell(TAdvStringGrid*, int ARow, int ACol) {
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid) return;
  // Copied before any SelectCell below moves the cursor, since the choice between one row and a
  // group depends on the selection as the user left it.
  const TGridRect selection = grid->Selection();
  const bool inside = grid->IsCell(ACol, ARow);
  const bool header = inside && ARow < grid->FixedRows();
  // The footers are the last rows: with 20 rows and 2 footers, rows 18 and 19.
  const bool footer = inside && grid->FixedFooters() > 0 && ARow >= grid->RowCount() - grid->FixedFooters();
  const bool offshore = IsOffshore(), kubok = IsKubok();

  // The tests run left to right, so the cell is read only for a click inside the grid on the race
  // id row.
  DelKvalRace->Enabled = inside && ARow == ROW_RACESID && IsQualifyingRaceId(getgridcell(grid, ACol, ROW_RACESID));
  PResultsCalcPlaces->Caption = "Пересчет итоговых мест и очков без перерасчета очков в гонках";
  for (TMenuItem* item : {PSailorAdd, PSailorEdit, PSailorDel, PSailorCopy, DelKvalRace, CircleTableItem,
                          PResultsCalcPlaces, PResultsRecalc, PResultsProtoRecalc})
    item->Visible = true;

  PSailorEdit->Caption = offshore ? "Изменить яхту " : "Изменить участника ";
  // Bound again at each right click with the kind captured by value, so the command run matches
  // the caption the user saw.
  PSailorEdit->OnClick = [this, offshore](TMenuItem&) {
    RunGridCommand(offshore ? YachtEditSlot : SailorEditSlot);
  };
  PSailorDel->Caption = offshore ? "Удалить яхту " : "Удалить участника ";
  PSailorCopy->Caption = offshore ? "Копировать в другую группу яхту "
                         : kubok  ? "Копировать участника в другой класс"
                                  : "Копировать в другой класс участника ";
  if (kubok) PResultsCalcPlaces->Caption = "Пересчет итоговых мест и суммы очков";
  PResultsRecalc->Caption = offshore ? ""
                            : kubok  ? "Пересчет итоговых мест и суммы очков"
                                     : "Пересчет итоговых мест и очков с пересчетом очков в гонках";
  PResultsRecalc->Enabled = !offshore;
  PResultsProtoRecalc->Caption = kubok ? "Пересчет всех этапов с восстановлением данных из протоколов"
                                       : "Пересчет всех гонок с восстановлением  данных из протоколов";
  // In a cup the two recalculation items PResultsRecalc and PResultsProtoRecalc stay visible out
  // of this group.
  if (kubok) {
    for (TMenuItem* item :
         {PSailorAdd, PSailorEdit, PSailorDel, PSailorCopy, DelKvalRace, CircleTableItem, PResultsCalcPlaces})
      item->Visible = false;
  }

  PSailorAdd->Enabled = true;
  // A click outside the grid is neither header nor footer and passes this test too; the last
  // branch below switches these items off again.
  for (TMenuItem* item : {PSailorEdit, PSailorDel, PSailorCopy}) item->Enabled = !header && !footer;
  for (TMenuItem* item : {DeleteColumn, InsertColumn, RestoreColumnNames}) item->Enabled = header;
  DeleteRow->Enabled = footer;
  // The caption describes the column left of the click: column 5 asks ColumnType about 4, and
  // column 0 about -1.
  InsertColumn->Caption = "Вставить колонку для хранения данных " + ColumnType(ACol - 1);
  if (kubok) {
    for (TMenuItem* item : {PSailorAdd, PSailorEdit, PSailorCopy}) item->Enabled = false;
  }

  EditCell->Caption = "Изменить содержимое";
  // Off until one of the branches below finds something that can be edited.
  EditCell->Enabled = false;
  std::string label = "...";

  if (header) {
    CreateChartItem->Enabled = false;
    int lastTotal = std::max(COL_POINTS, COL_PLACE);
    if (offshore) lastTotal = std::max(lastTotal, COL_SUMCTET);
    // Titles can be changed up to the totals and after the race block, not inside it. LastRaceCol
    // is where the last race starts: with LastRaceCol 12 and ColsPerRace 3 the block ends at 14,
    // so column 15 is editable again. Without races every title is.
    if (ACol <= lastTotal || ACol > LastRaceCol + ColsPerRace - 1 || RaceCount <= 0) {
      EditCell->Caption = "Изменить заголовок колонки <" + OneLineText(getgridcell(grid, ACol, ROW_HEADERS)) + ">";
      EditCell->Enabled = true;
    }
    // Whichever header row was clicked, the cursor goes to the title row, the one quoted in the
    // caption.
    SelectCell(grid, ACol, ROW_HEADERS);
  } else if (footer) {
    CreateChartItem->Enabled = false;
    if (ACol < COL_FIO) {
      EditCell->Caption.clear();
      EditCell->Enabled = false;
    } else {
      EditCell->Caption = "Изменить коментарий к гонке <" + getgridcell(grid, 0, ARow) + ">";
      EditCell->Enabled = true;
      SelectCell(grid, ACol, ARow);
    }
  } else if (inside) {
    // Both ends are included: rows 3 to 5 in one column give 3 cells.
    const int area = (selection.Bottom - selection.Top + 1) * (selection.Right - selection.Left + 1);
    if (ACol > 0) {
      EditCell->Caption = "Изменить содержимое ячейки <" + FirstLine(getgridcell(grid, ACol, ARow)) + "...>";
      EditCell->Enabled = true;
      StoreClassGridPos(ACol, ARow);
      // A larger selection is left alone here, so that a click inside a group can still act on the
      // whole group.
      if (area == 1) SelectCell(grid, ACol, ARow);
    }
    // The clicked row alone is meant when the selection lies in one row or the click fell outside
    // it. With rows 3 to 5 selected, a click inside the selection means the group, a click on row
    // 9 means row 9.
    if (selection.Top == selection.Bottom || area < 2 || !selection.Contains(ACol, ARow)) {
      const std::string name = getgridcell(grid, offshore ? COL_YACHT : COL_FIO, ARow);
      // Country RUS, sail 101 and name Wind give " <RUS 101,Wind>...".
      label = " <" + getgridcell(grid, COL_COUNTRY, ARow) + " " + getgridcell(grid, COL_SAIL, ARow) + "," + name +
              ">...";
      label = ReplaceAll(label, WRAPDELIMITER, ",");
      SelectCell(grid, ACol, ARow);
    } else {
      // The label stays "..." for a group. An offshore group can only be copied, so edit and
      // delete are switched off.
      if (offshore) {
        PSailorEdit->Caption = "Изменить группу яхт";
        PSailorDel->Caption = "Удалить группу яхт";
        PSailorCopy->Caption = "Копировать группу яхт в другой класс";
        PSailorEdit->Enabled = false;
        PSailorDel->Enabled = false;
        PSailorCopy->Enabled = true;
      } else {
        PSailorEdit->Caption = "Изменить группу участников";
        PSailorDel->Caption = "Удалить группу участников";
        PSailorCopy->Caption = "Копировать группу участников в другой класс";
      }
      // Replaces the caption of the single cell set above, but not Enabled: for a click in column
      // 0 the item stays off.
      EditCell->Caption = "Изменить содержимое группы ячеек...";
    }
    if (offshore) {
      // Counts every column of the last race, not only its first: with FirstRaceCol 8, LastRaceCol
      // 11 and ColsPerRace 3, columns 8 to 13.
      const bool raceColumn = RaceCount > 0 && ACol >= FirstRaceCol && ACol <= LastRaceCol + ColsPerRace - 1;
      CreateChartItem->Caption =
          raceColumn ? "Показать графическое вычисление коэффициентов ORC" : "Показать график коэффициентов ORC";
    }
  } else {
    for (TMenuItem* item : {PSailorEdit, PSailorDel, PSailorCopy, EditCell, CreateChartItem}) item->Enabled = false;
  }
  // Must come after all caption assignments, which start from fresh text; otherwise labels would
  // be overwritten or pile up from click to click.
  for (TMenuItem* item : {PSailorEdit, PSailorDel, PSailorCopy}) item->Caption += label;
}

void TMainForm::RacesGridRightClickCell(TAdvStringGrid*, int ARow, int ACol) {
  const std::string word = IsKubok() ? "этап" : kRaceWord;
  const bool inside = RacesGrid->IsCell(ACol, ARow);
  const bool dataRow = inside && ARow >= RacesGrid->FixedRows();
  if (!inside) {
    PEditRace->Caption = kNewRace;
  } else if (dataRow) {
    // Makes the selection agree with the race named in the caption.
    RacesGrid->SelectRows(ARow, 1);
    PEditRace->Caption = "Изменить гонку <" + getgridcell(RacesGrid, COL_RACENAME, ARow) + ">";
  }
  // PNewRace is left out because adding needs no existing row.
  for (TMenuItem* item : {PEditRace, PInsertRace, PDelRace, PActiveRace}) item->Enabled = dataRow;
  // The design text is put back before each replacement. After a cup the items say "этап", and a
  // later ordinary regatta would find no race word to change back. In a cup "Удалить гонку..."
  // becomes "Удалить этап...".
  PNewRace->Caption = kNewRace;
  PInsertRace->Caption = kInsertRace;
  PDelRace->Caption = kDelRace;
  PActiveRace->Caption = kActiveRace;
  for (TMenuItem* item : {PNewRace, PEditRace, PInsertRace, PDelRace, PActiveRace})
    item->Caption = ReplaceAll(item->Caption, kRaceWord, word);
}

// The captions are rewritten at each click because the list holds groups offshore and classes
// otherwise. The keys in brackets are plain text here; key presses go to RegClassesKey.
void TMainForm::RegClassesRightClickCell(TAdvStringGrid*, int ARow, int ACol) {
  const bool offshore = IsOffshore();
  MClassesAdd->Caption = offshore ? "Добавить группу (Ins)..." : "Добавить класс (Ins)...";
  MClassesEdit->Caption = offshore ? "Изменить группу (Enter)..." : "Изменить класс (Enter)...";
  MClassesDel->Caption = offshore ? "Удалить группу (Ctrl+Del)..." : "Удалить класс (Ctrl+Del)...";
  const bool dataRow = RegClasses->IsCell(ACol, ARow) && ARow >= RegClasses->FixedRows();
  if (dataRow) RegClasses->SelectRows(ARow, 1);
  // Adding also works from the header or an empty list; editing and deleting need a data row.
  MClassesAdd->Enabled = true;
  MClassesEdit->Enabled = dataRow;
  MClassesDel->Enabled = dataRow;
}
