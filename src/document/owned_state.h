#pragma once
// The states of the subsystems above the document, one object of each type,
// found by the type: a subsystem defines its state class in its own folder
// and reaches it as form.State<TItsState>() (main_form.h), so adding a
// subsystem edits no header of the document. A state is made on first use,
// where its class is complete; the states are destroyed in the reverse order
// of their making, when the form goes.
#include <functional>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

class TSubsystemStates {
 public:
  using Drop = void (*)(void*);
  using Made = std::pair<void*, Drop>;

  TSubsystemStates() = default;
  TSubsystemStates(const TSubsystemStates&) = delete;
  TSubsystemStates& operator=(const TSubsystemStates&) = delete;
  ~TSubsystemStates();

  // The state of the type; at first use `make` makes it, and only then is it
  // stored, so a state whose constructor asks for another finds that one
  // already in place.
  void* Get(const std::type_info& type, const std::function<Made()>& make);

 private:
  struct Owned {
    std::type_index Type;
    void* State;
    Drop Destroy;
  };
  std::vector<Owned> states_;
};
