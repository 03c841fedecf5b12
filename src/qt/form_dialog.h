#pragma once
// Shows a form model as a real modal dialog. A button with a modal result,
// or a handler that sets the form's one, closes the dialog with that result;
// closing it otherwise answers Cancel, once the form agrees to close.
// It opens inside the screen's free area, frame and all; a form that asks
// for a size (ShowWidth, ShowHeight) finds there the size it closed at.
#include <QDialog>

#include "platform/signal.h"

class FormView;
class TComponent;
class TForm;

class FormDialog : public QDialog {
  Q_OBJECT
 public:
  FormDialog(TForm& form, QWidget* owner = nullptr);

  // Shows the dialog and returns the modal result.
  int Run();
  // Brings every widget in line with its model (values, visibility, state).
  void PullAll();
  // Re-reads each of its grids that changed (rows added, ticks moved).
  void CatchUpGrids();
  // Closing the window asks the form's close query first.
  void reject() override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ButtonPressed(TComponent& button);
  // Puts the focus into the form's active control, its text selected or the
  // caret after it.
  void FocusActiveControl();

  // The form tells that it changed by itself, with no action of the user
  // behind it (a clock ticking in its grid): the dialog shows it once the
  // event loop turns.
  void CatchUpLater();

  TForm& form_;
  FormView* view_;
  Connection formChanged_;
  bool catchUpDue_ = false;
  // The form's OnShow has run for this showing.
  bool showRun_ = false;
};

int RunFormDialog(TForm& form, QWidget* owner);
