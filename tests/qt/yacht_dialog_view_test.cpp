// The yacht dialog on screen: it fits a 1024x700 screen with its fields,
// the group list and the buttons inside, a group ticked with Space enables
// its coefficient box and rating page, and Escape while a crew cell is
// edited only ends the editing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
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

namespace {

class YachtDialogView : public EmptyRegattaFixture {
 protected:
  void SetUp() override {
    StartRegatta(REGATTA_KIND_OFFSHORE);
    for (const auto& [name, method] : {std::pair{"IOR", CALCTYPE_TOTD}, std::pair{"ORC группа", CALCTYPE_ORC}})
      main.AddClassPage(name, method + PARDELIMITER + PARDELIMITER, "", "", "", "", "", 0, false, "", "", "");
    main.createclassesinfo();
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
  dialog.show();
  dialog.activateWindow();
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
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

}  // namespace
