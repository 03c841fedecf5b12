/*
 * Runs the file and folder choosers and hands a path or URL to the desktop. Each chooser first
 * picks its start folder through ChooserStartFolder, and a completed choice stores its folder in
 * one string kept for the run, so a later chooser can start there when no usable folder is asked
 * for. A cancelled chooser leaves that string alone. Text comes in as cp1251, is handled as
 * QString, and chosen paths go back as cp1251 with native separators.
 */
#include "qt/file_dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileIconProvider>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include "core/program_folders.h"
#include "qt/qtext.h"

// The parts are read in pairs, description then patterns. "Images (*.jpg)|*.jpg; *.png" loses its
// old parentheses and gives "Images (*.jpg *.png)", while "|*.rgd" has no description and gives
// "*.rgd (*.rgd)".
QString ToQtNameFilter(const std::string& filter) {
  const QStringList parts = ToQ(filter).split(QLatin1Char('|'));
  QStringList items;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    // A last description with no patterns after it gets "*", which matches every file.
    const QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QStringLiteral("*");
    QString qtPatterns = patterns;
    qtPatterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    qtPatterns = qtPatterns.simplified();
    // Qt takes the patterns from the last parentheses: write them there,
    // dropping a copy the description already shows.
    static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    description.remove(trailing);
    if (description.isEmpty()) description = qtPatterns;
    items << description + QStringLiteral(" (") + qtPatterns + QLatin1Char(')');
  }
  return items.join(QStringLiteral(";;"));
}

namespace {

// Returned by reference because RememberFolderOf assigns through it; empty until the first
// completed choice.
QString& LastFolder() {
  static QString folder;
  return folder;
}

// Both paths are made absolute and cleaned before their text is compared. The added slash keeps
// neighbours out: for the folder "/data", "/data/x" is inside but "/database" is not. An empty
// folder contains nothing, so an empty data folder rules out no candidate.
bool IsInside(const QString& path, const QString& folder) {
  if (folder.isEmpty()) return false;
  const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  return clean == root || clean.startsWith(root + QLatin1Char('/'));
}

// Where a chooser asked to open in `asked` (cp1251) starts here.
QString StartFolder(const std::string& asked) {
  return ChooserStartFolder(ToQ(asked), LastFolder(),
                            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), ToQ(MainPath));
}

// A chosen folder is kept as it is; a chosen file is cut to the folder that holds it.
void RememberFolderOf(const QString& chosen, bool isFolder) {
  LastFolder() = isFolder ? chosen : QFileInfo(chosen).absolutePath();
}

}  // namespace

QString ChooserStartFolder(const QString& asked, const QString& lastUsed, const QString& documents,
                           const QString& dataFolder) {
  for (const QString& folder : {asked, lastUsed, documents})
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && !IsInside(folder, dataFolder)) return folder;
  // The last resort, returned without the tests the candidates above must pass.
  return QDir::homePath();
}

QString LastChooserFolder() { return LastFolder(); }

void FitChooserColumns(QFileDialog& dialog) {
  for (QTreeView* view : dialog.findChildren<QTreeView*>()) {
    QHeaderView* header = view->header();
    // A stretched last section would take the spare width that column 0, the name, is to have.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
}

namespace {

// Qt's words for the kinds of entries have no Russian of their own.
class RussianTypeNames : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    // A root is a directory too, so it must be tested first. Only the last suffix counts for a
    // file: "a.tar.gz" is shown as "Файл GZ".
    if (info.isRoot()) return ToQ("Диск");
    if (info.isDir()) return ToQ("Папка");
    if (info.suffix().isEmpty()) return ToQ("Файл");
    return ToQ("Файл ") + info.suffix().toUpper();
  }
};

}  // namespace

void UseRussianTypeNames(QFileDialog& dialog) {
  // The dialog uses the provider without owning it, from the thread that
  // reads the folder too: one for the whole run, holding no state.
  static RussianTypeNames names;
  dialog.setIconProvider(&names);
}

namespace {

std::optional<std::string> RunFileDialog(QWidget* parent, const FileChoice& choice, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, ToQ(choice.title));
  UseRussianTypeNames(dialog);
  dialog.setAcceptMode(mode);
  // Opening accepts only a file that exists, while saving may name a new one.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!choice.filter.empty()) dialog.setNameFilter(ToQtNameFilter(choice.filter));
  const QString start = StartFolder(choice.initialDir);
  dialog.setDirectory(start);
  if (!choice.defaultExt.empty()) {
    QString ext = ToQ(choice.defaultExt);
    while (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
    dialog.setDefaultSuffix(ext);
  }
  if (!choice.fileName.empty()) {
    const QFileInfo proposed(ToQ(choice.fileName));
    // StartFolder gives back the folder it is asked for only if that folder exists and lies
    // outside the data folder, so equality is the test. Otherwise the dialog stays in its start
    // folder and just the file name is proposed.
    if (proposed.isAbsolute() && StartFolder(FromQ(proposed.absolutePath())) == proposed.absolutePath())
      dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
  }
  // Qt's own chooser makes its list when it is first shown.
  QTimer::singleShot(0, &dialog, [&dialog] { FitChooserColumns(dialog); });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().first();
  RememberFolderOf(chosen, false);
  return FromQ(QDir::toNativeSeparators(chosen));
}

}  // namespace

std::optional<std::string> ChooseFileToOpen(QWidget* parent, const FileChoice& choice) {
  return RunFileDialog(parent, choice, QFileDialog::AcceptOpen);
}

std::optional<std::string> ChooseFileToSave(QWidget* parent, const FileChoice& choice) {
  return RunFileDialog(parent, choice, QFileDialog::AcceptSave);
}

std::optional<std::string> ChooseDirectory(QWidget* parent, const std::string& title, const std::string& initialDir) {
  // Qt's ready-made chooser is used here, so the type names and column widths set in RunFileDialog
  // do not apply to it.
  const QString folder = QFileDialog::getExistingDirectory(parent, ToQ(title), StartFolder(initialDir));
  if (folder.isEmpty()) return std::nullopt;
  RememberFolderOf(folder, true);
  return FromQ(QDir::toNativeSeparators(folder));
}

QUrl ExternalUrl(const std::string& pathOrUrl) {
  const QString text = ToQ(pathOrUrl).trimmed();
  // Two letters at least before the colon, so a drive letter is no scheme.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  if (scheme.match(text).hasMatch()) return QUrl(text, QUrl::TolerantMode);
  // "C:\races" ends up here, as one letter before the colon is no scheme. A relative path is
  // resolved against the current working directory.
  return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

bool OpenInUserProgram(const std::string& pathOrUrl) {
  const QUrl url = ExternalUrl(pathOrUrl);
  if (!url.isValid() || url.isEmpty()) return false;
  return QDesktopServices::openUrl(url);
}
