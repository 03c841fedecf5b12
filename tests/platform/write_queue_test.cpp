// Files written on the worker: the newest bytes win over unwritten older
// ones, failures come back to the caller, closing writes what is queued, and
// a kill during a write leaves the old file or the new one.
#include "platform/write_queue.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/file_write.h"
#include "scratch_folder.h"

namespace {

// A write function that records what it was given and can hold the worker
// inside a write until the test lets it go.
class RecordingWrites {
 public:
  FileWriteQueue::WriteFunction Function() {
    return [this](const std::string& path, std::string_view bytes, std::string* error) {
      std::unique_lock<std::mutex> lock(mutex_);
      started_.push_back(path);
      changed_.notify_all();
      changed_.wait(lock, [this] { return !held_; });
      written_.emplace_back(path, std::string(bytes));
      if (path == failing_) {
        *error = "No space left on device";
        return false;
      }
      return true;
    };
  }
  void Hold() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = true;
  }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      held_ = false;
    }
    changed_.notify_all();
  }
  // Waits until the worker is inside the write of `path`.
  void WaitUntilWriting(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return !started_.empty() && started_.back() == path; });
  }
  void FailFor(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    failing_ = path;
  }
  std::vector<std::pair<std::string, std::string>> Written() {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  std::string failing_;
  std::vector<std::string> started_;
  std::vector<std::pair<std::string, std::string>> written_;
};

using Writes = std::vector<std::pair<std::string, std::string>>;

TEST(FileWriteQueue, ALaterCopySupersedesAnUnwrittenOneButNotTheOneUnderWay) {
  RecordingWrites disk;
  FileWriteQueue queue(disk.Function());
  disk.Hold();
  queue.Queue("copy.tmp", "edit 1");
  disk.WaitUntilWriting("copy.tmp");
  // The worker is inside the first write: these wait, and the last of them
  // for the same file replaces the earlier ones.
  queue.Queue("copy.tmp", "edit 2");
  queue.Queue("race.rgd", "saved");
  queue.Queue("copy.tmp", "edit 3");
  EXPECT_FALSE(queue.Idle());
  disk.Release();
  queue.Flush();
  EXPECT_TRUE(queue.Idle());
  EXPECT_EQ(disk.Written(), (Writes{{"copy.tmp", "edit 1"}, {"copy.tmp", "edit 3"}, {"race.rgd", "saved"}}));
  EXPECT_TRUE(queue.TakeFailures().empty());
}

TEST(FileWriteQueue, AFailureIsHandedBackOnceAndTheWorkerGoesOn) {
  RecordingWrites disk;
  disk.FailFor("full/copy.tmp");
  FileWriteQueue queue(disk.Function());
  int notes = 0;
  std::mutex notesMutex;
  queue.SetOnWritten([&] {
    std::lock_guard<std::mutex> lock(notesMutex);
    ++notes;
  });
  queue.Queue("full/copy.tmp", "a");
  queue.Queue("other.rgd", "b");
  queue.Flush();
  const std::vector<WriteFailure> failures = queue.TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].path, "full/copy.tmp");
  EXPECT_EQ(failures[0].error, "No space left on device");
  EXPECT_TRUE(queue.TakeFailures().empty()) << "a failure is reported once";
  EXPECT_EQ(disk.Written().size(), 2u);
  queue.SetOnWritten(nullptr);
  std::lock_guard<std::mutex> lock(notesMutex);
  EXPECT_EQ(notes, 2);
}

TEST(FileWriteQueue, AForgottenCopyIsNotWrittenAfterwards) {
  RecordingWrites disk;
  FileWriteQueue queue(disk.Function());
  disk.Hold();
  queue.Queue("race.rgd", "saved");
  disk.WaitUntilWriting("race.rgd");
  queue.Queue("copy.tmp", "stale");
  // Another file is under way: forgetting the copy does not wait for it.
  queue.Forget("copy.tmp");
  disk.Release();
  queue.Flush();
  EXPECT_EQ(disk.Written(), (Writes{{"race.rgd", "saved"}}));
}

