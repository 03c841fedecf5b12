// Column visibility: the automatic rules, the user's hidden columns, the
// column chooser for class grids and the races table, and the check-list
// dialog's select-all boxes.
#include <algorithm>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/column_descriptors.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "document/columns_form.h"
#include "regatta_document.h"
#include "platform/grid_table.h"

namespace {

// Hides columns by key or through the chooser dialog, then reads the widths of the grid on show. A
// width of 0 or 1 means hidden and anything above 1 means shown. Hidden keys take effect when a
// class is selected or ApplyColumns runs, so each test does one of these before measuring. The
// races table has its own hidden flags, and the last test drives the dialog alone, without a
// regatta.
class ColumnVisibilityTest : public RegattaFileDocumentTest {
 protected:
  // A negative column counts back from the right end, as the columns after the races do: with 10
  // columns, -1 is column 9.
  int Width(int col) {
    TAdvStringGrid* grid = ShownClassGrid();
    return grid->ColWidths(col < 0 ? grid->ColCount() + col : col);
  }

  // A gtest ASSERT cannot be used in a function that returns a value, so a miss is recorded as a
  // failure and -1 is returned.
  static int ItemIndex(const TColumnsForm& dialog, const std::string& text) {
    for (int i = 0; i < dialog.Columns->Count(); ++i)
      if (dialog.Columns->Item(i).Text == text) return i;
    ADD_FAILURE() << "no item " << text;
    return -1;
  }

  // Runs the chooser on the active page; `pick` changes the dialog.
  void Choose(const std::function<int(TColumnsForm&)>& pick) {
    // The answer has to be queued before the chooser opens. It holds `pick` by reference, so it
    // must be used up within this call.
    presenter.AnswerModal([&](TForm& f) { return pick(static_cast<TColumnsForm&>(f)); });
    ChooseColumns();
  }
};

TEST_F(ColumnVisibilityTest, SportFleetColumnFollowsTheClassFleets) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  SelectClass("Лазер");
  EXPECT_EQ(Width(COL_FLEET), 0);
  EXPECT_GT(Width(COL_FIO), 1);

  // Both start as true, so the checks below fail if the chooser never opens.
  bool fleetItemEnabled = true, fleetItemChecked = true;
  Choose([&](TColumnsForm& dialog) {
    const int fleet = ItemIndex(dialog, COL_FLEET_NAME);
    fleetItemEnabled = dialog.Columns->Item(fleet).Enabled;
    fleetItemChecked = dialog.Columns->Item(fleet).Checked;
    return mrCancel;
  });
  EXPECT_FALSE(fleetItemEnabled);
  EXPECT_FALSE(fleetItemChecked);

  // The two blank lines stand for the rotation and sailor lines that come before the fleets; each
  // fleet here has an empty colour.
  AddClass("Оптимист", {}, {}, CellOf({"", "", "Красный" + TEXTDELIMITER, "Синий" + TEXTDELIMITER}));
  SelectClass("Оптимист");
  EXPECT_GT(Width(COL_FLEET), 1);
  EXPECT_EQ(std::count(AutoHiddenColumns().begin(), AutoHiddenColumns().end(), KEY_COL_FLEET), 0);
}

TEST_F(ColumnVisibilityTest, CruisingHiddenLastColumnKeepsOnePixel) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  AddClass("ORC", GroupParams(CALCTYPE_TOD));
  SetHiddenColumns({KEY_COL_TEAM});
  SelectClass("ORC");
  EXPECT_EQ(Width(COL_FLEET), 1);  // the last column
  EXPECT_EQ(Width(COL_TEAM), 0);

  bool yachtEnabled = true;
  Choose([&](TColumnsForm& dialog) {
    for (const TCheckListItem& item : dialog.Columns->Items()) {
      // Items carry only captions, so the key is found through the column descriptors; a caption
      // without one gives null.
      const ColumnDescriptor* entry = FindColumnByChooserCaption(item.Text);
      if (entry && entry->key == KEY_COL_YACHT) yachtEnabled = item.Enabled;
    }
    return mrCancel;
  });
  EXPECT_FALSE(yachtEnabled);
}

