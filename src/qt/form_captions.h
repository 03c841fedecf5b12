#pragma once
// How a form view shows a control's caption, shared by the view that makes
// the widgets and by the reckoning of a page's width from its controls.
#include <QString>
#include <string>

class QSpinBox;
class QWidget;
class TComponent;

// A check box or radio button cannot wrap its text, and one long caption
// would widen every page of its form: the caption is broken into lines at
// word boundaries. The line is short enough that a page of options leaves
// room beside it (the class list beside the parameter pages at the smallest
// window) and a dialog of such pages fits a small screen.
inline constexpr int kCaptionLine = 60;
QString WrappedCaption(const std::string& caption);

// The caption of a check box or radio button: an HTML one shows its lines
// without the mark-up, which a plain button cannot draw.
QString CheckCaption(const TComponent& control);

// Whether the control is laid out as a container of its children.
bool IsContainer(const TComponent& control);

// A number field as wide as its numbers, never stretched across the page
// beside a long caption.
QSpinBox* NumberBox(QWidget* parent);