// The bytes' buffers go round: the buffer of a finished write, or room the
// worker made, is handed out empty for the next bytes, the larger one kept.
TEST(FileWriteQueue, BuffersComeBackEmptyForTheNextBytes) {
  RecordingWrites disk;
  FileWriteQueue queue(disk.Function());
  EXPECT_EQ(queue.TakeBuffer().capacity(), std::string().capacity()) << "no buffer before any write";

  std::string bytes(100000, 'a');
  const char* const memory = bytes.data();
  queue.Queue("copy.tmp", std::move(bytes));
  queue.Flush();
  std::string buffer = queue.TakeBuffer();
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(buffer.data(), memory) << "the written buffer itself comes back";
  EXPECT_EQ(queue.TakeBuffer().capacity(), std::string().capacity()) << "a buffer is handed out once";

  // Room asked for is made on the worker; room that fits is not made again.
  disk.Hold();
  buffer += "edit 2";
  queue.Queue("copy.tmp", std::move(buffer));
  disk.WaitUntilWriting("copy.tmp");
  queue.Reserve(300000);
  EXPECT_FALSE(queue.Idle());
  disk.Release();
  queue.Flush();
  EXPECT_EQ(disk.Written().back(), (std::pair<std::string, std::string>{"copy.tmp", "edit 2"}));
  buffer = queue.TakeBuffer();
  EXPECT_TRUE(buffer.empty());
  EXPECT_GE(buffer.capacity(), 300000u);
  const char* const room = buffer.data();
  queue.Queue("copy.tmp", std::move(buffer));
  queue.Reserve(1000);
  queue.Queue("race.rgd", std::string(200, 'r'));
  queue.Flush();
  EXPECT_EQ(queue.TakeBuffer().data(), room) << "the larger buffer is kept";
  EXPECT_EQ(disk.Written().size(), 4u);
}

TEST(FileWriteQueue, ClosingWritesEverythingQueuedToTheDisk) {
  ScratchFolder folder;
  {
    FileWriteQueue queue;
    for (int i = 0; i < 5; ++i) queue.Queue(folder.Path("file" + std::to_string(i)), std::string(100000, 'a' + i));
    queue.Queue(folder.Path("no such folder/file"), "x");
  }
  for (int i = 0; i < 5; ++i) {
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(folder.Path("file" + std::to_string(i)), bytes, 1 << 20)) << i;
    EXPECT_EQ(bytes, std::string(100000, 'a' + i));
  }
}

TEST(FileWriteQueue, TheRealWriteReportsWhyItFailed) {
  ScratchFolder folder;
  FileWriteQueue queue;
  queue.Queue(folder.Path("no such folder/copy.tmp"), "x");
  queue.Flush();
  const std::vector<WriteFailure> failures = queue.TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].path, folder.Path("no such folder/copy.tmp"));
  EXPECT_FALSE(failures[0].error.empty());
}

int FilesIn(const ScratchFolder& folder) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder.Root()),
                                        std::filesystem::directory_iterator()));
}

// The size of the one temporary file beside `target`; -1 while there is none.
long long TemporaryFileSize(const ScratchFolder& folder, const std::string& target) {
  const std::string stem = std::filesystem::path(target).filename().string() + ".";
  for (const auto& entry : std::filesystem::directory_iterator(folder.Root())) {
    const std::string name = entry.path().filename().string();
    std::error_code ec;
    const auto size = std::filesystem::file_size(entry.path(), ec);
    if (name.starts_with(stem) && name.ends_with(".tmp~") && !ec) return static_cast<long long>(size);
  }
  return -1;
}

std::string Read(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes, 64 << 20)) << path;
  return bytes;
}

// A streamed file reaches the disk part by part while the caller is still
// making the rest, after what was queued before it, and replaces its target
// only once closed.
TEST(FileWriteQueue, AStreamIsWrittenAsItComesAndReplacesTheFileOnlyWhenClosed) {
  ScratchFolder folder;
  const std::string target = folder.Path("race.rgd");
  const std::string before = folder.Path("copy.tmp");
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  FileWriteQueue queue;
  queue.Queue(before, "queued first");
  const std::string first(3 << 19, 'a'), second(5 << 18, 'b');
  FileWriteQueue::Stream stream = queue.OpenStream(target);
  std::string next = stream.Write(first);
  EXPECT_TRUE(next.empty());
  // The worker writes the part while the stream is still open (the test
  // goes on only once it has).
  while (TemporaryFileSize(folder, target) < static_cast<long long>(first.size())) std::this_thread::yield();
  EXPECT_EQ(Read(target), "old");
  EXPECT_EQ(Read(before), "queued first");
  next = stream.Write(second);
  stream.Close("end");
  queue.Flush();
  EXPECT_EQ(Read(target), first + second + "end");
  EXPECT_TRUE(queue.TakeFailures().empty());
  EXPECT_EQ(FilesIn(folder), 2);

  // The parts' buffers come back, empty, for the next stream's parts.
  FileWriteQueue::Stream again = queue.OpenStream(target);
  const std::string buffer = again.Write("x");
  EXPECT_TRUE(buffer.empty());
  EXPECT_GE(buffer.capacity(), second.size());
  again.Close("y");
  queue.Flush();
  EXPECT_EQ(Read(target), "xy");
}

