// The class dialog on screen: each regatta kind shows its own parts, and
// the dialog fits a 1024x700 screen without cutting any of them; the fleet
// list works from the mouse and the keys.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <memory>
#include <string>

#include "core/colours.h"
#include "document/main_form.h"
#include "document/race_columns.h"
#include "participants/class_form.h"
#include "participants/fleet_colours.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "qt/command_path.h"
#include "qt/form_dialog.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "qt/qt_presenter.h"
#include "qt/qtext.h"
#include "dialog_fit.h"
#include "qt_app.h"
#include "settings/setup_form.h"

namespace {

TEST(ClassDialogView, EachKindShowsItsPartsWithinTheScreen) {
  TestApp();
  ScriptedPresenter presenter;
  ScopedPresenter scope{presenter};
  TSetupForm settings;
  TMainForm main;
  struct Case {
    int regattaKind;
    TClassKind kind;
    std::vector<const char*> shown, hidden;
  };
  const std::vector<Case> cases = {
      {REGATTA_KIND_SPORT, TClassKind::Sport, {"ClassGroup", "DopGrid", "BegPlace"}, {"CalcTypeGroup", "PanelKubokSport"}},
      {REGATTA_KIND_OFFSHORE, TClassKind::Group, {"CalcTypeGroup", "GroupBoxGroupType", "RegScoresOwn", "StartGroupBox"},
       {"ClassGroup", "KubokCommonCrew"}},
      {REGATTA_KIND_KUBOK, TClassKind::Cup, {"PanelKubokSport", "PanelKubokOffshore", "KubokWarningText", "KubokCommonCrew"},
       {"ClassGroup", "CalcPointsPanel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.regattaKind);
    main.ClearAllData(true, true, true);
    main.RegTypeSet(c.regattaKind);
    TAddClassForm form(main);
    form.ShowPartsFor(c.kind);
    FormDialog dialog(form);
    ExpectDialogFits(dialog, c.shown);
    for (const char* name : c.hidden) {
      auto* widget = dialog.findChild<QWidget*>(QLatin1String(name));
      if (widget) {
        EXPECT_FALSE(widget->isVisibleTo(&dialog)) << name;
      }
    }
    dialog.hide();
  }
}

}  // namespace

namespace {

// The fleet list on screen: its colour buttons answer the mouse and the
// space bar, and the name column's drop-down offers only the colour words
// no other fleet uses, bringing the chosen word's colour along.
struct FleetListView : testing::Test {
  ScriptedPresenter presenter;
  ScopedPresenter scope{presenter};
  TSetupForm settings;
  TMainForm main;
  std::unique_ptr<TAddClassForm> form;
  std::unique_ptr<FormDialog> dialog;
  GridView* fleets = nullptr;

  void SetUp() override {
    TestApp();
    main.ClearAllData(true, true, true);
    main.RegTypeSet(REGATTA_KIND_SPORT);
    form = std::make_unique<TAddClassForm>(main);
    form->ShowPartsFor(TClassKind::Sport);
    form->AddFleetClick();
    form->AddFleetClick();
    form->ClassGroupPage->SetActivePageIndex(1);
    dialog = std::make_unique<FormDialog>(*form);
    dialog->resize(dialog->sizeHint());
    dialog->show();
    QApplication::processEvents();
    fleets = dialog->findChild<GridView*>(QStringLiteral("FleetGrid"));
    ASSERT_NE(fleets, nullptr);
    ASSERT_TRUE(fleets->isVisible());
  }
  void TearDown() override {
    if (dialog) dialog->hide();
  }
  int FirstRow() const { return form->FleetGrid->FixedRows(); }
  QModelIndex Cell(int col, int row) const { return fleets->gridModel().index(row, col); }
};

TEST_F(FleetListView, TheColourButtonChoosesByMouseAndBySpace) {
  const TColor red = static_cast<TColor>(0x0000FF), blue = static_cast<TColor>(0xFF0000);
  presenter.colourAnswers = {red, std::nullopt, blue};
  const int row = FirstRow();
  const std::string before = form->FleetGrid->Cells(1, row);

  const QPoint centre = fleets->visualRect(Cell(1, row)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, centre, fleets->viewport()->mapToGlobal(centre), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(fleets->viewport(), &event);
  }
  EXPECT_EQ(form->FleetGrid->Cells(1, row), FleetColourText(red));
  ASSERT_EQ(presenter.colourChoices.size(), 1u);
  EXPECT_EQ(HtmlToColor(before, clWindow), presenter.colourChoices[0]) << "the chooser starts at the fleet's colour";

  // From the keys: the cell with the button current, space opens the
  // chooser; a cancelled chooser leaves the colour.
  fleets->setFocus();
  fleets->setCurrentIndex(Cell(1, row + 1));
  const std::string second = form->FleetGrid->Cells(1, row + 1);
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(fleets, &space);
  EXPECT_EQ(form->FleetGrid->Cells(1, row + 1), second);
  QApplication::sendEvent(fleets, &space);
  EXPECT_EQ(form->FleetGrid->Cells(1, row + 1), FleetColourText(blue));
  EXPECT_EQ(presenter.colourChoices.size(), 3u);
}

TEST_F(FleetListView, TheNameDropDownOffersTheUnusedColourWordsAndBringsTheColour) {
  const int row = FirstRow() + 1;
  const std::string taken = form->FleetGrid->Cells(0, FirstRow());
  ASSERT_FALSE(taken.empty());
  fleets->setFocus();
  fleets->setCurrentIndex(Cell(0, row));
  QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
  QApplication::sendEvent(fleets, &f2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QComboBox* combo = nullptr;
  for (QWidget* child : fleets->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (auto* c = qobject_cast<QComboBox*>(child); c && c->isVisible()) combo = c;
  ASSERT_NE(combo, nullptr) << "F2 opens the name's drop-down";
  QStringList offered;
  for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
  EXPECT_FALSE(offered.contains(ToQ(taken))) << "a word another fleet has is not offered again";
  ASSERT_GE(offered.size(), 2);
  const std::string chosen = FromQ(offered.last());
  combo->setCurrentIndex(combo->count() - 1);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(combo->lineEdit() ? static_cast<QWidget*>(combo->lineEdit()) : combo, &enter);
  QApplication::processEvents();
  EXPECT_EQ(form->FleetGrid->Cells(0, row), chosen);
  EXPECT_EQ(form->FleetGrid->Cells(1, row), FleetColourText(FleetColourByName(chosen)));
}

// The dialog runs inside the command that opened it; a fleet its own
// button adds still shows at once, with the cursor on it.
TEST_F(FleetListView, AFleetAddedWhileTheOpeningCommandRunsShowsAtOnce) {
  CommandScope opening;
  auto* add = dialog->findChild<QPushButton*>(QStringLiteral("AddFleet"));
  ASSERT_NE(add, nullptr);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    add->click();
    QApplication::processEvents();
    const int rows = form->FleetGrid->RowCount();
    EXPECT_EQ(fleets->verticalHeader()->count(), rows);
    EXPECT_FALSE(fleets->isRowHidden(rows - 1));
    EXPECT_EQ(fleets->currentIndex().row(), form->FleetGrid->Row());
  }
}

}  // namespace

namespace {

// The class dialog's keys through the real dialog, as the scorer meets
// them: Enter alone never confirms (a field, an unticked tick box, the
// list of extra scorings), Ctrl+Enter confirms a name the regatta has not
// taken, and Escape cancels from a field or a tick box.
TEST(ClassDialogView, EnterAloneNeverConfirmsCtrlEnterDoesAndEscapeCancels) {
  TestApp();
  QtPresenter presenter;
  ScopedPresenter scope(presenter);
  TSetupForm settings;
  TMainForm main;
  main.ClearAllData(true, true, true);
  main.RegTypeSet(REGATTA_KIND_SPORT);
  constexpr int kStayedOpen = 99;
  struct Case {
    const char* focus;  // the control the key is pressed in
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;  // the class name typed
    int expected;
  };
  const Case cases[] = {
      {"SelectClass", Qt::Key_Return, Qt::NoModifier, "Лазер", kStayedOpen},
      {"SelectClass", Qt::Key_Enter, Qt::KeypadModifier, "Лазер", kStayedOpen},
      {"ClassFleetCircle", Qt::Key_Return, Qt::NoModifier, "Лазер", kStayedOpen},
      {"DopGrid", Qt::Key_Return, Qt::NoModifier, "Лазер", kStayedOpen},
      {"SelectClass", Qt::Key_Return, Qt::ControlModifier, "Лазер", mrOk},
      {"ClassFleetCircle", Qt::Key_Return, Qt::ControlModifier, "Лазер", mrOk},
      {"DopGrid", Qt::Key_Return, Qt::ControlModifier, "Лазер", mrOk},
      // A blank name cannot be confirmed, by the keys either.
      {"SelectClass", Qt::Key_Return, Qt::ControlModifier, "", kStayedOpen},
      {"SelectClass", Qt::Key_Escape, Qt::NoModifier, "Лазер", mrCancel},
      {"ClassFleetCircle", Qt::Key_Escape, Qt::NoModifier, "Лазер", mrCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.focus) + " key " + std::to_string(c.key) + " modifiers " +
                 std::to_string(c.modifiers.toInt()) + " name '" + c.name + "'");
    TAddClassForm form(main);
    form.ShowPartsFor(TClassKind::Sport);
    form.SelectClass->SetText(c.name);
    form.ParamChange();
    bool tickedBefore = true, tickedAfter = true;
    WhenModalShown([&](QWidget* modal) {
      auto* target = modal->findChild<QWidget*>(QLatin1String(c.focus));
      ASSERT_NE(target, nullptr);
      ASSERT_TRUE(target->isVisible());
      auto* tick = qobject_cast<QCheckBox*>(modal->findChild<QWidget*>(QStringLiteral("ClassFleetCircle")));
      ASSERT_NE(tick, nullptr);
      tickedBefore = tick->isChecked();
      target->setFocus();
      QApplication::processEvents();
      // An editable list takes its keys in its line.
      if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) target = combo->lineEdit();
      PressKeys(target, c.key, c.modifiers);
      QApplication::processEvents();
      tickedAfter = tick->isChecked();
      if (modal->isVisible()) static_cast<QDialog*>(modal)->done(kStayedOpen);
    });
    EXPECT_EQ(form.ShowModal(), c.expected);
    EXPECT_FALSE(tickedBefore) << "the tick box starts unticked";
    EXPECT_FALSE(tickedAfter) << "Enter does not tick it";
  }
}

}  // namespace
