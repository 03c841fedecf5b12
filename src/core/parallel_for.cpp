#include "core/parallel_for.h"

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Body = std::function<void(std::size_t, std::size_t, std::size_t)>;

// A regatta's file is a few megabytes: past eight threads the memory, not
// the cores, sets the pace.
constexpr unsigned kMaxSlots = 8;

// A hint to the core that this thread only waits, so that a sibling
// hardware thread runs at full speed meanwhile.
inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

// The cores this process may run on: a process held to a few of the
// machine's cores would only crowd them with more threads.
unsigned UsableCores() {
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

// Whether this thread is running a piece of a job.
thread_local bool inPiece = false;

// The calling thread and the workers meet through atomics only, so that
// no thread waits on a lock another one holds: the jobs are short.
//
// A worker that sees a new job first counts itself in `active_`, then
// checks that the job is still open; the caller first closes the job, then
// waits for `active_` to drop to zero. Both pairs are sequentially
// consistent, so either the worker sees the job closed and touches nothing,
// or the caller sees the worker and waits for it.
class Pool {
 public:
  Pool() {
    const unsigned cores = UsableCores();
    const unsigned workers = std::min(cores, kMaxSlots) - 1;
    for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this, i] { Run(i + 1); });
  }
  ~Pool() {
    stop_.store(true);
    generation_.fetch_add(1);
    generation_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  std::size_t Slots() const { return threads_.size() + 1; }

  // False, having run nothing, when another thread's job holds the pool.
  bool TryRun(std::size_t count, std::size_t grain, const Body& body) {
    std::unique_lock busy(busy_, std::try_to_lock);
    if (!busy) return false;
    // Workers still counted belong to the last job and are leaving it.
    WaitForWorkers();
    body_ = &body;
    count_ = count;
    grain_ = grain;
    next_.store(0, std::memory_order_relaxed);
    error_ = nullptr;
    open_.store(true);
    generation_.fetch_add(1);
    generation_.notify_all();
    Work(0);
    open_.store(false);
    WaitForWorkers();
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    return true;
  }

 private:
  void WaitForWorkers() {
    // The workers left hold one piece each at most.
    for (int spin = 0; spin < 4096; ++spin) {
      if (active_.load() == 0) return;
      Pause();
    }
    for (int now = active_.load(); now != 0; now = active_.load()) active_.wait(now);
  }

  void Work(std::size_t slot) {
    inPiece = true;
    for (;;) {
      const std::size_t begin = next_.fetch_add(grain_, std::memory_order_relaxed);
      if (begin >= count_) break;
      try {
        (*body_)(begin, std::min(begin + grain_, count_), slot);
      } catch (...) {
        std::lock_guard lock(errorMutex_);
        if (!error_) error_ = std::current_exception();
      }
    }
    inPiece = false;
  }

  void Run(std::size_t slot) {
    std::uint32_t seen = 0;
    for (;;) {
      // Jobs come in runs (one a class of the file): a worker watches for
      // the next one a short while before it sleeps, as waking a sleeping
      // thread costs about as much as the smaller jobs take.
      std::uint32_t now = generation_.load(std::memory_order_acquire);
      const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
      for (int spin = 0; now == seen; ++spin) {
        if (spin % 64 == 63 && std::chrono::steady_clock::now() > until) break;
        Pause();
        now = generation_.load(std::memory_order_acquire);
      }
      while (now == seen) {
        generation_.wait(seen);
        now = generation_.load(std::memory_order_acquire);
      }
      seen = now;
      if (stop_.load()) return;
      active_.fetch_add(1);
      if (open_.load()) Work(slot);
      if (active_.fetch_sub(1) == 1) active_.notify_one();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex busy_;  // held by the thread whose job runs
  std::atomic<std::uint32_t> generation_{0};
  std::atomic<bool> stop_{false}, open_{false};
  std::atomic<int> active_{0};
  // Set while no job is open; read by workers only once they find one open.
  const Body* body_ = nullptr;
  std::size_t count_ = 0, grain_ = 1;
  std::atomic<std::size_t> next_{0};
  std::mutex errorMutex_;
  std::exception_ptr error_;
};

Pool& ThePool() {
  // Never destroyed: joining the workers at exit crashes a process forked
  // from this one, where they do not exist. They wait idle on the pool's
  // own state, which stays to the end.
  static Pool* pool = new Pool;
  return *pool;
}

}  // namespace

std::size_t ParallelSlots() { return ThePool().Slots(); }

void ParallelFor(std::size_t count, std::size_t grain, const Body& body) {
  if (count == 0) return;
  grain = std::max<std::size_t>(grain, 1);
  if (count > grain && !inPiece && ThePool().Slots() > 1 && ThePool().TryRun(count, grain, body)) return;
  // On this thread alone the pieces keep the pool's promise too: one that
  // throws stops no other, and the first exception comes back at the end.
  std::exception_ptr error;
  for (std::size_t begin = 0; begin < count; begin += grain) {
    try {
      body(begin, std::min(begin + grain, count), 0);
    } catch (...) {
      if (!error) error = std::current_exception();
    }
  }
  if (error) std::rethrow_exception(error);
}