// A stream that goes unclosed (its maker failed half-way) writes nothing
// over its file, leaves nothing beside it and is no failure; a stream that
// fails says why once; the worker goes on with the next writes either way.
TEST(FileWriteQueue, AnUnclosedStreamWritesNothingAndAFailedOneIsHandedBackOnce) {
  ScratchFolder folder;
  const std::string target = folder.Path("race.rgd");
  const std::string missing = folder.Path("no such folder/race.rgd");
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  FileWriteQueue queue;
  {
    FileWriteQueue::Stream dropped = queue.OpenStream(target);
    dropped.Write(std::string(1 << 20, 'a'));
  }
  {
    FileWriteQueue::Stream failing = queue.OpenStream(missing);
    failing.Write("a");
    failing.Close("b");
  }
  queue.Queue(folder.Path("other.rgd"), "next");
  queue.Flush();
  EXPECT_EQ(Read(target), "old");
  EXPECT_EQ(Read(folder.Path("other.rgd")), "next");
  EXPECT_EQ(FilesIn(folder), 2);
  const std::vector<WriteFailure> failures = queue.TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].path, missing);
  EXPECT_EQ(failures[0].error, "папка не существует");
  EXPECT_TRUE(queue.TakeFailures().empty());
}

// A stream takes its place in the queue: an older write of its file not yet
// begun is dropped, a newer one follows it, and a write function of the
// caller's gets the stream's bytes whole.
TEST(FileWriteQueue, AStreamReplacesAnUnbegunWriteOfItsFileAndANewerOneFollowsIt) {
  RecordingWrites disk;
  FileWriteQueue queue(disk.Function());
  disk.Hold();
  queue.Queue("busy.rgd", "under way");
  disk.WaitUntilWriting("busy.rgd");
  queue.Queue("race.rgd", "stale");
  FileWriteQueue::Stream stream = queue.OpenStream("race.rgd");
  stream.Write("made ");
  queue.Queue("race.rgd", "newer");
  stream.Write("in ");
  stream.Close("parts");
  disk.Release();
  queue.Flush();
  EXPECT_EQ(disk.Written(),
            (Writes{{"busy.rgd", "under way"}, {"race.rgd", "made in parts"}, {"race.rgd", "newer"}}));
}

// A child process writes two versions of one file in turn through the
// worker and tells the parent through a pipe each time a write begins; the
// parent kills it right then. The file is always one version whole.
TEST(FileWriteQueue, AKillDuringTheWorkersWriteLeavesTheOldFileOrTheNewOne) {
  ScratchFolder folder;
  const std::string target = folder.Path("race.rgd");
  const std::string oldBytes(3 << 20, 'o');
  const std::string newBytes(2 << 20, 'n');
  ASSERT_TRUE(WriteFileAtomically(target, oldBytes));
  for (int writesBeforeKill : {1, 2, 5}) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      const int signal = pipeEnds[1];
      FileWriteQueue queue([signal](const std::string& path, std::string_view bytes, std::string* error) {
        const char started = 's';
        if (::write(signal, &started, 1) != 1) ::_exit(3);
        return WriteFileAtomically(path, bytes, error);
      });
      for (int round = 0;; ++round) {
        queue.Queue(target, round % 2 == 0 ? newBytes : oldBytes);
        queue.Flush();
      }
    }
    ::close(pipeEnds[1]);
    char note = 0;
    for (int i = 0; i < writesBeforeKill; ++i) ASSERT_EQ(::read(pipeEnds[0], &note, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeEnds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << writesBeforeKill;

    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(target, bytes, 8 << 20));
    EXPECT_TRUE(bytes == oldBytes || bytes == newBytes)
        << "after " << writesBeforeKill << " writes: " << bytes.size() << " bytes, a mix";
  }
}

}  // namespace
