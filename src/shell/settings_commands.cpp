// The main window's side of the settings: writing and reading the settings
// file, the settings command and applying the look to the window.
#include "core/file_write.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/grid_sizing.h"
#include "document/main_form.h"
#include "core/presenter.h"
#include "platform/message_form.h"
#include "settings/secret_store.h"
#include "shell/settings_file.h"
#include "shell/window_commands.h"
#include "settings/setup_form.h"
#include "platform/window_layout.h"

namespace {

// Far more than any settings file the program writes (some ten kilobytes
// and some hundred lines); the lines are copied a few times while read.
constexpr std::size_t kMaxSettingsBytes = 4u << 20;
constexpr std::size_t kMaxSettingsLines = 100'000;

// Line breaks as the settings text counts them (CR LF is one).
std::size_t LineBreaks(const std::string& bytes) {
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    ++breaks;
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
  }
  return breaks;
}

// The file's lines; false (after telling the user) when it exists but
// cannot be read. A missing file gives no lines.
bool ReadSettingsLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  if (!FileExists(path)) return true;
  std::string bytes;
  if (!ReadFileBytes(path, bytes, kMaxSettingsBytes)) {
    MessageForm().SayMessage("Не прочитать файл настроек\n<b>" + EscapeHtml(path), "e", 0);
    return false;
  }
  if (LineBreaks(bytes) > kMaxSettingsLines) {
    MessageForm().SayMessage("Файл настроек\n<b>" + EscapeHtml(path) + "</b>\nповрежден: слишком много строк", "e", 0);
    return false;
  }
  IniText text;
  text.SetText(bytes);
  lines = text.Lines();
  return true;
}

bool WriteSettingsLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string error;
  if (WriteFileAtomically(path, IniText(lines).Text(), &error)) {
    // Saved regattas copy their report sections from what was written.
    Settings().SetFileLines(lines);
    return true;
  }
  MessageForm().SayMessage("Не открыть на запись файл\n<b>" + EscapeHtml(path) + "</b>\n" + EscapeHtml(error), "e", 0);
  return false;
}

bool HasProgramLine(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (line == "[Program]") return true;
  return false;
}

}  // namespace

bool TMainForm::AddSetup(const std::string& section, const std::vector<std::string>& lines, bool atTop) {
  const std::string path = SettingsFilePath();
  std::vector<std::string> file;
  if (!ReadSettingsLines(path, file)) return false;
  ReplaceSettingsSection(file, section, lines, atTop);
  return WriteSettingsLines(path, file);
}

bool TMainForm::SaveHistorySetup() {
  const std::string path = SettingsFilePath();
  std::vector<std::string> file;
  if (!ReadSettingsLines(path, file)) return false;
  const std::vector<std::string> read = file;
  ReplaceHistorySections(file, Settings(), this);
  // Saving the regatta that heads the list changes nothing here: the file
  // is not written and flushed again after every save.
  if (file == read && FileExists(path)) {
    Settings().SetFileLines(file);
    return true;
  }
  return WriteSettingsLines(path, file);
}

bool TMainForm::SaveSetupFile() {
  const std::string path = SettingsFilePath();
  std::vector<std::string> file;
  if (!ReadSettingsLines(path, file)) return false;
  // A file of an older layout is written anew, not merged.
  if (!HasProgramLine(file)) file.clear();
  const bool secretsKept = StoreSecrets(Settings(), ProgramSecrets());
  Settings().UpdateSecretNote(secretsKept && ProgramSecrets().Persistent());
  if (!WriteSettingsLines(path, ComposeSettingsFile(std::move(file), Settings(), this))) return false;
  return SaveLang();
}

void TMainForm::LoadSetup(const std::vector<std::string>& settingsLines) {
  Settings().SetFileLines(settingsLines);
  ApplySettingsText(Settings(), IniText(settingsLines), ProgramSecrets());
  LoadLang();
}

bool TMainForm::LoadSetupFile() {
  const std::string path = SettingsFilePath();
  std::vector<std::string> lines;
  if (!FileExists(path) || !ReadSettingsLines(path, lines)) {
    // Reports translate from the first start on, settings file or not.
    LoadLang();
    return false;
  }
  LoadSetup(lines);
  return true;
}

void TMainForm::SetFonts() {
  SetBusyCursor(true);
  TTabSheet* active = RegattaPageControl->ActivePage();
  const TFont mainFont = Settings().Skin("SkinMain")->Font;
  if (Window) Window->Font = mainFont;
  RegattaPageControl->Font = mainFont;
  for (const std::string& name : ClassNames)
    if (SelectClassPage(name, false, "Не выбрать страницу")) SetClassgridColsRows();
  if (RegType) {
    RegType->Font.Color = clNavy;
    RegType->Font.Style |= fsBold;
  }
  SetRacesGridColsRows();
  AutoSizeGrid(*RegClasses, true, true, 0);
  if (active) {
    RegattaPageControl->SetActivePage(active);
    if (RegattaPageControl->ActivePageIndex() >= 2) SelectClassPage(active->Caption, true, "");
  }
  SetBusyCursor(false);
}

void TMainForm::SetupItemClick() {
  LoadSetupFile();
  int result = mrCancel;
  do {
    if (!FileExists(SettingsFilePath())) SaveSetupFile();
    Settings().FormShow();
    result = Settings().ShowModal();
    SetBusyCursor(true);
    if (result == mrOk || result == SETUP_APPLY_RESULT) {
      SaveSetupFile();
      SetFonts();
      CreateHistory();  // a shorter history takes effect at once
      // The regatta's dates follow the date format chosen; a blank date
      // stays blank rather than becoming today.
      for (TPlannerDatePicker* date : {RegEndDat, RegBegDat})
        if (date && !IsBlank(date->Text())) date->SetText(FormatRegattaDate(ParseDateTime(date->Text())));
    }
    // After "Отмена" this also takes back what was changed in the dialog.
    LoadSetupFile();
    createdocsmenu();
    SetBusyCursor(false);
  } while (result == SETUP_APPLY_RESULT);
}

MenuDecl ServiceMenu(TMainForm& f) {
  return {"",
          "&Сервис",
          {Command("Настройка параметров...", [&f] { f.SetupItemClick(); }), ModelEntry(f.TimeCalculatorItem),
           ModelEntry(f.EraseRegistry)},
          nullptr,
          false};
}
