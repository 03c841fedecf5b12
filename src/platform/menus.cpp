#include "platform/menus.h"

TMenuItem::TMenuItem(std::string name, std::string caption) : TComponent("TMenuItem", std::move(name)) {
  Caption = std::move(caption);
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
    if (item && index-- == 0) return item;
  }
  return nullptr;
}

TSpeedButton::TSpeedButton(std::string name, std::string caption) : TComponent("TSpeedButton", std::move(name)) {
  Caption = std::move(caption);
}
