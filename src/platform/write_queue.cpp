#include "platform/write_queue.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/file_write.h"

namespace {

// A stream's maker waits while this many of its parts wait for the worker:
// parts made further ahead would each take memory of their own, and on a
// virtual machine filling memory the process never used costs the maker
// about as long as the worker takes to write them. Kept to a few buffers
// taking turns, the maker touches no new memory after the first parts.
constexpr std::size_t kPartsAhead = 4;
// Buffers of stream parts kept for the next parts: as many as wait and are
// written at a time, with one being made meanwhile.
constexpr std::size_t kPooledParts = 2 * kPartsAhead + 1;
// Larger buffers (a whole file's) are not kept as parts, nor small ones,
// which are quickly made.
constexpr std::size_t kLargestPooledPart = std::size_t{4} << 20;
constexpr std::size_t kSmallestPooledPart = std::size_t{64} << 10;

}  // namespace

// Guarded by the queue's mutex.
struct FileWriteQueue::StreamState {
  std::deque<std::string> parts;
  bool underWay = false;  // the worker is writing this stream
  bool closed = false;
  bool abandoned = false;
};

FileWriteQueue::Stream::Stream(FileWriteQueue& queue, std::shared_ptr<StreamState> state)
    : queue_(&queue), state_(std::move(state)) {}

FileWriteQueue::Stream::Stream(Stream&& other) noexcept
    : queue_(other.queue_), state_(std::move(other.state_)) {}

FileWriteQueue::Stream::~Stream() {
  if (!state_) return;
  {
    std::lock_guard<std::mutex> lock(queue_->mutex_);
    if (state_->closed) return;
    state_->abandoned = true;
  }
  queue_->wake_.notify_all();
}

std::string FileWriteQueue::Stream::Write(std::string part) {
  std::string next;
  {
    std::unique_lock<std::mutex> lock(queue_->mutex_);
    if (!state_->closed && !state_->abandoned && !part.empty()) state_->parts.push_back(std::move(part));
    queue_->wake_.notify_all();
    // Only the worker at this stream takes its parts: before it gets there
    // (it finishes the writes queued earlier) the parts wait, as they come.
    queue_->done_.wait(lock, [this] { return !state_->underWay || state_->parts.size() < kPartsAhead; });
    if (!queue_->partBuffers_.empty()) {
      next = std::move(queue_->partBuffers_.back());
      queue_->partBuffers_.pop_back();
    }
  }
  next.clear();
  return next;
}

void FileWriteQueue::Stream::Close(std::string last) {
  {
    std::lock_guard<std::mutex> lock(queue_->mutex_);
    if (state_->closed || state_->abandoned) return;
    if (!last.empty()) state_->parts.push_back(std::move(last));
    state_->closed = true;
  }
  queue_->wake_.notify_all();
}

FileWriteQueue::FileWriteQueue(WriteFunction write)
    : toDisk_(!write),
      write_(write ? std::move(write) : WriteFunction([](const std::string& path, std::string_view bytes,
                                                         std::string* error) {
        return WriteFileAtomically(path, bytes, error);
      })) {
  worker_ = std::thread([this] { Run(); });
}

FileWriteQueue::~FileWriteQueue() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void FileWriteQueue::Queue(std::string path, std::string bytes) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto same =
        std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.path == path && !job.stream; });
    if (same != jobs_.end())
      same->bytes = std::move(bytes);
    else
      jobs_.push_back({std::move(path), std::move(bytes), nullptr});
  }
  wake_.notify_one();
}

FileWriteQueue::Stream FileWriteQueue::OpenStream(std::string path) {
  auto state = std::make_shared<StreamState>();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(),
                               [&](const Job& job) { return job.path == path && !job.stream; }),
                jobs_.end());
    jobs_.push_back({std::move(path), {}, state});
  }
  wake_.notify_all();
  return Stream(*this, state);
}

void FileWriteQueue::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return jobs_.empty() && !busy_ && wantedRoom_ == 0; });
}

void FileWriteQueue::Forget(const std::string& path) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (Job& job : jobs_)
    if (job.path == path && job.stream) job.stream->abandoned = true;
  jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.path == path; }),
              jobs_.end());
  done_.wait(lock, [&] { return !busy_ || writing_ != path; });
}

std::vector<WriteFailure> FileWriteQueue::TakeFailures() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(failures_, {});
}

bool FileWriteQueue::Idle() {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.empty() && !busy_;
}

