#include "qt/command_path.h"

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

}  // namespace

CommandScope::CommandScope() { ++Depth(); }

CommandScope::~CommandScope() {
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
  Queue().push_back({context, std::move(work)});
}

DialogActions& DialogActions::Instance() {
  static DialogActions instance;
  return instance;
}
