#pragma once
// What the fleet and rotation commands keep for the main form between
// commands: the saved-variants window, which stays beside the main window,
// and the connection that keeps the variants submenu in step with the store.
#include <memory>

#include "platform/signal.h"

class TFleetsForm;
class TMainForm;

class TRotationState {
 public:
  explicit TRotationState(TMainForm& form);
  ~TRotationState();
  TRotationState(const TRotationState&) = delete;
  TRotationState& operator=(const TRotationState&) = delete;

  // The variants window, made at its first showing.
  TFleetsForm& FleetsWindow();

 private:
  TMainForm& form_;
  std::unique_ptr<TFleetsForm> window_;
  Connection storeChanged_;
};

TRotationState& RotationState(TMainForm& form);
