/*
 * Copies fonts and colours from the settings' skin elements, looked up afresh on each call.
 * ApplySkinFont has to run before ApplyGridSkin, since it replaces the font of every child
 * control.
 */
#include "settings/skin.h"

#include "platform/form.h"
#include "platform/grid_table.h"
#include "settings/setup_form.h"

namespace {

const TComponent* Element(const char* name) { return Settings().Skin(name); }

}  // namespace

void SetFontRecursive(TComponent& container, const TFont& font) {
  for (const auto& child : container.Children()) {
    SetFontRecursive(*child, font);
    child->Font = font;
  }
}

void ApplySkinFont(TForm& form) {
  const TComponent* main = Element("SkinMain");
  if (!main) return;
  form.Font = main->Font;
  // Covers the children only, hence the separate assignment to the form above.
  SetFontRecursive(form, main->Font);
}

void ApplyGridSkin(TAdvStringGrid& grid) {
  grid.Color = clWindow;
  if (const TComponent* fixed = Element("SkinFixedCells")) {
    grid.FixedFont = fixed->Font;
    grid.FixedColor = fixed->Color;
  }
  if (const TComponent* cells = Element("SkinGrid")) grid.Font = cells->Font;
}
