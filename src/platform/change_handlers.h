#pragma once
// Handlers that a subsystem puts on the document's option controls. A
// handler is added only where the control has none of its own, so the
// document's own handler, where it keeps one, wins.
#include <functional>

class TComponent;
class TCustomRadioButton;

// The handler runs on every change of the control.
void OnChangeOf(TComponent* control, std::function<void()> handler);
// A radio button reports both its ticking and the unticking that a sibling's
// tick causes; its handler runs once, for the button that became ticked.
void OnTickOf(TCustomRadioButton* radio, std::function<void()> handler);
