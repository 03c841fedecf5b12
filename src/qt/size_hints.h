#pragma once
// A control's size hint (platform/form.h TSizeHint) applied to its widget.
class QWidget;
class TComponent;

void ApplySizeHint(const TComponent& control, QWidget& widget);
