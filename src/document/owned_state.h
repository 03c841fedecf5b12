#pragma once
// State a subsystem keeps for the main form.
//
// TOwnedState holds the document's own state through a handle with only a
// forward declaration of the state's class, so a change to that class
// recompiles the code that uses it, not everything that includes the form.
//
// TSubsystemStates holds the state of the subsystems above the document, one
// object of each type, found by the type: a subsystem defines its state class
// in its own folder and reaches it as form.State<TItsState>(), so adding a
// subsystem edits no header of the document. A state is made on first use,
// where its class is complete, from the form when its class takes one (a
// window that works on the form's regatta); the states are destroyed in the
// reverse order of their making, when the form goes.
#include <memory>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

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

class TSubsystemStates {
public:
  TSubsystemStates() = default;
  TSubsystemStates(const TSubsystemStates &) = delete;
  TSubsystemStates &operator=(const TSubsystemStates &) = delete;
  ~TSubsystemStates() {
    while (!states_.empty())
      states_.pop_back();
  }

  template <class T, class Form> T &Get(Form &form) const {
    const std::type_index type(typeid(T));
    for (const auto &[stored, state] : states_)
      if (stored == type)
        return *static_cast<T *>(state.get());
    // Made before it is stored: a state whose constructor asks for another
    // state finds that one already in place.
    T *state;
    if constexpr (std::is_constructible_v<T, Form &>)
      state = new T(form);
    else
      state = new T();
    Owner made(state, [](void *p) { delete static_cast<T *>(p); });
    T &result = *static_cast<T *>(made.get());
    states_.emplace_back(type, std::move(made));
    return result;
  }

private:
  using Owner = std::unique_ptr<void, void (*)(void *)>;
  mutable std::vector<std::pair<std::type_index, Owner>> states_;
};
