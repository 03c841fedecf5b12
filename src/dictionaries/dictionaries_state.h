#pragma once
// The dictionary windows of the main form: made at their first use, they
// live for the run, so the dictionaries stay in memory between showings.
#include <memory>

#include "dictionaries/sailor_form.h"
#include "dictionaries/yacht_form.h"

class TMainForm;

struct TDictionariesState {
  explicit TDictionariesState(TMainForm& owner) : Owner(&owner) {}
  // The form whose dictionaries these are (the windows merge its regatta).
  TMainForm* Owner = nullptr;
  std::unique_ptr<TDicYachtForm> Yachts;
  std::unique_ptr<TDicSailorsForm> Sailors;
  TDicYachtForm& YachtForm();
  TDicSailorsForm& SailorsForm();
};
