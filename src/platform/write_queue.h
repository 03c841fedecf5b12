#pragma once
// Files written on a worker thread, so that the thread that made the bytes
// (the window's) never waits for the disk. Each write goes through a
// temporary file renamed over the target, so a program killed mid-write
// leaves the old file or the new one. A write queued for a file whose
// earlier write has not begun replaces it: only the newest bytes matter.
//
// The buffers of written bytes are handed back for the next bytes rather
// than freed: memory the process has never touched costs a page fault a
// page on its first write, which on a virtual machine adds up to tens of
// milliseconds for a large regatta's few megabytes, on the thread that
// makes the bytes. Touched once, a buffer fills at the speed of memory.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct WriteFailure {
  std::string path;   // cp1251
  std::string error;  // the system's words, UTF-8
};

class FileWriteQueue {
  struct StreamState;

 public:
  // Writes one file; false with `error` set on failure.
  using WriteFunction = std::function<bool(const std::string& path, std::string_view bytes, std::string* error)>;

  // A file whose bytes are handed over in parts while the rest is still
  // being made: the worker writes each part as it comes (after the writes
  // queued before the stream), so the disk works meanwhile. Close hands
  // over the last part; the file then replaces its target as a queued write
  // does, and a failure is handed back the same way. A stream that goes
  // without Close writes nothing over its target. Flush and Forget wait for
  // an open stream to be closed, so its owner closes it first; it never
  // outlives its queue.
  class Stream {
   public:
    Stream(Stream&& other) noexcept;
    Stream& operator=(Stream&&) = delete;
    ~Stream();
    // Hands over a part; gives back an empty buffer for the next one, with
    // the room of a part written before when one is free. Once the worker
    // is at this stream, waits while a few parts are still waiting for it.
    std::string Write(std::string part);
    void Close(std::string last);

   private:
    friend class FileWriteQueue;
    Stream(FileWriteQueue& queue, std::shared_ptr<StreamState> state);
    FileWriteQueue* queue_;
    std::shared_ptr<StreamState> state_;
  };

  // `write` defaults to the atomic file write.
  explicit FileWriteQueue(WriteFunction write = {});
  // Writes everything still queued, then stops the worker.
  ~FileWriteQueue();
  FileWriteQueue(const FileWriteQueue&) = delete;
  FileWriteQueue& operator=(const FileWriteQueue&) = delete;

  // Hands the bytes to the worker; returns at once.
  void Queue(std::string path, std::string bytes);
  // Starts a streamed write; a queued write to that file not yet begun is
  // dropped, as these bytes are newer.
  Stream OpenStream(std::string path);
  // Waits until every queued write, and the room asked for, is done.
  void Flush();
  // Drops a queued write to that file and waits for one under way, so the
  // caller may remove or read the file.
  void Forget(const std::string& path);
  // The writes that failed since the last call, oldest first.
  std::vector<WriteFailure> TakeFailures();
  // Whether nothing is queued or being written.
  bool Idle();
  // An empty buffer for the next bytes to queue, its memory touched
  // already: the buffer of a finished write, or room made by Reserve. An
  // empty string with no room when there is none.
  std::string TakeBuffer();
  // The room the next Reserve() without a size asks for: the caller knows
  // it when it reads a file, but needs the room only once it writes.
  void PlanRoom(std::size_t room);
  void Reserve() { Reserve(PlannedRoom()); }
  std::size_t PlannedRoom();
  // Asks the worker to have a buffer of at least `room` bytes ready for
  // TakeBuffer, made and touched on its thread once no write waits.
  void Reserve(std::size_t room);
  // Called on the worker's thread after every finished write (a window
  // posts itself a note to collect the failures); never while a call of
  // this class on another thread waits for it to return.
  void SetOnWritten(std::function<void()> onWritten);

 private:
  struct Job {
    std::string path;
    std::string bytes;
    std::shared_ptr<StreamState> stream;  // set for a streamed write
  };
  void Run();
  // Writes a stream's parts as they come, with `lock` (held on entry and
  // exit) let go meanwhile; false with `error` set when the write failed.
  bool WriteStream(Job& job, std::unique_lock<std::mutex>& lock, std::string& error);
  // Keeps a written buffer's room for the next bytes (with the lock held);
  // gives back what is not kept, to be freed off the lock.
  std::string Recycle(std::string buffer);
  // Makes the room asked for, with `lock` (held on entry and exit) let go
  // meanwhile.
  void MakeRoom(std::unique_lock<std::mutex>& lock);

  // Set before `write_` takes the function: the atomic file write, which
  // takes a stream part by part.
  bool toDisk_;
  WriteFunction write_;
  std::mutex mutex_;
  std::condition_variable wake_;  // a job came, or the queue stops
  std::condition_variable done_;  // a job finished
  std::deque<Job> jobs_;
  std::string writing_;  // the path under way; empty when none
  bool busy_ = false;
  bool stopping_ = false;
  std::vector<WriteFailure> failures_;
  std::string spare_;           // empty; its capacity is touched memory
  std::vector<std::string> partBuffers_;  // empty, for the parts of streams
  std::size_t wantedRoom_ = 0;  // room asked for; 0 when none is due
  std::size_t plannedRoom_ = 0;
  std::mutex callbackMutex_;
  std::function<void()> onWritten_;
  std::thread worker_;
};
