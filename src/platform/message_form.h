#pragma once
// The program's one message window. Text is mini-HTML in cp1251.
#include <string>

class TMessageForm {
 public:
  // kind: blank, "E" error, "W" warning, any other text is the caption; a
  // second letter "M" adds the "do not ask again" box whose state the caller
  // reads from NoMore afterwards. buttons: 0 OK; 1 Yes+Cancel; 3 Yes+No+Cancel;
  // 4 Yes+No. Returns the modal result (1 OK, 2 Cancel, 6 Yes, 7 No).
  int SayMessage(const std::string& text, const std::string& kind, int buttons);

  bool NoMore = false;
  // Auto-close time in whole seconds for the next message (0: none).
  int MessageTimer = 0;
};

// The one instance, created at start-up.
TMessageForm& MessageForm();
