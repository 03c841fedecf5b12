// The class dialog on screen: each regatta kind shows its own parts, and
// the dialog fits a 1024x700 screen without cutting any of them.
#include <gtest/gtest.h>

#include "document/main_form.h"
#include "document/race_columns.h"
#include "participants/class_form.h"
#include "platform/scripted_presenter.h"
#include "qt/form_dialog.h"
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
    dialog.show();
    QApplication::processEvents();
    const QSize size = dialog.sizeHint();
    EXPECT_LE(size.width(), 1024);
    EXPECT_LE(size.height(), 700);
    dialog.resize(size);
    QApplication::processEvents();
    for (const char* name : c.shown) {
      auto* widget = dialog.findChild<QWidget*>(QLatin1String(name));
      ASSERT_NE(widget, nullptr) << name;
      EXPECT_TRUE(widget->isVisibleTo(&dialog)) << name;
      const QRect place(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
      EXPECT_TRUE(dialog.rect().contains(place)) << name;
    }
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
