/*
 * Fills the settings form's two chooser callbacks with dialogs.
 */
#include "qt/setup_hooks.h"

#include <QApplication>

#include "qt/choosers.h"
#include "settings/setup_form.h"

void InstallSetupChoosers(TSetupForm& form) {
  form.ChooseFont = [](const TFont& start) -> std::optional<TFont> {
    // The dialog works on a copy, so a refusal leaves start unchanged.
    TFont font = start;
    if (!ChooseFontIn(QApplication::activeModalWidget(), font)) return std::nullopt;
    return font;
  };
  form.ChooseColour = [](TColor start) { return ChooseColourIn(QApplication::activeModalWidget(), start); };
}
