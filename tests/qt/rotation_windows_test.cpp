// The fleets menu, the class grid's fleet items, the fleet and rotation
// dialogs and the variants window on screen: every item shows its caption
// and does its work, the dialogs fit 1024x700, and the tables print to PDF
// with their title lines.
#include <gtest/gtest.h>

#include <QDialog>
#include <QProcess>
#include <functional>
#include <map>
#include <memory>

#include "core/class_columns.h"
#include "core/random_pick.h"
#include "dialog_fit.h"
#include "document/class_row_cells.h"
#include "main_window_fixture.h"
#include "qt/form_dialog.h"
#include "qt/qt_presenter.h"
#include "rotation/fleet_race_form.h"
#include "rotation/fleet_variant_commands.h"
#include "rotation/fleets_window.h"
#include "rotation/rotation_form.h"
#include "run_tool.h"

namespace {

// A sport regatta with a class sailing in two fleets with rotation, and a
// class rotating boats without fleets, in the main window.
struct RotationWindowTest : MainWindowTest {
  void SetUp() override {
    MainWindowTest::SetUp();
    NewRegatta(1);
    window->RunCommand([this] {
      TFleetsCell fleets;
      fleets.Rotation = true;
      // Rotation together with a list of fleets: the class has both the fleet race table and the
      // fleet distribution commands.
      fleets.Fleets = {{"Синий", "#0000FF"}, {"Жёлтый", "#FFFF00"}};
      AddClass("Оптимист", FleetsCellText(fleets), {"Иванов", "Петров", "Сидоров", "Орлов"});
      TFleetsCell rotation;
      // The same flag with the fleet list left empty makes the class that only rotates boats.
      rotation.Rotation = true;
      AddClass("Финн", FleetsCellText(rotation), {"Ким", "Ли"});
      // Tests start on the class with fleets; those about plain rotation switch to "Финн"
      // themselves.
      form->SelectClassPage("Оптимист", true, "");
    });
  }
  void AddClass(const std::string& name, const std::string& fleets, const std::vector<std::string>& crews) {
    form->AddClassPage(name, "", "", "", "", fleets, "", 0, false, "", "", "");
    // Relies on AddClassPage making the new page current, so that the crews go into the grid just
    // added.
    TAdvStringGrid* grid = form->CurClassGrid;
    for (size_t n = 0; n < crews.size(); ++n) {
      const int row = grid->FixedRows() + static_cast<int>(n);
      // A row is inserted when the next crew would land on the footer. With 4 rows, one header and
      // one footer, rows 1 and 2 are free; the third crew needs row 3, and 4 - 1 <= 3 holds, so a
      // row is added there.
      if (grid->RowCount() - grid->FixedFooters() <= row) grid->InsertRows(row, 1);
      grid->SetCells(COL_COUNTRY, row, "RUS");
      // Sail numbers start from 1 again in each class.
      grid->SetCells(COL_SAIL, row, std::to_string(n + 1));
      grid->SetCells(COL_FIO, row, crews[n]);
    }
  }
  QMenu* FleetsMenu() {
    QAction* action = window->ActionOf(form->FleetsMenu);
    return action ? action->menu() : nullptr;
  }
  // Answers whatever a command asks: every question "No", every dialog
  // cancelled.
  void DeclineEverything() {
    // Both kinds of answer are queued several times, so a caller need not know which questions an
    // item asks or how many.
    for (int i = 0; i < 4; ++i) {
      presenter.AnswerMessage(mrNo);
      presenter.AnswerModal([](TForm&) { return static_cast<int>(mrCancel); });
    }
  }
  // The fleet race table of two group races, boats handed out (the class's
  // participants have no fleet yet, which the distribution reports).
  void Generate(TFleetForm& model) {
    model.FormShow();
    model.NumGroupRaces->SetValue(2);
    // The answer has to be queued before the click below, because the message comes up while the
    // button's work is running.
    presenter.AnswerMessage(mrOk);
    model.YachtsMemo->SetLines({"11", "12", "13", "14"});
    model.RecalcButton->Click();
  }
  // Counts messages, modal dialogs and modeless windows together. The lists keep growing during a
  // test, so callers compare the count before and after a command: a rise shows that the item did
  // something.
  size_t Asked() const { return presenter.messages.size() + presenter.modalForms.size() + presenter.modelessShown.size(); }
};

TEST_F(RotationWindowTest, EveryFleetItemOfTheMenuAndThePopupShowsItsCaptionAndWorks) {
  QMenu* menu = FleetsMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), ToQ("Флоты"));
  EXPECT_TRUE(window->ActionOf(form->FleetsMenu)->isEnabled());
  int run = 0;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    SCOPED_TRACE(action->text().toStdString());
    EXPECT_FALSE(action->text().isEmpty());
    // The rotation table is the class list's and the popup's for a class
    // without fleets; the variants submenu opens.
    if (!action->isEnabled() || action->menu()) continue;
    DeclineEverything();
    const size_t before = Asked();
    action->trigger();
    EXPECT_GT(Asked(), before);
    ++run;
  }
  // The exact number keeps the loop from passing when items were skipped because they were greyed.
  EXPECT_EQ(run, 6);

  GridView* view = nullptr;
  for (GridView* v : window->findChildren<GridView*>())
    if (v->HasGrid() && &v->grid() == form->CurClassGrid) view = v;
  ASSERT_NE(view, nullptr);
  // Sends the signal a right click would cause, at the middle of the first participant's name, in
  // the view's own coordinates.
  emit view->customContextMenuRequested(view->visualRect(view->model()->index(form->CurClassGrid->FixedRows(), COL_FIO)).center());
  QMenu* popup = nullptr;
  // The popup is told from the window's other menus by being the one on screen.
  for (QMenu* m : window->findChildren<QMenu*>())
    if (m->isVisible()) popup = m;
  ASSERT_NE(popup, nullptr);
  int fleetItems = 0;
  for (QAction* action : popup->actions()) {
    for (const char* caption : {"Таблица гонок флотов...", "Распределить по флотам случайным образом...",
                                "Распределить по флотам с учетом текущей сортировки...",
                                "Сохранить текущее распределение оп флотам", "Сохранённые распределения по флотам"}) {
      // Captions are compared letter for letter; other items of the popup are passed over.
      if (action->text() != ToQ(caption)) continue;
      SCOPED_TRACE(caption);
      ++fleetItems;
      ASSERT_TRUE(action->isEnabled());
      DeclineEverything();
      const size_t before = Asked();
      action->trigger();
      EXPECT_GT(Asked(), before);
    }
  }
  popup->close();
  // One match for each of the five captions, so a missing or renamed item fails here.
  EXPECT_EQ(fleetItems, 5);
  EXPECT_FALSE(presenter.modelessShown.empty());
}

