// Class pages: adding, binding the current class, selecting and deleting.
#include <functional>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/rating_terms.h"
#include "document/class_list_rows.h"
#include "document/regatta_file_state.h"
#include "document_fixture.h"
#include "platform/grid_table.h"
#include "strict_presenter.h"

namespace {

using TextList = std::vector<std::string>;

TEST_F(DocumentTest, PagesAndGridsAreNamedByTheProgramWideCounter) {
  NewRegatta(REGATTA_KIND_SPORT);
  // The counter runs on through the whole program, so the names are worked out from its present
  // value and not from 1.
  const int before = ClassPageCounter;
  AddClass("Лазер");
  TTabSheet* page = form.CurClassPage;
  const std::string n = std::to_string(before + 1);
  EXPECT_EQ(page->Name, "classpage_" + n);
  EXPECT_EQ(page->Caption, "Лазер");
  EXPECT_EQ(form.CurClassGrid->Name, "classgrid_" + n);
  EXPECT_EQ(form.CurFleetGrid->Name, "classfleetgrid_" + n);
  // The grids can be found from their page alone, and must be the ones bound as current.
  EXPECT_EQ(TMainForm::PageClassGrid(page), form.CurClassGrid);
  EXPECT_EQ(TMainForm::PageFleetGrid(page), form.CurFleetGrid);
  // The fleet grid only stores the fleet race table; the class grid fills the page.
  EXPECT_FALSE(form.CurFleetGrid->Visible);
  EXPECT_TRUE(form.CurClassGrid->Visible);

  // The page menu lists every page.
  ASSERT_EQ(form.SelectMenu->Count(), 3);
  // Items 0 and 1 belong to the two pages that are always there. The first class is therefore item
  // 2, and its tag is its page index.
  EXPECT_EQ(form.SelectMenu->Items(2)->Caption, "Лазер");
  EXPECT_EQ(form.SelectMenu->Items(2)->Tag, 2);

  // A cleared regatta keeps counting.
  NewRegatta(REGATTA_KIND_SPORT);
  // Only the two fixed pages remain after the class page is cleared away.
  EXPECT_EQ(form.RegattaPageControl->PageCount(), 2);
  AddClass("Финн");
  // The second class has the number before + 2, although it is the only class of its regatta.
  // Names are not used again after a clearing.
  EXPECT_EQ(form.CurClassPage->Name, "classpage_" + std::to_string(before + 2));
  EXPECT_FALSE(form.SelectMenu->Items(2)->Visible == false);
}

TEST_F(DocumentTest, TheCaptionNamesMarksPageRegattaFileAndWindowSize) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  // The caption takes the name lines trimmed, leaves out the blank one and joins the rest with a
  // space, which gives Кубок города.
  form.RegName->SetLines({" Кубок ", "", "города"});
  RegattaFileName = "/tmp/race.rgd";
  form.IsReadonly->SetChecked(true);
  form.IsChanged->SetChecked(true);
  form.WindowWidth = 1024;
  form.WindowHeight = 768;
  form.SelectPage(2, nullptr, true);
  form.UpdateMainCaption();
  // The parts come in a fixed order: read-only mark, change mark, page, regatta name, file and
  // window size. The two marks are missing below once their boxes are cleared.
  EXPECT_EQ(form.Window->Caption, "ТОЛЬКО ДЛЯ ЧТЕНИЯ * Лазер; Кубок города; /tmp/race.rgd [1024:768]");

  // A resize alone changes only the size at the end.
  form.IsReadonly->SetChecked(false);
  form.IsChanged->SetChecked(false);
  form.WindowWidth = 800;
  form.WindowHeight = 600;
  form.UpdateMainCaption();
  EXPECT_EQ(form.Window->Caption, "Лазер; Кубок города; /tmp/race.rgd [800:600]");
  // The file name is global and would otherwise reach the tests that run after this one.
  RegattaFileName.clear();
}

