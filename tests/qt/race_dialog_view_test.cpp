// The race dialog on screen: it fits a small screen in every regatta kind,
// keeps the size it was left at, gives its spare height to the protocols,
// its classes list takes clicks, and it is filled and confirmed with the
// keyboard alone.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <cstdlib>
#include <vector>

#include "core/presenter.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "platform/window_layout.h"
#include "qt/command_path.h"
#include "qt/form_dialog.h"
#include "qt/form_view.h"
#include "qt/grid_delegate.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "qt/qtext.h"
#include "document/participant_index.h"
#include "document/yacht.h"
#include "qt_app.h"
#include "tick_by_space.h"
#include "races/race_class_grid.h"
#include "races/race_form.h"
#include "races/select_double_form.h"

namespace {

// Shows forms as real dialogs and answers questions from its queue.
struct OnScreen : ScriptedPresenter {
  // Returns once the modal loop has ended, so whatever a test wants done on the dialog must be
  // queued with WhenModalShown beforehand.
  int ShowModal(TForm& form) override { return RunFormDialog(form, nullptr); }
};

// Failure messages print these as numbers: 0 is a sport regatta, 1 one with fleets, 2 a cruising
// one.
enum class Kind { Sport, SportWithFleets, Cruising };

// Builds a dialog with no participant index behind it. A sport one lists six items, all ticked,
// with "(Все)" at 0 and the classes at 1 to 5. A cruising one hides that list and names its groups
// in rows 1 to 3, leaving row 0 alone.
std::unique_ptr<TRaceForm> Dialog(bool cruising) {
  TRaceFormContext c;
  c.Cruising = cruising;
  c.RaceNames = {"Гонка 1"};
  // Timers that never fire: these tests drive no clock.
  c.Timers = [](int intervalMs, bool singleShot) -> std::unique_ptr<Timer> {
    return std::make_unique<ManualTimer>(intervalMs, singleShot);
  };
  auto dialog = std::make_unique<TRaceForm>(std::move(c));
  if (cruising) {
    dialog->RaceClasses->Visible = false;
    dialog->RaceGroups->Visible = true;
    dialog->RaceGroups->SetRowCount(4);
    for (int r = 1; r < 4; ++r) dialog->RaceGroups->SetCells(0, r, "Группа " + std::to_string(r));
  } else {
    for (const char* name : {"(Все)", "Laser", "Optimist", "470", "Finn", "49er"}) dialog->RaceClasses->AddItem(name, true);
  }
  return dialog;
}

// A regatta with fleets starts out as the sport dialog, so its classes list stays filled though
// hidden. An enum class does not convert to bool, so Dialog(false) and Dialog(Kind::Sport) cannot
// take each other's overload.
std::unique_ptr<TRaceForm> Dialog(Kind kind) {
  auto dialog = Dialog(kind == Kind::Cruising);
  if (kind == Kind::SportWithFleets) {
    // As the race commands show a regatta with fleets: the classes grid and
    // the fleet race's name instead of the classes list.
    dialog->RaceClasses->Visible = false;
    dialog->RaceClassesGrid->Visible = true;
    // Rows 1 and 2 hold the classes. Laser has two fleets in column 1, and Optimist keeps that
    // cell empty, so both cases are on the grid.
    dialog->RaceClassesGrid->SetRowCount(3);
    dialog->RaceClassesGrid->SetCells(0, 1, "Laser");
    dialog->RaceClassesGrid->SetCells(1, 1, "Жёлтый, Синий");
    dialog->RaceClassesGrid->SetCells(0, 2, "Optimist");
  }
  return dialog;
}

// The frame of a window manager around a dialog on a 1024x700 screen.
constexpr int kFrameWidth = 2 * 8;
// Together the two take 16 from the width and 38 from the height, which leaves a dialog 1008x662
// of a 1024x700 screen.
constexpr int kFrameHeight = 30 + 8;

TEST(RaceDialogView, FitsASmallScreenWithItsFrameInEveryKind) {
  TestApp();
  for (const Kind kind : {Kind::Sport, Kind::SportWithFleets, Kind::Cruising}) {
    auto dialog = Dialog(kind);
    dialog->StoreLayout(true);
    FormDialog shown(*dialog);
    // The dialog is measured without being shown. Its layout asks for at least this much, so a
    // hint above 1008x662 would push part of the window, frame included, off the screen in that
    // kind of regatta.
    const QSize wanted = shown.minimumSizeHint();
    EXPECT_LE(wanted.width(), 1024 - kFrameWidth) << static_cast<int>(kind);
    EXPECT_LE(wanted.height(), 700 - kFrameHeight) << static_cast<int>(kind);
    auto* tabs = shown.findChild<QTabWidget*>(QStringLiteral("ProtocolPages"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->currentIndex(), 2) << "the finish protocol comes first";
  }
}

// Window layouts kept in memory for one test.
struct ScopedLayouts {
  // The registry is given only this member's address. The destructor's body runs before members
  // are destroyed, so the pointer is taken back while the store still exists.
  MemoryLayoutStore store;
  ScopedLayouts() { SetLayoutRegistry(&store); }
  ~ScopedLayouts() { SetLayoutRegistry(nullptr); }
};

// The dialog's whole window, frame and all, and its inner part.
struct Placed {
  // Both are in screen coordinates. Comparing the two catches a window that keeps its size but
  // shifts, as well as one that keeps its corner but grows.
  QRect frame, inner;
  bool operator==(const Placed& other) const { return frame == other.frame && inner == other.inner; }
};

// Shows the dialog, notes where it is, lets `act` change it, and closes it.
Placed ShowAndClose(TRaceForm& dialog, const std::function<void(QWidget*)>& act = {}) {
  Placed placed;
  WhenModalShown([&](QWidget* modal) {
    // Noted before `act` runs, so the result tells how the dialog opened. A resize made in `act`
    // shows up only in the layout kept on closing.
    placed = {modal->frameGeometry(), modal->geometry()};
    if (act) act(modal);
    PressKey(modal, Qt::Key_Escape);
  });
  // No answer is queued here, so the race must be unchanged when Escape arrives. An `act` that
  // edits the protocols or classes would make the dialog ask before it leaves.
  EXPECT_EQ(dialog.Show(), mrCancel);
  return placed;
}

TEST(RaceDialogView, OpensAtTheSizeItClosedAtOverAndOverWithoutMoving) {
  TestApp();
  OnScreen presenter;
  ScopedPresenter scope(presenter);
  ScopedLayouts layouts;
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Smaller than the screen both ways, which leaves room for a frame. An area of 800x800 gives
  // 760x740.
  const QSize resized(area.width() - 40, area.height() - 60);
  auto first = Dialog(Kind::Sport);
  const Placed atFirst = ShowAndClose(*first, [&](QWidget* modal) { modal->resize(resized); });
  EXPECT_TRUE(area.contains(atFirst.frame)) << "the default size is cut to the screen";
  // QWidget::resize sets the inner part without the frame, so these checks pin the kept numbers to
  // the inner size. If the frame were counted in, each opening would come out larger than the one
  // before.
  EXPECT_EQ(LayoutRegistry().Read("RaceForm", "FormWidth"), resized.width()) << "the size it was left at is kept";
  EXPECT_EQ(LayoutRegistry().Read("RaceForm", "FormHeight"), resized.height());

  // Each race command makes a new dialog: every one opens where the last
  // one closed, and none creeps by its frame.
  std::vector<Placed> seen;
  // The first round compares the place with itself and sets the mark for the other four. A dialog
  // that slipped down by 30 at each opening would fail at i = 1 and be 120 off by i = 4.
  for (int i = 0; i < 5; ++i) {
    auto dialog = Dialog(Kind::Sport);
    seen.push_back(ShowAndClose(*dialog));
    EXPECT_EQ(seen.back().inner.size(), resized) << i;
    EXPECT_TRUE(area.contains(seen.back().frame)) << i;
    EXPECT_EQ(seen.back(), seen.front()) << i;
  }
  // Save-and-continue shows the same dialog again.
  auto again = Dialog(Kind::Cruising);
  // A cruising dialog opens at the size the sport ones left behind: the layout is kept under the
  // one name "RaceForm", whatever the kind of regatta.
  const Placed once = ShowAndClose(*again);
  EXPECT_EQ(ShowAndClose(*again), once);
  EXPECT_EQ(once.inner.size(), resized);
}

TEST(RaceDialogView, AKeptSizeOrPlaceBeyondTheScreenIsBroughtOntoIt) {
  TestApp();
  OnScreen presenter;
  ScopedPresenter scope(presenter);
  ScopedLayouts layouts;
  // Kept on a larger screen than this one.
  for (const char* name : {"FormWidth", "FormHeight"}) LayoutRegistry().Write("RaceForm", name, 9000);
  // One coordinate lies before the screen's edge and the other past it, so the place has to be
  // corrected in both directions, on top of a size that must be cut.
  LayoutRegistry().Write("RaceForm", "FormLeft", -3000);
  LayoutRegistry().Write("RaceForm", "FormTop", 5000);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  auto dialog = Dialog(Kind::Cruising);
  const Placed placed = ShowAndClose(*dialog);
  EXPECT_TRUE(area.contains(placed.frame)) << "frame and all on the screen";
  // Lying within the screen is not enough, since a small default size would do that too. The kept
  // 9000 has to be cut to the height there is, give or take two pixels.
  EXPECT_GE(placed.frame.height(), area.height() - 2) << "as tall as the screen allows";
  // Closing must not leave the 9000 behind: the width kept for the next opening is at most the
  // screen's.
  EXPECT_LE(LayoutRegistry().Read("RaceForm", "FormWidth").value_or(0), area.width());
}

TEST(RaceDialogView, TheProtocolsTakeTheHeightTheDialogHasToSpare) {
  TestApp();
  OnScreen presenter;
  ScopedPresenter scope(presenter);
  for (const Kind kind : {Kind::Sport, Kind::SportWithFleets, Kind::Cruising}) {
    auto dialog = Dialog(kind);
    // Filled in from inside the modal loop and compared after Show has returned. If the callback
    // never ran, the zeros would fail both checks.
    int asked = 0, taller = 0, gained = 0;
    WhenModalShown([&](QWidget* modal) {
      auto* grid = modal->findChild<QTableView*>(QStringLiteral("FinishProtocol"));
      ASSERT_NE(grid, nullptr);
      // From the height its panels ask for, then taller.
      modal->resize(modal->width(), modal->sizeHint().height());
      // Read back rather than taken from the size hint, because a window may be held to its
      // minimum or maximum size and end up at another height than the one requested.
      asked = modal->height();
      const int before = grid->viewport()->height();
      modal->resize(modal->width(), asked + 100);
      taller = modal->height();
      // The viewport is the part of the grid that shows rows, without its header and scroll bars,
      // so the gain counts only room for finishes.
      gained = grid->viewport()->height() - before;
      PressKey(modal, Qt::Key_Escape);
    });
    dialog->Show();
    // Checked first so that the next line can be trusted to speak of the layout: a window that
    // grew by only 60 could not give the grid 100.
    EXPECT_EQ(taller - asked, 100) << static_cast<int>(kind);
    EXPECT_EQ(gained, 100) << "every spare pixel goes to the finish grid, kind " << static_cast<int>(kind);
  }
}

TEST(RaceDialogView, AFinishRowIsPaintedInItsFleetColour) {
  TestApp();
  OnScreen presenter;
  ScopedPresenter scope(presenter);
  // IndexAllEntries owns the yachts and IndexYachts points at the same objects. The dialog is
  // given the index by address, so the index is declared before it and is destroyed after it.
  TParticipantIndex index;
  index.IndexAllEntries.push_back(std::make_unique<clYacht>("Laser", "RUS", "1", "", "Синий", "", ""));
  index.IndexYachts.push_back(index.IndexAllEntries.back().get());
  TRaceFormContext c;
  c.Index = &index;
  c.PaintFleetColours = true;
  c.FleetColour = [](const std::string& className, const std::string& fleet) {
    return className == "Laser" && fleet == "Синий" ? std::string("#0000FF") : std::string();
  };
  c.Timers = [](int intervalMs, bool singleShot) -> std::unique_ptr<Timer> {
    return std::make_unique<ManualTimer>(intervalMs, singleShot);
  };
  TRaceForm dialog(std::move(c));
  dialog.RaceClasses->AddItem("(Все)", true);
  dialog.RaceClasses->AddItem("Laser", true);
  TAdvStringGrid* fin = dialog.FinishProtocol;
  // Number 1 is the yacht in the index, in the fleet "Синий". Number 5 is nobody's, so row 2 has
  // no fleet to take a colour from. The four values go to columns 1 to 4 of rows 1 and 2.
  const std::vector<std::string> rows[] = {{"Laser", "RUS", "1", "1"}, {"Laser", "RUS", "5", "2"}};
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 4; ++k) fin->SetCells(k + 1, r + 1, rows[r][static_cast<size_t>(k)]);
  QColor known, unknown;
  WhenModalShown([&](QWidget* modal) {
    auto* view = modal->findChild<QTableView*>(QStringLiteral("FinishProtocol"));
    ASSERT_NE(view, nullptr);
    // The whole viewport is painted into one image. visualRect answers in the viewport's
    // coordinates too, so a cell's rectangle points straight into the picture.
    const QImage image = view->viewport()->grab().toImage();
    // Beside the text, off the cursor's cell.
    const auto pixel = [&](int row) {
      // The rows above fill columns 1 to 4, so column 5 has no text of theirs. Three pixels in
      // from the corner keeps the sample off the grid lines.
      const QRect cell = view->visualRect(view->model()->index(row, 5));
      return image.pixelColor(cell.left() + 3, cell.top() + 3);
    };
    known = pixel(1);
    unknown = pixel(2);
    PressKey(modal, Qt::Key_Escape);
  });
  dialog.Show();
  // "#0000FF" is read red, green, blue, as in HTML. Taken in the order of the stored colours, blue
  // first, the same digits would paint the row red.
  EXPECT_EQ(known, QColor(0, 0, 255)) << "the blue fleet's row";
  EXPECT_NE(unknown, QColor(0, 0, 255)) << "a row naming no entry keeps the grid's background";
}

TEST(RaceDialogView, AClickOnTheAllClassesTickGoesToTheModel) {
  TestApp();
  OnScreen presenter;
  ScopedPresenter scope(presenter);
  auto dialog = Dialog(false);
  // Dialog gives every item a tick. They are taken off first so that ticking "(Все)" is a real
  // change and the ticks found later can come only from it.
  for (int i = 0; i < dialog->RaceClasses->Count(); ++i) dialog->RaceClasses->SetChecked(i, false);
  TRaceForm* d = dialog.get();
  int result = 0;
  WhenModalShown([d](QWidget* modal) {
    auto* list = modal->findChild<QListWidget*>(QStringLiteral("RaceClasses"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 6);
    // The change must go both ways: from the list's item to the model, which ticks the classes,
    // and from the model back to the other items. Item 3, "470", is looked at on both sides.
    list->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(d->RaceClasses->Item(3).Checked) << "the all-classes item ticks every class";
    EXPECT_EQ(list->item(3)->checkState(), Qt::Checked);
    PressKey(modal, Qt::Key_Escape);
  });
  // The tick changed the race: leaving asks first.
  presenter.AnswerMessage(mrYes);
  result = d->Show();
  EXPECT_EQ(result, mrCancel);
  // One question for the whole visit, though the single tick changed all six items.
  EXPECT_EQ(presenter.messages.size(), 1u);
}

// A race saved for one class opens with the others unticked: a scorer
// gives one of them back with Space.
TEST(RaceDialogView, AClassLeftOutIsTickedBackWithTheKeyboard) {
  TestApp();
  OnScreen presenter;
  ScopedPresenter scope(presenter);
  auto dialog = Dialog(false);
  // The default list is replaced by a shorter one. Items added without a second argument start
  // unticked, so only Laser, at 1, is in the race.
  dialog->RaceClasses->Clear();
  dialog->RaceClasses->AddItem("(Все)");
  dialog->RaceClasses->AddItem("Laser", true);
  dialog->RaceClasses->AddItem("Finn");
  TRaceForm* d = dialog.get();
  WhenModalShown([d](QWidget* modal) {
    auto* list = modal->findChild<QListWidget*>(QStringLiteral("RaceClasses"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    // Finn stands at 2, after "(Все)" and Laser. The form's own list is handed over beside the
    // widget, so the tick can be followed in the model as well as on screen.
    TickBySpace(list, *d->RaceClasses, 2);
    EXPECT_TRUE(d->RaceClasses->Item(1).Checked) << "the class already in keeps its tick";
    // With a folder named in TILLER_SHOTS the test also leaves a picture of the dialog there.
    // Nothing is checked on the picture, and without the variable none is taken.
    if (const char* folder = std::getenv("TILLER_SHOTS"))
      modal->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/race-dialog-class-ticked-back.png"));
    PressKey(modal, Qt::Key_Escape);
  });
  presenter.AnswerMessage(mrYes);
  EXPECT_EQ(d->Show(), mrCancel);
}

TEST(RaceDialogView, AFleetIsTickedInTheClassGridByClickAndBySpace) {
  TestApp();
  OnScreen presenter;
  ScopedPresenter scope(presenter);
  auto dialog = Dialog(Kind::SportWithFleets);
  TRaceForm* d = dialog.get();
  // One cell holds two tick boxes in a row, both off: "Жёлтый" first and "Синий" second. FleetsOn
  // names the ticked ones in this same order, which the checks below rely on.
  d->RaceClassesGrid->SetCells(1, 1, FleetControl("Жёлтый", false) + FleetControl("Синий", false));
  using Fleets = std::vector<std::string>;
  WhenModalShown([d](QWidget* modal) {
    auto* view = modal->findChild<GridView*>(QStringLiteral("RaceClassesGrid"));
    ASSERT_NE(view, nullptr);
    auto* delegate = qobject_cast<GridDelegate*>(view->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    view->setCurrentIndex(view->model()->index(1, 1));
    const QRect cell = view->visualRect(view->model()->index(1, 1));
    // The delegate that draws the boxes is asked where the blue one lies, so the click still lands
    // on it when the font or the column width changes.
    const QPoint blue = delegate->ControlBox(cell, 1, 1, 1).center();
    // Item views take the mouse on their viewport, so the event is sent there with a viewport
    // position. While the press is delivered, the left button counts as held.
    QMouseEvent press(QEvent::MouseButtonPress, blue, view->viewport()->mapToGlobal(blue), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    // A release names the left button as the one that changed but no longer lists it among those
    // held down.
    QMouseEvent release(QEvent::MouseButtonRelease, blue, view->viewport()->mapToGlobal(blue), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
    EXPECT_EQ(FleetsOn(d->RaceClassesGrid->Cells(1, 1)), Fleets{"Синий"});

    view->setFocus();
    // Leaving the cell and coming back puts the keyboard on the cell's first box again. The next
    // Space therefore ticks "Жёлтый" and not "Синий", which was clicked last.
    view->setCurrentIndex(view->model()->index(1, 0));
    view->setCurrentIndex(view->model()->index(1, 1));
    PressKey(view, Qt::Key_Space);
    EXPECT_EQ(FleetsOn(d->RaceClassesGrid->Cells(1, 1)), (Fleets{"Жёлтый", "Синий"}));
    // Within a cell of several boxes, Right goes to the next box and not to the next column: the
    // Space after it takes the tick off "Синий" and leaves "Жёлтый".
    PressKey(view, Qt::Key_Right);
    PressKey(view, Qt::Key_Space);
    EXPECT_EQ(FleetsOn(d->RaceClassesGrid->Cells(1, 1)), Fleets{"Жёлтый"});
    PressKey(modal, Qt::Key_Escape);
  });
  // The fleets changed the race: leaving asks first.
  presenter.AnswerMessage(mrYes);
  EXPECT_EQ(d->Show(), mrCancel);
  EXPECT_EQ(presenter.messages.size(), 1u);
}

TEST(RaceDialogView, FilledAndConfirmedWithTheKeyboardAlone) {
  TestApp();
  ScriptedPresenter presenter;
  ScopedPresenter scope(presenter);
  auto dialog = Dialog(false);
  // The form's choice of active control decides where the focus is when the dialog comes up, and
  // the callback checks that before it types.
  dialog->ActiveControl = dialog->RaceName;
  WhenModalShown([](QWidget* modal) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), QStringLiteral("RaceName"));
    // The key code is of no matter to a line edit, which inserts the text the event carries. One
    // press can thus bring the whole name.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ToQ("Гонка 2"));
    QApplication::sendEvent(focus, &typed);
    // Ctrl+Enter is sent to the name field and not to the dialog, as it would be while typing, so
    // confirming has to work from inside an edit.
    QKeyEvent confirm(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(focus, &confirm);
    (void)modal;
  });
  // The form is run directly, without asking the presenter to show it. mrOk can come only from the
  // key sent above, since nothing presses a button.
  EXPECT_EQ(RunFormDialog(*dialog, nullptr), mrOk);
  EXPECT_EQ(dialog->RaceName->Text(), "Гонка 2");
}

// A finding about a yacht of a long class name: the findings panel shows it
// whole, wrapped at the panel's edge, however wide the scorer made it.
TEST(RaceDialogView, ALongFindingWrapsAtThePanelsEdgeInATallerRow) {
  TestApp();
  auto dialog = Dialog(Kind::Sport);
  std::string longClass;
  // Eight times 25 characters make a class name of 200, far too long for one line in a panel 440
  // wide.
  for (int i = 0; i < 8; ++i) longClass += "Очень длинное имя класса ";
  // Column 0 is skipped: {"Laser", "RUS", "1"} lands in columns 1, 2 and 3 of row r.
  auto row = [](TAdvStringGrid* grid, int r, const std::vector<std::string>& cells) {
    for (size_t c = 0; c < cells.size(); ++c) grid->SetCells(static_cast<int>(c) + 1, r, cells[c]);
  };
  row(dialog->StartProtocol, 1, {"Laser", "RUS", "1"});
  row(dialog->FinishProtocol, 1, {"Laser", "RUS", "1"});
  // Boat 1 stands in both protocols, while this one finishes without having started. That gives
  // the check a finding with the long name in it.
  row(dialog->FinishProtocol, 2, {longClass, "RUS", "2"});
  // True means that something was found. The same call returns false further down, once both
  // protocols are empty.
  ASSERT_TRUE(dialog->CheckProtocols(true));
  const TAdvStringGrid* findings = dialog->ErrorsGrid;
  // The row is looked up by its text, since the order of the findings is the check's own affair.
  // It stays at -1 when no message has the whole name, and the assertion after the loop then stops
  // the test.
  int longRow = -1;
  for (int r = findings->FixedRows(); r < findings->RowCount(); ++r) {
    const std::string message = findings->Cells(2, r);
    if (message.find(longClass) != std::string::npos) longRow = r;
  }
  ASSERT_GT(longRow, 0);
  FormDialog shown(*dialog);
  shown.resize(1300, 660);
  shown.show();
  // Showing and resizing only ask for a layout. The event loop has to turn before the splitter has
  // a real width to share out.
  QApplication::processEvents();
  // The panel beside the protocols widened by its splitter.
  auto* split = shown.findChild<QWidget*>(QStringLiteral("PanelSplit"))->findChild<QSplitter*>();
  ASSERT_NE(split, nullptr);
  // The sizes go to the panes from the first on: the protocols get what is left and the findings
  // panel gets 440.
  split->setSizes({split->width() - 440, 440});
  QApplication::processEvents();
  auto* view = shown.findChild<GridView*>(QStringLiteral("ErrorsGrid"));
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->isVisible());
  // Column 2 holds the messages. Its left edge in the viewport plus its width is its right edge,
  // which must not pass the viewport's own.
  EXPECT_LE(view->columnViewportPosition(2) + view->columnWidth(2), view->viewport()->width())
      << "nothing of a finding lies beyond the panel's right edge";
  // Wrapping has to make the row taller as well, or the lower lines would be hidden. With a
  // default height of 20 the row must be more than 40 high.
  EXPECT_GT(view->rowHeight(longRow), 2 * findings->DefaultRowHeight);

  // The panel's title says what the check found, as the findings change.
  auto* panel = shown.findChild<QGroupBox*>(QStringLiteral("PanelErrorsGrid"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->title(), QString()) << "no claim of a clean protocol over its findings";
  // Everything below the fixed header rows is cleared in both protocols. With no boats left there
  // is nothing to compare, so the next check finds nothing.
  for (TAdvStringGrid* grid : {dialog->StartProtocol, dialog->FinishProtocol})
    grid->ClearRows(grid->FixedRows(), grid->RowCount() - grid->FixedRows());
  EXPECT_FALSE(dialog->CheckProtocols(true));
  QApplication::processEvents();
  EXPECT_EQ(FromQ(panel->title()), "Нет ошибок в протоколах");
}

// On a 1024x700 screen the findings are read beside the protocols without
// dragging the splitter: each finding takes at most two lines, no word is
// cut, and the finish and penalty protocols still show all their columns,
// in each kind.
TEST(RaceDialogView, ProtocolsAndFindingsAreReadableOnASmallScreen) {
  TestApp();
  for (const Kind kind : {Kind::Sport, Kind::Cruising}) {
    SCOPED_TRACE(static_cast<int>(kind));
    auto dialog = Dialog(kind);
    const bool cruising = kind == Kind::Cruising;
    // A cruising row has no class in it, so its number lands in column 2, while a sport row has
    // its number in column 3.
    auto row = [](TAdvStringGrid* grid, int r, const std::vector<std::string>& cells) {
      for (size_t c = 0; c < cells.size(); ++c) grid->SetCells(static_cast<int>(c) + 1, r, cells[c]);
    };
    // Boats in the finish but not in the start, and one twice.
    for (int r = 1; r <= 3; ++r)
      row(dialog->FinishProtocol, r,
          cruising ? std::vector<std::string>{"RUS", std::to_string(100 + r)}
                   : std::vector<std::string>{"Laser", "RUS", std::to_string(100 + r)});
    row(dialog->FinishProtocol, 4,
        cruising ? std::vector<std::string>{"RUS", "101"} : std::vector<std::string>{"Laser", "RUS", "101"});
    // Only 101 has started. That leaves 102 and 103 without a start and 101 finishing twice, in
    // rows 1 and 4, so there is more than one finding to lay out.
    row(dialog->StartProtocol, 1,
        cruising ? std::vector<std::string>{"RUS", "101"} : std::vector<std::string>{"Laser", "RUS", "101"});
    ASSERT_TRUE(dialog->CheckProtocols(true));
    FormDialog shown(*dialog);
    shown.show();
    shown.resize(1024 - kFrameWidth, 700 - kFrameHeight);
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    // A window never gets smaller than its layout allows. Were the dialog held at a larger size
    // than 1008x662, the checks below would measure a roomier screen than the one meant.
    ASSERT_EQ(shown.size(), QSize(1024 - kFrameWidth, 700 - kFrameHeight));
    auto* findings = shown.findChild<GridView*>(QStringLiteral("ErrorsGrid"));
    auto* finish = shown.findChild<GridView*>(QStringLiteral("FinishProtocol"));
    ASSERT_TRUE(findings && finish);
    ASSERT_TRUE(findings->isVisible());
    const TAdvStringGrid* grid = dialog->ErrorsGrid;
    ASSERT_GT(grid->RowCount() - grid->FixedRows(), 1);
    // A scroll bar whose maximum is 0 has nowhere to go: the columns are no wider than the
    // viewport.
    EXPECT_EQ(findings->horizontalScrollBar()->maximum(), 0) << "a finding is read without scrolling sideways";
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
      // The font is the one the cell itself is drawn with, which need not be the view's own.
      const CellLook look = findings->gridModel().Look(r, 2, 0);
      // Two lines of that font and 4 pixels to spare around them: with a line spacing of 15 the
      // row may be 34 high.
      const int twoLines = 2 * QFontMetrics(look.font).lineSpacing() + 4;
      EXPECT_LE(findings->rowHeight(r), twoLines) << grid->Cells(2, r);
    }
    EXPECT_EQ(finish->horizontalScrollBar()->maximum(), 0) << "the finish protocol shows all its columns";
    if (const char* folder = std::getenv("TILLER_SHOTS"))
      shown.grab().save(QString::fromLocal8Bit(folder) +
                        (cruising ? QStringLiteral("/race-dialog-findings-1024-cruising.png")
                                  : QStringLiteral("/race-dialog-findings-1024.png")));
    auto* pages = shown.findChild<QTabWidget*>(QStringLiteral("ProtocolPages"));
    auto* penalties = shown.findChild<GridView*>(QStringLiteral("UmpairProtocol"));
    ASSERT_TRUE(pages && penalties);
    // Page 3 holds the penalties, after the finish protocol on page 2. A page that is not current
    // is hidden and need not be laid out, so it is brought up before it is measured.
    pages->setCurrentIndex(3);
    QApplication::processEvents();
    EXPECT_EQ(penalties->horizontalScrollBar()->maximum(), 0) << "the penalty protocol shows all its columns";
    if (const char* folder = std::getenv("TILLER_SHOTS"))
      shown.grab().save(QString::fromLocal8Bit(folder) +
                        (cruising ? QStringLiteral("/race-dialog-penalties-1024-cruising.png")
                                  : QStringLiteral("/race-dialog-penalties-1024.png")));
  }
}

// Keys typed into the focused widget, as a scorer types them.
void Type(const QString& text) {
  // The focus is asked for anew at each character: the first one may open a cell editor, and the
  // rest must then go there. A failed assertion ends only this function, not the test that called
  // it.
  for (const QChar c : text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(focus, &release);
  }
}

// A sport finish is typed down the number column: the number, Enter, the
// next number. The look-up that fills the row left must leave the focus in
// the grid, one row down in the same column.
TEST(RaceDialogView, ASportFinishIsTypedDownTheNumberColumn) {
  TestApp();
  OnScreen presenter;
  ScopedPresenter scope(presenter);
  TParticipantIndex index;
  // The two yachts differ in nothing but the number, so the number alone has to find the right
  // one.
  for (const char* number : {"101", "102"}) {
    index.IndexAllEntries.push_back(std::make_unique<clYacht>("Laser", "RUS", number, "", "", "", ""));
    index.IndexYachts.push_back(index.IndexAllEntries.back().get());
  }
  TRaceFormContext c;
  c.Index = &index;
  c.RaceNames = {"Гонка 1"};
  c.Timers = [](int intervalMs, bool singleShot) -> std::unique_ptr<Timer> {
    return std::make_unique<ManualTimer>(intervalMs, singleShot);
  };
  TRaceForm dialog(std::move(c));
  dialog.RaceClasses->AddItem("(Все)", true);
  dialog.RaceClasses->AddItem("Laser", true);
  dialog.ActiveControl = dialog.FinishProtocol;
  std::vector<std::string> focusAfter;
  std::vector<std::pair<int, int>> cellAfter;
  WhenModalShown([&](QWidget* modal) {
    auto* grid = modal->findChild<QTableView*>(QStringLiteral("FinishProtocol"));
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    for (const char* number : {"101", "102"}) {
      Type(QString::fromLatin1(number));
      // Enter goes to whatever holds the focus, which while a cell is being edited may be its
      // editor and not the grid.
      PressKey(QApplication::focusWidget(), Qt::Key_Return);
      QApplication::processEvents();
      QWidget* focus = QApplication::focusWidget();
      focusAfter.push_back(focus ? FromQ(focus->objectName()) : std::string());
      cellAfter.emplace_back(grid->currentIndex().column(), grid->currentIndex().row());
      // A lost focus is already on record in focusAfter. Giving it back lets the second number be
      // typed all the same, so that one failure does not bring on others.
      if (focus != grid) grid->setFocus();
    }
    PressKey(grid, Qt::Key_Escape);
  });
  presenter.AnswerMessage(mrYes);
  dialog.Show();
  EXPECT_EQ(focusAfter, (std::vector<std::string>{"FinishProtocol", "FinishProtocol"}));
  // Pairs of column and row. The number column is 3: 101 typed in row 1 leaves the cursor in row
  // 2, and 102 typed there leaves it in row 3.
  EXPECT_EQ(cellAfter, (std::vector<std::pair<int, int>>{{3, 2}, {3, 3}}));
  TAdvStringGrid* fin = dialog.FinishProtocol;
  // Only 101 was typed. The class and the letters were taken from the index entry with that
  // number.
  EXPECT_EQ(fin->Cells(1, 1) + " " + fin->Cells(2, 1) + " " + fin->Cells(3, 1), "Laser RUS 101") << "the look-up filled the row";
  EXPECT_EQ(fin->Cells(3, 2), "102");
}

// A cruising finish is typed along the row: Enter after the number goes on
// to the finish date, and the number has brought the yacht's letters.
TEST(RaceDialogView, ACruisingFinishIsTypedAlongTheRow) {
  TestApp();
  OnScreen presenter;
  ScopedPresenter scope(presenter);
  TParticipantIndex index;
  // The yacht's first field, a class in the sport tests, is here the name of the group that stands
  // in row 1 of the groups grid.
  index.IndexAllEntries.push_back(std::make_unique<clYacht>("Группа 1", "RUS", "101", "", "", "", ""));
  // A cruising look-up is served from IndexEntries, where the sport tests fill IndexYachts. Both
  // lists point into IndexAllEntries.
  index.IndexEntries.push_back(index.IndexAllEntries.back().get());
  TRaceFormContext c;
  c.Cruising = true;
  c.Index = &index;
  c.RaceNames = {"Гонка 1"};
  c.Timers = [](int intervalMs, bool singleShot) -> std::unique_ptr<Timer> {
    return std::make_unique<ManualTimer>(intervalMs, singleShot);
  };
  TRaceForm dialog(std::move(c));
  dialog.RaceClasses->Visible = false;
  dialog.RaceGroups->Visible = true;
  dialog.RaceGroups->SetCells(0, 1, "Группа 1");
  dialog.ActiveControl = dialog.FinishProtocol;
  // No cell is at -1, so the check after the dialog fails if the callback never got as far as
  // noting the cursor.
  std::pair<int, int> cellAfter{-1, -1};
  WhenModalShown([&](QWidget* modal) {
    auto* grid = modal->findChild<QTableView*>(QStringLiteral("FinishProtocol"));
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    ASSERT_EQ(grid->currentIndex().column(), 2) << "the cursor starts in the number column";
    Type(QStringLiteral("101"));
    PressKey(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    cellAfter = {grid->currentIndex().column(), grid->currentIndex().row()};
    PressKey(grid, Qt::Key_Escape);
  });
  presenter.AnswerMessage(mrYes);
  {
    // The dialog is run while a command is open, and the inner block ends that command before the
    // results are checked.
    CommandScope command;
    dialog.Show();
  }
  // The cursor goes from column 2 to column 3 and stays in row 1, unlike the sport finish, where
  // Enter goes down a row.
  EXPECT_EQ(cellAfter, std::make_pair(3, 1)) << "on to the day of the finish";
  EXPECT_EQ(dialog.FinishProtocol->Cells(1, 1), "RUS") << "the look-up filled the letters";
}

// Counts the paints a widget gets: what is on screen is what was last painted.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // False lets the event go on to the widget: the paint is counted and still takes place.
    return false;
  }
};

// The finish timer ticks with no action of the user while the command that
// opened the dialog still runs: each tick's clock must be painted then, not
// once the dialog closes.
TEST(RaceDialogView, TheFinishClockIsPaintedEachTick) {
  TestApp();
  OnScreen presenter;
  ScopedPresenter scope(presenter);
  // Hands out timers the test can reach by number and fire itself. Declared before the dialog, it
  // outlives the form that uses them.
  ManualTimers timers;
  TRaceFormContext c;
  c.Cruising = true;
  c.RaceNames = {"Гонка 1"};
  c.Timers = timers.Factory();
  TRaceForm dialog(std::move(c));
  dialog.RaceClasses->Visible = false;
  dialog.RaceGroups->Visible = true;
  TAdvStringGrid* fin = dialog.FinishProtocol;
  fin->SetCells(1, 1, "RUS");
  fin->SetCells(2, 1, "101");
  dialog.ActiveControl = fin;
  std::vector<int> paintsPerTick;
  WhenModalShown([&](QWidget* modal) {
    auto* grid = modal->findChild<QTableView*>(QStringLiteral("FinishProtocol"));
    ASSERT_NE(grid, nullptr);
    // Ctrl+Shift+T in the grid starts the finish timer: after it there is exactly one timer, and
    // it is running.
    QKeyEvent toggle(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(grid, &toggle);
    ASSERT_EQ(timers.size(), 1u);
    ASSERT_TRUE(timers[0].IsActive());
    // Paints still owed for opening the dialog and starting the timer are done here, before the
    // counter is put on, so the first tick is not credited with them.
    QApplication::processEvents();
    PaintCounter counter;
    grid->viewport()->installEventFilter(&counter);
    for (int tick = 0; tick < 2; ++tick) {
      // Counted from zero for each tick, so a second tick that paints nothing cannot hide behind
      // the first one's paints.
      counter.paints = 0;
      // The clock moved on: the tick writes a new text into the ET cell.
      fin->SetCells(dialog.EtColumn, 1, "");
      timers[0].Fire();
      // The dialog catches its grids up from the event loop, and the paint
      // that asks for comes at the loop's next turn.
      for (int turn = 0; turn < 3; ++turn) QApplication::processEvents();
      paintsPerTick.push_back(counter.paints);
    }
    grid->viewport()->removeEventFilter(&counter);
    PressKey(grid, Qt::Key_Escape);
  });
  presenter.AnswerMessage(mrYes);
  {
    CommandScope command;
    dialog.Show();
  }
  // Without this an empty list would pass, since the loop below would have nothing to check.
  ASSERT_EQ(paintsPerTick.size(), 2u);
  for (int paints : paintsPerTick) EXPECT_GT(paints, 0);
}

// The choice among yachts of one number runs inside the look-up's command:
// the tick moved with the keys shows where the list has it, and OK takes
// that line.
TEST(SameNumberChoiceView, TheTickMovedByKeysShowsAndIsTheOneTaken) {
  TestApp();
  ScriptedPresenter presenter;
  ScopedPresenter scope(presenter);
  TSelectDoubleForm choice;
  for (const char* yacht : {"RUS 7 Иванов", "RUS 7 Петров", "RUS 7 Сидоров"}) choice.AddYacht(yacht, false);
  // The first yacht starts out ticked, so the Space on the second has to move the tick and not
  // just set one.
  choice.Preselect(0);
  int shownCurrent = -1;
  std::vector<Qt::CheckState> shownTicks;
  WhenModalShown([&](QWidget* modal) {
    auto* grid = modal->findChild<GridView*>(QStringLiteral("DoubleYachts"));
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    PressKey(grid, Qt::Key_Down);
    // Moving the cursor to the second line repaints too. That paint is let through before the
    // counting starts, so what is counted comes from Space.
    QApplication::processEvents();
    PaintCounter counter;
    grid->viewport()->installEventFilter(&counter);
    PressKey(grid, Qt::Key_Space);
    QApplication::processEvents();
    grid->viewport()->removeEventFilter(&counter);
    EXPECT_GT(counter.paints, 0) << "the moved tick is drawn";
    shownCurrent = grid->currentIndex().row();
    // The model has one row for each yacht and none for a header: three ticks are expected, and
    // row 0 is the first yacht. The ticks are read through the view's model, the source of what is
    // drawn.
    for (int row = 0; row < grid->verticalHeader()->count(); ++row)
      shownTicks.push_back(grid->model()->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>());
    auto* ok = modal->findChild<QPushButton*>(QStringLiteral("Exit"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
  });
  int result = 0;
  {
    CommandScope lookUp;
    result = RunFormDialog(choice, nullptr);
  }
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(shownCurrent, 1);
  EXPECT_EQ(shownTicks, (std::vector<Qt::CheckState>{Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
  // The form's own answer must agree with the line on screen: both say 1, the second yacht.
  EXPECT_EQ(choice.LastTicked(), shownCurrent);
}

// Enter takes the current line and closes the choice with it; Escape
// closes it with none, from the list or from the button.
TEST(SameNumberChoiceView, EnterTakesTheCurrentLineAndEscapeCancels) {
  TestApp();
  ScriptedPresenter presenter;
  ScopedPresenter scope(presenter);
  // For each case, the key, where it is pressed, and how the dialog must end.
  const struct {
    const char* name;
    Qt::Key key;
    bool fromButton;
    int result;
    // Compared only where the result is mrOk. In the cancelled cases -1 just fills the place.
    int ticked;
  } cases[] = {
      {"Enter in the list", Qt::Key_Return, false, mrOk, 1},
      {"Escape in the list", Qt::Key_Escape, false, mrCancel, -1},
      {"Escape on the button", Qt::Key_Escape, true, mrCancel, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new form for each case, so none starts with a tick the case before it has moved.
    TSelectDoubleForm choice;
    for (const char* yacht : {"RUS 7 Иванов", "RUS 7 Петров"}) choice.AddYacht(yacht, false);
    choice.Preselect(0);
    bool stillOpen = false;
    WhenModalShown([&](QWidget* modal) {
      auto* grid = modal->findChild<GridView*>(QStringLiteral("DoubleYachts"));
      auto* ok = modal->findChild<QPushButton*>(QStringLiteral("Exit"));
      ASSERT_TRUE(grid && ok);
      grid->setFocus();
      PressKey(grid, Qt::Key_Down);
      if (c.fromButton) ok->setFocus();
      if (c.key == Qt::Key_Return && std::getenv("TILLER_SHOTS"))
        modal->grab().save(QString::fromLocal8Bit(std::getenv("TILLER_SHOTS")) +
                           QStringLiteral("/same-number-choice-before-enter.png"));
      PressKey(QApplication::focusWidget(), c.key);
      QApplication::processEvents();
      // Noted before the dialog is closed by hand. Without the close in the next line, a key that
      // did nothing would leave the modal loop running and the test waiting in it.
      stillOpen = modal->isVisible();
      if (stillOpen) modal->close();
    });
    int result = 0;
    {
      CommandScope lookUp;
      result = RunFormDialog(choice, nullptr);
    }
    EXPECT_FALSE(stillOpen) << "the key left the choice open";
    EXPECT_EQ(result, c.result);
    if (c.result == mrOk) {
      EXPECT_EQ(choice.LastTicked(), c.ticked);
    }
  }
}

}  // namespace
