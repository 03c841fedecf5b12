/*
 * Shows the document's time calculator panel in a tool bar through a FormView. The constructor
 * gives the view its runner and then loads the first state with Sync(); later model changes show
 * only after another Sync(). Focus is moved separately, by TakeFocusRequest().
 */
#include "qt/time_calculator_band.h"

#include <QAction>
#include <QMainWindow>

#include "document/main_form.h"
#include "qt/form_view.h"
#include "qt/qtext.h"

TimeCalculatorBand::TimeCalculatorBand(TMainForm& form, const ActionRunner& runner, QWidget* parent)
    : QToolBar(ToQ("Калькулятор времени"), parent), form_(form) {
  setObjectName(QStringLiteral("TimeCalculatorBar"));
  setMovable(false);
  // Shown and hidden only by the document's commands: the window's own
  // menu of tool bars would hide it behind the menu item's back.
  toggleViewAction()->setVisible(false);
  view_ = new FormView(*form_.PanelTimeCalculator, this);
  view_->SetRunner(runner);
  addWidget(view_);
  Sync();
}

void TimeCalculatorBand::Sync() {
  const TPanel* panel = form_.PanelTimeCalculator;
  setVisible(panel->Visible);
  view_->PullAll();
}

void TimeCalculatorBand::TakeFocusRequest() {
  const TPanel* panel = form_.PanelTimeCalculator;
  TComponent* wanted = form_.FocusRequest;
  if (!wanted || wanted->Parent != panel || !panel->Visible) return;
  // Cleared before setFocus(): a command started by the focus change may make a request of its
  // own, which clearing afterwards would lose.
  form_.FocusRequest = nullptr;
  if (auto* field = view_->findChild<QWidget*>(ToQ(wanted->Name))) field->setFocus();
}

TimeCalculatorBand* AddTimeCalculatorBand(QMainWindow& window, TMainForm& form, const ActionRunner& runner) {
  // The constructor dereferences the panel, so a missing one has to be caught here.
  if (!form.PanelTimeCalculator) return nullptr;
  auto* band = new TimeCalculatorBand(form, runner, &window);
  window.addToolBarBreak();
  window.addToolBar(band);
  return band;
}
