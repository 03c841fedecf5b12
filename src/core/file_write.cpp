#include "core/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstring>
#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <system_error>
#include <vector>

#include "core/cp1251.h"
#include "core/file_buffer.h"

namespace {

// The reason in the user's language for the failures a scorer can meet
// and act on; the system's words for the rest.
std::string SystemError(int code) {
  switch (code) {
    case ENOSPC:
    case EDQUOT:
      return "недостаточно места на диске";
    case EFBIG:
      return "превышен допустимый размер файла";
    case EACCES:
    case EPERM:
      return "нет прав на запись";
    case EROFS:
      return "диск доступен только для чтения";
    case ENOENT:
      return "папка не существует";
    case EISDIR:
      return "указана папка, а не файл";
    default:
      return Utf8ToCp1251(std::generic_category().message(code));
  }
}

constexpr std::string_view kTempEnd = ".tmp~";
constexpr std::size_t kTempDigits = 12;

// The temporary files of saves still running in this process: a leftover
// sweep must not take them for leftovers.
std::mutex& TempsMutex() {
  static std::mutex mutex;
  return mutex;
}
std::set<std::filesystem::path>& TempsInUse() {
  static std::set<std::filesystem::path> temps;
  return temps;
}

// A file-size limit ends the process with SIGXFSZ unless the signal is
// ignored; ignored, the write fails with EFBIG and is reported.
void IgnoreFileSizeSignal() {
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

// The file a symbolic link leads to (the name itself when it is none), so
// that a save replaces the file and keeps the link.
std::filesystem::path LinkTarget(std::filesystem::path path) {
  std::error_code ec;
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(path, ec); ++hops) {
    std::filesystem::path next = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// Writes all bytes, retrying short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A temporary file is "NAME.<pid of its writer>-<random hex>.tmp~": the pid
// says whose it is, so a sweep never takes the file of another running
// instance of the program for a leftover, and the random part keeps two
// saves of one process apart.
std::string UniqueSuffix() {
  static std::mutex mutex;
  static std::mt19937_64 generator{std::random_device{}()};
  static const char digits[] = "0123456789abcdef";
  std::string suffix = "." + std::to_string(::getpid()) + "-";
  std::uint64_t value;
  {
    std::lock_guard<std::mutex> lock(mutex);
    value = generator();
  }
  for (std::size_t i = 0; i < kTempDigits; ++i, value >>= 4) suffix += digits[value & 15];
  return suffix + std::string(kTempEnd);
}

// The writer's pid of a temporary file's middle part ("<pid>-<hex>");
// nothing when the part is not one the program makes.
std::optional<pid_t> TempWriter(std::string_view middle) {
  const std::size_t dash = middle.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > 9 || middle.size() - dash - 1 != kTempDigits) return {};
  pid_t pid = 0;
  for (char c : middle.substr(0, dash)) {
    if (c < '0' || c > '9') return {};
    pid = pid * 10 + (c - '0');
  }
  if (middle.substr(dash + 1).find_first_not_of("0123456789abcdef") != std::string_view::npos) return {};
  return pid;
}

// Only the writer itself, or nobody once the writer has ended, may take its
// temporary file away. A pid that cannot be checked counts as running.
bool WriterMayBeRunning(pid_t pid) {
  if (pid <= 0) return true;
  if (pid == ::getpid()) return false;  // this process's own: the in-use set guards its running saves
  return !(::kill(pid, 0) != 0 && errno == ESRCH);
}

// Makes the rename itself durable; a folder that cannot be synced is no
// reason to report the file as lost, so failures are ignored.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path NativePath(const std::string& fileName) {
  const std::string utf8 = Cp1251ToUtf8(fileName);
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

void RemoveSaveLeftovers(const std::string& fileName) {
  const std::filesystem::path target = LinkTarget(NativePath(fileName));
  const std::string stem = target.filename().string() + ".";
  if (stem.size() == 1) return;
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec), end;
  if (ec) return;
  std::vector<std::filesystem::path> leftovers;
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    if (name.size() <= stem.size() + kTempEnd.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - kTempEnd.size(), kTempEnd.size(), kTempEnd) != 0)
      continue;
    const std::optional<pid_t> writer =
        TempWriter(std::string_view(name).substr(stem.size(), name.size() - stem.size() - kTempEnd.size()));
    if (writer && !WriterMayBeRunning(*writer)) leftovers.push_back(it->path());
  }
  std::lock_guard<std::mutex> lock(TempsMutex());
  for (const auto& path : leftovers)
    if (!TempsInUse().count(path) && std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
      std::filesystem::remove(path, ec);
}

AtomicFileWriter::AtomicFileWriter(const std::string& fileName) {
  IgnoreFileSizeSignal();
  target_ = LinkTarget(NativePath(fileName));
  std::error_code ec;
  if (target_.filename().empty() || std::filesystem::is_directory(target_, ec)) {
    Fail(EISDIR);
    return;
  }
  // A file its owner made read-only is not replaced behind their back,
  // whoever runs the program.
  struct stat existing {};
  if (::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
      ((existing.st_mode & 0222) == 0 || ::access(target_.c_str(), W_OK) != 0)) {
    Fail("файл доступен только для чтения");
    return;
  }
  RemoveSaveLeftovers(fileName);

  std::filesystem::path temp = target_;
  temp += UniqueSuffix();
  fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    // The new file is made in the folder: a folder that takes no new files
    // is what the scorer must change, whatever the file's own rights.
    const int code = errno;
    if (code == EACCES || code == EPERM || code == EROFS)
      Fail(SystemError(code) + " в папку " + Utf8ToCp1251(target_.parent_path().string()));
    else
      Fail(code);
    return;
  }
  temp_ = std::move(temp);
  std::lock_guard<std::mutex> lock(TempsMutex());
  TempsInUse().insert(temp_);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (temp_.empty()) return;
  if (!committed_) ::unlink(temp_.c_str());
  std::lock_guard<std::mutex> lock(TempsMutex());
  TempsInUse().erase(temp_);
}

