// The main window over a real document: pages follow the document, commands
// run from the menus and the tool bar, marks show in the caption, typing
// reaches the recovery copy.
#include "qt/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QLineEdit>
#include <QRegularExpression>
#include <QFile>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QSplitter>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/program_folders.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "document/main_form.h"
#include "participants/participant_slots.h"
#include "races/race_slots.h"
#include "shell/attach_subsystems.h"
#include "document/regatta_file_state.h"
#include "document/regatta_writer.h"
#include "platform/scripted_presenter.h"
#include "platform/timer.h"
#include "platform/write_queue.h"
#include "qt/grid_view.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "document/regatta_kind_form.h"
#include "platform/window_layout.h"
#include "scratch_folder.h"
#include "shell/find_replace.h"
#include "shell/startup.h"

#include "main_window_fixture.h"
#include "platform/grid_table.h"

namespace {

TEST_F(MainWindowTest, StartsWithTheRegattaAndRacesPagesAndTheFileCommands) {
  EXPECT_EQ(window->pages()->count(), 2);
  EXPECT_TRUE(window->pages()->isVisible());
  EXPECT_TRUE(Action(form->FileNewItem)->isEnabled());
  EXPECT_TRUE(Action(form->SaveAsButton)->isEnabled());
  // Commands whose handlers do not exist yet stay disabled.
  EXPECT_FALSE(Action(form->ThisResultsRecalcButton)->isEnabled());
}

TEST_F(MainWindowTest, DeclaredMenusShowWithTheirCaptionsAndKeys) {
  struct Entry {
    const char* menu;
    const char* caption;
    const char* keys;
    bool enabled;
  };
  const Entry entries[] = {
      {"&Файл", "", "Ctrl+Shift+S", true},  // the save-as item, captioned by its model
      {"&Правка", "Поиск...", "Ctrl+F", true},
      {"&Правка", "Замена...", "Ctrl+R", true},
      {"&Гонки", "Добавить гонку...", "", true},
      {"Спр&авочники", "Справочник крейсерских яхт...", "", true},
      {"Спр&авочники", "Справочник спортсменов...", "", true},
      {"&Сервис", "Настройка параметров...", "", true},
      {"&Сервис", "Калькулятор времени", "", true},
      {"Помо&щь", "&Как работать с программой", "F1", true},
      {"Помо&щь", "&О программе...", "", true},
  };
  auto find = [this](const Entry& e) -> QAction* {
    for (QAction* top : window->menuBar()->actions()) {
      if (top->text() != ToQ(e.menu) || !top->menu()) continue;
      for (QAction* action : top->menu()->actions()) {
        const bool byKeys = *e.caption == 0 && action->shortcut() == QKeySequence(QString::fromLatin1(e.keys));
        if (byKeys || (*e.caption != 0 && action->text() == ToQ(e.caption))) return action;
      }
    }
    return nullptr;
  };
  for (const Entry& e : entries) {
    QAction* action = find(e);
    ASSERT_NE(action, nullptr) << e.caption;
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(e.keys))) << e.caption;
    EXPECT_EQ(action->isEnabled(), e.enabled) << e.caption;
  }
  EXPECT_EQ(Action(form->FileSaveAsItem)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  // Tool buttons without a caption of their own show their short word.
  EXPECT_EQ(Action(form->ShortLinesButton)->text(), ToQ("1 строка"));
}

TEST_F(MainWindowTest, CaptionEndsWithTheWindowSize) {
  window->resize(900, 640);
  WaitFor([this] { return window->width() == 900 && window->height() == 640; });
  const QString size = QStringLiteral(" [%1:%2]").arg(window->width()).arg(window->height());
  EXPECT_TRUE(window->windowTitle().endsWith(size)) << window->windowTitle().toStdString();
  NewRegatta(1);
  EXPECT_TRUE(window->windowTitle().endsWith(size)) << window->windowTitle().toStdString();
}

TEST_F(MainWindowTest, PagesFollowTheDocumentForEveryKind) {
  for (int kind : {1, 2, 3}) {
    NewRegatta(kind);
    EXPECT_EQ(form->IsSport(), kind == 1);
    EXPECT_EQ(form->IsOffshore(), kind == 2);
    EXPECT_EQ(form->IsKubok(), kind == 3);
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("* ")));
    presenter.AnswerMessage(mrNo);  // the save question of the next New
  }
  window->RunCommand([this] {
    form->AddClassPage("Лазер", "", "", "", "", "", "", 0, false, "", "", "");
  });
  ASSERT_EQ(window->pages()->count(), 3);
  auto* split = qobject_cast<QSplitter*>(window->pages()->widget(2));
  ASSERT_NE(split, nullptr);
  // Only the class grid shows; the fleet grid is a store the fleet dialog shows.
  const QList<GridView*> views = split->findChildren<GridView*>();
  ASSERT_EQ(views.size(), 1);
  EXPECT_EQ(&views[0]->grid(), form->CurClassGrid);
  EXPECT_EQ(window->pages()->tabText(2), ToQ("Лазер"));

  window->RunCommand([this] { form->DeleteClassPage("Лазер"); });
  EXPECT_EQ(window->pages()->count(), 2);
}

TEST_F(MainWindowTest, EveryClassPageShowsItsGridOnceItIsShown) {
  NewRegatta(1);
  window->RunCommand([this] {
    for (const char* name : {"Лазер", "Финн", "Оптимист"})
      form->AddClassPage(name, "", "", "", "", "", "", 0, false, "", "", "");
  });
  ASSERT_EQ(window->pages()->count(), 5);
  for (int page : {3, 2, 4, 3}) {
    window->pages()->setCurrentIndex(page);
    QApplication::processEvents();
    const QList<GridView*> views = window->pages()->widget(page)->findChildren<GridView*>();
    ASSERT_EQ(views.size(), 1) << page;
    EXPECT_EQ(&views[0]->grid(), TMainForm::PageClassGrid(form->RegattaPageControl->Page(page))) << page;
    EXPECT_TRUE(views[0]->isVisible()) << page;
  }
}

