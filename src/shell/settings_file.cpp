/*
 * Turns the setup form into the lines of the settings file and back. Saving works on a list of
 * lines: ComposeSettingsFile replaces the sections it knows one by one, so sections with other
 * names stay in the file. Reading goes through ApplySettingsText, which first filters out values
 * that cannot be read, then fills controls, passwords, fonts and grids from the rest. Passwords
 * take a separate path through the SecretStore: they are filtered out of the composed lines, and
 * those found in a text being read are moved to the store before the form's password fields are
 * filled from it.
 */
#include "shell/settings_file.h"

#include <algorithm>
#include <functional>

#include "core/cell_marks.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/paths.h"
#include "core/text.h"
#include "document/main_form.h"
#include "document/recovery_copy.h"
#include "document/regatta_file_state.h"
#include "platform/control_store.h"
#include "settings/secret_store.h"
#include "settings/setup_form.h"
#include "shell/startup.h"
#include "platform/grid_table.h"

namespace {

std::string Header(const std::string& section) { return "[" + section + "]"; }

bool IsHeaderOf(const std::string& line, const std::string& section) {
  return SameText(line, Header(section));
}

// --- composing sections

std::vector<std::string> PasswordlessMainParams(const TSetupForm& form) {
  // The controls are saved to a scratch text first, so the two password lines can be dropped
  // before they reach the file's lines.
  IniText scratch;
  SaveControls(form, scratch, SETUP_MAIN_PARAMS);
  std::vector<std::string> lines;
  for (const std::string& line : scratch.Lines()) {
    // A line without "=", such as a header, gives npos here; substr then takes the whole line,
    // which matches neither password name and is kept.
    const std::string key = line.substr(0, line.find('='));
    if (SameText(key, SECRET_VFPS_PASSWORD) || SameText(key, SECRET_PROXY_PASSWORD)) continue;
    lines.push_back(line);
  }
  return lines;
}

// A null background leaves the "Background" key out. The skins pass their colour, the report font
// passes null.
std::vector<std::string> FontSection(const std::string& section, const TFont& font, const TColor* background) {
  IniText scratch;
  IniWriteFont(scratch, section, font);
  if (background) IniWriteColor(scratch, section, "Background", *background);
  return scratch.Lines();
}

// Each cell, the last one too, is followed by PARDELIMITER, and the fixed columns are left out.
// With one fixed column and three in all, the text holds two fields, from columns 1 and 2;
// FillRows puts them back in the same columns.
std::string RowText(const TAdvStringGrid& grid, int row, bool trimCells) {
  std::string text;
  for (int c = grid.FixedCols(); c < grid.ColCount(); ++c)
    text += (trimCells ? Trim(grid.Cells(c, row)) : grid.Cells(c, row)) + PARDELIMITER;
  return text;
}

// A row of empty cells is still a string of delimiters, so these are removed before the test.
bool IsBlankRow(const std::string& rowText) { return IsBlank(DeleteChars(PARDELIMITER, rowText)); }

// Keyed rows: "<grid row>=<cells>".
std::vector<std::string> KeyedGridSection(const std::string& section, const TAdvStringGrid& grid) {
  std::vector<std::string> lines{Header(section)};
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    const std::string text = RowText(grid, r, false);
    // Blank rows are skipped but the keys keep the grid's row numbers, so they can have gaps.
    // Reading ignores the keys: with one fixed row, rows saved as "1=" and "3=" come back as rows
    // 1 and 2.
    if (!IsBlankRow(text)) lines.push_back(std::to_string(r) + "=" + text);
  }
  return lines;
}

// Rows are stored without a key and with trimmed cells. A table with no filled rows gives the
// header alone, which ComposeSettingsFile recognises by the size of 1.
std::vector<std::string> TranslitSection(const TAdvStringGrid& grid) {
  std::vector<std::string> lines{Header(SETUP_TRANSLIT)};
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    const std::string text = RowText(grid, r, true);
    if (!IsBlankRow(text)) lines.push_back(text);
  }
  return lines;
}