bool AtomicFileWriter::Fail(int code) { return Fail(SystemError(code)); }

bool AtomicFileWriter::Fail(std::string why) {
  if (error_.empty()) error_ = std::move(why);
  return false;
}

bool AtomicFileWriter::Append(std::string_view bytes) {
  if (!error_.empty() || fd_ < 0) return false;
  // The disk is set to work on each block as soon as it is in the file, so
  // that it writes while the rest is copied or made. Small parts are set to
  // it a block at a time, as one request each. Where the system cannot
  // (another kind of file system), the flush at the end does it all.
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  while (!bytes.empty()) {
    const std::string_view block = bytes.substr(0, kBlock - (written_ - started_));
    if (!WriteAll(fd_, block)) return Fail(errno);
    written_ += block.size();
    bytes.remove_prefix(block.size());
    if (written_ - started_ < kBlock) continue;
    ::sync_file_range(fd_, static_cast<off_t>(started_), static_cast<off_t>(written_ - started_),
                      SYNC_FILE_RANGE_WRITE);
    started_ = written_;
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (committed_) return true;
  if (!error_.empty() || fd_ < 0) return false;
  bool ok = ::fsync(fd_) == 0;
  int saved = errno;
  // close() can report a delayed write error too.
  if (::close(fd_) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  fd_ = -1;
  if (!ok) return Fail(saved);
  // A replaced file keeps its permissions.
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0) ::chmod(temp_.c_str(), old.st_mode & 07777);
  if (::rename(temp_.c_str(), target_.c_str()) != 0) return Fail(errno);
  committed_ = true;
  SyncFolder(target_.parent_path());
  return true;
}

bool WriteFileAtomically(const std::string& fileName, std::string_view bytes, std::string* error) {
  AtomicFileWriter file(fileName);
  if (file.Append(bytes) && file.Commit()) return true;
  if (error) *error = file.Error();
  return false;
}

namespace {

// A regular file opened for reading, with its size; refused (fd -1) when it
// cannot be opened, is no regular file or is larger than `maxBytes`.
struct FileToRead {
  int fd = -1;
  std::size_t size = 0;
  FileToRead(const std::string& fileName, std::size_t maxBytes) {
    // Opened without waiting: a pipe or a device named as a file is refused
    // below instead of blocking the program.
    fd = ::open(NativePath(fileName).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<std::uint64_t>(info.st_size) > maxBytes) {
      ::close(fd);
      fd = -1;
      return;
    }
    size = static_cast<std::size_t>(info.st_size);
  }
  FileToRead(const FileToRead&) = delete;
  FileToRead& operator=(const FileToRead&) = delete;
  ~FileToRead() {
    if (fd >= 0) ::close(fd);
  }
  // Up to `count` bytes at `into`: how many came, 0 at the end, -1 on failure.
  ssize_t Read(char* into, std::size_t count) const {
    for (;;) {
      const ssize_t n = ::read(fd, into, count);
      if (n >= 0 || errno != EINTR) return n;
    }
  }
};

// The bytes are read in blocks into uninitialised room and appended: the
// text is never filled with zeros first only to be written over. A block is
// small enough to stay in the processor's cache between the two.
bool ReadAllInto(const FileToRead& file, std::string& bytes) {
  constexpr std::size_t kBlock = std::size_t{256} << 10;
  const std::size_t size = file.size;
  bytes.reserve(size);
  const std::size_t blockSize = std::clamp<std::size_t>(size, 1, kBlock);
  const std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(blockSize);
  // A file that grows while it is read is read as long as it was.
  while (bytes.size() < size) {
    const ssize_t n = file.Read(block.get(), std::min(blockSize, size - bytes.size()));
    if (n <= 0) {
      bytes.clear();
      return false;
    }
    bytes.append(block.get(), static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool ReadFileBytes(const std::string& fileName, std::string& bytes, std::size_t maxBytes) {
  bytes.clear();
  const FileToRead file(fileName, maxBytes);
  return file.fd >= 0 && ReadAllInto(file, bytes);
}

bool ReadFileBuffer(const std::string& fileName, FileBuffer& bytes, std::size_t maxBytes) {
  bytes.Clear();
  const FileToRead file(fileName, maxBytes);
  if (file.fd < 0) return false;
  // A large file is read straight into memory of its own; where the system
  // gives none it is read as any other.
  if (file.size >= FileBuffer::kOwnMemoryFrom && bytes.TakeOwnMemory(file.size)) {
    // A file that grows while it is read is read as long as it was.
    for (std::size_t got = 0; got < file.size;) {
      const ssize_t n = file.Read(bytes.data() + got, file.size - got);
      if (n <= 0) {
        bytes.Clear();
        return false;
      }
      got += static_cast<std::size_t>(n);
    }
    return true;
  }
  std::string text;
  if (!ReadAllInto(file, text)) return false;
  bytes = FileBuffer(std::move(text));
  return true;
}

bool FileExists(const std::string& fileName) {
  std::error_code ec;
  return std::filesystem::is_regular_file(NativePath(fileName), ec);
}