TEST_F(ColumnVisibilityTest, RaceSubColumnsHideInEveryRace) {
  struct Case {
    int kind;
    std::string key;
    int offset;
    int hiddenWidth;
  };
  // The offset is the column's place within a race's group. A hidden sport place column goes to 0,
  // while the hidden cruising column keeps 1 in each race.
  for (const Case& c : {Case{REGATTA_KIND_SPORT, KEY_COL_RACE_PLACE, 0, 0},
                        Case{REGATTA_KIND_OFFSHORE, KEY_COL_RACE_CTET, 2, 1}}) {
    SCOPED_TRACE(c.key);
    NewRegatta(c.kind);
    AddClass("K", c.kind == REGATTA_KIND_OFFSHORE ? GroupParams(CALCTYPE_TOD) : std::string());
    AddRaceGroup("R_1");
    AddRaceGroup("R_2");
    SetHiddenColumns({c.key});
    SelectClass("K");
    ASSERT_EQ(RaceCount(), 2);
    for (int g = FirstRaceCol(); g <= LastRaceCol(); g += ColsPerRace()) {
      EXPECT_EQ(Width(g + c.offset), c.hiddenWidth);
      // Checks a neighbour in the same race, column 1 when column 0 is hidden and column 0
      // otherwise, so that hiding the whole group would fail.
      EXPECT_GT(Width(g + (c.offset == 0 ? 1 : 0)), 1);
    }
  }
}

TEST_F(ColumnVisibilityTest, AColumnShownAgainComesBackAtItsAutomaticWidth) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  SelectClass("Лазер");
  const int automatic = Width(COL_TOWN);
  // The hand-set 300 must not come back: showing the column again restores the width measured
  // before it.
  ShownClassGrid()->SetColWidths(ShownClassGrid()->ColCount() + COL_TOWN, 300);
  SetHiddenColumns({KEY_COL_TOWN});
  ApplyColumns(true);
  EXPECT_EQ(Width(COL_TOWN), 0);
  ClearHiddenColumns();
  ApplyColumns(true);
  EXPECT_EQ(Width(COL_TOWN), automatic);
}

TEST_F(ColumnVisibilityTest, ChooserRecordsOnlyUncheckedEnabledItems) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  AddClass("Оптимист");
  ShowRegattaControls(true);
  SelectClass("Лазер");

  Choose([&](TColumnsForm& dialog) {
    EXPECT_EQ(dialog.Caption, "Список колонок таблицы");
    EXPECT_FALSE(dialog.SelectNone->Visible);
    EXPECT_EQ(dialog.Columns->Columns, 2);
    dialog.Columns->ClickCheck(ItemIndex(dialog, "Город"));
    return mrOk;
  });
  // The fleet item is unchecked as well, but it is disabled, so its key is not recorded as the
  // user's choice.
  EXPECT_EQ(HiddenColumns(), std::vector<std::string>{KEY_COL_TOWN});
  EXPECT_EQ(Width(COL_TOWN), 0);
  EXPECT_EQ(ShownClassName(), "Лазер");
  SelectClass("Оптимист", false);
  EXPECT_EQ(Width(COL_TOWN), 0);  // every class follows
  EXPECT_TRUE(IsChanged());

  // A cancelled chooser changes nothing; all checked empties the list but
  // the automatic rules still hide the fleet column.
  SelectClass("Лазер");
  Choose([](TColumnsForm& dialog) {
    dialog.Columns->ClickCheck(0);
    return mrCancel;
  });
  EXPECT_EQ(HiddenColumns(), std::vector<std::string>{KEY_COL_TOWN});
  Choose([](TColumnsForm& dialog) {
    // Select-all leaves the disabled fleet item unchecked, and the recorded list still ends up
    // empty.
    dialog.SelectAll->Click();
    return mrOk;
  });
  EXPECT_TRUE(HiddenColumns().empty());
  EXPECT_GT(Width(COL_TOWN), 1);
  EXPECT_EQ(Width(COL_FLEET), 0);
}

