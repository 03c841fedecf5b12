#pragma once
// The common look taken from the settings store: the main skin font of every
// window and the grid skin (cell font and fixed cells). Both do nothing
// while the settings store does not exist.
class TAdvStringGrid;
class TComponent;
class TForm;
struct TFont;

void ApplySkinFont(TForm& form);
void ApplyGridSkin(TAdvStringGrid& grid);
// Every control under the container takes a copy of the font.
void SetFontRecursive(TComponent& container, const TFont& font);
