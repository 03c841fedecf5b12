#pragma once
// Qt's own texts in Russian: the file choosers, the overwrite question, the
// standard buttons and the context menu of text fields. The program speaks
// Russian whatever the desktop's language is.
#include <QString>

// Loads the catalogue that Qt's Russian translations package ships and
// installs it in the running application (once); false when it is not
// installed, and Qt then speaks English.
bool InstallQtTranslations();

// The folder Qt's translation catalogues are read from.
QString QtTranslationsFolder();
