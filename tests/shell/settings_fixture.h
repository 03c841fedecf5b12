#pragma once
// A main form and a settings store with a scratch folder as the program
// folder, a scripted presenter and a session-only secret store.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/constants.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/ini_text.h"
#include "document/main_form.h"
#include "shell/attach_subsystems.h"
#include "document/regatta_file_state.h"
#include "platform/scripted_presenter.h"
#include "settings/secret_store.h"
#include "shell/settings_file.h"
#include "settings/setup_form.h"
#include "shell/startup.h"

class SettingsTest : public ::testing::Test {
 protected:
  ScriptedPresenter presenter;
  ScopedPresenter scope{presenter};
  TMainForm form;
  SessionSecretStore secrets;
  std::unique_ptr<TSetupForm> setup = std::make_unique<TSetupForm>();
  std::filesystem::path folder;
  std::string savedMainPath;

  void SetUp() override {
    AttachSubsystems(form);
    folder = std::filesystem::temp_directory_path() /
             ("tiller_settings_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    savedMainPath = MainPath;
    MainPath = Path("");
    SetupFileName = Path("TillerScores.ini");
    LangFileName = Path("languages.ini");
    RegattaFileName.clear();
    SetProgramSecrets(&secrets);
  }
  void TearDown() override {
    SetProgramSecrets(nullptr);
    MainPath = savedMainPath;
    SetupFileName.clear();
    LangFileName.clear();
    RegattaFileName.clear();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // The next run of the program: a fresh settings store that reads the file.
  void Restart() {
    setup.reset();
    setup = std::make_unique<TSetupForm>();
    form.LoadSetupFile();
  }

  std::string Path(const std::string& name) const { return Utf8ToCp1251(folder.string()) + "/" + name; }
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