TEST_F(DocumentTest, AddingAClassFillsABlankClassListRowFirst) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("A");
  AddClass("B");
  AddClass("C");
  form.RegClasses->SetCells(COL_CLASS, 2, "");
  // Builds the list of names again from the grid. The emptied row is left out, so the list holds
  // two names while the grid still has three class rows.
  form.createclassesinfo();
  EXPECT_EQ(form.ClassNames, (TextList{"A", "C"}));
  AddClass("D");
  EXPECT_EQ(form.RegClasses->Cells(COL_CLASS, 2), "D");
  // D went into the emptied row, so there are still only the header and three class rows.
  EXPECT_EQ(form.RegClasses->RowCount(), 4);
}

TEST_F(DocumentTest, BindingReadsTheSportClassParameters) {
  NewRegatta(REGATTA_KIND_SPORT);
  const std::string fleets =
      CellOf({"", "", "Красный" + TEXTDELIMITER + "255", "Желтый" + TEXTDELIMITER + "", "Синий" + TEXTDELIMITER + "16711680"});
  TAdvStringGrid* grid = AddClass("Оптимист", "OPT", "", fleets);
  for (int i = 0; i < 20; ++i) SetEntry(grid, i, "RUS", std::to_string(100 + i));
  // Two sailors are put in the second fleet, the only ones that the fleet counts can find at
  // first.
  SetCell(grid, COL_FLEET, 2, "Желтый");
  SetCell(grid, COL_FLEET, 3, "Желтый");
  // In each line only the text before the delimiter counts, and it is trimmed. The blank line is
  // kept as an empty text, so 7 stays in third place.
  form.RegClasses->SetCells(COL_DOPBEG, 1, CellOf({"3" + TEXTDELIMITER + "x", "", " 7 "}));
  form.RegClasses->SetCells(COL_BEGPLACE, 1, "11");
  form.RegClasses->SetCells(COL_DOSKA, 1, "да");
  form.RegClasses->SetCells(COL_CLASSVIBROS, 1, "2");

  // The cells were changed after the class was added, so the class has to be selected again before
  // the current values show them.
  ASSERT_TRUE(form.SelectClassPage("Оптимист", false, ""));
  EXPECT_EQ(form.EntryCount, 20);
  EXPECT_EQ(form.CurFleets, (TextList{"Красный", "Желтый", "Синий"}));
  EXPECT_EQ(form.CurFleetColors, (TextList{"255", "", "16711680"}));
  EXPECT_EQ(form.CurFleetCounts, (TextList{"0", "2", "0"}));
  // 2 x 20 / 3 + 0.5 = 13.83: the whole part.
  EXPECT_EQ(form.CurFleetSailors, 13);
  EXPECT_FALSE(form.CurCircle);
  EXPECT_EQ(form.CurDopBegPlaces, (TextList{"3", "", "7"}));
  EXPECT_EQ(form.CurBegPlace, 11);
  EXPECT_TRUE(form.CurDoska);
  EXPECT_FALSE(form.CurSeparated);
  EXPECT_EQ(form.CurVibros, "2");

  // A fleet size given in line 2, and boat rotation in line 1.
  form.RegClasses->SetCells(COL_DIVISION, 1, CellOf({PERESADKA_TEXT, "8", "Красный"}));
  ASSERT_TRUE(form.SelectClassPage("Оптимист", false, ""));
  EXPECT_EQ(form.CurFleetSailors, 8);
  EXPECT_TRUE(form.CurCircle);

  // A later class-list row of the name gives the fleets counted; a fleet
  // cell counts for the fleet it names exactly.
  SetCell(grid, COL_FLEET, 4, "Желтый ");
  // The name with a space at its end, put in just before, is not counted for Желтый, which stays
  // at 2. This cell raises Синий from 0 to 1.
  SetCell(grid, COL_FLEET, 5, "Синий");
  form.RegClasses->SetRowCount(3);
  form.RegClasses->SetCells(COL_CLASS, 2, "Оптимист");
  // The last row that names the class wins, so the fleets and their order come from here, and
  // Белый appears with a count of 0.
  form.RegClasses->SetCells(COL_DIVISION, 2, CellOf({"", "", "Синий", "Желтый", "Белый"}));
  ASSERT_TRUE(form.SelectClassPage("Оптимист", false, ""));
  EXPECT_EQ(form.CurFleets, (TextList{"Синий", "Желтый", "Белый"}));
  EXPECT_EQ(form.CurFleetCounts, (TextList{"1", "2", "0"}));
}

