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
  done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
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

void FileWriteQueue::SetOnWritten(std::function<void()> onWritten) {
  std::lock_guard<std::mutex> lock(callbackMutex_);
  onWritten_ = std::move(onWritten);
}

void FileWriteQueue::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Stopping still writes what was queued: closing loses nothing.
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    writing_ = job.path;
    lock.unlock();

    std::string error;
    const bool ok = write_(job.path, job.bytes, &error);
    job.bytes = std::string();  // the memory goes back before the next wait

    lock.lock();
    if (!ok) failures_.push_back({job.path, error});
    lock.unlock();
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
