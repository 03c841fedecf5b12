// Clicks, keys, remembered cursors, tool buttons and popup menus of the
// main window's grids.
#include <map>

#include "class_grid_fixture.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "cup/stage_slots.h"
#include "document/class_row_cells.h"
#include "document/main_form.h"
#include "participants/participant_slots.h"
#include "platform/grid_table.h"
#include "platform/window_layout.h"
#include "scratch_program_folder.h"
#include "races/race_slots.h"
#include "scoring/stage_activation_slot.h"
#include "shell/grid_positions.h"

namespace {

// Sends keys, clicks and right-clicks to the main form's handlers and checks the page, cursor,
// menu captions and buttons that result. Editing commands are reached through slots in
// form.GridCommands; the recorder puts its own handler into every slot listed here, so a test sees
// which command was asked for, and with what argument, without the command running. Cursor
// positions are remembered in the form's state and restored when a class page is shown again. Menu
// captions and class-list buttons are worked out from cell texts, so the cells are filled before
// the handler is called.
constexpr GridCommandSlot kAllSlots[] = {
    SailorAddSlot,  SailorEditSlot, SailorDelSlot, SailorCopySlot,   YachtEditSlot,  ClassAddSlot,
    ClassEditSlot,  ClassDelSlot,   RaceAddSlot,   RaceInsertSlot,   RaceEditSlot,   RaceDelSlot,
    RaceActivateSlot, RegataAddSlot, RegataEditSlot, RegataActivateSlot};

class GridEventsTest : public ClassGridTest {
 protected:
  // Name and argument of each command in the order they ran, so one comparison checks the choice
  // and the sequence together.
  std::vector<std::pair<std::string, int>> ran;
  void RecordCommands() {
    // The slot is captured by value because the loop variable is gone by the time the command
    // runs. Setting a slot replaces the handler it held.
    for (GridCommandSlot slot : kAllSlots)
      form.GridCommands.Set(slot, [this, slot](int arg) { ran.push_back({std::string(slot.Name), arg}); });
  }
};

TEST_F(GridEventsTest, PageKeysWrapAroundBothEnds) {
  MakeClass(REGATTA_KIND_SPORT, 1, {});
  AddClass("Финн");
  // The class added last has the last page, so wrapping backwards must land on it.
  const int last = form.RegattaPageControl->PageCount() - 1;
  form.RegattaPageControl->SetActivePageIndex(0);
  int key = 9;
  // Shift+Tab on page 0 goes round to the last page, and Tab from there comes back to page 0.
  form.RegClassesKey(form.RegClasses, key, ssShift);
  EXPECT_EQ(form.RegattaPageControl->ActivePageIndex(), last);
  // Turning the page also switches the current class, which is why the next key can be sent to its
  // grid.
  EXPECT_EQ(form.CurClassName, "Финн");
  form.ClassGridKey(form.CurClassGrid, key, 0);
  EXPECT_EQ(form.RegattaPageControl->ActivePageIndex(), 0);
  key = 39;  // Right
  form.RegClassesKey(form.RegClasses, key, ssAlt);
  EXPECT_EQ(form.RegattaPageControl->ActivePageIndex(), 1);
  key = 33;  // Page Up without Ctrl does nothing
  form.RacesGridKey(form.RacesGrid, key, 0);
  EXPECT_EQ(form.RegattaPageControl->ActivePageIndex(), 1);
}

TEST_F(GridEventsTest, KeysAndButtonsRunTheCommandsOfTheKind) {
  MakeClass(REGATTA_KIND_OFFSHORE, 1, {});
  RecordCommands();
  int enter = 13, insert = 45, del = 46;
  // Enter edits the yacht in this regatta kind, so the first recorded command is YachtEdit and not
  // SailorEdit.
  form.ClassGridKey(grid, enter, 0);
  form.ClassGridKey(grid, insert, 0);
  form.ClassGridKey(grid, del, 0);  // Delete needs Ctrl
  form.ClassGridKey(grid, del, ssCtrl);
  // The cursor is placed first because activation is passed the race's row number; the other
  // commands recorded here get 0.
  form.RacesGrid->SetRow(form.RacesGrid->FixedRows());
  form.RacesGridKey(form.RacesGrid, enter, ssCtrl);
  form.RacesGridKey(form.RacesGrid, insert, ssCtrl);
  // The toolbar buttons follow the page in view: on page 1 Edit means the race, and on page 0
  // Delete means the class.
  form.RegattaPageControl->SetActivePageIndex(1);
  form.EditButtonClick();
  form.RegattaPageControl->SetActivePageIndex(0);
  form.DeleteButtonClick();
  // Seven entries for eight actions: Delete without Ctrl leaves no trace.
  const std::vector<std::pair<std::string, int>> expected = {
      {"YachtEdit", 0},  {"SailorAdd", 0}, {"SailorDel", 0}, {"RaceActivate", form.RacesGrid->FixedRows()},
      {"RaceInsert", 0}, {"RaceEdit", 0},  {"ClassDel", 0}};
  EXPECT_EQ(ran, expected);

  // Unregistered commands do nothing.
  for (GridCommandSlot slot : kAllSlots) form.GridCommands.Set(slot, nullptr);
  form.ClassGridKey(grid, enter, 0);
  EXPECT_EQ(ran.size(), expected.size());
}

TEST_F(GridEventsTest, RememberedRowIsClampedToTheDataRows) {
  MakeClass(REGATTA_KIND_SPORT, 5, {});
  // The fifth participant's row is remembered here, while the next class has only two
  // participants.
  form.StoreClassGridPos(COL_FIO, Row(4));
  AddClass("Финн");
  SetEntry(form.CurClassGrid, 0, "RUS", "9");
  SetEntry(form.CurClassGrid, 1, "RUS", "8");
  form.CurClassGrid->SetFixedFooters(1);
  // The footer takes up a row of its own, so one is added to keep it from covering the second
  // participant. The last data row then lies above the last grid row.
  form.CurClassGrid->SetRowCount(form.CurClassGrid->RowCount() + 1);
  ShowClassPage();
  form.RestoreClassGridPos();
  EXPECT_EQ(grid->Row(), grid->LastDataRow());
  // The shortened position is also written back to the remembered state; the column was valid and
  // stays.
  EXPECT_EQ(form.State<TGridPositions>().ClassGridRow, grid->LastDataRow());
  EXPECT_EQ(grid->Col(), COL_FIO);
}

TEST_F(GridEventsTest, FirstRaceRowCanBeSelectedByItsFixedCell) {
  MakeClass(REGATTA_KIND_SPORT, 0, {});
  TAdvStringGrid* races = form.RacesGrid;
  races->SetRowCount(races->FixedRows() + 3);
  // The click below lands in column 1, which is a fixed cell only if there are at least two fixed
  // columns.
  ASSERT_GT(races->FixedCols(), 1);
  form.RacesGridClickCell(races, races->FixedRows(), 1);
  EXPECT_EQ(races->Selection().Top, races->FixedRows());
  // A click on the fixed cell selects the race's row through to the last column.
  EXPECT_EQ(races->Selection().Right, races->ColCount() - 1);
  EXPECT_EQ(form.State<TGridPositions>().RacesGridRow, races->FixedRows());
}

TEST_F(GridEventsTest, ClassGridPopupOffersSingleOrGroupCaptions) {
  MakeClass(REGATTA_KIND_SPORT, 3, {});
  Put(COL_COUNTRY, Row(1), "RUS");
  Put(COL_SAIL, Row(1), "7");
  Put(COL_FIO, Row(1), CellOf({"Иванов", "Петров"}));
  // The selection is on another row than the click, yet the captions must name the clicked
  // participant.
  grid->SetSelection({COL_FIO, Row(0), COL_FIO, Row(0)});
  form.ClassGridRightClickCell(grid, Row(1), COL_FIO);
  // The participant's caption joins the name lines with commas, while the cell's caption shows
  // only the first line with dots.
  EXPECT_EQ(form.PSailorEdit->Caption, "Изменить участника  <RUS 7,Иванов,Петров>...");
  EXPECT_TRUE(form.PSailorEdit->Enabled);
  EXPECT_EQ(form.EditCell->Caption, "Изменить содержимое ячейки <Иванов...>");

  grid->SetSelection({COL_FIO, Row(0), COL_FIO, Row(2)});
  // The clicked row now lies inside a selection of three rows, so the captions speak of a group
  // and name nobody.
  form.ClassGridRightClickCell(grid, Row(1), COL_FIO);
  EXPECT_EQ(form.PSailorEdit->Caption, "Изменить группу участников...");
  EXPECT_EQ(form.EditCell->Caption, "Изменить содержимое группы ячеек...");

  // A click below the last row hits no participant: the item is disabled and its caption loses the
  // name.
  form.ClassGridRightClickCell(grid, grid->RowCount() + 5, COL_FIO);
  EXPECT_FALSE(form.PSailorEdit->Enabled);
  EXPECT_EQ(form.PSailorEdit->Caption, "Изменить участника ...");
}

TEST_F(GridEventsTest, EachGridPopsUpTheMenuItsRightClickSets) {
  MakeClass(REGATTA_KIND_SPORT, 2, {});
  // Looks only at the menu's top level and treats a missing menu as not holding the item, so a
  // grid without a popup fails the check instead of crashing it.
  auto holds = [](const TMenuItem* menu, const TMenuItem* item) {
    if (!menu) return false;
    for (int i = 0; i < menu->Count(); ++i)
      if (menu->Items(i) == item) return true;
    return false;
  };
  EXPECT_TRUE(holds(grid->PopupMenu, form.PSailorEdit));
  EXPECT_TRUE(holds(grid->PopupMenu, form.EditCell));
  EXPECT_TRUE(holds(form.RacesGrid->PopupMenu, form.PEditRace));
  EXPECT_TRUE(holds(form.RegClasses->PopupMenu, form.MClassesEdit));
}

TEST_F(GridEventsTest, CupPopupsSayStageAndHideParticipantItems) {
  MakeClass(REGATTA_KIND_KUBOK, 1, {});
  form.ClassGridRightClickCell(grid, Row(0), COL_FIO);
  EXPECT_FALSE(form.PSailorAdd->Visible);
  EXPECT_FALSE(form.PSailorEdit->Visible);
  EXPECT_TRUE(form.PResultsRecalc->Enabled);
  form.RacesGrid->SetCells(COL_RACENAME, form.RacesGrid->FixedRows(), "Этап 1");
  form.RacesGridRightClickCell(form.RacesGrid, form.RacesGrid->FixedRows(), COL_RACENAME);
  EXPECT_EQ(form.PEditRace->Caption, "Изменить этап <Этап 1>");
  EXPECT_EQ(form.PActiveRace->Caption, "Провести/отменить этап (Ctrl+Enter)");
  EXPECT_TRUE(form.PDelRace->Enabled);
  // A position of -1 stands for a click outside the cells. The edit item then offers to add a
  // stage, and deleting is disabled.
  form.RacesGridRightClickCell(form.RacesGrid, -1, -1);
  EXPECT_EQ(form.PEditRace->Caption, "Добавить этап...");
  EXPECT_FALSE(form.PDelRace->Enabled);
}

TEST_F(GridEventsTest, ClassListButtonsForFleetsAndRotation) {
  MakeClass(REGATTA_KIND_SPORT, 1, {});
  const int row = form.RegClasses->FixedRows();
  // The cell holds the rotation word and a fleet with its colour after "|", so the button caption
  // mentions both fleets and rotation.
  form.RegClasses->SetCells(COL_DIVISION, row, CellOf({PERESADKA_TEXT, "0", "Желтый|#FFFF00"}));
  form.SetRegClasesButton();
  ASSERT_TRUE(form.RegClasses->HasButton(COL_DIVISION, row));
  EXPECT_EQ(form.RegClasses->ButtonText(COL_DIVISION, row),
            "Открыть(Создать)\nтаблицу гонок\nфлотов\nи пересадок ");
  form.RegClasses->SetCells(COL_DIVISION, row, "");
  // The buttons are worked out from the cell texts by this call, so it is repeated after the cell
  // is emptied.
  form.SetRegClasesButton();
  EXPECT_FALSE(form.RegClasses->HasButton(COL_DIVISION, row));
}

// A regatta read from its file shows the buttons of its fleet and rotation
// classes, and none for a class without either.
TEST_F(GridEventsTest, AnOpenedRegattaHasItsClassListButtons) {
  MakeClass(REGATTA_KIND_SPORT, 1, {});
  TFleetsCell rotation;
  rotation.Rotation = true;
  AddClass("Финн", {}, {}, FleetsCellText(rotation));
  TFleetsCell fleets;
  fleets.Fleets = {{"Синий", "#0000FF"}, {"Жёлтый", ""}};
  AddClass("Оптимист", {}, {}, FleetsCellText(fleets));
  const std::string path = scratch.Path("buttons.rgd");
  ASSERT_TRUE(form.SaveRegatta(path));
  // Buttons left from building the classes are removed first, so those found after loading must
  // come from the loading itself.
  for (int row = form.RegClasses->FixedRows(); row < form.RegClasses->RowCount(); ++row)
    form.RegClasses->RemoveButton(COL_DIVISION, row);

  // A screen font wider than the grid's rule of thumb.
  Screen().TextWidth = [](const std::string& text, bool) { return static_cast<int>(text.size()) * 11; };
  const bool loaded = form.LoadRegatta(path, 0, false);
  // The text measure is shared by the whole program, so it is reset before the assertion: a failed
  // ASSERT leaves the test at once and would pass the wide font on to later tests.
  Screen().TextWidth = nullptr;
  ASSERT_TRUE(loaded);
  // The column takes the widest caption line ("Открыть(Создать)", 16
  // characters) in that font.
  EXPECT_GE(form.RegClasses->ColWidths(COL_DIVISION), 16 * 11);
  // Keyed by class name, so the check does not depend on the order of the rows after loading; "-"
  // marks a class without a button.
  std::map<std::string, std::string> buttons;
  for (int row = form.RegClasses->FixedRows(); row < form.RegClasses->RowCount(); ++row)
    buttons[form.RegClasses->Cells(COL_CLASS, row)] =
        form.RegClasses->HasButton(COL_DIVISION, row) ? form.RegClasses->ButtonText(COL_DIVISION, row) : "-";
  EXPECT_EQ(buttons, (std::map<std::string, std::string>{{"Лазер", "-"},
                                                         {"Финн", "Открыть(Создать)\nтаблицу\nпересадок"},
                                                         {"Оптимист", "Открыть(Создать)\nтаблицу гонок\nфлотов"}}));
}

}  // namespace
