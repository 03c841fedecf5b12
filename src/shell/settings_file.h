#pragma once
// The settings file "TillerScores.ini" of the program folder: the settings
// store's controls, the skins, the report font, the own scoring table, the
// document templates, the transliteration table, the recent files and the
// last regatta. The passwords never go into it (settings/secret_store.h).
#include <string>
#include <vector>

#include "core/ini_text.h"

class TSetupForm;
class TMainForm;
class SecretStore;

// The paths in use: SetupFileName and LangFileName when start-up has set
// them, else the file in MainPath.
std::string SettingsFilePath();
std::string LanguageFilePath();

// Section names of the settings file.
inline const char* const SETUP_PROGRAM = "Program";
inline const char* const SETUP_LAST_REGATTA = "LastRegatta";
inline const char* const SETUP_HISTORY = "History";
inline const char* const SETUP_MAIN_PARAMS = "MainParams";
inline const char* const SETUP_REPORT_FONT = "ReportFont";
inline const char* const SETUP_OWN_SCORES = "OwnScoresSystem";
inline const char* const SETUP_TEMPLATES = "Templates";
inline const char* const SETUP_TRANSLIT = "Translit";

// The setting names of the two passwords, also their keys in the keyring.
inline const char* const SECRET_VFPS_PASSWORD = "VFPS_Password";
inline const char* const SECRET_PROXY_PASSWORD = "ProxyPassword";

// Replaces one section of the file's lines: the old section (its header
// found ignoring case, up to the next line that begins with "[") goes, and
// the new lines (header included) with one blank line after them go in
// before everything else or at the end. No lines: the section only goes.
void ReplaceSettingsSection(std::vector<std::string>& file, const std::string& section,
                            const std::vector<std::string>& lines, bool atTop);

// Replaces the sections that follow the regatta files opened: the recent
// files and, with automatic reload on, the last regatta.
void ReplaceHistorySections(std::vector<std::string>& file, const TSetupForm& form, TMainForm* main);

// The whole settings file after a save, built from the file's present lines
// (empty for a new file or one of an older layout) and the store. `main`
// gives the recent files and the last regatta; it may be null.
std::vector<std::string> ComposeSettingsFile(std::vector<std::string> file, const TSetupForm& form,
                                             TMainForm* main);

// Sets the store from a settings text. Unreadable values keep the control's
// present value; a password still found in the text is moved into the
// secret store; the passwords are then taken from the secret store.
void ApplySettingsText(TSetupForm& form, const IniText& text, SecretStore& secrets);
// Keeps the two passwords of the store in the secret store. False when one
// could not be kept.
bool StoreSecrets(const TSetupForm& form, SecretStore& secrets);

// Whether the text has the section's header line (even with nothing under it).
bool HasSettingsSection(const IniText& text, const std::string& section);
