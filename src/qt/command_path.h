#pragma once
// The one path by which a user action reaches the document. The main window
// runs every action (menus, tool bar, keys, clicks in grids, popup items,
// edits of the parameters page) through its dispatcher, which brings the
// window in line afterwards; views hand their actions to the runner they
// were given. While a command runs, work that the event loop would start on
// its own (a progress window pumps events) waits until it is over, so no
// timer reads or saves a half-done command.
#include <QObject>
#include <functional>

using UserAction = std::function<void()>;
using ActionRunner = std::function<void(const UserAction&)>;

// Runs the action through the runner, or at once when there is none (a
// view in a dialog, which the command that opened it resyncs after).
inline void RunThrough(const ActionRunner& runner, const UserAction& action) {
  if (runner)
    runner(action);
  else
    action();
}

// A command runs while one of these lives; nested ones count once.
class CommandScope {
 public:
  CommandScope();
  ~CommandScope();
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

  static bool Active();
};

// Runs `work` now when no command runs; otherwise once the command is over,
// from the event loop rather than from inside the command. Dropped when
// `context` is gone by then.
void WhenNoCommandRuns(QObject* context, std::function<void()> work);

// Lets the event loop paint and run its timers from inside a command that
// does not return to it for a while (a progress window showing its steps).
// No input of the user is taken, and no object whose deletion was deferred
// goes now: its code may be on the stack under the command (a menu that
// closed as its item was clicked is still in its mouse handler). Such
// objects go once no command runs.
void PumpEventsInsideCommand();

// Told after each action of the user inside a modal dialog that a command
// opened (a button, a handled key): the windows behind it bring themselves
// in line with what the action changed there and then (a find moves the
// cursor, a replacement rewrites cells), not only once the dialog closes.
class DialogActions : public QObject {
  Q_OBJECT
 public:
  static DialogActions& Instance();
  void Announce() { emit Acted(); }
 signals:
  void Acted();
};
