#pragma once
// Models of the main window's commands: menu items (also standing for the
// actions bound to them) and the tool bar's speed buttons. They carry state
// only (caption, hint, visible, enabled, ticked or pressed); the Qt face
// shows them and calls OnClick.
#include <functional>
#include <string>

#include "platform/form.h"

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(std::string name, std::string caption = {});
  bool Checked = false;
  // Ticking one radio item unticks the other radio items of the same parent
  // only through the program (the model keeps no group of its own).
  bool RadioItem = false;
  // Name of the picture shown beside the caption; empty for none.
  std::string ImageName;
  std::function<void(TMenuItem& sender)> OnClick;
  void Click() {
    if (OnClick) OnClick(*this);
  }
  // The submenu items: the children that are menu items, in order.
  int Count() const;
  TMenuItem* Items(int index) const;
};

class TSpeedButton : public TComponent {
 public:
  explicit TSpeedButton(std::string name, std::string caption = {});
  // Drawn pressed.
  bool Down = false;
  std::function<void(TSpeedButton& sender)> OnClick;
};
