#pragma once
// The time calculator band on screen: a second row under the main window's
// tool bar showing the band's controls of the document. It comes and goes
// with its model, and what the user types runs through the window's
// dispatcher like any other action.
#include <QToolBar>

#include "qt/command_path.h"

class FormView;
class QMainWindow;
class TMainForm;

class TimeCalculatorBand : public QToolBar {
  Q_OBJECT
 public:
  TimeCalculatorBand(TMainForm& form, const ActionRunner& runner, QWidget* parent = nullptr);
  // Follows the model: shown or hidden, and the fields' values.
  void Sync();
  // Gives the focus to the field of the band the document asks for, and
  // then clears the request; other requests are left alone. Called once the
  // window is in line, as a focus change may start a command.
  void TakeFocusRequest();

 private:
  TMainForm& form_;
  FormView* view_ = nullptr;
};

// Adds the band to the window as a row of its own below the tool bars there
// are; nullptr when the document has no band.
TimeCalculatorBand* AddTimeCalculatorBand(QMainWindow& window, TMainForm& form, const ActionRunner& runner);