// A class that rotates boats without fleets opens its table from the
// "Флоты" menu; the commands that need fleets are offered there greyed.
TEST_F(RotationWindowTest, TheRotationClassOpensItsTableFromTheFleetsMenu) {
  window->RunCommand([this] { form->SelectClassPage("Финн", true, ""); });
  QMenu* menu = FleetsMenu();
  ASSERT_NE(menu, nullptr);
  // Emitted by hand as Qt does before a menu opens, so the items take their state for the class
  // now current.
  emit menu->aboutToShow();
  EXPECT_TRUE(window->ActionOf(form->FleetsMenu)->isEnabled());
  std::map<QString, bool> enabled;
  for (QAction* action : menu->actions())
    if (!action->isSeparator() && action->isVisible()) enabled[action->text()] = action->isEnabled();
  // Looking up an absent caption in the map gives false, so this fails for a missing or hidden
  // item as well as for a greyed one.
  EXPECT_TRUE(enabled[ToQ("Таблица пересадок...")]);
  for (const char* caption : {"Таблица гонок флотов...", "Распределить по флотам случайным образом...",
                              "Сохранить текущее распределение по флотам...", "Сохранённые распределения по флотам"})
    EXPECT_FALSE(enabled[ToQ(caption)]) << caption;

  // Queued first, since the dialog opens while the item is being triggered.
  presenter.AnswerModal([](TForm&) { return static_cast<int>(mrCancel); });
  const size_t before = presenter.modalForms.size();
  window->ActionOf(form->CircleCalc)->trigger();
  ASSERT_EQ(presenter.modalForms.size(), before + 1);
  EXPECT_EQ(presenter.modalForms.back(), "FormCircle");
}

