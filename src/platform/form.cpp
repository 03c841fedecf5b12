/*
 * Keeps the tree that dialogs are built from: a component owns its children, FindComponent
 * searches down through them, and OwnerForm climbs through Parent. Removing or moving a child
 * raises version counters, which TPageControl compares to tell whether its cached page list still
 * holds.
 */
#include "platform/form.h"

#include <algorithm>

#include "core/text.h"
#include "core/presenter.h"

TComponent::~TComponent() { AnnounceDestroyed(); }

void TComponent::AnnounceDestroyed() {
  // The flag is set before Destroyed() is called, so after an earlier AnnounceDestroyed the
  // destructor does not send it again.
  if (destroyedSent_) return;
  destroyedSent_ = true;
  Destroyed();
}

void TComponent::Changed() {
  if (OnChange) OnChange(*this);
  OnViewUpdate(*this);
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (const auto& child : children_) {
    if (SameText(child->Name, name)) return child.get();
    if (TComponent* found = child->FindComponent(name)) return found;
  }
  return nullptr;
}

bool TComponent::RemoveChild(const TComponent* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      // The child goes once the list no longer holds it, so whatever its
      // going sets off sees a consistent container.
      std::unique_ptr<TComponent> owned = std::move(*it);
      children_.erase(it);
      ++childrenVersion_;
      ++childrenOrderVersion_;
      owned.reset();
      return true;
    }
  }
  return false;
}

bool TComponent::MoveChild(const TComponent* child, int index) {
  const int count = static_cast<int>(children_.size());
  if (index < 0 || index >= count) return false;
  const auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return false;
  const auto target = children_.begin() + index;
  // The child ends at the given index in either direction: in A, B, C, D, moving A to 2 gives B,
  // C, A, D, and moving D to 1 gives A, D, B, C.
  if (it < target) std::rotate(it, it + 1, target + 1);
  else std::rotate(target, it, it + 1);
  ++childrenVersion_;
  ++childrenOrderVersion_;
  return true;
}

TForm* TComponent::OwnerForm() {
  for (TComponent* c = this; c; c = c->Parent)
    if (auto* form = dynamic_cast<TForm*>(c)) return form;
  return nullptr;
}

int TForm::ShowModal() {
  ModalResult = CurrentPresenter().ShowModal(*this);
  return ModalResult;
}
