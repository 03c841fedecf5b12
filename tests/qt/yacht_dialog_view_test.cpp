// The yacht dialog on screen: it fits a 1024x700 screen with its fields,
// the group list and the buttons inside, a group ticked with Space enables
// its coefficient box and rating page, and Escape while a crew cell is
// edited only ends the editing.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>

#include "dialog_fit.h"
#include "document/main_form.h"
#include "empty_regatta_fixture.h"
#include "document/race_columns.h"
#include "participants/yacht_form.h"
#include "platform/scripted_presenter.h"
#include "qt/check_list_view.h"
#include "qt/form_dialog.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "qt_app.h"
#include "scratch_folder.h"
#include "settings/setup_form.h"
#include "tab_walk.h"
#include "core/rating_terms.h"
#include "core/cell_marks.h"
#include "core/certificate_columns.h"
#include "dictionaries/dictionaries_state.h"
#include "qt/qtext.h"

namespace {

class YachtDialogView : public EmptyRegattaFixture {
 protected:
  void SetUp() override {
    StartRegatta(REGATTA_KIND_OFFSHORE);
    for (const auto& [name, method] : {std::pair{"IOR", CALCTYPE_TOTD}, std::pair{"ORC группа", CALCTYPE_ORC}})
      main.AddClassPage(name, method + PARDELIMITER + PARDELIMITER, "", "", "", "", "", 0, false, "", "", "");
    main.createclassesinfo();
  }
  // Shows the dialog with the keys in it, as a scorer meets it.
  static void ShowActive(FormDialog& dialog, int rounds = 1) {
    dialog.show();
    dialog.activateWindow();
    for (int round = 0; round < rounds; ++round) QApplication::processEvents();
  }
  // The cell editor open in the grid view, if any.
  static QLineEdit* CellEditor(GridView& view) {
    for (QWidget* child : view.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (auto* line = qobject_cast<QLineEdit*>(child); line && line->isVisible()) return line;
      if (auto* line = child->findChild<QLineEdit*>(); line && child->isVisible()) return line;
    }
    return nullptr;
  }
  static void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(widget, &press);
    }
    QApplication::processEvents();
  }
  static void Groups(TAddYachtForm& form, bool withItems) {
    if (!withItems) return;
    for (const auto& [name, method] : {std::pair{"IOR", CALCTYPE_TOTD}, std::pair{"ORC группа", CALCTYPE_ORC}}) {
      form.YachtGroups->AddItem(name);
      form.YachtGroupsBefore->AddItem(name);
      form.YachtGroupsCalcType->AddItem(method);
    }
  }
};

TEST_F(YachtDialogView, TheDialogFitsTheScreenWithAndWithoutGroups) {
  for (const bool withGroups : {false, true}) {
    SCOPED_TRACE(withGroups);
    TAddYachtForm form(main);
    Groups(form, withGroups);
    form.ParamsChange(&form);
    FormDialog dialog(form);
    ExpectDialogFits(dialog, {"YachtName", "YachtSail", "YachtCountry", "YachtType", "YachtMerilka", "FoundButton",
                              "YachtTown", "YachtTeam", "YachtCrewGrid", "TOTD_A", "TMF_R0", "OtherPageControl",
                              "YachtGroups", "Append", "Exit"});
  }
}

