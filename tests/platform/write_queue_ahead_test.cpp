// A stream's maker running ahead of the worker. While the worker is still at
// an earlier write, the parts wait for it and the maker goes on; at the
// stream, the maker is held a few parts ahead. Either way the file is every
// part, once, in order.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_write.h"
#include "platform/write_queue.h"
#include "scratch_folder.h"

namespace {

// Part `n`: a line with its number, so a part lost, repeated or moved shows.
std::string Part(int n) { return "part " + std::to_string(n) + std::string(200, '.') + "\r\n"; }

// A write function that holds the worker inside the write of "busy.rgd"
// until released, and keeps what it was given for the other files.
class HeldWrites {
 public:
  FileWriteQueue::WriteFunction Function() {
    return [this](const std::string& path, std::string_view bytes, std::string*) {
      std::unique_lock<std::mutex> lock(mutex_);
      if (path == "busy.rgd") {
        busy_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
      } else {
        written_ += bytes;
      }
      return true;
    };
  }
  void WaitUntilBusy() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return busy_; });
  }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      released_ = true;
    }
    changed_.notify_all();
  }
  std::string Written() {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool busy_ = false, released_ = false;
  std::string written_;
};

TEST(FileWriteQueueAhead, PartsMadeBeforeTheWorkerReachesTheStreamWaitForIt) {
  HeldWrites disk;
  FileWriteQueue queue(disk.Function());
  queue.Queue("busy.rgd", "earlier");
  disk.WaitUntilBusy();
  std::string whole;
  FileWriteQueue::Stream stream = queue.OpenStream("race.rgd");
  // The worker is held elsewhere: had the maker waited for it, this would
  // never end.
  for (int n = 0; n < 50; ++n) {
    stream.Write(Part(n));
    whole += Part(n);
  }
  disk.Release();
  for (int n = 50; n < 100; ++n) {
    stream.Write(Part(n));
    whole += Part(n);
  }
  stream.Close("end");
  queue.Flush();
  EXPECT_EQ(disk.Written(), whole + "end");
  EXPECT_TRUE(queue.TakeFailures().empty());
}

TEST(FileWriteQueueAhead, AStreamOfManyPartsReachesTheDiskWhole) {
  ScratchFolder folder;
  const std::string path = folder.Path("race.rgd");
  FileWriteQueue queue;
  std::string whole;
  {
    FileWriteQueue::Stream stream = queue.OpenStream(path);
    std::string buffer;
    for (int n = 0; n < 3000; ++n) {
      buffer += Part(n);
      if (buffer.size() < (std::size_t{64} << 10)) continue;
      whole += buffer;
      buffer = stream.Write(std::move(buffer));
      EXPECT_TRUE(buffer.empty());
    }
    whole += buffer;
    stream.Close(std::move(buffer));
  }
  queue.Flush();
  EXPECT_TRUE(queue.TakeFailures().empty());
  std::string file;
  ASSERT_TRUE(ReadFileBytes(path, file, std::size_t{1} << 30));
  EXPECT_TRUE(file == whole) << "the file (" << file.size() << " bytes) is not the parts (" << whole.size()
                             << " bytes)";
}

}  // namespace
