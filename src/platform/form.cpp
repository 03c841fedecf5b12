#include "platform/form.h"

#include "core/cp1251.h"
#include "platform/presenter.h"

TComponent* TComponent::FindComponent(const std::string& name) const {
  const std::string wanted = Cp1251UpperCase(name);
  for (const auto& child : children_) {
    if (Cp1251UpperCase(child->Name) == wanted) return child.get();
    if (TComponent* found = child->FindComponent(name)) return found;
  }
  return nullptr;
}

int TForm::ShowModal() {
  ModalResult = CurrentPresenter().ShowModal(*this);
  return ModalResult;
}