TEST_F(YachtDialogView, AGroupTickedWithSpaceEnablesItsBoxAndPage) {
  TAddYachtForm form(main);
  Groups(form, true);
  form.ParamsChange(&form);
  FormDialog dialog(form);
  dialog.show();
  QApplication::processEvents();
  auto* list = dialog.findChild<CheckListView*>(QStringLiteral("YachtGroups"));
  auto* totd = dialog.findChild<QGroupBox*>(QStringLiteral("TOTDGroupBox"));
  auto* tmf = dialog.findChild<QGroupBox*>(QStringLiteral("TMFGroupBox"));
  ASSERT_TRUE(list && totd && tmf);
  EXPECT_FALSE(totd->isEnabled());
  list->setFocus();
  list->setCurrentRow(0);
  PressKey(list, Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_TRUE(form.YachtGroups->Item(0).Checked);
  EXPECT_TRUE(totd->isEnabled());
  EXPECT_FALSE(tmf->isEnabled());
  list->setCurrentRow(1);
  PressKey(list, Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_TRUE(form.Page_ORC->Enabled);
  EXPECT_EQ(form.OtherPageControl->ActivePage(), form.Page_ORC);
}

// With both groups ticked their coefficient boxes, under the group list,
// are open too: Tab reaches them with every other control, on each
// rating page.
TEST_F(YachtDialogView, TabReachesEveryControlWithTheGroupsTicked) {
  TAddYachtForm form(main);
  Groups(form, true);
  form.ParamsChange(&form);
  FormDialog dialog(form);
  ShowActive(dialog, 5);
  auto* list = dialog.findChild<CheckListView*>(QStringLiteral("YachtGroups"));
  ASSERT_NE(list, nullptr);
  list->setFocus();
  for (int row : {0, 1}) {
    list->setCurrentRow(row);
    PressKey(list, Qt::Key_Space);
  }
  QApplication::processEvents();
  ASSERT_TRUE(dialog.findChild<QWidget*>(QStringLiteral("TOTD_A"))->isEnabled());
  ASSERT_EQ(QApplication::focusWidget(), list);
  ExpectEveryPageReached(dialog, "yacht dialog");
}

TEST_F(YachtDialogView, EscapeInACrewCellOnlyEndsTheEditing) {
  TAddYachtForm form(main);
  FormDialog dialog(form);
  dialog.show();
  QApplication::processEvents();
  auto* view = dialog.findChild<GridView*>(QStringLiteral("YachtCrewGrid"));
  ASSERT_NE(view, nullptr);
  const QModelIndex cell = view->gridModel().index(1, 1);
  view->setFocus();
  view->setCurrentIndex(cell);
  view->edit(cell);
  QApplication::processEvents();
  ASSERT_TRUE(form.YachtCrewGrid->EditorVisible());
  EXPECT_FALSE(form.OnCloseQuery(mrCancel));
  QApplication::processEvents();
  EXPECT_FALSE(form.YachtCrewGrid->EditorVisible());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(form.OnCloseQuery(mrCancel));
}

// The crew grid's menu, opened on screen by a right click, in a fresh
// grid and over a named row; its items run through the dialog.
TEST_F(YachtDialogView, TheCrewMenuOpensOnACellAndItsItemsChangeTheRows) {
  TAddYachtForm form(main);
  form.ParamsChange(&form);
  FormDialog dialog(form);
  dialog.show();
  QApplication::processEvents();
  auto* view = dialog.findChild<GridView*>(QStringLiteral("YachtCrewGrid"));
  ASSERT_NE(view, nullptr);
  TAdvStringGrid& crew = *form.YachtCrewGrid;
  const auto menuOn = [&](int row, int col) -> QMenu* {
    emit view->customContextMenuRequested(view->visualRect(view->gridModel().index(row, col)).center());
    for (QMenu* menu : dialog.findChildren<QMenu*>())
      if (menu->isVisible()) return menu;
    return nullptr;
  };
  const auto take = [](QMenu* menu, const char* caption) {
    QAction* found = nullptr;
    for (QAction* action : menu->actions())
      if (action->text() == ToQ(caption)) found = action;
    EXPECT_NE(found, nullptr) << caption;
    if (found) found->trigger();
    menu->close();
    QApplication::processEvents();
  };
  const int rows = crew.RowCount();
  QMenu* menu = menuOn(2, 0);
  ASSERT_NE(menu, nullptr);
  take(menu, "Вставить строку");
  EXPECT_EQ(crew.RowCount(), rows + 1);
  EXPECT_EQ(crew.Row(), 2);

  crew.SetCells(ycrName, 1, "Иванов");
  crew.SetCells(ycrName, 2, "Петров");
  QApplication::processEvents();
  menu = menuOn(1, ycrSex);
  ASSERT_NE(menu, nullptr);
  take(menu, "Повторить строку <Иванов...>");
  EXPECT_EQ(crew.Cells(ycrName, 2), "Иванов");
  EXPECT_EQ(crew.Cells(ycrName, 3), "Петров");
  EXPECT_EQ(crew.Row(), 2);
  EXPECT_EQ(view->currentIndex().row(), 2);
  menu = menuOn(3, 0);
  ASSERT_NE(menu, nullptr);
  take(menu, "Удалить строку <Петров...>");
  EXPECT_EQ(crew.Cells(ycrName, 3), "");
  EXPECT_EQ(crew.RowCount(), rows + 1);
}

// Typing in a crew cell opens its editor with the key typed; the value
// reaches the cell through its check, which refuses a number as a name.
// With the setting on, the editor opens as soon as a cell is entered.
TEST_F(YachtDialogView, TypingInACrewCellEditsItAndTheSettingEditsOnEntry) {
  for (const bool onEntry : {false, true}) {
    SCOPED_TRACE(onEntry);
    Settings().AlwaysEditor->SetChecked(onEntry);
    TAddYachtForm form(main);
    form.ParamsChange(&form);
    FormDialog dialog(form);
    ShowActive(dialog);
    auto* view = dialog.findChild<GridView*>(QStringLiteral("YachtCrewGrid"));
    ASSERT_NE(view, nullptr);
    TAdvStringGrid& crew = *form.YachtCrewGrid;
    view->setFocus();
    view->setCurrentIndex(view->gridModel().index(1, ycrBirth));
    QApplication::processEvents();
    view->setCurrentIndex(view->gridModel().index(1, ycrName));
    QApplication::processEvents();
    EXPECT_EQ(crew.EditorVisible(), onEntry);
    if (!onEntry) {
      // A number is refused as a name: the editor stays open with it.
      TypeText(view, QStringLiteral("1"));
      QLineEdit* line = CellEditor(*view);
      ASSERT_NE(line, nullptr);
      TypeText(line, QStringLiteral("2345"));
      EXPECT_EQ(line->text(), QStringLiteral("12345"));
      PressKey(line, Qt::Key_Return);
      QApplication::processEvents();
      EXPECT_TRUE(crew.EditorVisible());
      EXPECT_EQ(crew.Cells(ycrName, 1), "");
      line->selectAll();
      line->del();
    }
    QLineEdit* line = CellEditor(*view);
    if (!line) {
      TypeText(view, QStringLiteral("П"));
      line = CellEditor(*view);
      ASSERT_NE(line, nullptr);
    } else {
      TypeText(line, QStringLiteral("П"));
    }
    TypeText(line, QStringLiteral("етров"));
    EXPECT_EQ(line->text(), QStringLiteral("Петров"));
    PressKey(line, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(crew.Cells(ycrName, 1), "Петров");
    // Enter moved on along the row: the next cell is edited at once only
    // with the setting on.
    EXPECT_EQ(crew.Col(), ycrBirth);
    EXPECT_EQ(crew.EditorVisible(), onEntry);
    EXPECT_EQ(form.JoinCrewColumn(ycrName), "Петров");
  }
  Settings().AlwaysEditor->SetChecked(false);
}

// Enter in a field presses Append while it is the default button: a yacht
// that may be confirmed and gives up no group. Otherwise, and in a rating
// grid, Enter confirms nothing.
TEST_F(YachtDialogView, EnterInAFieldConfirmsOnlyWhileAppendIsTheDefault) {
  main.AddClassPage("Приход", std::string(CALCTYPE_CTET) + PARDELIMITER + PARDELIMITER, "", "", "", "", "", 0, false,
                    "", "", "");
  main.AddClassPage("RS группа", std::string(CALCTYPE_RS2000) + PARDELIMITER + PARDELIMITER, "", "", "", "", "", 0,
                    false, "", "", "");
  main.createclassesinfo();
  struct Case {
    const char* what;
    const char* sail;
    std::vector<const char*> before, now;
    const char* focus;  // the control Enter is pressed in
    bool confirms;
  };
  const Case cases[] = {
      {"ready, Enter in the name", "1", {}, {"Приход"}, "YachtName", true},
      {"ready, Enter in the group list", "1", {}, {"Приход"}, "YachtGroups", true},
      {"no sail number", "", {}, {"Приход"}, "YachtName", false},
      {"a group given up", "1", {"Приход"}, {"RS группа"}, "YachtName", false},
      {"ready, Enter in the rating grid", "1", {}, {"RS группа"}, "RS2000Grid", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TAddYachtForm form(main);
    for (const char* name : {"Приход", "RS группа"}) {
      form.YachtGroups->AddItem(name);
      form.YachtGroupsBefore->AddItem(name);
      form.YachtGroupsCalcType->AddItem(std::string(name) == "Приход" ? CALCTYPE_CTET : CALCTYPE_RS2000);
    }
    const auto index = [](const char* name) { return std::string(name) == "Приход" ? 0 : 1; };
    for (const char* name : c.before) {
      form.YachtGroups->SetChecked(index(name), true);
      form.YachtGroupsBefore->SetChecked(index(name), true);
    }
    for (int row = ROW_RS2000_ROUND; row <= ROW_RS2000_OLYMPIC; ++row)
      for (int col : {COL_RS2000_A, COL_RS2000_B}) form.RS2000Grid->SetCells(col, row, "1.5");
    form.YachtName->SetText("Чайка");
    form.YachtSail->SetText(c.sail);
    for (const char* name : c.before) form.YachtGroups->SetChecked(index(name), false);
    for (const char* name : c.now) form.YachtGroups->SetChecked(index(name), true);
    form.ParamsChange(&form);
    FormDialog dialog(form);
    ShowActive(dialog);
    auto* focus = dialog.findChild<QWidget*>(QLatin1String(c.focus));
    ASSERT_NE(focus, nullptr);
    focus->setFocus();
    QApplication::processEvents();
    PressKey(focus, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(!dialog.isVisible(), c.confirms);
    EXPECT_EQ(form.ModalResult == mrOk, c.confirms);
  }
}

// The town list is made when the field is entered, from what the
// dictionary holds then, and offered as the scorer types.
TEST_F(YachtDialogView, EnteringTheTownFieldMakesItsList) {
  TAddYachtForm form(main);
  form.ParamsChange(&form);
  FormDialog dialog(form);
  ShowActive(dialog);
  auto* town = dialog.findChild<QLineEdit*>(QStringLiteral("YachtTown"));
  ASSERT_NE(town, nullptr);
  EXPECT_TRUE(form.YachtTown->Lookup.ValueList.empty());
  TSailorDictionary& sailors = *main.State<TDictionariesState>().SailorsForm().Dic;
  const int row = sailors.SailorsGrid.FixedRows();
  if (sailors.SailorsGrid.RowCount() <= row + 1) sailors.SailorsGrid.SetRowCount(row + 2);
  sailors.SailorsGrid.SetCells(sailors.Column(scTown), row, "Самара");
  sailors.SailorsGrid.SetCells(sailors.Column(scTown), row + 1, "Саратов");
  town->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(form.YachtTown->Lookup.ValueList, (std::vector<std::string>{"Самара", "Саратов"}));
  TypeText(town, QStringLiteral("Сам"));
  ASSERT_NE(town->completer(), nullptr);
  EXPECT_EQ(town->completer()->completionCount(), 1);
}

}  // namespace
