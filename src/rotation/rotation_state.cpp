#include "rotation/rotation_state.h"

#include <map>

#include "document/main_form.h"
#include "fleets/fleet_variant_menu.h"
#include "rotation/fleets_window.h"

TRotationState::TRotationState(TMainForm& form) : form_(form) {
  // The store changes in place (a variant saved or deleted, a regatta
  // cleared or read): the submenu and the window follow it.
  storeChanged_ = form.FleetsGrid->OnModelChanged.Connect([this] {
    CreateFleetsSelectMenu(form_);
    if (window_) window_->ReadStore();
  });
}

TRotationState::~TRotationState() = default;

TFleetsForm& TRotationState::FleetsWindow() {
  if (!window_) window_ = std::make_unique<TFleetsForm>(form_);
  return *window_;
}

TRotationState& RotationState(TMainForm& form) {
  // One state per living form, dropped when the form's window goes.
  struct Entry {
    std::unique_ptr<TRotationState> state;
    Connection gone;
  };
  static std::map<const TMainForm*, Entry> states;
  auto found = states.find(&form);
  if (found != states.end()) return *found->second.state;
  Entry& entry = states[&form];
  entry.state = std::make_unique<TRotationState>(form);
  const TMainForm* key = &form;
  entry.gone = form.Window->Destroyed.Connect([key] { states.erase(key); });
  return *entry.state;
}