// A class is bound with the parameters of the last class-list row that
// names it, whatever happened to the list since the last binding: a list
// long enough that a class's row is not near its end.
TEST_F(DocumentTest, BindingFollowsTheClassListThroughItsChanges) {
  NewRegatta(REGATTA_KIND_SPORT);
  const TextList names = {"A", "B", "C", "D", "E", "F", "G", "H"};
  for (const std::string& name : names) AddClass(name, name + "-short");
  // A class's place in the list as first built, with the header in row 0 and A in row 1. Once a
  // row above has been removed, the steps have to correct this number.
  const auto rowOf = [](const std::string& name) { return 1 + static_cast<int>(name[0] - 'A'); };
  const auto shortOf = [this](const std::string& name) {
    // Pages 0 and 1 are not class pages, so A is page 2. Pages keep their places whatever is done
    // to the list rows.
    const int index = 2 + static_cast<int>(name[0] - 'A');
    // Binds the page directly without selecting it, so the result comes from the lookup in the
    // list alone.
    EXPECT_TRUE(form.SetClassParams(form.RegattaPageControl->Page(index)));
    return form.CurShortName;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    std::string name, expected;
  };
  // The steps build on each other and cannot be reordered. C first owns row 3, then row 2 is named
  // C too but comes earlier and changes nothing, and then row 4 is named C and wins. With A
  // removed that row is row 3, and removing it gives c2 again. In the end H is moved from the last
  // row to the first.
  const Step steps[] = {
      {"first binding", [] {}, "B", "B-short"},
      {"unchanged list", [] {}, "C", "C-short"},
      {"a parameter changed", [&] { form.RegClasses->SetCells(COL_SHORT, rowOf("C"), "c2"); }, "C", "c2"},
      {"renamed away: the caption", [&] { form.RegClasses->SetCells(COL_CLASS, rowOf("B"), "Z"); }, "B", "B"},
      {"an earlier second row", [&] {
         form.RegClasses->SetCells(COL_CLASS, rowOf("B"), "C");
         form.RegClasses->SetCells(COL_SHORT, rowOf("B"), "c3");
       }, "C", "c2"},
      {"a later second row", [&] {
         form.RegClasses->SetCells(COL_CLASS, rowOf("D"), "C");
         form.RegClasses->SetCells(COL_SHORT, rowOf("D"), "c4");
       }, "C", "c4"},
      {"rows removed above", [&] { form.RegClasses->RemoveRows(rowOf("A"), 1); }, "F", "F-short"},
      {"the later row removed", [&] { form.RegClasses->RemoveRows(rowOf("D") - 1, 1); }, "C", "c2"},
      {"rows moved", [&] { form.RegClasses->MoveRow(form.RegClasses->RowCount() - 1, 1); }, "H", "H-short"},
      {"a class added", [&] { AddClass("I", "I-short"); }, "G", "G-short"},
  };
  for (const Step& step : steps) {
    step.change();
    // The expected texts are all different from step to step where the row changes, so a lookup
    // that kept an old row would show up here.
    EXPECT_EQ(shortOf(step.name), step.expected) << step.what;
  }
}

