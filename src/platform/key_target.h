#pragma once
class TComponent;

// A form that acts on a key by the control it goes to (Escape typed in a
// field and in a grid doing different things) derives from this as well:
// while its OnKeyDown runs, the dialog's view puts there the control that
// has the focus, or the one of the form's controls that holds it.
struct TKeyTarget {
  TComponent* KeyTarget = nullptr;
};
