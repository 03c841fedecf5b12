/*
 * Fills the empty OnChange hook of a control, passing over null controls and hooks already set, so
 * a second handler for the same control is dropped.
 */
#include "platform/change_handlers.h"

#include "platform/controls.h"

void OnChangeOf(TComponent* control, std::function<void()> handler) {
  if (control && !control->OnChange) control->OnChange = [handler = std::move(handler)](TComponent&) { handler(); };
}

void OnTickOf(TCustomRadioButton* radio, std::function<void()> handler) {
  if (radio && !radio->OnChange)
    radio->OnChange = [radio, handler = std::move(handler)](TComponent&) {
      if (radio->Checked()) handler();
    };
}
