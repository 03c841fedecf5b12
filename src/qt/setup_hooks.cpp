#include "qt/setup_hooks.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>

#include "qt/qt_look.h"
#include "qt/qtext.h"
#include "settings/setup_form.h"

void InstallSetupChoosers(TSetupForm& form) {
  form.ChooseFont = [](const TFont& start) -> std::optional<TFont> {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, ToQFont(start), QApplication::activeModalWidget(),
                                            ToQ("Шрифт"));
    if (!chosen) return std::nullopt;
    return FromQFont(font, start);
  };
  form.ChooseColour = [](TColor start) -> std::optional<TColor> {
    const QColor colour = QColorDialog::getColor(ToQColor(start), QApplication::activeModalWidget(), ToQ("Цвет"));
    if (!colour.isValid()) return std::nullopt;
    return FromQColor(colour);
  };
}
