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
  // For an item whose OnClick hands over to a command another part of the
  // program registers: whether that command is there now. None: the item
  // runs something when it has an OnClick.
  std::function<bool()> CommandReady;
  void Click() {
    if (OnClick) OnClick(*this);
  }
  // Whether using the item would do anything: its command is there, or (a
  // submenu) one of its shown items would. Items that would not are shown
  // disabled, never enabled and silent.
  bool Runnable() const;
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
  // As for a menu item: whether the command the button hands over to is there.
  std::function<bool()> CommandReady;
  bool Runnable() const;
};

// Runnable() of a menu item or speed button; false for anything else.
bool HasRunnableCommand(const TComponent* model);
