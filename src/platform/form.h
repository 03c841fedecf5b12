#pragma once
// Models of forms and their named controls. A control's kind is its exact
// class name ("TEdit", "TCheckBox", ...), tested as such by the code that
// stores dialogs control by control.
#include <memory>
#include <string>
#include <vector>

class TComponent {
 public:
  TComponent(std::string className, std::string name) : Name(std::move(name)), className_(std::move(className)) {}
  virtual ~TComponent() = default;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& ClassName() const { return className_; }

  std::string Name;
  std::string Caption;
  bool ReadOnly = false;
  bool Visible = true;
  bool Enabled = true;
  int Tag = 0;
  TComponent* Parent = nullptr;

  // Owned children, in creation order.
  const std::vector<std::unique_ptr<TComponent>>& Children() const { return children_; }

  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = child.get();
    raw->Parent = this;
    children_.push_back(std::move(child));
    return raw;
  }

  // Depth-first search by component name (case-blind like the class library).
  TComponent* FindComponent(const std::string& name) const;

 private:
  std::string className_;
  std::vector<std::unique_ptr<TComponent>> children_;
};

class TForm : public TComponent {
 public:
  explicit TForm(std::string name, std::string className = "TForm") : TComponent(std::move(className), std::move(name)) {}
  int ModalResult = 0;
  // Shows the form through the presenter and returns its modal result.
  int ShowModal();
};