// An added class takes the first class-list row without a name, however the
// list came to have it after the classes before were added.
TEST_F(DocumentTest, AnAddedClassTakesTheFirstNamelessRowOfTheList) {
  // Runs each case twice, once as a file's load adds classes and once as the class dialog does,
  // because both ways must choose the same row.
  struct Case {
    const char* what;
    std::function<void()> change;
    int expectedRow;
  };
  // Three classes fill rows 1 to 3, so without a nameless row the new class goes to row 4. A name
  // of spaces counts as no name. In the last case a blank row is added as row 4 and moved to row
  // 1.
  const Case cases[] = {
      {"no blank row: a new last row", [] {}, 4},
      {"a middle name emptied", [&] { form.RegClasses->SetCells(COL_CLASS, 2, ""); }, 2},
      {"a name of blanks", [&] { form.RegClasses->SetCells(COL_CLASS, 1, "  "); }, 1},
      {"a nameless row put in", [&] { form.RegClasses->InsertRows(2, 1); }, 2},
      {"a row moved up from a blank end", [&] {
         form.RegClasses->SetRowCount(form.RegClasses->RowCount() + 1);
         form.RegClasses->MoveRow(form.RegClasses->RowCount() - 1, 1);
       }, 1},
  };
  // A file's load adds its classes one after another with nothing else
  // between them; the class dialog adds one and lays out the list.
  for (const bool loading : {true, false}) {
    const auto add = [&](const std::string& name) {
      form.AddClassPage(name, "", "", "", "", "", "", 0, loading, "", "", "");
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (loading ? ", loading" : ""));
      // Each case starts with a new list, so a blank row from the case before cannot be taken.
      NewRegatta(REGATTA_KIND_SPORT);
      for (const char* name : {"A", "B", "C"}) add(name);
      c.change();
      add("New");
      EXPECT_EQ(form.RegClasses->Cells(COL_CLASS, c.expectedRow), "New");
      // The row lookup must agree with the grid after the change. A position remembered from
      // before the change would be wrong here.
      EXPECT_EQ(form.State<TClassListRows>().RowOf("New"), c.expectedRow);
      // The one nameless row has been used up, so the next class has to go to the end: row 5 in
      // the first case, row 4 or 5 in the others.
      add("Next");
      EXPECT_EQ(form.State<TClassListRows>().RowOf("Next"), form.RegClasses->RowCount() - 1);
    }
  }
}

TEST_F(DocumentTest, BindingWithoutAClassListRowUsesTheCaption) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер", "LSR");
  // No row names the class any more. Binding still succeeds, with the caption as short name and 1
  // as the first place.
  form.RegClasses->SetCells(COL_CLASS, 1, "Другой");
  ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
  EXPECT_EQ(form.CurShortName, "Лазер");
  EXPECT_EQ(form.CurBegPlace, 1);
  // The page of regatta parameters is not a class page, so it cannot be bound.
  EXPECT_FALSE(form.SetClassParams(form.Params));
}

TEST_F(DocumentTest, SelectingPagesByNameAndIndex) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("A");
  AddClass("B");
  AddClass("C");

  EXPECT_TRUE(form.SelectClassPage("B", true, ""));
  // B is the second class after the two fixed pages, hence index 3.
  EXPECT_EQ(form.RegattaPageControl->ActivePageIndex(), 3);
  EXPECT_EQ(form.CurClassName, "B");
  EXPECT_TRUE(form.SelectMenu->Items(3)->Checked);

  FailOnUnscripted(presenter);
  // An empty name finds no page and is refused without a message, so no answer is queued for it.
  EXPECT_FALSE(form.SelectClassPage("", true, ""));
  presenter.AnswerMessage(mrOk);
  // The last argument is added to the message as its second line.
  EXPECT_FALSE(form.SelectClassPage("Нет такого", true, "Сохранение"));
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_EQ(presenter.messages[0].text, "Страница класса <b>Нет такого</b> не найдена\nСохранение");
  // A failed selection leaves the class bound before as the current one.
  EXPECT_EQ(form.CurClassName, "B");

  // An index past the end falls back to the parameters page, which also leaves no class bound. A
  // negative index counts from the right, so -1 gives the last page.
  EXPECT_EQ(form.SelectPage(99, nullptr, true), form.Params);
  EXPECT_EQ(form.CurClassName, "");
  EXPECT_EQ(form.SelectPage(-1, nullptr, true)->Caption, "C");
  EXPECT_EQ(form.CurClassName, "C");
}

