/*
 * Reads a stage's regatta file into a StageFile: its settings, class names, race names and one
 * table of cells per class. ReadStageFile returns an empty text on success and otherwise a message
 * ready to show. The steps depend on each other: the raw bytes are checked before they are parsed,
 * the offshore flag is read before the class lines it helps to parse, and the class names before
 * the sections looked up by them.
 */
#include "cup/stage_file.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/constants.h"
#include "core/file_buffer.h"
#include "core/file_write.h"
#include "core/ini_text.h"
#include "core/ini_view.h"
#include "core/paths.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/regatta_file_lines.h"
#include "document/regatta_read_ahead.h"
#include "core/cell_marks.h"

namespace {

// The same bound as for a regatta the program opens.
constexpr std::size_t kMaxStageFileBytes = std::size_t{1} << 30;

// Cuts at the first "=", so "a=b=c" gives "b=c"; a line without one gives an empty value.
std::string_view ValueOfLine(std::string_view line) {
  const size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}

// The "=" must follow the key at once, so "RaceCol_1" does not match a line "RaceCol_10=x".
bool KeyIs(std::string_view line, std::string_view key) {
  return line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '=';
}

// The cells of a stored row, at most `limit`, line breaks restored.
std::vector<std::string> CellsOf(std::string_view value, size_t limit) {
  std::vector<std::string> cells;
  // A delimiter at the very end opens no further cell: with "|" as the delimiter, "a|b|" gives two
  // cells and "a||b" three. An empty value still gives one empty cell.
  while (cells.size() < limit) {
    const size_t end = value.find(PARDELIMITER[0]);
    cells.push_back(ReplaceAll(value.substr(0, end), FILEWRAPDELIMITER, WRAPDELIMITER));
    if (end == std::string_view::npos) break;
    value.remove_prefix(end + 1);
    if (value.empty()) break;
  }
  return cells;
}

std::string Damaged(const std::string& path, const std::string& why) {
  // The message carries markup of its own, so the path and the reason are escaped before they go
  // in.
  return "Файл этапа\n<b>" + EscapeHtml(path) + "</b>\nне является файлом регаты или поврежден:\n" + EscapeHtml(why);
}

}  // namespace

std::string StageFileSection::Cell(size_t row, int col) const {
  if (row >= rows.size()) return {};
  // A negative column counts back from the declared column count, not from the row's own length:
  // with 12 columns, -1 is column 11, and a row stored shorter than that gives an empty text.
  const long long index = col < 0 ? static_cast<long long>(colCount) + col : col;
  const std::vector<std::string>& cells = rows[row];
  if (index < 0 || index >= static_cast<long long>(cells.size())) return {};
  return cells[static_cast<size_t>(index)];
}

// The pointer leads into sections and holds until that vector changes.
const StageFileSection* StageFile::Section(std::string_view name) const {
  for (const StageFileSection& s : sections)
    if (s.name == name) return &s;
  return nullptr;
}

std::string StageFilePath(const std::string& fileCell, const std::string& programFolder) {
  const std::string name = Trim(fileCell);
  // A name with a "/" is taken as a path as it stands. Any other is appended directly to the
  // folder, which must therefore end with its separator.
  if (name.empty() || name.find('/') != std::string::npos) return name;
  return programFolder + name;
}

std::string ReadStageFile(const std::string& path, StageFile& file) {
  if (!FileExists(path)) return "Файл с данными этапа\n<b>" + EscapeHtml(path) + "</b>\nне существует";
  // Everything is gathered here and moved to the caller at the end, so a failed read leaves the
  // caller's file as it was.
  StageFile read;
  read.path = path;
  try {
    FileBuffer bytes;
    if (!ReadFileBuffer(path, bytes, kMaxStageFileBytes))
      return "Файл с данными этапа\n<b>" + EscapeHtml(path) + "</b>\nне может быть прочитан";
    if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr) return Damaged(path, "файл содержит двоичные данные");
    const IniView ini(std::move(bytes));
    const IniText top = ini.SectionText(SECTION_PARAMS);
    StagedFile staged;
    const std::string defect = StageRegattaFile(ini, top, staged);
    if (!defect.empty()) return Damaged(path, defect);

    read.version = ParseFileVersion(ini.Value(SECTION_PARAMS, KEY_VERSION).value_or(""));
    read.startDate = std::string(ini.Value(SECTION_PARAMS, "RegBegDat").value_or(""));
    read.regattaName = ReplaceAll(ini.Value(SECTION_PARAMS, "RegName").value_or(""), FILEWRAPDELIMITER, WRAPDELIMITER);
    // The stored break marker has to be turned into a real line break first, or this cut to the
    // first line would not find it.
    read.regattaName = read.regattaName.substr(0, read.regattaName.find(WRAPDELIMITER));
    read.offshore = IniReadBool(top, "", "RegOffshore", false);
    read.sport = IniReadBool(top, "", "RegSport", false);
    read.rotation = IniReadBool(top, "", "RegCircle", false);

    if (const auto* list = ini.Section(SECTION_CLASSES))
      for (std::string_view line : *list) {
        const std::string_view value = ValueOfLine(line);
        if (IsBlank(value)) continue;
        const std::string name = Trim(regatta_file::ClassOfLine(value, read.offshore).name);
        if (!name.empty()) read.classes.push_back(name);
      }

    // A missing race number is skipped rather than taken as the end, so gaps in the numbering lose
    // no later race.
    for (int i = 1; i < MAX_RACES; ++i) {
      const auto* lines = ini.Section(RaceSectionName(i));
      if (!lines) continue;
      for (std::string_view line : *lines) {
        // Lines are taken in file order: a RaceCol_0 other than "1" met before the name drops this
        // race, and the break leaves just this section.
        if (KeyIs(line, "RaceCol_0") && ValueOfLine(line) != "1") break;
        if (KeyIs(line, "RaceCol_1")) {
          read.races.push_back(std::string(ValueOfLine(line)));
          break;
        }
      }
    }

    for (const std::string& name : read.classes) {
      // A class listed twice gets one section, while classes keeps both names.
      if (read.Section(name)) continue;
      StageFileSection section;
      section.name = name;
      const auto* lines = ini.Section(name);
      if (lines) {
        std::string count = Trim(ini.Value(name, KEY_COLCOUNT).value_or("0"));
        if (count.empty()) count = "0";
        section.colCount = StrToIntLenient(count);
        // The digit check also rejects texts the lenient conversion may let through, such as
        // "12x". A blank count was made "0" above and passes.
        if (section.colCount < 0 || section.colCount > regatta_file::kMaxGridColumns || !IsDigitsOnly(count))
          return Damaged(path, "раздел [" + name + "]: неверное число столбцов \"" + count + "\"");
        // With a count of 0 each row still keeps its first cell.
        const size_t limit = static_cast<size_t>(std::max(section.colCount, 1));
        for (std::string_view line : *lines) {
          if (KeyIs(line, "Rowh_racename")) section.raceHeader = CellsOf(ValueOfLine(line), limit);
          else if (line.rfind("Row_", 0) == 0) section.rows.push_back(CellsOf(ValueOfLine(line), limit));
        }
      }
      // A class without a section in the file is added too, with no rows, so looking up a listed
      // class finds an entry.
      read.sections.push_back(std::move(section));
    }
  } catch (const std::bad_alloc&) {
    return "Файл этапа\n<b>" + EscapeHtml(path) + "</b>\nне удалось прочитать: не хватило памяти.";
  }
  file = std::move(read);
  return {};
}