TEST_F(ClassPageTest, APopupCommandMarksTheCaptionAtOnce) {
  GridView* view = ViewOf(form->CurClassGrid);
  ASSERT_NE(view, nullptr);
  const int columns = form->CurClassGrid->ColCount();
  QMenu* menu = RightClick(view->part(GridView::kTop), ROW_HEADERS, COL_FIO);
  ASSERT_NE(menu, nullptr);
  QAction* remove = Item(menu, "Удалить колонку");
  ASSERT_NE(remove, nullptr);
  ASSERT_TRUE(remove->isEnabled());
  presenter.AnswerMessage(mrYes);
  remove->trigger();
  EXPECT_EQ(form->CurClassGrid->ColCount(), columns - 1);
  EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("* "))) << window->windowTitle().toStdString();
  menu->close();
}

TEST_F(ClassPageTest, APageDeletedWithoutTheWindowKnowingLeavesNothingToPaint) {
  GridView* view = ViewOf(form->CurClassGrid);
  ASSERT_NE(view, nullptr);
  QPointer<GridView> guard(view);
  form->DeleteClassPage("Лазер");  // no command, no resync
  EXPECT_EQ(window->pages()->count(), 2);
  window->grab();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
  window->RunCommand([] {});
  EXPECT_EQ(window->pages()->count(), 2);
}

TEST_F(ClassPageTest, APopupOfTheClassListMayDeleteAPageFromInsideAGridEvent) {
  form->GridCommands.Set(ClassDelSlot, [this](int) { form->DeleteClassPage("Лазер"); });
  window->pages()->setCurrentIndex(0);
  GridView* list = ViewOf(form->RegClasses);
  ASSERT_NE(list, nullptr);
  QMenu* menu = RightClick(list, form->RegClasses->FixedRows(), 1);
  ASSERT_NE(menu, nullptr);
  QAction* remove = Item(menu, "Удалить класс");
  ASSERT_NE(remove, nullptr);
  remove->trigger();
  menu->close();
  window->grab();
  QApplication::processEvents();
  EXPECT_EQ(window->pages()->count(), 2);
  EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("* ")));
}

// A class grid changes only through its commands and dialogs: no key,
// double click or F2 opens an editor in a cell.
TEST_F(ClassPageTest, KeysAndDoubleClicksOnAClassGridRunCommandsAndWriteNoCell) {
  TAdvStringGrid* grid = form->CurClassGrid;
  GridView* view = ViewOf(grid);
  ASSERT_NE(view, nullptr);
  const int row = grid->FirstDataRow();
  window->RunCommand([&] { grid->SetCells(COL_FIO, row, "Иванов"); });
  const QModelIndex cell = view->model()->index(row, COL_FIO);
  view->setFocus();
  view->setCurrentIndex(cell);
  auto editorOpen = [view] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* editor : view->viewport()->findChildren<QWidget*>())
      if (editor->isVisible() && editor->inherits("QLineEdit")) return true;
    return false;
  };

  // A typed letter opens find with the letter; the cell keeps its text.
  std::string searched;
  presenter.AnswerModal([&searched](TForm& f) {
    if (auto* search = dynamic_cast<TSearchForm*>(&f)) searched = search->FindTextBox->Text();
    return mrCancel;
  });
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QApplication::sendEvent(view, &letter);
  EXPECT_EQ(searched, "x");
  EXPECT_FALSE(editorOpen());
  PressKey(view, Qt::Key_Return);
  EXPECT_EQ(grid->Cells(COL_FIO, row), "Иванов");

  // F2 and a double click edit the participant through its command.
  std::vector<int> edits;
  form->GridCommands.Set(SailorEditSlot, [&edits](int) { edits.push_back(1); });
  PressKey(view, Qt::Key_F2);
  EXPECT_FALSE(editorOpen());
  const QPoint at = view->visualRect(cell).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
  }
  EXPECT_EQ(edits.size(), 2u);
  EXPECT_FALSE(editorOpen());
  EXPECT_EQ(grid->Cells(COL_FIO, row), "Иванов");
  EXPECT_FALSE(view->model()->flags(cell) & Qt::ItemIsEditable);
}

// Whatever marks the regatta changed reaches the recovery copy once the
// changes pause, also when it was marked changed already: the copy then
// holds the regatta as it is, whether the command wrote it or the pause.
TEST_F(ClassPageTest, EveryChangeOfACommandReachesTheRecoveryCopy) {
  const std::string copy = TempFileName;
  GridView* view = ViewOf(form->CurClassGrid);
  ASSERT_NE(view, nullptr);
  for (int round = 0; round < 2; ++round) {
    QMenu* menu = RightClick(view->part(GridView::kTop), ROW_HEADERS, COL_FIO);
    ASSERT_NE(menu, nullptr);
    QAction* remove = Item(menu, "Удалить колонку");
    ASSERT_NE(remove, nullptr);
    presenter.AnswerMessage(mrYes);
    remove->trigger();
    menu->close();
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("* ")));
    // The copy is written by the file worker: wait for it on both sides.
    form->FinishFileWrites();
    ASSERT_TRUE(RecoveryTimer().Fire()) << "round " << round;
    form->FinishFileWrites();
    std::string written;
    ASSERT_TRUE(ReadFileBytes(copy, written, std::size_t{1} << 24)) << "round " << round;
    EXPECT_EQ(written, RegattaFileBytes(*form, true)) << "round " << round;
  }
}