// "Распределение по флотам" of the dictionaries menu shows the variants
// window, whatever page is current.
TEST_F(RotationWindowTest, TheDictionariesMenuShowsTheVariantsWindow) {
  // Leaves the class page, so the item is tried without a class being current.
  window->RunCommand([this] { form->SelectPage(0, nullptr, true); });
  QAction* item = nullptr;
  // Found by object name, not by caption, which is then checked on its own.
  for (QAction* action : window->findChildren<QAction*>(QStringLiteral("Fleets"))) item = action;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), ToQ("Распределение по флотам"));
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  // Comparing the whole list also shows that no other window was opened.
  EXPECT_EQ(presenter.modelessShown, std::vector<std::string>{"FleetsForm"});
}

TEST_F(RotationWindowTest, ASavedVariantIsListedInTheSubmenuAndChosenThere) {
  // The answers follow the order of the command's questions: yes to the first message, then a name
  // typed into the dialog, then OK to the closing message.
  presenter.AnswerMessage(mrYes);
  presenter.AnswerModal([](TForm& dialog) {
    static_cast<TFleetVariantNameForm&>(dialog).EditText->SetText("Утро");
    return static_cast<int>(mrOk);
  });
  presenter.AnswerMessage(mrOk);
  window->RunCommand([this] { form->ClassFleetCircleItem->Click(); });
  QMenu* select = window->ActionOf(form->FleetsSelectMenu)->menu();
  ASSERT_NE(select, nullptr);
  // The submenu is read only after the signal that precedes its opening, so that it lists the
  // variant just saved.
  emit select->aboutToShow();
  QStringList captions;
  for (QAction* action : select->actions()) captions << action->text();
  EXPECT_EQ(captions, QStringList{ToQ("Утро")});
  // Besides being listed, the new variant is marked as the chosen one.
  EXPECT_TRUE(select->actions()[0]->isChecked());
}

// Escape in a cell's editor takes the typing back and leaves the table
// open; a second Escape closes the dialog.
TEST_F(RotationWindowTest, EscapeInACellEditorKeepsTheTableOpen) {
  // Each case names the class page it needs, how to build its dialog and where that dialog keeps
  // its grid, so one loop can drive both.
  const struct {
    const char* name;
    const char* page;
    // A std::function, because the first case's lambda captures the test to call Generate; the
    // grid getters capture nothing and fit a plain function pointer.
    std::function<std::unique_ptr<TForm>(TMainForm&)> make;
    TAdvStringGrid* (*grid)(TForm&);
  } dialogs[] = {
      {"fleet race table", "Оптимист",
       [this](TMainForm& main) {
         auto model = std::make_unique<TFleetForm>(main);
         Generate(*model);
         return model;
       },
       [](TForm& f) { return static_cast<TFleetForm&>(f).CircleGrid; }},
      {"rotation table", "Финн", [](TMainForm& main) { return std::make_unique<TFormCircle>(main); },
       [](TForm& f) { return static_cast<TFormCircle&>(f).CircleGrid; }},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.name);
    // The page must be current before the dialog is built, since the dialog works on the current
    // class.
    window->RunCommand([this, &d] { form->SelectClassPage(d.page, true, ""); });
    std::unique_ptr<TForm> model = d.make(*form);
    TAdvStringGrid* grid = d.grid(*model);
    grid->SetCol(2);
    grid->SetRow(1);
    // The states are noted while the dialog is open and checked after it has closed.
    bool opened = false, keptOpen = false, editorClosed = false;
    // Set up before RunFormDialog, which does not return until the dialog is closed.
    WhenModalShown([&](QWidget* dialog) {
      QApplication::processEvents();
      for (GridView* view : dialog->findChildren<GridView*>())
        if (view->HasGrid() && &view->grid() == grid) view->setFocus();
      // Keys go to whichever widget has the focus. That is the grid for F2 and the cell's editor
      // for the first Escape, so the editor gets to handle it before the dialog can.
      PressKeys(QApplication::focusWidget(), Qt::Key_F2, Qt::NoModifier);
      QApplication::processEvents();
      opened = grid->EditorVisible();
      PressKeys(QApplication::focusWidget(), Qt::Key_Escape, Qt::NoModifier);
      QApplication::processEvents();
      keptOpen = dialog->isVisible();
      editorClosed = !grid->EditorVisible();
      // If the first Escape has already closed the dialog there is nothing left to send the second
      // one to.
      if (!keptOpen) return;
      PressKeys(QApplication::focusWidget(), Qt::Key_Escape, Qt::NoModifier);
      QApplication::processEvents();
      // Keeps the test from hanging when the second Escape does not close the dialog. The result
      // 99 differs from mrCancel, so the check below then fails.
      if (dialog->isVisible()) static_cast<QDialog*>(dialog)->done(99);
    });
    EXPECT_EQ(RunFormDialog(*model, window.get()), static_cast<int>(mrCancel));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(keptOpen);
    EXPECT_TRUE(editorClosed);
  }
}

