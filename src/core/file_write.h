#pragma once
// Whole files read and written as bytes, by cp1251 names.
//
// A write never destroys the old file first: the bytes go to a new file
// beside the target, every write is checked and flushed to the disk, and
// only then is the new file renamed over the target. A failure at any step
// removes the new file and leaves the old one as it was.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

class FileBuffer;

// The operating system's path of a cp1251 file name.
std::filesystem::path NativePath(const std::string& fileName);

// False when the file could not be written completely; `error` (optional)
// then says why, in cp1251. A symbolic link is followed: the file it leads
// to is replaced and the link stays. A file without write permission is
// refused, not replaced.
bool WriteFileAtomically(const std::string& fileName, std::string_view bytes, std::string* error = nullptr);

// The same atomic write for bytes that come in parts while the rest is
// still being made. Each part goes to the temporary file at once and the
// disk is set to work on every megabyte as it is complete, so the flush at
// the end waits only for what came last. Commit flushes, renames over the
// target and flushes the folder; a writer that goes without a successful
// Commit removes its temporary file and leaves the old one as it was.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::string& fileName);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // False once a step has failed; the parts after it are not written.
  bool Append(std::string_view bytes);
  // True when every part was written and the file replaced its target.
  bool Commit();
  // Why the write failed, in cp1251; empty while it has not.
  const std::string& Error() const { return error_; }

 private:
  bool Fail(int code);
  bool Fail(std::string why);

  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
  std::size_t written_ = 0;
  std::size_t started_ = 0;  // bytes the disk was set to work on
  std::string error_;
  bool committed_ = false;
};

// Removes what saves of this file killed half-way left beside it (the
// temporary "NAME.<pid>-<hex>.tmp~" files): those of this process's ended
// saves and those whose writing process has ended. The temporary file of a
// save still running, here or in another instance, stays.
void RemoveSaveLeftovers(const std::string& fileName);

// The whole file. False when it cannot be opened or read, or is larger than
// `maxBytes`; `bytes` is then empty.
bool ReadFileBytes(const std::string& fileName, std::string& bytes, std::size_t maxBytes);
// The same into a buffer that a large file gets in memory of its own (see
// core/file_buffer.h).
bool ReadFileBuffer(const std::string& fileName, FileBuffer& bytes, std::size_t maxBytes);

bool FileExists(const std::string& fileName);