// Every field of the parameters page marks the regatta at once and reaches
// the recovery copy when typing pauses.
TEST_F(MainWindowTest, EveryParameterFieldReachesTheRecoveryCopy) {
  NewRegatta(1);
  presenter.AnswerFile(Utf8ToCp1251((folder / "autumn.rgd").string()));
  Action(form->FileSaveAsItem)->trigger();
  const std::string copy = TempFileName;
  const char* fields[] = {"RegPlace", "RegUmpair", "RegSecretar", "RegMeasurer", "RegOutRace1"};
  auto* params = window->findChild<QTabWidget*>(QStringLiteral("ParamsPages"));
  ASSERT_NE(params, nullptr);
  for (const char* name : fields) {
    ASSERT_FALSE(window->windowTitle().startsWith(QStringLiteral("* "))) << name;
    // The field's page turned to first, as a scorer does.
    QWidget* widget = nullptr;
    for (int i = 0; i < params->count() && !widget; ++i) {
      params->setCurrentIndex(i);
      widget = params->currentWidget()->findChild<QWidget*>(QLatin1String(name));
    }
    ASSERT_NE(widget, nullptr) << name;
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
      spin->stepUp();
    else
      QApplication::sendEvent(widget, &digit);
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("* "))) << name;
    form->FinishFileWrites();
    std::filesystem::remove(Cp1251ToUtf8(copy));
    ASSERT_TRUE(RecoveryTimer().Fire()) << name;
    form->FinishFileWrites();
    EXPECT_TRUE(FileExists(copy)) << name;
    Action(form->FileSaveItem)->trigger();
  }
}

// The parameters' pages other than the one shown are made when first turned
// to, by the scorer or by the program, and then show their models' values
// like the rest; a grid among them marks the regatta changed when typed in.
TEST_F(MainWindowTest, ParameterPagesAreMadeWhenFirstTurnedTo) {
  NewRegatta(1);
  auto* params = window->findChild<QTabWidget*>(QStringLiteral("ParamsPages"));
  ASSERT_NE(params, nullptr);
  const int discards = form->ParamsPages->PageIndexOf(form->OffRaces);
  const int other = form->ParamsPages->PageIndexOf(form->OtherRegParams);
  ASSERT_GT(discards, 0);
  ASSERT_GT(other, 0);
  ASSERT_EQ(params->currentIndex(), 0);
  EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("RegOutRace1")), nullptr) << "made before it was shown";

  struct Turn {
    const char* what;
    int page;
    std::function<void()> turn;
  };
  const Turn turns[] = {
      {"by the scorer", discards, [&] { params->setCurrentIndex(discards); }},
      {"by the program", other, [&] {
         window->RunCommand([&] { form->ParamsPages->SetActivePageIndex(other); });
       }},
  };
  form->RegOutRace[0]->SetValue(5);
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.what);
    t.turn();
    QApplication::processEvents();
    EXPECT_EQ(params->currentIndex(), t.page);
    auto* page = qobject_cast<QScrollArea*>(params->currentWidget());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->widget(), nullptr);
    EXPECT_FALSE(page->widget()->findChildren<QWidget*>().isEmpty());
  }
  auto* spin = window->findChild<QAbstractSpinBox*>(QStringLiteral("RegOutRace1"));
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->text(), QStringLiteral("5"));
  // Back and forth: each page is made once.
  params->setCurrentIndex(discards);
  params->setCurrentIndex(0);
  params->setCurrentIndex(discards);
  EXPECT_EQ(window->findChildren<QAbstractSpinBox*>(QStringLiteral("RegOutRace1")).size(), 1);
  // A value the program sets afterwards shows on the page made late.
  window->RunCommand([&] { form->RegOutRace[0]->SetValue(7); });
  QApplication::processEvents();
  EXPECT_EQ(spin->text(), QStringLiteral("7"));
}

TEST_F(MainWindowTest, TheParameterPagesKeepOneWidthAsTheirPagesAreMade) {
  // The pages other than the one shown are made when first turned to; the
  // class list beside them stays where it was from the start, for each kind
  // of regatta.
  for (const int kind : {1, 2, 3}) {
    SCOPED_TRACE(kind);
    OpenWindow();
    NewRegatta(kind);
    QApplication::processEvents();
    auto* params = window->findChild<QTabWidget*>(QStringLiteral("ParamsPages"));
    auto* classes = window->findChild<GridView*>(QStringLiteral("RegClasses"));
    ASSERT_NE(params, nullptr);
    ASSERT_NE(classes, nullptr);
    const int listAt = classes->mapTo(window.get(), QPoint(0, 0)).x();
    for (int page = 0; page < params->count(); ++page) {
      if (!params->isTabVisible(page)) continue;
      SCOPED_TRACE(params->tabText(page).toStdString());
      params->setCurrentIndex(page);
      for (int round = 0; round < 3; ++round) QApplication::processEvents();
      EXPECT_EQ(classes->mapTo(window.get(), QPoint(0, 0)).x(), listAt) << "the class list moved";
    }
  }
}

// A date field takes a date or nothing: anything else typed into it goes
// back to the date it held, with a warning, when the field is left.
TEST_F(MainWindowTest, ADateFieldKeepsItsDateWhenLeftWithSomethingElse) {
  NewRegatta(1);
  auto* field = window->findChild<QLineEdit*>(QStringLiteral("RegBegDat"));
  ASSERT_NE(field, nullptr);
  const std::string before = form->RegBegDat->Text();
  for (const char* typed : {"abc", "31.02.2026"}) {
    field->setFocus();
    field->selectAll();
    for (QChar c : QString::fromLatin1(typed)) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(field, &key);
    }
    EXPECT_EQ(form->RegBegDat->Text(), typed);
    presenter.AnswerMessage(mrOk);
    PressKey(field, Qt::Key_Return);
    EXPECT_EQ(form->RegBegDat->Text(), before) << typed;
    EXPECT_EQ(field->text(), ToQ(before)) << typed;
  }
}

TEST_F(MainWindowTest, LockMarksTheCaptionAndDisablesSave) {
  NewRegatta(1);
  presenter.AnswerMessage(mrNo);      // do not save the changes first
  presenter.AnswerMessage(mrOk);      // the lock is announced
  presenter.AnswerFile(std::nullopt); // no file is chosen for the locked save
  QAction* lock = Action(form->SetReadonlyButton);
  lock->trigger();
  EXPECT_TRUE(form->IsReadonly->Checked());
  EXPECT_TRUE(lock->isChecked());
  EXPECT_TRUE(window->windowTitle().startsWith(ToQ("ТОЛЬКО ДЛЯ ЧТЕНИЯ ")));
  EXPECT_FALSE(Action(form->FileSaveItem)->isEnabled());
  EXPECT_FALSE(Action(form->SaveButton)->isEnabled());
}

