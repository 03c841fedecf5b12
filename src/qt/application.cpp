/*
 * Starts the program, runs its main window and takes it down again. RunApplication creates the Qt
 * application first, since the style, the screen hooks and every window depend on it, then takes
 * the single-instance lock and hands over to RunWindows. That builds the settings, the main form
 * and the window in this order, and stays in the event loop until the program quits. An exception
 * that comes out of it is shown in a message box.
 */
#include "qt/application.h"

#include "shell/attach_subsystems.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <exception>
#include <memory>

#include "core/program_folders.h"
#include "document/main_form.h"
#include "qt/help_window.h"
#include "qt/main_window.h"
#include "qt/program_style.h"
#include "qt/progress_window.h"
#include "qt/qt_presenter.h"
#include "qt/qtext.h"
#include "qt/qt_timer.h"
#include "qt/setup_hooks.h"
#include "qt/tiller_application.h"
#include "qt/translations.h"
#include "qt/window_layouts.h"
#include "races/race_commands_state.h"
#include "settings/setup_form.h"
#include "shell/startup.h"
#include "platform/window_layout.h"

namespace {

QSize AvailableScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen, the same size as the defaults of ScreenWidth() and ScreenHeight().
  return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

// The system's own yes/no box: the program's message box does not exist yet.
bool UserAcceptsSecondCopy() {
  QMessageBox box(QMessageBox::Warning, ToQ(APPLICATION_TITLE), ToQ(SecondCopyQuestion()),
                  QMessageBox::Yes | QMessageBox::No);
  box.setTextFormat(Qt::PlainText);
  // Pressing Enter at once starts no second copy.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

// Locals are destroyed in reverse order, so the window goes before the presenter, the layouts and
// the form it was built on.
int RunWindows(const std::vector<std::string>& args) {
  // The settings store first: start-up reads the settings file into it.
  TSetupForm setup;
  InstallSetupChoosers(setup);
  TMainForm form;
  AttachSubsystems(form);
  // A click on a races-table row that holds no race.
  form.State<TRaceCommandsState>().Beep = [] { QApplication::beep(); };
  // The race dialog's finish clock.
  form.State<TRaceCommandsState>().Timers = QtTimers();
  form.FormCreate(args, FromQ(DefaultProgramFolder()));
  QDir().mkpath(ToQ(MainPath));
  QtPresenter presenter;
  SetPresenter(&presenter);
  QtLayoutStore layouts;
  // Precedes the main window, so that layouts restored while it is built come from this store.
  SetLayoutRegistry(&layouts);
  MainWindow window(form);
  InstallProgressWindow(&window);
  InstallHelpWindows(window.Runner());
  window.show();
  QApplication::exec();
  RemoveHelpWindows();
  // The registry keeps only the address of the local store, so it is cleared before that goes out
  // of scope.
  SetLayoutRegistry(nullptr);
  SetPresenter(nullptr);
  return 0;
}

}  // namespace

void InstallScreenHooks() {
  ScreenHooks& hooks = Screen();
  // The size is asked for at each call, so a screen changed during the run is followed.
  hooks.ScreenWidth = [] { return AvailableScreen().width(); };
  hooks.ScreenHeight = [] { return AvailableScreen().height(); };
  hooks.TextWidth = [](const std::string& text, bool bold) {
    QFont font = QApplication::font();
    font.setBold(bold);
    return QFontMetrics(font).horizontalAdvance(ToQ(text));
  };
  // Qt stacks override cursors, so each set needs one restore; SetBusyCursor passes on only real
  // changes and thereby keeps them paired.
  hooks.BusyCursor = [](bool on) {
    if (on)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  };
  SetMonitorCountSource([] { return static_cast<int>(QGuiApplication::screens().size()); });
}

// Makes the program's folder under dataHome and moves up what lies in a nested folder of the same
// name: with title T, T/T/a becomes T/a. Returns the path with a closing slash, or an empty string
// when there is no dataHome or the folder cannot be made.
QString ProgramFolderIn(const QString& dataHome) {
  if (dataHome.isEmpty()) return {};
  const QString title = ToQ(APPLICATION_TITLE);
  const QString folder = dataHome + QLatin1Char('/') + title;
  if (!QDir().mkpath(folder)) return {};
  QDir old(folder + QLatin1Char('/') + title);
  if (old.exists()) {
    // A rename within one folder tree: nothing is copied, nothing half-done.
    for (const QString& name : old.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
      const QString target = folder + QLatin1Char('/') + name;
      // A file already in the outer folder wins; its namesake stays where it is.
      if (!QFileInfo::exists(target)) QDir().rename(old.filePath(name), target);
    }
    // Removes an empty folder only, so entries that were not moved survive and are tried again at
    // the next call.
    QDir(folder).rmdir(title);
  }
  return folder + QLatin1Char('/');
}

QString DefaultProgramFolder() {
  return ProgramFolderIn(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString SingleInstanceLockPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  // Some systems have no runtime folder; the temporary one stands in.
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder + QLatin1Char('/') + ToQ(APPLICATION_TITLE) + QStringLiteral(".Started");
}

int RunApplication(int argc, char** argv) {
  TillerApplication app(argc, argv);
  QApplication::setApplicationName(ToQ(APPLICATION_TITLE));
  QApplication::setOrganizationName(ToQ(APPLICATION_TITLE));
  InstallProgramStyle();
  InstallScreenHooks();
  InstallQtTranslations();

  std::vector<std::string> args;
  for (const QString& arg : QCoreApplication::arguments()) args.push_back(FromQ(arg));

  // The lock is held for the whole run; a copy that died leaves a stale
  // lock, which the next start takes over without asking.
  QLockFile lock(SingleInstanceLockPath());
  // Zero turns off expiry by age, so a copy that has run for hours still counts as running.
  lock.setStaleLockTime(0);
  // Tested from left to right: the question appears only when the lock is held elsewhere and no
  // switch waives the check. A copy let through this way runs without the lock.
  if (!lock.tryLock(0) && !HasNoControlSwitch(args) && !UserAcceptsSecondCopy()) return 0;

  try {
    return RunWindows(args);
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, ToQ(APPLICATION_TITLE), ToQ(error.what()));
  } catch (...) {
    QMessageBox::critical(nullptr, ToQ(APPLICATION_TITLE), ToQ("Неизвестная ошибка"));
  }
  return 0;
}
