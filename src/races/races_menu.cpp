#include "races/races_menu.h"

// The race commands keep their place until they are built.
MenuDecl RacesMenu(TMainForm&) { return {"", "&Гонки", {Placeholder("Добавить гонку...")}, nullptr, false}; }