TEST_F(MainWindowTest, TypingInAParameterReachesTheRecoveryCopy) {
  NewRegatta(1);
  const std::string copy = MainPath + "regatta.tmp";
  ASSERT_FALSE(FileExists(copy));
  auto* name = window->findChild<QPlainTextEdit*>(QStringLiteral("RegName"));
  ASSERT_NE(name, nullptr);
  name->setPlainText(ToQ("Осенний кубок"));
  EXPECT_EQ(form->RegName->Lines(), (std::vector<std::string>{"Осенний кубок"}));
  EXPECT_EQ(RecoveryTimer().IntervalMs(), 1500);
  EXPECT_FALSE(FileExists(copy)) << "typing goes on: the copy waits for the pause";
  ASSERT_TRUE(RecoveryTimer().Fire());
  form->FileWrites().Flush();
  EXPECT_TRUE(FileExists(copy));
  EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("* ")));
}

// Writing the recovery copy changes nothing of its own: after one pause in
// typing one copy is written, and the next waits for the next change.
TEST_F(MainWindowTest, OnePauseInTypingWritesOneRecoveryCopy) {
  NewRegatta(1);
  const std::string copy = MainPath + "regatta.tmp";
  auto* name = window->findChild<QPlainTextEdit*>(QStringLiteral("RegName"));
  ASSERT_NE(name, nullptr);
  for (const char* typed : {"Осенний кубок", "Весенний кубок"}) {
    name->setPlainText(ToQ(typed));
    ASSERT_TRUE(RecoveryTimer().Fire()) << typed;
    form->FileWrites().Flush();
    ASSERT_TRUE(FileExists(copy)) << typed;
    std::filesystem::remove(Cp1251ToUtf8(copy));
    RecoveryTimer().Fire();
    form->FileWrites().Flush();
    EXPECT_FALSE(FileExists(copy)) << typed << ": written again with no change";
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("* ")));
  }
}

// The room a recovery copy is made in is not held for a regatta only
// looked at: the first edit after opening one has the worker prepare it,
// sized to the file, while the copy waits for the pause.
TEST_F(MainWindowTest, TheFirstEditAfterOpeningARegattaPreparesTheCopysRoom) {
  NewRegatta(1);
  const std::string file = Utf8ToCp1251((folder / "autumn.rgd").string());
  ASSERT_TRUE(form->SaveRegatta(file));
  form->FileWrites().Flush();
  form->FileWrites().TakeBuffer();  // what the save left
  ASSERT_TRUE(form->LoadRegatta(file, 0, false));
  window->Sync();
  form->FileWrites().Flush();
  const std::size_t size = std::filesystem::file_size(folder / "autumn.rgd");
  EXPECT_LT(form->FileWrites().TakeBuffer().capacity(), size);

  auto* name = window->findChild<QPlainTextEdit*>(QStringLiteral("RegName"));
  ASSERT_NE(name, nullptr);
  name->setPlainText(ToQ("Осенний кубок"));
  form->FileWrites().Flush();
  EXPECT_GE(form->FileWrites().TakeBuffer().capacity(), size);
}

TEST_F(MainWindowTest, SavingRightAfterTypingLeavesNoStaleRecoveryCopy) {
  NewRegatta(1);
  presenter.AnswerFile(Utf8ToCp1251((folder / "autumn.rgd").string()));
  Action(form->FileSaveAsItem)->trigger();
  ASSERT_FALSE(window->windowTitle().startsWith(QStringLiteral("* ")));
  const std::string copy = TempFileName;

  auto* name = window->findChild<QPlainTextEdit*>(QStringLiteral("RegName"));
  ASSERT_NE(name, nullptr);
  name->setPlainText(ToQ("Осенний кубок"));
  EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("* ")));
  Action(form->FileSaveItem)->trigger();  // before the recovery copy was written
  EXPECT_FALSE(window->windowTitle().startsWith(QStringLiteral("* ")));

  // The moment the recovery copy of the typing was due passes.
  EXPECT_FALSE(RecoveryTimer().Fire()) << "the save stopped the delay";
  EXPECT_FALSE(FileExists(copy));
  EXPECT_FALSE(form->IsChanged->Checked());
  EXPECT_FALSE(window->windowTitle().startsWith(QStringLiteral("* ")));
}

TEST_F(MainWindowTest, ClosingKeepsTheLayoutAndRefusesOnCancel) {
  NewRegatta(1);
  presenter.AnswerMessage(mrCancel);
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());

  window->resize(800, 500);  // no narrower than the whole tool bar
  presenter.AnswerMessage(mrNo);
  EXPECT_TRUE(window->close());
  EXPECT_EQ(layouts.Read("MainForm", "FormWidth"), 800);
  EXPECT_EQ(layouts.Read("MainForm", "MainWindowState"), 0);
  EXPECT_TRUE(form->MainFormClosing);
}

// The class list's buttons run the class commands through the window: a
// class added appears as a page, a class deleted takes its page along.
TEST_F(ClassPageTest, ClassListButtonsAddAndDeleteClasses) {
  window->pages()->setCurrentIndex(0);
  auto* add = window->findChild<QPushButton*>(QStringLiteral("AddClass"));
  auto* del = window->findChild<QPushButton*>(QStringLiteral("DelClass"));
  ASSERT_TRUE(add && del);
  ASSERT_TRUE(add->isEnabled());
  presenter.AnswerModal([](TForm& f) {
    f.Find<TComboBox>("SelectClass")->SetText("Финн");
    return static_cast<int>(mrOk);
  });
  presenter.AnswerModal([](TForm&) { return static_cast<int>(mrCancel); });
  add->click();
  ASSERT_EQ(window->pages()->count(), 4);
  EXPECT_EQ(window->pages()->tabText(3), ToQ("Финн"));
  EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("* ")));

  window->pages()->setCurrentIndex(0);
  form->RegClasses->SetRow(form->RegClasses->FixedRows());
  presenter.AnswerMessage(mrYes);
  del->click();
  ASSERT_EQ(window->pages()->count(), 3);
  EXPECT_EQ(window->pages()->tabText(2), ToQ("Финн"));
}