std::string FileWriteQueue::TakeBuffer() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(spare_, std::string());
}

void FileWriteQueue::PlanRoom(std::size_t room) {
  std::lock_guard<std::mutex> lock(mutex_);
  plannedRoom_ = room;
}

std::size_t FileWriteQueue::PlannedRoom() {
  std::lock_guard<std::mutex> lock(mutex_);
  return plannedRoom_;
}

void FileWriteQueue::Reserve(std::size_t room) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (room <= std::max(spare_.capacity(), wantedRoom_)) return;
    wantedRoom_ = room;
  }
  wake_.notify_one();
}

void FileWriteQueue::SetOnWritten(std::function<void()> onWritten) {
  std::lock_guard<std::mutex> lock(callbackMutex_);
  onWritten_ = std::move(onWritten);
}

void FileWriteQueue::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty() || wantedRoom_ != 0; });
    if (jobs_.empty()) {
      // Stopping still writes what was queued (closing loses nothing), but
      // makes no more room.
      if (stopping_) return;
      MakeRoom(lock);
      continue;
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    writing_ = job.path;

    std::string error;
    bool ok;
    std::string unused;
    if (job.stream) {
      ok = WriteStream(job, lock, error);
    } else {
      lock.unlock();
      ok = write_(job.path, job.bytes, &error);
      lock.lock();
      unused = Recycle(std::move(job.bytes));
    }
    if (!ok) failures_.push_back({job.path, error});
    lock.unlock();
    // A buffer not kept is freed before the next wait, off the lock.
    unused = std::string();
    // The note goes out before the write counts as done, so whoever waits
    // for the queue also knows every note has been sent.
    {
      std::lock_guard<std::mutex> callback(callbackMutex_);
      if (onWritten_) onWritten_();
    }
    lock.lock();
    busy_ = false;
    writing_.clear();
    done_.notify_all();
  }
}

std::string FileWriteQueue::Recycle(std::string buffer) {
  // The larger buffer is kept for the next whole bytes, a smaller one for
  // the next parts of a stream.
  buffer.clear();
  if (buffer.capacity() > spare_.capacity()) spare_.swap(buffer);
  if (buffer.capacity() >= kSmallestPooledPart && buffer.capacity() <= kLargestPooledPart &&
      partBuffers_.size() < kPooledParts) {
    partBuffers_.push_back(std::move(buffer));
    return {};
  }
  return buffer;
}

bool FileWriteQueue::WriteStream(Job& job, std::unique_lock<std::mutex>& lock, std::string& error) {
  StreamState& state = *job.stream;
  std::optional<AtomicFileWriter> file;
  if (toDisk_) {
    lock.unlock();
    file.emplace(job.path);
    lock.lock();
  }
  // A write function of the caller's takes the bytes whole.
  std::string gathered;
  state.underWay = true;
  for (;;) {
    wake_.wait(lock, [&] { return !state.parts.empty() || state.closed || state.abandoned || stopping_; });
    // Closing the queue with the stream still open: its bytes are not all
    // there, so nothing replaces the target.
    if (state.abandoned || (stopping_ && !state.closed && state.parts.empty())) return true;
    std::deque<std::string> parts = std::exchange(state.parts, {});
    const bool last = state.closed;
    // The maker may go on.
    done_.notify_all();
    lock.unlock();
    for (const std::string& part : parts) {
      if (file)
        file->Append(part);
      else
        gathered += part;
    }
    bool ok = true;
    if (last) {
      ok = file ? file->Commit() : write_(job.path, gathered, &error);
      if (!ok && file) error = file->Error();
    }
    std::vector<std::string> unused;
    lock.lock();
    for (std::string& part : parts) unused.push_back(Recycle(std::move(part)));
    if (last) return ok;
    lock.unlock();
    unused.clear();
    lock.lock();
  }
}

void FileWriteQueue::MakeRoom(std::unique_lock<std::mutex>& lock) {
  const std::size_t room = std::exchange(wantedRoom_, 0);
  // A write may have handed back a buffer that fits since.
  if (spare_.capacity() >= room) {
    done_.notify_all();
    return;
  }
  busy_ = true;
  lock.unlock();
  std::string buffer;
  buffer.resize(room);  // writes every page once
  buffer.clear();
  lock.lock();
  if (buffer.capacity() > spare_.capacity()) spare_.swap(buffer);
  lock.unlock();
  buffer = std::string();
  lock.lock();
  busy_ = false;
  done_.notify_all();
}
