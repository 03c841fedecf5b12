/*
 * Switches a container to grid layout and gives each child a cell by its index, without reordering
 * the children.
 */
#include "platform/form_layouts.h"

#include "platform/controls.h"

void ArrangeInRows(TComponent& container, int columns) {
  if (columns < 1) columns = 1;
  container.Layout.Kind = TLayoutKind::Grid;
  int index = 0;
  for (const auto& child : container.Children()) {
    child->PlaceAt(index / columns, index % columns);
    ++index;
  }
}

void ArrangeChoiceBeforeOptions(TComponent& panel) {
  panel.Layout.Kind = TLayoutKind::Grid;
  int radios = 0;
  for (const auto& child : panel.Children())
    if (dynamic_cast<const TCustomRadioButton*>(child.get())) ++radios;
  int radio = 0;
  // Numbering the others from the radio count puts them below: radio, check, radio get rows 0, 2,
  // 1.
  int other = radios;
  for (const auto& child : panel.Children())
    child->PlaceAt(dynamic_cast<const TCustomRadioButton*>(child.get()) ? radio++ : other++, 0);
}