// Controls whose command another part of the program has not registered
// yet are disabled, and become usable the moment it is registered.
TEST_F(ClassPageTest, ControlsOfUnregisteredCommandsAreDisabledUntilRegistered) {
  TGridCommands& commands = form->GridCommands;
  // The race commands are registered by the races and scoring subsystems,
  // the class and participant commands by the participants; taken away
  // here, their controls show what an unregistered command's do.
  const TGridCommands::Handler raceDel = commands.Get(RaceDelSlot), raceActivate = commands.Get(RaceActivateSlot);
  const TGridCommands::Handler raceAdd = commands.Get(RaceAddSlot), raceInsert = commands.Get(RaceInsertSlot),
                               raceEdit = commands.Get(RaceEditSlot);
  for (GridCommandSlot c :
       {RaceDelSlot, RaceActivateSlot, RaceAddSlot, RaceInsertSlot, RaceEditSlot, ClassAddSlot, ClassEditSlot,
        ClassDelSlot, SailorAddSlot, SailorEditSlot, SailorDelSlot, SailorCopySlot}) {
    ASSERT_TRUE(commands.Get(c)) << c.Name;
    commands.Set(c, nullptr);
  }
  window->RunCommand([] {});

  struct PageCase {
    int page;
    GridCommandSlot add, edit, del;
  };
  for (const PageCase& p : {PageCase{0, ClassAddSlot, ClassEditSlot, ClassDelSlot},
                            PageCase{1, RaceAddSlot, RaceEditSlot, RaceDelSlot},
                            PageCase{2, SailorAddSlot, SailorEditSlot, SailorDelSlot}}) {
    window->pages()->setCurrentIndex(p.page);
    for (TSpeedButton* button : {form->AddButton, form->EditButton, form->DeleteButton})
      EXPECT_FALSE(Action(button)->isEnabled()) << button->Name << " on page " << p.page;
    int ran = 0;
    commands.Set(p.add, [&ran](int) { ++ran; });
    window->RunCommand([] {});
    EXPECT_TRUE(Action(form->AddButton)->isEnabled()) << "page " << p.page;
    EXPECT_FALSE(Action(form->EditButton)->isEnabled()) << "page " << p.page;
    Action(form->AddButton)->trigger();
    EXPECT_EQ(ran, 1) << "page " << p.page;
    commands.Set(p.add, nullptr);
    window->RunCommand([] {});
  }

  // The popup items of a participant's row.
  window->pages()->setCurrentIndex(2);
  GridView* view = ViewOf(form->CurClassGrid);
  ASSERT_NE(view, nullptr);
  const int row = form->CurClassGrid->FixedRows();
  QMenu* menu = RightClick(view, row, COL_FIO);
  ASSERT_NE(menu, nullptr);
  for (const char* caption : {"Добавить участника", "Изменить участника", "Удалить участника", "Копировать"}) {
    QAction* item = Item(menu, caption);
    ASSERT_NE(item, nullptr) << caption;
    EXPECT_FALSE(item->isEnabled()) << caption;
  }
  menu->close();
  commands.Set(SailorEditSlot, [](int) {});
  menu = RightClick(view, row, COL_FIO);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(Item(menu, "Изменить участника")->isEnabled());
  EXPECT_FALSE(Item(menu, "Удалить участника")->isEnabled());
  menu->close();

  // The races table's popup.
  window->pages()->setCurrentIndex(1);
  GridView* races = ViewOf(form->RacesGrid);
  ASSERT_NE(races, nullptr);
  menu = RightClick(races, form->RacesGrid->FixedRows(), COL_RACENAME);
  ASSERT_NE(menu, nullptr);
  for (QAction* item : menu->actions()) {
    if (!item->isSeparator()) {
      EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    }
  }
  menu->close();

  // Registered again, every race command is offered.
  commands.Set(RaceDelSlot, raceDel);
  commands.Set(RaceActivateSlot, raceActivate);
  commands.Set(RaceAddSlot, raceAdd);
  commands.Set(RaceInsertSlot, raceInsert);
  commands.Set(RaceEditSlot, raceEdit);
  window->RunCommand([] {});
  menu = RightClick(races, form->RacesGrid->FixedRows(), COL_RACENAME);
  ASSERT_NE(menu, nullptr);
  for (const char* caption :
       {"Удалить гонку", "Провести/отменить гонку", "Добавить гонку", "Вставить гонку", "Изменить гонку"})
    EXPECT_TRUE(Item(menu, caption)->isEnabled()) << caption;
  menu->close();
}

TEST_F(ClassPageTest, AMenuWithNothingToRunIsDisabled) {
  // The results menu is there for the regatta; its commands taken away, it
  // has nothing to run.
  for (int i = 0; i < form->ResultsMenu->Count(); ++i) form->ResultsMenu->Items(i)->OnClick = nullptr;
  window->RunCommand([] {});
  QAction* results = Action(form->ResultsMenu);
  EXPECT_FALSE(results->isEnabled());
  for (int i = 0; i < form->ResultsMenu->Count(); ++i) ASSERT_FALSE(form->ResultsMenu->Items(i)->Runnable());
  TMenuItem* one = form->ResultsMenu->Items(0);
  one->Caption = "Пересчет";
  one->OnClick = [](TMenuItem&) {};
  window->RunCommand([] {});
  EXPECT_EQ(results->isEnabled(), form->ResultsMenu->Enabled);
}

