#pragma once
// Windows that stay beside the main window without blocking it: one a form,
// shown with the form rendering the dialogs use. A second request for the
// same form raises its window; the form going takes its window with it;
// the program's end closes them all.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "platform/signal.h"
#include "qt/command_path.h"

class FormView;
class TButton;
class TForm;

class ModelessWindow : public QWidget {
  Q_OBJECT
 public:
  // `onGone` is told once, when the window closes or the form goes: from
  // then on the window is on its way out and shows the form no more.
  ModelessWindow(TForm& form, QWidget* owner, ActionRunner runner, std::function<void()> onGone);
  ~ModelessWindow() override;

  // Brings every widget in line with the form.
  void PullAll();
  // Closes the window without asking the form (the program closes it).
  void CloseNow();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ButtonPressed(TButton& button);
  void FormGone();
  void Gone();

  TForm* form_;  // null once the form is gone
  FormView* view_;
  ActionRunner runner_;
  std::function<void()> onGone_;
  Connection formGone_;
  bool forced_ = false;
};

class ModelessWindows : public QObject {
  Q_OBJECT
 public:
  ModelessWindows();
  ~ModelessWindows() override;

  void Show(TForm& form);
  void Close(TForm& form);
  void CloseAll();
  // The form's window while it is shown; nullptr otherwise.
  ModelessWindow* WindowOf(const TForm& form) const;

 private:
  std::map<const TForm*, QPointer<ModelessWindow>> windows_;
};
