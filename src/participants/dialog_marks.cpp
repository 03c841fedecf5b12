/*
 * Shows from one flag whether an entry can be confirmed, on the button and the status bar
 * together. Their fields are set directly, so both are repainted afterwards.
 */
#include "participants/dialog_marks.h"

#include "core/colours.h"
#include "platform/controls.h"
#include "platform/status_bar.h"

void Repaint(TComponent* control) { control->OnViewUpdate(*control); }

void ShowConfirmable(TButton* append, TStatusBar* status, bool ready, const std::string& message) {
  append->Enabled = ready;
  append->Font.Style = ready ? fsBold : 0;
  append->Font.Color = ready ? clNavy : clWindowText;
  status->SetPanelText(0, ready ? "" : message);
  status->Color = ready ? clBtnFace : clYellow;
  status->Font.Color = ready ? clInfoText : clRed;
  Repaint(append);
  Repaint(status);
}
