/*
 * Holds work back while a command runs. CommandScope counts nesting, WhenNoCommandRuns queues
 * work, and the end of the outermost scope hands the queue to the event loop. Pumping events
 * inside a command uses the same queue to reissue the deletions it held back.
 */
#include "qt/command_path.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <utility>
#include <vector>

namespace {

struct Waiting {
  QPointer<QObject> context;
  std::function<void()> work;
};

int& Depth() {
  static int depth = 0;
  return depth;
}

std::vector<Waiting>& Queue() {
  static std::vector<Waiting> queue;
  return queue;
}

// Holds back the deferred deletions that a pump inside a command would
// deliver, and asks for them again once no command runs.
class DeletionHold : public QObject {
 public:
  static DeletionHold& Instance() {
    static DeletionHold* hold = [] {
      auto* made = new DeletionHold;
      QCoreApplication::instance()->installEventFilter(made);
      return made;
    }();
    return *hold;
  }

  void Pump() {
    ++pumping_;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --pumping_;
    // Only the outermost pump asks for the release, and only once until it has happened.
    if (pumping_ > 0 || held_.empty() || releaseDue_) return;
    releaseDue_ = true;
    WhenNoCommandRuns(this, [this] { Release(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Installed on the application, the filter sees other objects' events too; returning true
    // keeps the deletion from its target.
    if (pumping_ == 0 || event->type() != QEvent::DeferredDelete) return false;
    held_.emplace_back(watched);
    return true;
  }

 private:
  void Release() {
    releaseDue_ = false;
    // Weak pointers, since a held object may be destroyed by its parent meanwhile.
    std::vector<QPointer<QObject>> due = std::exchange(held_, {});
    for (const QPointer<QObject>& object : due)
      if (object) object->deleteLater();
  }

  int pumping_ = 0;
  bool releaseDue_ = false;
  std::vector<QPointer<QObject>> held_;
};

}  // namespace

void PumpEventsInsideCommand() {
  if (QCoreApplication::instance()) DeletionHold::Instance().Pump();
}

CommandScope::CommandScope() { ++Depth(); }

CommandScope::~CommandScope() {
  // With two nested scopes the inner end goes from 2 to 1 and leaves the queue alone.
  if (--Depth() > 0) return;
  std::vector<Waiting> due = std::exchange(Queue(), {});
  for (Waiting& waiting : due) {
    if (!waiting.context) continue;
    QObject* context = waiting.context;
    // Another command may have begun by the time the loop turns: ask again.
    QTimer::singleShot(0, context, [context, work = std::move(waiting.work)] { WhenNoCommandRuns(context, work); });
  }
}

bool CommandScope::Active() { return Depth() > 0; }

void WhenNoCommandRuns(QObject* context, std::function<void()> work) {
  if (!CommandScope::Active()) {
    work();
    return;
  }
  // Only queued work depends on context; work run at once does not look at it.
  Queue().push_back({context, std::move(work)});
}

DialogActions& DialogActions::Instance() {
  static DialogActions instance;
  return instance;
}