// Coming back to a class page lays it out as it already is: its grid
// announces no change, so the views showing it are not read anew.
TEST_F(DocumentTest, SelectingALaidOutClassPageAgainChangesNothingInItsGrid) {
  for (int kind : {REGATTA_KIND_SPORT, REGATTA_KIND_OFFSHORE, REGATTA_KIND_KUBOK}) {
    SCOPED_TRACE(kind);
    NewRegatta(kind);
    TAdvStringGrid* first = AddClass("A", kind == REGATTA_KIND_OFFSHORE ? GroupParams(CALCTYPE_TOD) : "");
    SetEntry(first, 0, "RUS", "7", "", "Иванов");
    AddRaceGroup("R_1");
    AddRaceGroup("R_2");
    AddClass("B", kind == REGATTA_KIND_OFFSHORE ? GroupParams(CALCTYPE_TOD) : "");
    // Both pages are selected once before anything is measured, so that grid A has its final
    // layout and is not the page shown.
    ASSERT_TRUE(form.SelectClassPage("A", true, ""));
    ASSERT_TRUE(form.SelectClassPage("B", true, ""));
    std::vector<int> widths;
    for (int c = 0; c < first->ColCount(); ++c) widths.push_back(first->ColWidths(c));
    int changes = 0;
    // Counting begins only now. The changes made while the page was first filled and laid out do
    // not matter here.
    const Connection counting = first->OnModelChanged.Connect([&changes] { ++changes; });
    ASSERT_TRUE(form.SelectClassPage("A", true, ""));
    EXPECT_EQ(changes, 0);
    // The widths are compared as well, so a layout that changed without an announcement would also
    // be found.
    for (int c = 0; c < first->ColCount(); ++c) EXPECT_EQ(first->ColWidths(c), widths[static_cast<size_t>(c)]) << c;
  }
}

TEST_F(DocumentTest, DeletingAPageLeavesNoCurrentClassPointingAtIt) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("A");
  AddClass("B");
  ASSERT_TRUE(form.SelectClassPage("B", true, ""));
  // Adding classes may have marked the regatta as changed, so the box is cleared to show that the
  // deletion marks it.
  form.IsChanged->SetChecked(false);

  form.DeleteClassPage("B");
  EXPECT_EQ(form.RegattaPageControl->PageCount(), 3);
  // The page and both grids are gone with the class, so pointers kept to them would be dangling.
  // The first page is shown instead.
  EXPECT_EQ(form.CurClassPage, nullptr);
  EXPECT_EQ(form.CurClassGrid, nullptr);
  EXPECT_EQ(form.CurFleetGrid, nullptr);
  EXPECT_EQ(form.RegattaPageControl->ActivePageIndex(), 0);
  EXPECT_TRUE(form.IsChanged->Checked());
  // The menu item of the page is hidden and not removed, so it can still be asked for by its
  // index.
  EXPECT_FALSE(form.SelectMenu->Items(3)->Visible);

  // Deleting every page keeps Params and Races.
  ASSERT_TRUE(form.SelectClassPage("A", true, ""));
  // An empty name means all class pages here, while SelectClassPage finds nothing for it.
  form.DeleteClassPage("");
  EXPECT_EQ(form.RegattaPageControl->PageCount(), 2);
  EXPECT_EQ(form.CurClassGrid, nullptr);
}

// The same tool buttons serve a yacht on a class page, a race on the races page and a group on the
// parameters page. Recalculation is possible on the class page and switched off on the races page.
TEST_F(DocumentTest, PageChangeNamesTheObjectOfTheToolButtons) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  AddClass("G", GroupParams(CALCTYPE_TOD));
  form.SelectPage(2, nullptr, true);
  EXPECT_EQ(form.AddButton->Hint, "Добавить яхту...");
  EXPECT_TRUE(form.ThisResultsRecalcButton->Enabled);
  form.SelectPage(1, nullptr, true);
  EXPECT_EQ(form.DeleteButton->Hint, "Удалить гонку...");
  EXPECT_FALSE(form.ThisResultsRecalcButton->Enabled);
  form.SelectPage(0, nullptr, true);
  EXPECT_EQ(form.EditButton->Hint, "Изменить зачетную группу...");
}

}  // namespace
