/*
 * Wraps a QTimer in the Timer interface and supplies a factory that makes a new one per call.
 */
#include "qt/qt_timer.h"

#include <QTimer>

namespace {

class QtTimer : public Timer {
 public:
  QtTimer(int intervalMs, bool singleShot) {
    timer_.setInterval(intervalMs);
    timer_.setSingleShot(singleShot);
    // OnTimeout is looked up at each tick, so it may be set after construction; an empty one is
    // skipped.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (OnTimeout) OnTimeout();
    });
  }
  void Start() override { timer_.start(); }
  void Stop() override { timer_.stop(); }
  bool IsActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

TimerFactory QtTimers() {
  return [](int intervalMs, bool singleShot) -> std::unique_ptr<Timer> {
    return std::make_unique<QtTimer>(intervalMs, singleShot);
  };
}
