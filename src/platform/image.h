#pragma once
// A picture on a form: a picture file the program names, or nothing.
#include <string>

#include "platform/form.h"

class TImage : public TComponent {
 public:
  explicit TImage(std::string name) : TComponent("TImage", std::move(name)) {}
  // The picture shown: a local file's path (cp1251), empty for none.
  const std::string& PictureFile() const { return file_; }
  // Takes a picture file of the program's: a path on this computer, never
  // an address (a text with a scheme such as "http:" or "file:"), which is
  // refused and leaves no picture. False when refused or when the file
  // does not exist; the image then shows nothing.
  bool LoadFromFile(const std::string& path);
  void Clear() { SetState(file_, std::string()); }
  // The picture is scaled to the control (keeping its proportions), else
  // shown at its own size.
  bool Stretch = false;
  // Centred in the control, else at its top left.
  bool Center = true;
  // Shown in a scrolled pane that a drag with the mouse pans while the
  // picture is not stretched.
  bool Scrolls = false;

 private:
  std::string file_;
};