std::vector<std::string> HistorySection(const TSetupForm& form, TMainForm* main) {
  std::vector<std::string> files;
  // With automatic reload on, the open regatta is kept in the last-regatta section instead; with
  // it off, it leads the recent files as "LastFile1".
  if (!IsBlank(RegattaFileName) && !form.AutoReload->Checked()) files.push_back(RegattaFileName);
  if (main)
    for (const std::string& caption : main->RecentFiles())
      if (!IsBlank(caption)) files.push_back(DeleteChars("&", caption));
  std::vector<std::string> lines{Header(SETUP_HISTORY)};
  // Numbering starts at 1 and has no gaps, because blank names were left out before;
  // ReadStartupSettings asks for the same keys.
  for (size_t i = 0; i < files.size(); ++i) lines.push_back("LastFile" + std::to_string(i + 1) + "=" + files[i]);
  return lines;
}

std::vector<std::string> LastRegattaSection(TMainForm& main) {
  std::vector<std::string> lines{Header(SETUP_LAST_REGATTA)};
  const std::string fileName = PathFileName(RegattaFileName);
  // The test looks at the file-name part alone, but the whole path is written.
  if (!IsBlank(fileName)) lines.push_back("FileName=" + RegattaFileName);
  const int page = main.RegattaPageControl ? main.RegattaPageControl->ActivePageIndex() : 0;
  // Class grids begin at page 2. On pages 0 and 1 the row and column are written as -1, which
  // RestoreStartPosition takes as no position.
  const bool classPage = page >= 2 && main.CurClassGrid;
  lines.push_back("PageNum=" + std::to_string(page));
  lines.push_back("ClassRow=" + std::to_string(classPage ? main.CurClassGrid->Row() : -1));
  lines.push_back("ClassCol=" + std::to_string(classPage ? main.CurClassGrid->Col() : -1));
  lines.push_back("RacesRow=" + std::to_string(main.RacesGrid ? main.RacesGrid->Row() : 0));
  lines.push_back("RacesCol=" + std::to_string(main.RacesGrid ? main.RacesGrid->Col() : 0));
  return lines;
}

// --- reading

