// The settings file and the language table read from any bytes: no crash,
// and settings applied and composed again read back the same.
#include "core/ini_text.h"
#include "document/main_form.h"
#include "fuzz_scratch.h"
#include "settings/secret_store.h"
#include "settings/setup_form.h"
#include "shell/attach_subsystems.h"
#include "shell/settings_file.h"
#include "shell/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzScratch scratch;
  static SessionSecretStore secrets;
  static TMainForm* form = [] {
    auto* made = new TMainForm;
    AttachSubsystems(*made);
    return made;
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    TSetupForm setup;
    IniText ini;
    ini.SetText(text);
    ApplySettingsText(setup, ini, secrets);
    const std::vector<std::string> composed = ComposeSettingsFile({}, setup, form);
    TSetupForm again;
    IniText back(composed);
    ApplySettingsText(again, back, secrets);
    Require(ComposeSettingsFile({}, again, form) == composed);
  }
  LangFileName = scratch.Write("languages.ini", data, size);
  form->LoadLang();
  return 0;
}
