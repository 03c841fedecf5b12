#include "platform/image.h"

#include <filesystem>
#include <system_error>

#include "core/file_write.h"

namespace {

// "http:", "file:", "qrc:"... but not a path.
bool HasScheme(const std::string& path) {
  const size_t colon = path.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  for (size_t i = 0; i < colon; ++i) {
    const char c = path[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && !(i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) return false;
  }
  return true;
}

}  // namespace

bool TImage::LoadFromFile(const std::string& path) {
  std::error_code error;
  // Only a plain file: a device or a pipe would never finish reading.
  const bool usable = !path.empty() && !HasScheme(path) &&
                      std::filesystem::is_regular_file(NativePath(path), error);
  SetState(file_, usable ? path : std::string());
  return usable;
}
