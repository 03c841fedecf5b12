#pragma once
// State a subsystem keeps for the main form. The form holds it through this
// handle with only a forward declaration of the state's class, so a change
// to that class recompiles its subsystem, not everything that includes the
// form. The state is made on first use, inside the subsystem that knows its
// class; the deleter is captured there too.
#include <memory>

template <class T> class TOwnedState {
public:
  T &Get() const {
    if (!state_)
      state_ = Owner(new T(), [](T *p) { delete p; });
    return *state_;
  }

private:
  using Owner = std::unique_ptr<T, void (*)(T *)>;
  mutable Owner state_{nullptr, nullptr};
};