// At the smallest screen the program is made for, every tool button is on
// the bar itself, none behind the overflow arrow, and the window does not
// get narrower than the bar.
TEST_F(ClassPageTest, EveryToolButtonIsReachableAt1024) {
  auto* bar = window->findChild<QToolBar*>(QStringLiteral("ButtonsBar"));
  ASSERT_NE(bar, nullptr);
  for (int width : {1024, 600}) {
    window->resize(width, 700);
    WaitFor([this, width] { return window->width() == std::max(width, window->minimumSizeHint().width()); });
    QApplication::processEvents();
    ASSERT_TRUE(bar->isVisible());
    for (QAction* placed : bar->actions()) {
      if (placed->isSeparator()) continue;
      QWidget* button = bar->widgetForAction(placed);
      ASSERT_NE(button, nullptr);
      // A button with a list beside it is placed as a widget of its own.
      auto* tool = qobject_cast<QToolButton*>(button);
      QAction* action = tool && tool->defaultAction() ? tool->defaultAction() : placed;
      EXPECT_TRUE(button->isVisible()) << action->toolTip().toStdString() << " at " << width;
      EXPECT_TRUE(bar->rect().contains(button->geometry())) << action->toolTip().toStdString() << " at " << width;
      EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
      EXPECT_FALSE(action->toolTip().isEmpty()) << action->text().toStdString();
    }
    EXPECT_TRUE(bar->widgetForAction(Action(form->SetReadonlyButton))->isVisible()) << width;
  }
  window->pages()->setCurrentIndex(2);
  EXPECT_EQ(Action(form->AddButton)->toolTip(), ToQ("Добавить участника..."));
}

// The parameters page is reached from the pages' tabs with one Tab, not
// through every tool button, and Tab leaves the regatta's name for the next
// field instead of typing into it.
TEST_F(ClassPageTest, TabGoesFromThePagesTabsIntoTheParametersAndOnFromTheName) {
  window->activateWindow();
  window->pages()->setCurrentIndex(0);
  QApplication::processEvents();
  auto* bar = window->findChild<QToolBar*>(QStringLiteral("ButtonsBar"));
  ASSERT_NE(bar, nullptr);
  for (QToolButton* button : bar->findChildren<QToolButton*>())
    EXPECT_FALSE(button->focusPolicy() & Qt::TabFocus) << button->toolTip().toStdString();

  window->pages()->tabBar()->setFocus();
  PressKeys(window->pages()->tabBar(), Qt::Key_Tab, Qt::NoModifier);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(window->pages()->widget(0)->isAncestorOf(focus)) << focus->objectName().toStdString();

  auto* name = window->findChild<QPlainTextEdit*>(QStringLiteral("RegName"));
  ASSERT_NE(name, nullptr);
  name->setFocus();
  const QString before = name->toPlainText();
  PressKeys(name, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  EXPECT_EQ(name->toPlainText(), before) << "no tab typed into the name";
  EXPECT_NE(QApplication::focusWidget(), name) << "Tab moves on";
  EXPECT_TRUE(window->pages()->widget(0)->isAncestorOf(QApplication::focusWidget()));
}

// A start with no regatta to reopen, and a new regatta, give the keys to
// the regatta's name: the scorer types it first, not blind through the tabs.
TEST_F(MainWindowTest, TheKeysStartInTheNameOfANewRegatta) {
  window->activateWindow();
  QApplication::processEvents();
  auto* name = window->findChild<QPlainTextEdit*>(QStringLiteral("RegName"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), name) << "at a start with nothing to reopen";
  window->pages()->tabBar()->setFocus();
  NewRegatta(1);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), name) << "after a new regatta";
}

