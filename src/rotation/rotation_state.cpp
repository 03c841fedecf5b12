#include "rotation/rotation_state.h"

#include "platform/grid_table.h"
#include "fleets/fleet_variant_menu.h"
#include "rotation/fleets_window.h"
#include "rotation/rotation_regatta.h"

TRotationState::TRotationState(TMainForm& form) : form_(form) {
  // The store changes in place (a variant saved or deleted, a regatta
  // cleared or read): the submenu and the window follow it.
  storeChanged_ = TRotationRegatta(form).FleetsStore().OnModelChanged.Connect([this] {
    CreateFleetsSelectMenu(form_);
    if (window_) window_->ReadStore();
  });
}

TRotationState::~TRotationState() = default;

TFleetsForm& TRotationState::FleetsWindow() {
  if (!window_) window_ = std::make_unique<TFleetsForm>(form_);
  return *window_;
}

TRotationState& RotationState(TMainForm& form) { return TRotationRegatta(form).State(); }
