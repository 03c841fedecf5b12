/*
 * Works out whether a menu item or speed button would do anything when used, and gives indexed
 * access to those children of an item that are menu items themselves.
 */
#include "platform/menus.h"

TMenuItem::TMenuItem(std::string name, std::string caption) : TComponent("TMenuItem", std::move(name)) {
  Caption = std::move(caption);
}

bool TMenuItem::Runnable() const {
  // A set CommandReady decides alone; OnClick counts only without it. Once an item has menu
  // children, neither of its own is asked.
  if (Count() == 0) return CommandReady ? CommandReady() : static_cast<bool>(OnClick);
  // Items without a caption are not shown, so they cannot be chosen.
  for (int i = 0; i < Count(); ++i) {
    const TMenuItem* item = Items(i);
    if (item->Visible && !item->Caption.empty() && item->Caption != "-" && item->Runnable()) return true;
  }
  return false;
}

int TMenuItem::Count() const {
  int count = 0;
  for (const auto& child : Children())
    if (dynamic_cast<TMenuItem*>(child.get())) ++count;
  return count;
}

TMenuItem* TMenuItem::Items(int index) const {
  for (const auto& child : Children()) {
    auto* item = dynamic_cast<TMenuItem*>(child.get());
    // The index drops only on menu items, as && skips the decrement for other children: with a
    // button, A and B, Items(1) passes A and returns B.
    if (item && index-- == 0) return item;
  }
  return nullptr;
}

TSpeedButton::TSpeedButton(std::string name, std::string caption) : TComponent("TSpeedButton", std::move(name)) {
  Caption = std::move(caption);
}

bool TSpeedButton::Runnable() const { return CommandReady ? CommandReady() : static_cast<bool>(OnClick); }

bool HasRunnableCommand(const TComponent* model) {
  if (auto* item = dynamic_cast<const TMenuItem*>(model)) return item->Runnable();
  if (auto* button = dynamic_cast<const TSpeedButton*>(model)) return button->Runnable();
  return false;
}
