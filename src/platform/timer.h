#pragma once
// A timer as the windows use it: started, stopped, and calling OnTimeout
// when its interval has passed. The Qt face gives real ones; a test gives a
// ManualTimer and fires it itself, so no test waits on the wall clock.
#include <functional>
#include <cstddef>
#include <memory>
#include <vector>

class Timer {
 public:
  virtual ~Timer() = default;
  // (Re)starts the interval from now.
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
  std::function<void()> OnTimeout;
};

// Makes the timers of a window: interval in milliseconds; a single-shot
// timer stops when it fires, another runs on.
using TimerFactory = std::function<std::unique_ptr<Timer>(int intervalMs, bool singleShot)>;

// A timer that fires only when told to.
class ManualTimer : public Timer {
 public:
  ManualTimer(int intervalMs, bool singleShot) : intervalMs_(intervalMs), singleShot_(singleShot) {}
  void Start() override { active_ = true; }
  void Stop() override { active_ = false; }
  bool IsActive() const override { return active_; }
  int IntervalMs() const { return intervalMs_; }
  // The interval passes: a running timer fires (a single-shot one stops
  // first); a stopped one does nothing. False when it did not fire.
  bool Fire() {
    if (!active_) return false;
    if (singleShot_) active_ = false;
    if (OnTimeout) OnTimeout();
    return true;
  }

 private:
  int intervalMs_;
  bool singleShot_;
  bool active_ = false;
};

// A factory of manual timers that keeps hold of what it made, in order, so
// a test can fire them; the timers belong to their window.
class ManualTimers {
 public:
  TimerFactory Factory() {
    return [this](int intervalMs, bool singleShot) {
      auto timer = std::make_unique<ManualTimer>(intervalMs, singleShot);
      made_.push_back(timer.get());
      return std::unique_ptr<Timer>(std::move(timer));
    };
  }
  // The timers made, in order (valid while their owner lives).
  ManualTimer& operator[](std::size_t index) { return *made_.at(index); }
  std::size_t size() const { return made_.size(); }

 private:
  std::vector<ManualTimer*> made_;
};
