#include "platform/write_queue.h"

#include <algorithm>
#include <utility>

#include "core/file_write.h"

FileWriteQueue::FileWriteQueue(WriteFunction write)
    : write_(write ? std::move(write) : WriteFunction([](const std::string& path, std::string_view bytes,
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
    const auto same = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.path == path; });
    if (same != jobs_.end())
      same->bytes = std::move(bytes);
    else
      jobs_.push_back({std::move(path), std::move(bytes)});
  }
  wake_.notify_one();
}

void FileWriteQueue::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return jobs_.empty() && !busy_ && wantedRoom_ == 0; });
}

void FileWriteQueue::Forget(const std::string& path) {
  std::unique_lock<std::mutex> lock(mutex_);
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
    lock.unlock();

    std::string error;
    const bool ok = write_(job.path, job.bytes, &error);

    lock.lock();
    if (!ok) failures_.push_back({job.path, error});
    // The larger buffer is kept for the next bytes; the other goes back
    // before the next wait.
    job.bytes.clear();
    if (job.bytes.capacity() > spare_.capacity()) spare_.swap(job.bytes);
    lock.unlock();
    job.bytes = std::string();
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
