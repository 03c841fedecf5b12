#pragma once
// A notification with any number of listeners. Connecting gives a token;
// the listener stays connected as long as the token lives (or until its
// Disconnect). A listener may disconnect itself or another one, or connect
// a new one, while the signal is being sent: a disconnected listener is not
// called again, a new one is first called by the next sending. The signal
// may even be destroyed by one of its listeners.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace signal_detail {

struct SlotBase {
  virtual ~SlotBase() = default;
  bool alive = true;
};

struct State {
  std::vector<std::shared_ptr<SlotBase>> entries;
  int sending = 0;  // nesting depth of sends in progress

  void Remove(const SlotBase* slot) {
    for (auto& s : entries)
      if (s.get() == slot) s->alive = false;
    Purge();
  }
  // Dead entries leave the list only when no send walks it.
  void Purge() {
    if (sending > 0) return;
    std::erase_if(entries, [](const std::shared_ptr<SlotBase>& s) { return !s->alive; });
  }
};

}  // namespace signal_detail

// Keeps one listener connected; moving hands the connection over.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<signal_detail::State> state, std::weak_ptr<signal_detail::SlotBase> slot)
      : state_(std::move(state)), slot_(std::move(slot)) {}
  Connection(Connection&& other) noexcept = default;
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      state_ = std::move(other.state_);
      slot_ = std::move(other.slot_);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    auto state = state_.lock();
    auto slot = slot_.lock();
    if (state && slot) state->Remove(slot.get());
    state_.reset();
    slot_.reset();
  }
  // False once disconnected or once the signal is gone.
  bool Connected() const {
    auto slot = slot_.lock();
    return !state_.expired() && slot && slot->alive;
  }

 private:
  std::weak_ptr<signal_detail::State> state_;
  std::weak_ptr<signal_detail::SlotBase> slot_;
};

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // The token must be kept: dropping it disconnects at once.
  [[nodiscard]] Connection Connect(Listener listener) {
    auto slot = std::make_shared<Slot>();
    slot->listener = std::move(listener);
    state_->entries.push_back(slot);
    return Connection(state_, slot);
  }

  // Calls every listener connected when the sending begins, in the order
  // they connected.
  void operator()(Args... args) const {
    if (state_->entries.empty()) return;
    std::shared_ptr<signal_detail::State> state = state_;  // survives a listener destroying the signal
    ++state->sending;
    const std::size_t count = state->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      std::shared_ptr<signal_detail::SlotBase> slot = state->entries[i];  // survives its own disconnection
      if (slot->alive) static_cast<Slot&>(*slot).listener(args...);
    }
    --state->sending;
    state->Purge();
  }

  // How many listeners are connected.
  int Count() const {
    int count = 0;
    for (const auto& slot : state_->entries) count += slot->alive ? 1 : 0;
    return count;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Slot : signal_detail::SlotBase {
    Listener listener;
  };
  std::shared_ptr<signal_detail::State> state_ = std::make_shared<signal_detail::State>();
};
