#pragma once
// The help and rule viewers as windows of the program: a page with its
// buttons ("Назад", "В начало", "Вперед", "Печать..."), made at first use,
// kept for the rest of the run and shown beside the main window without
// blocking it. Escape hides a viewer; it comes back as it was.
#include <QWidget>

#include "platform/signal.h"
#include "qt/command_path.h"

class FormView;
class THelpForm;

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  HelpWindow(THelpForm& form, ActionRunner runner);
  // Shows the window (restored when minimised) and brings it forward.
  void Present();
  FormView& View() const { return *view_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  THelpForm* form_;
  FormView* view_;
  Connection gone_;
};

// Makes the viewers windows of the program, their buttons and links run
// through `runner`; until then a page goes to the user's own browser.
void InstallHelpWindows(ActionRunner runner);
// Closes the windows and takes the hook away again (the end of the run).
void RemoveHelpWindows();
// The window of a viewer, or nullptr before it was first shown.
HelpWindow* HelpWindowOf(const THelpForm& form);
