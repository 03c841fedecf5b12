#pragma once
// How wide a page of a form will ask to be, reckoned from its controls'
// captions and kinds without making its widgets. A page control that makes
// its pages only when they are first turned to is as wide from the start as
// its widest page will be, so nothing beside it moves when that page is
// made.
#include <vector>

class QWidget;
class TComponent;

// At least the width the page's widgets will ask for, in the font and style
// of `context` (a few pixels more, never less, for the pages of this
// program's forms).
int PageWidthFromModel(const TComponent& page, const QWidget& context);

// Which of the page's controls show, in the order of a walk of the page:
// the reckoned width changes only when these do (or the font).
void AppendShownControls(const TComponent& page, std::vector<bool>& shown);