// After any turn of the pages (a class chosen in the "Страница" menu, the
// page keys of a grid, a click on a tab) the keys are in the new page's
// grid, shown, never left on the tabs, on a page not yet laid out, or on
// the grid of a page now hidden where Insert or Enter would run its
// commands.
TEST_F(MainWindowTest, AfterAPageTurnTheKeysAreInTheNewPagesGrid) {
  enum class Turn { MenuToANewPage, MenuFromTheTabs, CtrlPageUpFromAClass, TabClick, Command, CommandThenCtrlPageUp };
  const struct {
    const char* name;
    int kind;  // of regatta: 1 sport, 3 cup
    Turn turn;
    int from, to;  // pages
  } cases[] = {
      {"menu, from the regatta's name to a class never shown", 1, Turn::MenuToANewPage, 0, 3},
      {"menu, from the page tabs to a class shown before", 1, Turn::MenuFromTheTabs, 2, 3},
      {"Ctrl+PgUp from a class to the races", 1, Turn::CtrlPageUpFromAClass, 2, 1},
      {"Ctrl+PgUp from a class to the cup's stages", 3, Turn::CtrlPageUpFromAClass, 2, 1},
      {"a click on the races tab", 1, Turn::TabClick, 2, 1},
      {"a click on a class tab", 3, Turn::TabClick, 0, 3},
      {"a command (an include) turns from the stages to a class", 3, Turn::Command, 1, 2},
      {"Ctrl+PgUp back to the stages after a command turned to a class", 3, Turn::CommandThenCtrlPageUp, 1, 1},
  };
  window->activateWindow();
  int regatta = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (regatta) presenter.AnswerMessage(mrNo);  // the last one is left unsaved
    NewRegatta(regatta = c.kind);
    window->RunCommand([this] {
      for (const char* name : {"Лазер", "Финн"}) form->AddClassPage(name, "", "", "", "", "", "", 0, false, "", "", "");
    });
    ASSERT_EQ(window->pages()->count(), 4);
    window->pages()->setCurrentIndex(c.from);
    QApplication::processEvents();
    auto viewOf = [this](const TAdvStringGrid* grid) -> QWidget* {
      for (GridView* view : window->findChildren<GridView*>())
        if (view->HasGrid() && &view->grid() == grid) return view;
      return nullptr;
    };
    const TAdvStringGrid* wanted =
        c.to == 1 ? form->RacesGrid : TMainForm::PageClassGrid(form->RegattaPageControl->Page(c.to));
    switch (c.turn) {
      case Turn::MenuToANewPage:
      case Turn::MenuFromTheTabs: {
        if (c.turn == Turn::MenuToANewPage)
          window->findChild<QPlainTextEdit*>(QStringLiteral("RegName"))->setFocus();
        else
          window->pages()->tabBar()->setFocus();
        QApplication::processEvents();
        QMenu* pagesMenu = nullptr;
        for (QAction* top : window->menuBar()->actions())
          if (top->text() == ToQ("&Страница")) pagesMenu = top->menu();
        ASSERT_NE(pagesMenu, nullptr);
        emit pagesMenu->aboutToShow();
        QAction* item = nullptr;
        for (QAction* action : pagesMenu->actions())
          if (action->text() == window->pages()->tabText(c.to)) item = action;
        ASSERT_NE(item, nullptr);
        item->trigger();
        break;
      }
      case Turn::CtrlPageUpFromAClass: {
        QWidget* grid = viewOf(form->CurClassGrid);
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
        for (int step = c.from; step > c.to; --step) PressKeys(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        break;
      }
      case Turn::Command:
      case Turn::CommandThenCtrlPageUp: {
        QWidget* races = viewOf(form->RacesGrid);
        ASSERT_NE(races, nullptr);
        races->setFocus();
        window->RunCommand([this] { form->SelectPage(2, nullptr, true); });
        QApplication::processEvents();
        if (c.turn == Turn::CommandThenCtrlPageUp) {
          ASSERT_NE(QApplication::focusWidget(), nullptr);
          PressKeys(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        }
        break;
      }
      case Turn::TabClick: {
        QTabBar* tabs = window->pages()->tabBar();
        const QPoint at = tabs->tabRect(c.to).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, tabs->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(tabs, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, tabs->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(tabs, &release);
        break;
      }
    }
    QApplication::processEvents();
    EXPECT_EQ(window->pages()->currentIndex(), c.to);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QWidget* view = viewOf(wanted);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(focus == view || view->isAncestorOf(focus))
        << "the keys are on " << focus->metaObject()->className() << " " << focus->objectName().toStdString();
    EXPECT_TRUE(focus->isVisible());
  }
}

// The help page names menu commands as «menu» → «command»: each one it
// names is in the window's menus under that caption.
TEST_F(ClassPageTest, TheHelpPageNamesOnlyCommandsTheMenusHold) {
  // The page as the program ships it: the build puts it beside the programs.
  QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/TillerScores.htm"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const QString page = QString::fromUtf8(file.readAll()).simplified();
  const auto plain = [](QString text) { return text.remove(QLatin1Char('&')).remove(QStringLiteral("...")).trimmed(); };
  static const QRegularExpression named(QStringLiteral("«([^»]+)» → «([^»]+)»"));
  int found = 0;
  for (auto it = named.globalMatch(page); it.hasNext(); ++found) {
    const auto match = it.next();
    const QString menuName = match.captured(1), command = match.captured(2);
    QMenu* menu = nullptr;
    for (QAction* top : window->menuBar()->actions())
      if (plain(top->text()) == menuName) menu = top->menu();
    ASSERT_NE(menu, nullptr) << "no menu " << menuName.toStdString();
    emit menu->aboutToShow();  // a menu listed anew as it opens
    bool held = false;
    for (QAction* action : menu->actions()) held = held || plain(action->text()) == command;
    EXPECT_TRUE(held) << menuName.toStdString() << " holds no " << command.toStdString();
  }
  EXPECT_GT(found, 0) << "the page names commands";
}

// Every key shown in a menu or on a tool button acts once: no key is bound
// twice where the window takes it, and a key a grid handles itself runs
// its one command for the grid that has the keys.
// The menus of the menu bar by the Alt+letter that opens them, in the
// bar's order.
std::map<QString, std::vector<QAction*>> MenuBarLetters(QMenuBar& bar) {
  std::map<QString, std::vector<QAction*>> letters;
  for (QAction* top : bar.actions()) {
    const QKeySequence letter = QKeySequence::mnemonic(top->text());
    if (top->menu() && top->isVisible() && !letter.isEmpty()) letters[letter.toString()].push_back(top);
  }
  return letters;
}

TEST_F(ClassPageTest, EachShortcutActsOnceForThePlaceThatHasTheKeys) {
  std::map<QString, std::vector<std::string>> taken;
  // The menu bar's letters are keys of the window too. Two menus share one
  // only where both captions come with it: the letter opens them in turn
  // (MenuBarLettersOpenEachMenuInTurn).
  const QStringList sharing{ToQ("&Страница"), ToQ("&Сервис")};
  for (const auto& [letter, menus] : MenuBarLetters(*window->menuBar())) {
    QStringList captions;
    for (QAction* menu : menus) captions.push_back(menu->text());
    if (captions == sharing)
      taken[letter].push_back("the two page and service menus in turn");
    else
      for (const QString& caption : captions) taken[letter].push_back("menu " + caption.toStdString());
  }
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    emit menu->aboutToShow();
    for (QAction* action : menu->actions()) {
      if (action->menu()) walk(action->menu());
      if (!action->shortcut().isEmpty() && action->shortcutContext() != Qt::WidgetShortcut)
        taken[action->shortcut().toString()].push_back(action->text().toStdString());
    }
  };
  for (QAction* top : window->menuBar()->actions())
    if (top->menu()) walk(top->menu());
  auto* bar = window->findChild<QToolBar*>(QStringLiteral("ButtonsBar"));
  ASSERT_NE(bar, nullptr);
  for (QAction* action : bar->actions())
    if (!action->shortcut().isEmpty() && action->shortcutContext() != Qt::WidgetShortcut &&
        std::find(taken[action->shortcut().toString()].begin(), taken[action->shortcut().toString()].end(),
                  action->text().toStdString()) == taken[action->shortcut().toString()].end())
      taken[action->shortcut().toString()].push_back(action->text().toStdString());
  for (QShortcut* shortcut : window->findChildren<QShortcut*>())
    taken[shortcut->key().toString()].push_back("shortcut " + shortcut->objectName().toStdString());
  for (const auto& [key, owners] : taken) {
    std::string names;
    for (const std::string& name : owners) names += name + "; ";
    EXPECT_EQ(owners.size(), 1u) << key.toStdString() << " is bound to " << names;
  }

  std::vector<std::string> ran;
  for (GridCommandSlot slot : {SailorDelSlot, SailorCopySlot, RaceDelSlot, RaceActivateSlot})
    form->GridCommands.Set(slot, [&ran, slot](int) { ran.push_back(std::string(slot.Name)); });
  window->RunCommand([this] {
    TAdvStringGrid* races = form->RacesGrid;
    races->SetCells(COL_RACENAME, races->FixedRows(), "Гонка 1");
    TAdvStringGrid* grid = form->CurClassGrid;
    grid->SetCells(COL_SAIL, grid->FixedRows(), "7");
  });
  window->activateWindow();
  const struct {
    int page;
    const TAdvStringGrid* grid;
    Qt::Key key;
    std::string_view command;
  } cases[] = {
      {2, form->CurClassGrid, Qt::Key_Delete, SailorDelSlot.Name},
      {2, form->CurClassGrid, Qt::Key_C, SailorCopySlot.Name},
      {1, form->RacesGrid, Qt::Key_Delete, RaceDelSlot.Name},
      {1, form->RacesGrid, Qt::Key_Return, RaceActivateSlot.Name},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command));
    window->pages()->setCurrentIndex(c.page);
    QApplication::processEvents();
    GridView* view = ViewOf(c.grid);
    ASSERT_NE(view, nullptr);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(c.grid->FixedRows(), c.grid->FixedCols()));
    ran.clear();
    PressKeys(view, c.key, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(ran, std::vector<std::string>{std::string(c.command)});
  }
}

