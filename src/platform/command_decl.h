#pragma once
// Commands of the main window as data: each subsystem declares the menus
// and tool-bar entries of its commands in its own folder, and the Qt face
// renders them and runs them through its dispatcher. Adding a command is a
// new declaration, never a change to the window.
#include <functional>
#include <string>
#include <vector>

#include "platform/menus.h"

struct CommandDecl {
  // The entry's object name on screen (empty: none).
  std::string Name;
  // The text shown; for a model entry, the text shown while the model's own
  // caption is empty.
  std::string Caption;
  // Key text such as "Ctrl+Shift+S" or "F1"; empty for none.
  std::string Shortcut;
  // Picture name ("new", "open", "save", "lock", ...); empty for none.
  std::string Icon;
  // What the entry runs. An entry with neither a command nor a model keeps
  // the place of a command still to come and is shown disabled.
  std::function<void()> Run;
  // Whether the entry may be used now; none: whenever it has a command.
  std::function<bool()> IsEnabled;
  // A menu item or tool button of the document whose caption and state the
  // entry shows; using the entry clicks it.
  TComponent* Model = nullptr;
  // A model item whose children are listed anew each time it opens (a
  // submenu in a menu, the drop-down beside a tool button).
  TMenuItem* Dynamic = nullptr;
  // A tool button that stays pressed (its model's Down).
  bool Checkable = false;
  // A dividing line and nothing else.
  bool Separator = false;
  // The key belongs to a grid, which handles it itself: the entry shows it
  // but the window does not take it.
  bool KeyOfGrid = false;
};

// A place kept for a command still to come.
inline CommandDecl Placeholder(std::string caption, std::string icon = {}) {
  CommandDecl decl;
  decl.Caption = std::move(caption);
  decl.Icon = std::move(icon);
  return decl;
}
inline CommandDecl Separator() {
  CommandDecl decl;
  decl.Separator = true;
  return decl;
}
// An always available command.
inline CommandDecl Command(std::string caption, std::function<void()> run, std::string shortcut = {}) {
  CommandDecl decl;
  decl.Caption = std::move(caption);
  decl.Run = std::move(run);
  decl.Shortcut = std::move(shortcut);
  return decl;
}
// The entry with a picture.
inline CommandDecl WithIcon(CommandDecl decl, std::string icon) {
  decl.Icon = std::move(icon);
  return decl;
}
// An entry showing a model item or button of the document.
inline CommandDecl ModelEntry(TComponent* model, std::string shortcut = {}) {
  CommandDecl decl;
  decl.Model = model;
  decl.Shortcut = std::move(shortcut);
  return decl;
}

struct MenuDecl {
  std::string Name;
  std::string Caption;
  std::vector<CommandDecl> Items;
  // A menu of the document: its caption and state come from the model; its
  // items are those declared, or else the model's own children.
  TMenuItem* Model = nullptr;
  // The model's children are listed anew each time the menu opens.
  bool Dynamic = false;
};

// The main window's menu bar, left to right, and its tool bar.
struct WindowCommands {
  std::vector<MenuDecl> Menus;
  std::vector<CommandDecl> ToolBar;
};
