#include "document/regatta_file_state.h"

#include <filesystem>

#include "core/cp1251.h"
#include "core/file_write.h"

std::string RegattaFileName;
std::string TempFileName;
bool ReportSettingsFromFile = false;
std::string SetupFileName;

std::string RecoveryCopyPath(const std::string& folder, const std::string& regattaPath) {
  std::filesystem::path name = NativePath(regattaPath).filename();
  name.replace_extension(".tmp");
  const std::u8string utf8 = name.u8string();
  return folder + Utf8ToCp1251(std::string(utf8.begin(), utf8.end()));
}