// Alt and a menu's letter opens that menu; where two menus share the
// letter, pressing it again opens the next one, and then the first again,
// whether or not a menu is open when it is pressed.
TEST_F(ClassPageTest, MenuBarLettersOpenEachMenuInTurn) {
  window->activateWindow();
  window->pages()->setCurrentIndex(2);
  QApplication::processEvents();
  const auto letters = MenuBarLetters(*window->menuBar());
  ASSERT_FALSE(letters.empty());
  for (const auto& [letter, menus] : letters) {
    SCOPED_TRACE(letter.toStdString());
    const QKeyCombination key = QKeySequence(letter)[0];
    std::vector<std::string> expected, opened;
    for (QAction* menu : menus) expected.push_back(menu->text().toStdString());
    expected.push_back(expected.front());
    for (size_t press = 0; press < expected.size(); ++press) {
      QWidget* keys = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                      : QApplication::focusWidget()    ? QApplication::focusWidget()
                                                       : window.get();
      PressKeys(keys, key.key(), Qt::AltModifier, QString(QChar(key.key())).toLower());
      QApplication::processEvents();
      std::string shown = "nothing";
      for (QAction* menu : menus)
        if (QApplication::activePopupWidget() == menu->menu()) shown = menu->text().toStdString();
      opened.push_back(shown);
    }
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QApplication::processEvents();
    EXPECT_EQ(opened, expected);
  }
}

// The push buttons a view draws, where and with what caption.
class ButtonRecorder : public QProxyStyle {
 public:
  ButtonRecorder() : QProxyStyle(QStringLiteral("Fusion")) {}
  struct Drawn {
    const QWidget* widget;
    QString text;
    QRect rect;
  };
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option); button && element == CE_PushButton)
      drawn.push_back({widget, button->text, button->rect});
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  mutable std::vector<Drawn> drawn;
};

// A race whose protocols run to hundreds of lines is shown in a row one
// line high, and its state button is drawn whole in that row rather than
// as tall as the protocol.
TEST_F(ClassPageTest, ARaceWithALongProtocolShowsAShortRowWithAWholeButton) {
  TAdvStringGrid* races = form->RacesGrid;
  std::vector<std::string> lines;
  for (int i = 0; i < 400; ++i) lines.push_back("Лазер;RUS;" + std::to_string(100 + i) + ";");
  std::string protocol;
  for (const std::string& line : lines) protocol += line + WRAPDELIMITER;
  const int row = races->FixedRows();
  window->RunCommand([&] {
    races->SetCells(COL_RACENAME, row, "Гонка 1");
    races->SetCells(COL_START, row, protocol);
    races->SetCells(COL_FINISH, row, protocol);
    form->SetRacesGridColsRows();
  });
  // The races table is made when its page is first shown.
  window->pages()->setCurrentIndex(1);
  QApplication::processEvents();
  GridView* view = ViewOf(races);
  ASSERT_NE(view, nullptr);
  ButtonRecorder recorder;
  std::vector<QTableView*> parts{view};
  for (int part = 0; part < GridView::kPartCount; ++part)
    if (QTableView* made = view->part(static_cast<GridView::Part>(part))) parts.push_back(made);
  for (QTableView* part : parts) part->setStyle(&recorder);
  view->grab();

  EXPECT_EQ(view->rowHeight(row), races->RowHeights(row));
  EXPECT_LT(view->rowHeight(row), TAdvStringGrid::TextHeight(lines[0] + WRAPDELIMITER + lines[1]));
  const QString caption = ToQ(races->ButtonText(COL_RACEBUTTON, row));
  int seen = 0;
  for (const ButtonRecorder::Drawn& drawn : recorder.drawn) {
    if (drawn.text != caption) continue;
    ++seen;
    const auto* part = qobject_cast<const QTableView*>(drawn.widget);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(drawn.rect, part->visualRect(part->model()->index(row, COL_RACEBUTTON)).adjusted(1, 1, -1, -1));
  }
  EXPECT_GT(seen, 0);
  for (QTableView* part : parts) part->setStyle(nullptr);
}

}  // namespace
