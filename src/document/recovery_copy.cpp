#include "document/recovery_copy.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/program_folders.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/paths.h"
#include "core/ini_text.h"
#include "core/ini_view.h"
#include "document/regatta_file_keys.h"

namespace fs = std::filesystem;

namespace {

// FNV-1a: stable across runs and builds, which std::hash is not.
std::uint32_t PathHash(const std::string& text) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

// Compares two paths as the same file when both name the same full path.
bool SamePath(const std::string& a, const std::string& b) { return FullFilePath(a) == FullFilePath(b); }

}  // namespace

std::string ProgramFolder() {
  if (MainPath.empty() || MainPath.back() == '/') return MainPath;
  return MainPath + "/";
}

std::string FullFilePath(const std::string& path) {
  if (path.empty()) return path;
  std::error_code error;
  fs::path full = fs::absolute(NativePath(path), error);
  if (error) return path;
  return full.lexically_normal().string();
}

std::string RecoveryCopyName(const std::string& regattaPath) {
  const std::string name = PathFileName(regattaPath);
  if (name.empty()) return UNNAMED_RECOVERY_COPY;
  char hash[16];
  std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(PathHash(FullFilePath(regattaPath))));
  return PathStem(name) + "_" + hash + ".tmp";
}

void MarkRecoveryCopy(IniText& text, const std::string& regattaPath) {
  IniWriteString(text, SECTION_PARAMS, KEY_RECOVERY_SOURCE, regattaPath);
}

bool RecoveryCopyBelongsTo(const std::string& copyPath, const std::string& regattaPath) {
  if (copyPath.empty() || !FileExists(copyPath)) return false;
  std::string bytes;
  // A copy is a whole regatta; anything larger than this is no copy of ours.
  if (!ReadFileBytes(copyPath, bytes, std::size_t{1} << 30)) return false;
  const IniView text(std::move(bytes));
  const std::optional<std::string_view> owner = text.Value(SECTION_PARAMS, KEY_RECOVERY_SOURCE);
  // A copy that does not name its owner is known only by its name.
  if (!owner) return true;
  if (owner->empty()) return SamePath(copyPath, regattaPath) || regattaPath.empty();
  return SamePath(std::string(*owner), regattaPath);
}

bool DeleteRecoveryCopy(const std::string& copyPath) {
  if (copyPath.empty()) return true;
  std::error_code error;
  fs::remove(NativePath(copyPath), error);
  return !error;
}
