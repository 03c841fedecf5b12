// The sailor, copy and import dialogs on screen: each fits a 1024x700
// screen with its fields inside, and the crew grid's look-up list opens
// after one typed character and fills the crew row from the dictionary.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <memory>

#include "core/cell_marks.h"
#include "dictionaries/dictionaries_state.h"
#include "document/main_form.h"
#include "empty_regatta_fixture.h"
#include "document/race_columns.h"
#include "participants/copy_form.h"
#include "participants/import_form.h"
#include "participants/sailor_form.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "qt/form_dialog.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "dialog_fit.h"
#include "qt_app.h"
#include "scratch_folder.h"
#include "settings/setup_form.h"

namespace {

class ParticipantDialogsView : public EmptyRegattaFixture {
 protected:
  void SetUp() override {
    StartRegatta(REGATTA_KIND_SPORT);
    main.AddClassPage("Лазер", "", "Юниоры" + FILEWRAPDELIMITER + "Ветераны" + FILEWRAPDELIMITER, "", "", "", "", 0,
                      false, "", "", "");
    main.createclassesinfo();
    main.SelectClassPage("Лазер", true, "");
  }
  // Opens the crew grid's first name cell for editing and types one letter,
  // as a scorer starts a look-up; gives the cell's line edit, null if none.
  // The sailors dictionary holds these sailors (name, year, sail), one a row.
  void KnownSailors(const std::vector<std::array<const char*, 3>>& sailors) {
    TSailorDictionary& dic = *main.State<TDictionariesState>().SailorsForm().Dic;
    dic.SailorsGrid.SetRowCount(static_cast<int>(sailors.size()) + 1);
    for (size_t i = 0; i < sailors.size(); ++i) {
      const int row = static_cast<int>(i) + 1;
      dic.SailorsGrid.SetCells(dic.Column(scName), row, sailors[i][0]);
      dic.SailorsGrid.SetCells(dic.Column(scYear), row, sailors[i][1]);
      dic.SailorsGrid.SetCells(dic.Column(scSail), row, sailors[i][2]);
    }
  }
  static QLineEdit* TypeIntoCrewName(GridView& view) {
    const QModelIndex cell = view.gridModel().index(1, 0);
    view.setFocus();
    view.setCurrentIndex(cell);
    view.edit(cell);
    QLineEdit* line = nullptr;
    for (QWidget* child : view.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (auto* edit = qobject_cast<QLineEdit*>(child); edit && edit->isVisible()) line = edit;
    if (line == nullptr) return nullptr;
    line->setFocus();
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("и"));
    QApplication::sendEvent(line, &key);
    QApplication::processEvents();
    return line;
  }
};

TEST_F(ParticipantDialogsView, TheThreeDialogsFitTheScreen) {
  {
    TAddSailorForm form(main);
    FormDialog dialog(form);
    ExpectDialogFits(dialog, {"SailNum", "Country", "BowNum", "Class", "CrewGrid", "DopZachet", "Append", "Exit"});
  }
  {
    TAddSailorForm form(main);
    form.PanelCrew->Visible = false;
    form.GroupOper->SetChecked(true);
    FormDialog dialog(form);
    ExpectDialogFits(dialog, {"Country", "Coach", "Town", "Team", "Append"});
  }
  {
    TCopyForm form;
    form.CopyClass->Items = {"Финн"};
    FormDialog dialog(form);
    ExpectDialogFits(dialog, {"CopyClass", "CopyRaces", "CopyResults", "CopyButton", "CancelButton"});
  }
  {
    TImportForm form(main);
    FormDialog dialog(form);
    ExpectDialogFits(dialog, {"OpenButton", "FilterClass", "FilterTown", "ImportGrid", "Interactive", "Append", "Exit"});
  }
}

TEST_F(ParticipantDialogsView, TheCrewLookUpOpensAfterOneCharacterAndFillsTheRow) {
  KnownSailors({{"Иванов Иван", "2001", "77"}});
  TAddSailorForm form(main);
  FormDialog dialog(form);
  dialog.show();
  QApplication::processEvents();
  auto* view = dialog.findChild<GridView*>(QStringLiteral("CrewGrid"));
  ASSERT_NE(view, nullptr);
  QLineEdit* line = TypeIntoCrewName(*view);
  ASSERT_NE(line, nullptr);
  QCompleter* completer = line->completer();
  ASSERT_NE(completer, nullptr);
  EXPECT_EQ(completer->completionCount(), 1);
  EXPECT_TRUE(completer->popup()->isVisible());
  line->setText(completer->currentCompletion());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(line, &enter);
  QApplication::processEvents();
  EXPECT_EQ(form.CrewGrid->Cells(0, 1), "Иванов Иван");
  EXPECT_EQ(form.CrewGrid->Cells(1, 1), "2001");
  EXPECT_EQ(form.SailNum->Text(), "77");
}

// Picked from the list with the keys, as a scorer picks it, the sailor
// fills the crew row at once: the choice itself ends the cell's edit.
TEST_F(ParticipantDialogsView, AChoiceFromTheCrewLookUpListFillsTheRowAtOnce) {
  KnownSailors({{"Иванов Иван", "2001", ""}, {"Ивашкин Олег", "2003", ""}});
  TAddSailorForm form(main);
  FormDialog dialog(form);
  dialog.show();
  QApplication::processEvents();
  auto* view = dialog.findChild<GridView*>(QStringLiteral("CrewGrid"));
  ASSERT_NE(view, nullptr);
  // The crew is entered from the name column.
  EXPECT_EQ(form.CrewGrid->Col(), 0);
  QLineEdit* line = TypeIntoCrewName(*view);
  ASSERT_NE(line, nullptr);
  QCompleter* completer = line->completer();
  ASSERT_NE(completer, nullptr);
  ASSERT_TRUE(completer->popup()->isVisible());
  const QPointer<QLineEdit> editor(line);
  // The second entry: Down twice from the typed text, then Enter, once.
  for (int k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(completer->popup(), &press);
  }
  QApplication::processEvents();
  EXPECT_TRUE(!editor || !editor->isVisible()) << "the edit ended with the choice";
  EXPECT_EQ(form.CrewGrid->Cells(0, 1), "Ивашкин Олег");
  EXPECT_EQ(form.CrewGrid->Cells(1, 1), "2003");
}

}  // namespace
