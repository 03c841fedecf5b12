#pragma once
// Ready-made arrangements of a container's children, for forms whose
// controls must keep their order (the order they are stored in) but should
// not stand in one long column.
#include "platform/form.h"

// The children in reading order, `columns` to a row.
void ArrangeInRows(TComponent& container, int columns);

// A choice whose radio buttons share their panel with other options stored
// between them: the radio buttons together first, then the other controls,
// each in its own order.
void ArrangeChoiceBeforeOptions(TComponent& panel);
