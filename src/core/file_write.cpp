#include "core/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#include "core/cp1251.h"

namespace {

std::string SystemError(int code) { return std::generic_category().message(code); }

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

std::string UniqueSuffix() {
  static std::mt19937_64 generator{std::random_device{}()};
  static const char digits[] = "0123456789abcdef";
  std::string suffix = ".";
  std::uint64_t value = generator();
  for (int i = 0; i < 12; ++i, value >>= 4) suffix += digits[value & 15];
  return suffix + ".tmp~";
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

bool WriteFileAtomically(const std::string& fileName, std::string_view bytes, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  const std::filesystem::path target = NativePath(fileName);
  if (target.filename().empty()) return fail(SystemError(EISDIR));
  std::error_code ec;
  if (std::filesystem::is_directory(target, ec)) return fail(SystemError(EISDIR));

  std::filesystem::path temp = target;
  temp += UniqueSuffix();
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return fail(SystemError(errno));
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int saved = errno;
  // close() can report a delayed write error too.
  if (::close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (ok) {
    // A replaced file keeps its permissions.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) ::chmod(temp.c_str(), old.st_mode & 07777);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
      ok = false;
      saved = errno;
    }
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return fail(SystemError(saved));
  }
  SyncFolder(target.parent_path());
  return true;
}

bool ReadFileBytes(const std::string& fileName, std::string& bytes, std::size_t maxBytes) {
  bytes.clear();
  const std::filesystem::path path = NativePath(fileName);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<std::uint64_t>(size) > maxBytes) return false;
  in.seekg(0, std::ios::beg);
  bytes.resize(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(bytes.data(), size)) {
    bytes.clear();
    return false;
  }
  return true;
}

bool FileExists(const std::string& fileName) {
  std::error_code ec;
  return std::filesystem::is_regular_file(NativePath(fileName), ec);
}