bool IsIntegerText(const std::string& value) {
  const std::string text = Trim(value);
  // An optional sign must be followed by at least one digit: "+5" and "-12" pass, while "-", "1.5"
  // and an empty text do not.
  size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (i >= text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

bool IsBoolText(const std::string& value) {
  const std::string text = Cp1251UpperCase(Trim(value));
  return text == "YES" || text == "NO" || text == "TRUE" || text == "FALSE" || text == "1" || text == "0";
}

// Whether a stored value can be read as its control's (or font key's) kind.
// A blank value is left to the readers, which keep the present value.
bool Readable(const std::string& kind, const std::string& value) {
  if (IsBlank(value)) return true;
  // The kind is either a control's class name or one of the words FontKeyKind returns. Kinds not
  // listed here, "text" among them, accept any value.
  if (kind == "TCheckBox" || kind == "TRadioButton" || kind == "bool") return IsBoolText(value);
  if (kind == "TAdvSpinEdit" || kind == "TRadioGroup" || kind == "int") return IsIntegerText(value);
  return true;
}

std::string FontKeyKind(const std::string& key) {
  for (const char* k : {"Charset", "Height", "Pitch", "Size"})
    if (SameText(key, k)) return "int";
  // This is a prefix test, so every key that begins with "Style", in any letter case, must hold a
  // yes/no value.
  if (Cp1251UpperCase(key).rfind("STYLE", 0) == 0) return "bool";
  return "text";
}

bool IsFontSection(const TSetupForm& form, const std::string& section) {
  // Skin sections carry the skin's own name, so a section is a font section when the form knows a
  // skin by that name.
  return SameText(section, SETUP_REPORT_FONT) || form.Skin(section) != nullptr;
}

// The text without the values that cannot be read (so their controls keep
// their values) and without the passwords, which `legacy` receives.
IniText ReadableSettings(const TSetupForm& form, const IniText& text, std::vector<std::pair<std::string, std::string>>& legacy) {
  std::vector<std::string> kept;
  // Stays empty until the first header, so lines above it match no section and are kept unchecked.
  std::string section;
  for (const std::string& line : text.Lines()) {
    const std::string trimmed = Trim(line);
    if (!trimmed.empty() && trimmed[0] == '[') {
      // For "[Main]" the bracket is at index 5, so 4 characters from index 1 give "Main". Without
      // a closing bracket the rest of the line is the name.
      section = trimmed.substr(1, trimmed.find(']') == std::string::npos ? std::string::npos : trimmed.find(']') - 1);
      kept.push_back(line);
      continue;
    }
    const size_t eq = line.find('=');
    if (eq != std::string::npos) {
      const std::string key = Trim(line.substr(0, eq));
      const std::string value = line.substr(eq + 1);
      if (SameText(section, SETUP_MAIN_PARAMS)) {
        if (SameText(key, SECRET_VFPS_PASSWORD) || SameText(key, SECRET_PROXY_PASSWORD)) {
          // The constant is stored rather than the key as written, so the secret store gets one
          // spelling whatever the letter case in the file. Skipping the line keeps the stored
          // password away from LoadControls.
          legacy.emplace_back(SameText(key, SECRET_VFPS_PASSWORD) ? SECRET_VFPS_PASSWORD : SECRET_PROXY_PASSWORD, value);
          continue;
        }
        const TComponent* control = form.FindComponent(key);
        // A dropped line makes the key look absent to the loader. Keys that match no control are
        // kept, since there is no kind to check them against.
        if (control && !Readable(control->ClassName(), value)) continue;
      } else if (IsFontSection(form, section) && !Readable(FontKeyKind(key), value)) {
        continue;
      }
    }
    kept.push_back(line);
  }
  return IniText(std::move(kept));
}

// A memo stored empty stays empty (the control store leaves a memo alone
// when its value is blank).
void ClearMemosStoredEmpty(TComponent& container, const IniText& text) {
  for (const auto& child : container.Children()) {
    // The cast also accepts classes derived from TMemo; the class-name test narrows it to TMemo
    // itself.
    if (auto* memo = dynamic_cast<TMemo*>(child.get()); memo && child->ClassName() == "TMemo") {
      auto value = IniFindValue(text, SETUP_MAIN_PARAMS, memo->Name);
      // A missing key leaves the memo alone; a key that is present with a blank value clears it.
      if (value && IsBlank(*value)) memo->ClearLines();
    }
    ClearMemosStoredEmpty(*child, text);
  }
}

// Fills the grid's data rows from the first non-fixed column by the fields
// of each value, in line order, from the first data row on.
void FillRows(TAdvStringGrid& grid, const std::vector<std::string>& values) {
  // Clearing first keeps old rows from staying below a shorter new list. With no values the grid
  // ends with its one data row.
  ClearToOneDataRow(grid);
  int row = grid.FixedRows();
  for (const std::string& value : values) {
    if (IsBlank(value)) continue;
    // The first value uses the data row left by the clearing; after that the grid grows by one row
    // for each value.
    if (grid.RowCount() <= row) grid.SetRowCount(row + 1);
    // Fields count from 1 at the first non-fixed column: with one fixed column, column 1 takes
    // field 1 and column 2 takes field 2.
    for (int c = grid.FixedCols(); c < grid.ColCount(); ++c)
      grid.SetCells(c, row, ExtractField(value, PARDELIMITER, c - grid.FixedCols() + 1));
    ++row;
  }
}

std::vector<std::string> ValuesAfterKey(const std::vector<std::string>& lines) {
  std::vector<std::string> values;
  for (const std::string& line : lines) {
    // The split is at the first "=", so cells may contain that sign: "3=a=b" gives "a=b". A line
    // without it becomes an empty value, which FillRows skips.
    const size_t eq = line.find('=');
    values.push_back(eq == std::string::npos ? std::string() : line.substr(eq + 1));
  }
  return values;
}

}  // namespace

std::string SettingsFilePath() { return SetupFileName.empty() ? ProgramFolder() + SETUP_FILE_NAME : SetupFileName; }

std::string LanguageFilePath() { return LangFileName.empty() ? ProgramFolder() + LANG_FILE_NAME : LangFileName; }

bool HasSettingsSection(const IniText& text, const std::string& section) {
  for (const std::string& line : text.Lines())
    if (IsHeaderOf(line, section)) return true;
  return false;
}

void ReplaceSettingsSection(std::vector<std::string>& file, const std::string& section,
                            const std::vector<std::string>& lines, bool atTop) {
  // Every block of the section goes: a file holding one twice (edited by
  // hand or damaged) would otherwise keep the second, and each save would
  // move its lines again.
  std::vector<std::string> kept;
  kept.reserve(file.size());
  bool inSection = false;
  for (std::string& line : file) {
    // Any line that begins with "[" decides anew: the section's own header starts the dropping and
    // another header ends it.
    if (!line.empty() && line[0] == '[') inSection = IsHeaderOf(line, section);
    if (!inSection) kept.push_back(std::move(line));
  }
  file = std::move(kept);
  if (lines.empty()) return;
  std::vector<std::string> block = lines;
  // The blank line counts as part of the section, so the next replacement drops it too and blank
  // lines do not pile up between saves.
  block.emplace_back();
  // At the top means before the first section: lines above it belong to no
  // section, and under this one the next save would drop them with it.
  auto at = file.end();
  // When no header is left, the search gives the end and the block is appended.
  if (atTop)
    at = std::find_if(file.begin(), file.end(), [](const std::string& line) { return !line.empty() && line[0] == '['; });
  file.insert(at, block.begin(), block.end());
}

void ReplaceHistorySections(std::vector<std::string>& file, const TSetupForm& form, TMainForm* main) {
  ReplaceSettingsSection(file, SETUP_HISTORY, HistorySection(form, main), true);
  // When this does not hold, an earlier last-regatta block stays in the file as it was;
  // ReadStartupSettings looks at it only with automatic reload ticked.
  if (main && !IsBlank(RegattaFileName) && form.AutoReload->Checked())
    ReplaceSettingsSection(file, SETUP_LAST_REGATTA, LastRegattaSection(*main), true);
}

std::vector<std::string> ComposeSettingsFile(std::vector<std::string> file, const TSetupForm& form,
                                             TMainForm* main) {
  // Each block put at the top lands above those put there before, so the order of these calls is
  // the reverse of the order in the file: Program, then LastRegatta if written, History and
  // MainParams.
  ReplaceSettingsSection(file, SETUP_MAIN_PARAMS, PasswordlessMainParams(form), true);
  for (const TRadioButton* skin : form.Skins)
    ReplaceSettingsSection(file, skin->Name, FontSection(skin->Name, skin->Font, &skin->Color), false);
  ReplaceSettingsSection(file, SETUP_REPORT_FONT, FontSection(SETUP_REPORT_FONT, form.ReportFont->Font, nullptr),
                         false);
  ReplaceHistorySections(file, form, main);
  // The own scoring table and the templates are written even when emptied,
  // so that an emptied list stays empty; the transliteration table falls
  // back to the built-in one when it has no rows.
  ReplaceSettingsSection(file, SETUP_OWN_SCORES, KeyedGridSection(SETUP_OWN_SCORES, *form.ScoresGrid), false);
  ReplaceSettingsSection(file, SETUP_TEMPLATES, KeyedGridSection(SETUP_TEMPLATES, *form.TemplatesGrid), false);
  std::vector<std::string> translit = TranslitSection(*form.TranslitGrid);
  // Size 1 means the header alone. The emptied list makes ReplaceSettingsSection remove the old
  // block without writing a new one.
  if (translit.size() == 1) translit.clear();
  ReplaceSettingsSection(file, SETUP_TRANSLIT, translit, false);
  ReplaceSettingsSection(file, SETUP_PROGRAM, {Header(SETUP_PROGRAM), "Version=" + TMainForm::ProgramVersion()},
                         true);
  return file;
}

bool StoreSecrets(const TSetupForm& form, SecretStore& secrets) {
  // Both results are taken before they are combined, so a failure with the first password does not
  // stop the second from being stored.
  const bool vfps = secrets.Save(SECRET_VFPS_PASSWORD, form.VFPS_Password->Text());
  const bool proxy = secrets.Save(SECRET_PROXY_PASSWORD, form.ProxyPassword->Text());
  return vfps && proxy;
}

void ApplySettingsText(TSetupForm& form, const IniText& text, SecretStore& secrets) {
  std::vector<std::pair<std::string, std::string>> legacy;
  const IniText readable = ReadableSettings(form, text, legacy);
  // Loading fires the controls' change handlers; reading is no edit, so the
  // change mark keeps the value stored (or its own) once all is read.
  const bool changed = IniReadBool(readable, SETUP_MAIN_PARAMS, form.IsChanged->Name, form.IsChanged->Checked());

  LoadControls(form, readable, SETUP_MAIN_PARAMS);
  ClearMemosStoredEmpty(form, readable);
  if (IsBlank(form.ORCUrl->Text())) form.ORCUrl->SetText(DefaultOrcUrl());

  // A password of an older file moves to the secret store once; the next
  // save leaves it out of the file.
  for (const auto& [key, stored] : legacy) {
    const std::string password = DecodePasswordValue(stored);
    // A password that decodes to nothing is not saved, so it cannot replace one already in the
    // secret store.
    if (!password.empty()) secrets.Save(key, password);
  }
  // Follows the move above, so a password just taken from the text shows at once. One that the
  // store does not have empties its field.
  form.VFPS_Password->SetText(secrets.Load(SECRET_VFPS_PASSWORD).value_or(""));
  form.ProxyPassword->SetText(secrets.Load(SECRET_PROXY_PASSWORD).value_or(""));
  form.UpdateSecretNote(secrets.Persistent());

  for (TRadioButton* skin : form.Skins) {
    IniReadFont(readable, skin->Name, skin->Font);
    // The present colour is the default, so a skin without a stored background keeps its own.
    skin->Color = IniReadColor(readable, skin->Name, "Background", skin->Color);
  }
  IniReadFont(readable, SETUP_REPORT_FONT, form.ReportFont->Font);

  std::vector<std::string> lines;
  IniExtractSection(readable, SETUP_OWN_SCORES, lines);
  // The header test separates two cases that both give no lines: a missing section leaves the grid
  // as it is, an empty one clears it.
  if (HasSettingsSection(readable, SETUP_OWN_SCORES)) FillRows(*form.ScoresGrid, ValuesAfterKey(lines));

  IniExtractSection(readable, SETUP_TEMPLATES, lines);
  if (HasSettingsSection(readable, SETUP_TEMPLATES)) FillRows(*form.TemplatesGrid, ValuesAfterKey(lines));

  IniExtractSection(readable, SETUP_TRANSLIT, lines);
  // Unlike the two grids above, a missing and an empty section are treated alike here. The stored
  // lines have no keys, so they go to FillRows as they are.
  if (lines.empty())
    form.TranslitButtonClick();
  else
    FillRows(*form.TranslitGrid, lines);
  // Has to stay last, after every step that may fire a change handler.
  form.IsChanged->SetChecked(changed);
}
