#pragma once
// What the participant dialogs show of their own state: a control's views
// told of a change, and the confirm button with the status bar.
#include <string>

class TButton;
class TComponent;
class TStatusBar;

// Tells the views a caption, visibility or enabled state changed; the
// control's own change handler is not run again.
void Repaint(TComponent* control);
// The confirm button enabled and bold when the entry may be confirmed;
// otherwise the status bar says why, red on yellow.
void ShowConfirmable(TButton* append, TStatusBar* status, bool ready, const std::string& message);
