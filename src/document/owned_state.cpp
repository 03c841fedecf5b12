/*
 * Stores one type-erased object per type with its deleter, made on first request; StateOf hands
 * the form to the maker.
 */
#include "document/owned_state.h"

#include <memory>

#include "document/main_form.h"

TSubsystemStates::~TSubsystemStates() {
  while (!states_.empty()) {
    // Copied and popped first, so the deleter never meets its own entry.
    const Owned last = states_.back();
    states_.pop_back();
    last.Destroy(last.State);
  }
}

void* TSubsystemStates::Get(const std::type_info& type, const std::function<Made()>& make) {
  const std::type_index wanted(type);
  for (const Owned& owned : states_)
    if (owned.Type == wanted) return owned.State;
  const Made made = make();
  // Owns the object until push_back succeeds; if that throws, the deleter still runs.
  std::unique_ptr<void, Drop> kept(made.first, made.second);
  states_.push_back({wanted, made.first, made.second});
  return kept.release();
}

void* TMainForm::StateOf(const std::type_info& type, MadeState (*make)(TMainForm&)) const {
  TMainForm& form = const_cast<TMainForm&>(*this);
  return subsystemStates_->Get(type, [&] {
    const MadeState made = make(form);
    return TSubsystemStates::Made{made.State, made.Drop};
  });
}