TEST_F(RotationWindowTest, TheDialogsFitTheScreen) {
  {
    // Each dialog has a block of its own, so it and its model are gone before the next one is
    // built.
    TFleetForm model(*form);
    Generate(model);
    FormDialog dialog(model);
    ExpectDialogFits(dialog, {"NumGroupRaces", "NumFleetsInRace", "NumRaces", "Prefix", "GroupPrefix", "HideBoats",
                              "RecalcButton", "YachtsButton", "CircleGrid", "YachtsMemo", "MsWordButton",
                              "PrintprotocolButton", "BrowserButton", "SaveButton", "Exit"});
  }
  {
    window->RunCommand([this] { form->SelectClassPage("Финн", true, ""); });
    TFormCircle model(*form);
    model.NumCircles->SetValue(3);
    model.EvenCircles->SetItemIndex(2);
    FormDialog dialog(model);
    ExpectDialogFits(dialog, {"NumRaces", "NumCircles", "RandCount", "OddCircles", "EvenCircles", "RecalcButton",
                              "ClearButton", "CircleGrid", "PrintprotocolButton", "MsWordButton", "SaveButton"});
  }
  {
    TFleetsForm model(*form);
    // The model is not shown through the presenter here, so its show handler is called by hand
    // before the dialog is built on it.
    model.FormShow();
    FormDialog dialog(model);
    ExpectDialogFits(dialog, {"FleetsGrid", "DelFleet"});
  }
}

TEST_F(RotationWindowTest, BothTablesPrintToPdfWithTheirTitles) {
  // The tags are part of the name and must reach the paper as plain characters.
  form->RegName->SetLines({"Первенство <b>клуба</b>"});
  form->RegPlace->SetText("Таганрог");
  form->RegUmpair->SetText("Петров");
  // A fixed seed makes the random draw the same on each run.
  SeedRandomGenerator(3);
  // A real presenter in place of the fixture's recording one, so that Print writes a file.
  QtPresenter printer;
  {
    TFleetForm model(*form);
    Generate(model);
    // The request comes from the model itself; only its target and path are changed, so titles and
    // table are those the form prints.
    PrintRequest request = model.PrintRequestOf();
    request.target = PrintTarget::PdfFile;
    request.pdfPath = scratch.Path("fleets.pdf");
    ASSERT_TRUE(printer.Print(request));
    const QString text = PdfText(request.pdfPath);
    // The name set as RegUmpair is expected between slashes in the signature line, next to the
    // regatta's name, its place and the table's own words.
    for (const char* expected : {"Первенство <b>клуба</b>", "Таганрог", "Порядок гонок флотов и пересадок класса : Оптимист",
                                 "Гонка в классе", "старт_1", "Председатель ГК_____________/Петров/"})
      EXPECT_TRUE(text.contains(ToQ(expected))) << expected << "\n" << text.toStdString();
  }
  {
    window->RunCommand([this] { form->SelectClassPage("Финн", true, ""); });
    TFormCircle model(*form);
    // The table is calculated before the request is taken from it.
    model.RecalcButton->Click();
    PrintRequest request = model.PrintRequestOf();
    request.target = PrintTarget::PdfFile;
    request.pdfPath = scratch.Path("rotation.pdf");
    ASSERT_TRUE(printer.Print(request));
    const QString text = PdfText(request.pdfPath);
    // The crews' names show that the table was printed, not just its title lines.
    for (const char* expected : {"Первенство <b>клуба</b>", "Порядок пересадки класса : Финн", "Ким", "Ли"})
      EXPECT_TRUE(text.contains(ToQ(expected))) << expected << "\n" << text.toStdString();
  }
}

}  // namespace
