#pragma once
// A main form (held out of sight, tests/held_document.h) and a settings
// store with a scratch folder as the program folder, a scripted presenter
// and a session-only secret store.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/ini_text.h"
#include "shell/attach_subsystems.h"
#include "document/regatta_file_state.h"
#include "platform/scripted_presenter.h"
#include "settings/secret_store.h"
#include "shell/settings_file.h"
#include "settings/setup_form.h"
#include "shell/startup.h"
#include "scratch_program_folder.h"
#include "shell_document.h"

class SettingsTest : public ShellDocumentTest {
 protected:
  SessionSecretStore secrets;
  std::unique_ptr<TSetupForm> setup = std::make_unique<TSetupForm>();
  const std::filesystem::path& folder = scratch.Root();

  void SetUp() override {
    scratch.Keep(LangFileName);
    AttachSubsystems(form);
    SetupFileName = Path("TillerScores.ini");
    LangFileName = Path("languages.ini");
    SetProgramSecrets(&secrets);
  }
  void TearDown() override { SetProgramSecrets(nullptr); }

  // The next run of the program: a fresh settings store that reads the file.
  void Restart();

  std::string Path(const std::string& name) const { return scratch.Path(name); }
  static std::string Bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes, 1u << 26)) << path;
    return bytes;
  }
  std::vector<std::string> SettingsLines() {
    IniText text;
    text.SetText(Bytes(SetupFileName));
    return text.Lines();
  }
  void WriteSettings(const std::vector<std::string>& lines) {
    ASSERT_TRUE(WriteFileAtomically(SetupFileName, IniText(lines).Text()));
  }
  // The section headers of the settings file, in order.
  std::vector<std::string> Sections() {
    std::vector<std::string> names;
    for (const std::string& line : SettingsLines())
      if (!line.empty() && line[0] == '[') names.push_back(line.substr(1, line.size() - 2));
    return names;
  }
};