TEST_F(ColumnVisibilityTest, RacesTableChooserNeverHidesTheFirstColumn) {
  NewRegatta(REGATTA_KIND_SPORT);
  ShowRegattaControls(true);
  SelectPage(1);
  bool firstEnabled = true;
  Choose([&](TColumnsForm& dialog) {
    // There is one item for each grid column, in the same order, so COL_NOTE serves as both item
    // index and column index.
    EXPECT_EQ(dialog.Columns->Count(), RacesGrid()->ColCount());
    firstEnabled = dialog.Columns->Item(0).Enabled;
    dialog.Columns->ClickCheck(0);               // refused: disabled
    dialog.Columns->ClickCheck(COL_NOTE);
    return mrOk;
  });
  EXPECT_FALSE(firstEnabled);
  EXPECT_GT(RacesGrid()->ColWidths(0), 1);
  EXPECT_EQ(RacesGrid()->ColWidths(COL_NOTE), 0);

  Choose([&](TColumnsForm& dialog) {
    EXPECT_FALSE(dialog.Columns->Item(COL_NOTE).Checked);
    dialog.Columns->ClickCheck(COL_NOTE);
    return mrOk;
  });
  EXPECT_GT(RacesGrid()->ColWidths(COL_NOTE), 1);

  // A new regatta starts with every column shown.
  Choose([&](TColumnsForm& dialog) {
    // Hides the note column again, so that the new regatta has a hidden flag to reset.
    dialog.Columns->ClickCheck(COL_NOTE);
    return mrOk;
  });
  AddAutoHiddenColumn(KEY_COL_COUNTRY);
  // Both answers are queued ahead, because FileNew asks its questions while it runs.
  presenter.AnswerMessage(mrNo);
  presenter.AnswerModal([](TForm&) { return 1; });
  FileNew();
  EXPECT_TRUE(AutoHiddenColumns().empty());
  for (const TRacesGridColumn& column : RacesGridColumns) EXPECT_FALSE(column.Hidden) << column.Key;
}

TEST(ColumnsFormTest, SelectBoxesFollowTheEnabledItems) {
  struct Case {
    std::vector<TCheckListItem> items;
    TCheckBoxState all, none;
  };
  // Each item is a text, its checked state and its enabled state. Disabled items do not count: in
  // the first case "c" is unchecked, yet select-all is checked. A mix of enabled items grays both
  // boxes, and with no enabled item both are checked.
  const std::vector<Case> cases = {
      {{{"a", true, true}, {"b", true, true}, {"c", false, false}}, cbChecked, cbUnchecked},
      {{{"a", false, true}, {"b", false, true}, {"c", true, false}}, cbUnchecked, cbChecked},
      {{{"a", true, true}, {"b", false, true}}, cbGrayed, cbGrayed},
      {{{"a", true, false}}, cbChecked, cbChecked},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    TColumnsForm dialog;
    for (const TCheckListItem& item : cases[i].items) dialog.Columns->AddItem(item.Text, item.Checked, item.Enabled);
    // Adding items does not count as a click, so the handler is called by hand to bring the boxes
    // up to date.
    dialog.ColumnsClickCheck();
    EXPECT_EQ(dialog.SelectAll->State(), cases[i].all);
    EXPECT_EQ(dialog.SelectNone->State(), cases[i].none);
  }

  TColumnsForm dialog;
  dialog.Columns->AddItem("a", false);
  dialog.Columns->AddItem("b", false, false);
  dialog.Columns->AddItem("c", true);
  // This turns "a" on, which leaves the disabled "b" as the only unchecked item, so select-all
  // becomes checked.
  dialog.Columns->ClickCheck(0);
  EXPECT_EQ(dialog.SelectAll->State(), cbChecked);
  dialog.SelectNone->Click();
  EXPECT_FALSE(dialog.Columns->Item(0).Checked);
  EXPECT_FALSE(dialog.Columns->Item(2).Checked);
  EXPECT_EQ(dialog.SelectAll->State(), cbUnchecked);
  dialog.SelectAll->Click();
  EXPECT_TRUE(dialog.Columns->Item(0).Checked);
  EXPECT_FALSE(dialog.Columns->Item(1).Checked);  // disabled items stay
  // The global pointer follows the dialog built last, not one of those already destroyed in the
  // loop.
  EXPECT_EQ(ColumnsForm, &dialog);
}

}  // namespace
