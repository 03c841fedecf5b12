#include "core/private_temp.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "core/cp1251.h"

namespace {

// "<prefix><pid>-<random>": the pid tells a later run whether the owner is
// still alive.
const std::string kPrefix = "tillerscores-";
const std::string kRandom = "XXXXXX";

std::mutex folderMutex;
std::string runFolder;  // native path with a closing "/", or empty
pid_t runFolderOwner = 0;  // the process that made it

std::string SystemTempFolder() {
  const char* tmpdir = std::getenv("TMPDIR");
  std::string folder = tmpdir && *tmpdir ? tmpdir : "/tmp";
  if (folder.back() != '/') folder += '/';
  return folder;
}

// The pid in a folder name of ours; 0 when the name is not one.
pid_t OwnerPid(const std::string& name) {
  if (name.compare(0, kPrefix.size(), kPrefix) != 0) return 0;
  const char* first = name.data() + kPrefix.size();
  const char* last = name.data() + name.size();
  long pid = 0;
  const auto [end, error] = std::from_chars(first, last, pid);
  if (error != std::errc() || end == first || end == last || *end != '-' || pid <= 0) return 0;
  if (static_cast<size_t>(last - end - 1) != kRandom.size()) return 0;
  return static_cast<pid_t>(pid);
}

// Callers hold folderMutex.
void RemoveRunFolder() {
  if (runFolder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(runFolder, ignored);
  runFolder.clear();
}

// A forked child that exits (rather than starting a program) leaves the
// folder to the run that made it.
void RemoveAtExit() {
  std::lock_guard lock(folderMutex);
  if (runFolderOwner == ::getpid()) RemoveRunFolder();
}

bool ProcessGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::string PrivateTempFolder() {
  std::lock_guard lock(folderMutex);
  if (runFolder.empty()) {
    std::string pattern = SystemTempFolder() + kPrefix + std::to_string(::getpid()) + "-" + kRandom;
    // mkdtemp makes the folder with mode 0700 and fails rather than reuse one.
    if (::mkdtemp(pattern.data()) == nullptr) return "";
    runFolder = pattern + "/";
    runFolderOwner = ::getpid();
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(RemoveAtExit); });
  }
  return Utf8ToCp1251(runFolder);
}

std::string NewPrivateTempFile(const std::string& suffix) {
  if (suffix.find('/') != std::string::npos || suffix.find('\0') != std::string::npos) return "";
  const std::string folder = PrivateTempFolder();
  if (folder.empty()) return "";
  const std::string nativeSuffix = Cp1251ToUtf8(suffix);
  std::string pattern = Cp1251ToUtf8(folder) + "t" + kRandom + nativeSuffix;
  // Made with O_EXCL and mode 0600: the name is never one that exists.
  const int fd = ::mkstemps(pattern.data(), static_cast<int>(nativeSuffix.size()));
  if (fd < 0) return "";
  ::close(fd);
  return Utf8ToCp1251(pattern);
}

void RemovePrivateTempFolder() {
  std::lock_guard lock(folderMutex);
  RemoveRunFolder();
}

void RemoveStalePrivateTempFolders() {
  const std::string base = SystemTempFolder();
  std::error_code error;
  std::filesystem::directory_iterator it(base, error);
  if (error) return;
  const uid_t me = ::geteuid();
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) return;
    const std::string name = it->path().filename().string();
    const pid_t pid = OwnerPid(name);
    if (pid == 0 || pid == ::getpid()) continue;
    // Only a real folder of this user; a link planted under our name is not
    // followed.
    struct stat info {};
    if (::lstat(it->path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != me) continue;
    if (!ProcessGone(pid)) continue;
    std::error_code ignored;
    std::filesystem::remove_all(it->path(), ignored);
  }
}
