#include "core/file_probe.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/cp1251.h"

bool CanCreateFile(const std::string& path) {
  if (path.empty()) return false;
  const std::filesystem::path target(Cp1251ToUtf8(path));
  std::error_code error;
  // Only a file is replaced; a folder of that name is left alone.
  if (std::filesystem::is_directory(target, error)) return false;
  std::filesystem::remove(target, error);
  std::FILE* file = std::fopen(target.c_str(), "w+b");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}
