#pragma once
// File and folder choosers, and the hand-off of a file or URL to the user's
// own program. Paths are cp1251 inside the program.
#include <QString>
#include <QUrl>
#include <optional>
#include <string>

#include "core/presenter.h"

class QFileDialog;
class QWidget;

// "Регаты (*.rgd)|*.rgd|Все (*.*)|*.*" as a Qt name filter
// ("Регаты (*.rgd);;Все (*.*)"). Several patterns of one item may be
// separated by ";".
QString ToQtNameFilter(const std::string& filter);

// The folder a chooser opens in: the one asked for (the current regatta's),
// else the last one a chooser was closed in, else the user's documents
// folder; never the program's own data folder, which the user does not
// keep files in, nor a folder that is gone.
QString ChooserStartFolder(const QString& asked, const QString& lastUsed, const QString& documents,
                           const QString& dataFolder);
// The last folder a file was chosen in during this run ("" before).
QString LastChooserFolder();

// The chooser's list of files (when it is Qt's own, not the desktop's)
// shows its size, type and date columns whole; the name takes what is left.
void FitChooserColumns(QFileDialog& dialog);

// The chooser's list (Qt's own) names the kinds of its entries in Russian:
// "Папка", "Диск", "Файл RGD", rather than Qt's English words.
void UseRussianTypeNames(QFileDialog& dialog);
std::optional<std::string> ChooseFileToOpen(QWidget* parent, const FileChoice& choice);
std::optional<std::string> ChooseFileToSave(QWidget* parent, const FileChoice& choice);
std::optional<std::string> ChooseDirectory(QWidget* parent, const std::string& title, const std::string& initialDir);

// The URL that opens a path or a URL: texts with a scheme ("https:",
// "mailto:", "file:") are URLs, everything else a local file.
QUrl ExternalUrl(const std::string& pathOrUrl);
// Opens it in the user's program through the desktop services, never a shell.
bool OpenInUserProgram(const std::string& pathOrUrl);
