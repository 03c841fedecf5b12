// The regatta file reader.
#include "document/regatta_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <unordered_set>
#include <vector>

#include "core/byte_scan.h"
#include "core/constants.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/ini_text.h"
#include "core/ini_view.h"
#include "core/parallel_for.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/error_mark.h"
#include "document/cell_access.h"
#include "document/cell_text.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/participant_index.h"
#include "document/recovery_copy.h"
#include "document/regatta_file_keys.h"
#include "document/regatta_file_state.h"
#include "document/regatta_writer.h"
#include "document/stored_row.h"
#include "document/version_conversions.h"
#include "platform/control_store.h"
#include "platform/grid_text.h"
#include "core/presenter.h"
#include "document/race_columns.h"
#include "document/race_record.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"

namespace {

// Limits far beyond any real regatta; a file past them is damaged, and
// loading it anyway could exhaust the memory.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;
constexpr int kMaxGridColumns = 2000;
constexpr int kMaxRaceColumns = 64;
// Cells of one table: thousands of times a real class's grid.
constexpr long long kMaxTableCells = 4'000'000;
// Classes of one regatta.
constexpr int kMaxClasses = 2000;

const std::string kRaceColPrefix = "RaceCol_";

// The pieces of a text between separators (a trailing separator gives a
// last, empty piece).
void SplitFieldsInto(std::string_view text, char separator, std::vector<std::string_view>& fields) {
  fields.clear();
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != separator) continue;
    fields.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  fields.push_back(text.substr(start));
}

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  SplitFieldsInto(text, separator, fields);
  return fields;
}

std::string_view KeyOf(std::string_view line) { return line.substr(0, line.find('=')); }
std::string_view ValueOf(std::string_view line) {
  const size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A participant row's key ("Row_N"); header and footer rows have keys of
// their own.
bool IsParticipantKey(std::string_view key) {
  return StartsWith(key, KEY_ROW) && !StartsWith(key, KEY_HEADER_ROW) && !StartsWith(key, KEY_FOOTER_ROW);
}

int KindOf(bool offshore, bool kubok) {
  return offshore ? REGATTA_KIND_OFFSHORE : kubok ? REGATTA_KIND_KUBOK : REGATTA_KIND_SPORT;
}

// The column number of a "RaceCol_<n>" key as it stands; -1 for any other key.
int RaceColumnNumber(std::string_view key) {
  if (!StartsWith(key, kRaceColPrefix)) return -1;
  const std::string_view digits = key.substr(kRaceColPrefix.size());
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return -1;
  return std::stoi(std::string(digits));
}

// Cruising files of version 1.1 kept the course type's coefficients in
// columns 3 and 4; they go into every group record of the classes column
// (number 5), and the later columns move down by two.
bool IsOldCruisingLayout(FileVersion version, bool offshore) {
  return offshore && version.major == 1 && version.minor == 10;
}

int RaceColumnOfLine(std::string_view key, int kind, bool oldCruising) {
  if (!oldCruising) return RaceColumnOfFileKey(kind, std::string(key));
  const int n = RaceColumnNumber(key);
  if (n == 3 || n == 4) return -2;  // set aside, not stored
  return n > 4 ? n - 2 : n;
}

// The course coefficients set aside from an old cruising race are copied
// into every group record of the race: a number of a few characters. A
// longer text, or one holding separators, is no coefficient, and copied
// thousands of times would exhaust the memory.
constexpr std::size_t kMaxCoefficientBytes = 32;
bool IsCoefficientText(std::string_view text) {
  return text.size() <= kMaxCoefficientBytes &&
         text.find_first_of(PARDELIMITER + FILEWRAPDELIMITER) == std::string_view::npos;
}

std::string RewriteOldCruisingClasses(const std::string& text, const std::string& a, const std::string& b) {
  const bool all = text.find(ALL_TEXT) != std::string::npos;
  const std::string separator =
      (all ? FILEWRAPDELIMITER + FILEWRAPDELIMITER : FILEWRAPDELIMITER) + PARDELIMITER + PARDELIMITER;
  const size_t at = text.find_first_of(separator);
  if (at == std::string::npos) return text;
  std::string out = text.substr(0, at) + separator;
  const std::string rest = at + separator.size() <= text.size() ? text.substr(at + separator.size()) : std::string();
  for (std::string_view piece : SplitFields(rest, FILEWRAPDELIMITER[0])) {
    out += TextBeforeDelim(PARDELIMITER, piece, 1) + PARDELIMITER + DIST_ROUND + PARDELIMITER + a + PARDELIMITER +
           b + PARDELIMITER + TextAfterDelim(PARDELIMITER, piece, 1) + FILEWRAPDELIMITER;
  }
  return out;
}

// One class of the file's class list.
struct FileClass {
  std::string name;
  std::string params, extraScorings, extraFirstPlaces, calcPoints, fleets, firstPlace, sailboard, separate,
      discards;
  std::string groupRecord;
};

FileClass ClassOfLine(std::string_view value, bool offshore) {
  const std::vector<std::string_view> fields = SplitFields(value, PARDELIMITER[0]);
  auto field = [&fields](int col) { return col < static_cast<int>(fields.size()) ? std::string(fields[col]) : ""; };
  FileClass c;
  c.name = field(COL_CLASS);
  if (offshore) {
    c.params = field(COL_CALCTYPE) + PARDELIMITER + field(COL_TYPE) + PARDELIMITER + field(COL_STARTGROUP);
    c.calcPoints = field(COL_CALCPOINTS);
    c.groupRecord = c.params;
  } else {
    c.params = field(COL_SHORT);
    if (!IsBlank(field(COL_DOP))) c.extraScorings = field(COL_DOP);
    if (!IsBlank(field(COL_DOPBEG))) c.extraFirstPlaces = field(COL_DOPBEG);
    c.fleets = field(COL_DIVISION);
    c.firstPlace = field(COL_BEGPLACE);
    c.sailboard = field(COL_DOSKA);
    c.separate = field(COL_SEPARATED);
    c.discards = field(COL_CLASSVIBROS);
  }
  return c;
}

// Whether a table of rows x cols cells fits what `bytes` of the file can
// hold. Every cell the program writes costs at least its separator, so a
// table far larger than its text was made by hand to exhaust the memory;
// the slack covers a few short rows of older files.
bool TableFitsItsText(long long rows, long long cols, long long bytes) {
  return rows * cols <= 4 * bytes + 4 * cols && rows * cols <= kMaxTableCells;
}

long long CountOf(std::string_view text, char c) { return static_cast<long long>(CountByte(text, c)); }

// Whether a row holds text past its first `cells` cells: after as many
// separators, anything but separators and blanks.
bool HasTextPastCells(std::string_view value, long long cells) {
  size_t at = 0;
  for (long long n = 0; n < cells; ++n) {
    at = value.find(PARDELIMITER[0], at);
    if (at == std::string_view::npos) return false;
    ++at;
  }
  for (; at < value.size(); ++at)
    if (value[at] != PARDELIMITER[0] && !IsBlank(value.substr(at, 1))) return true;
  return false;
}

// The defect of one row of a class table, if any.
enum RowDefect : char { kRowSound, kRowPastHeaders, kRowTooWide };

// A class section read ahead of the document: planned from its keys,
// then its rows checked and its participant rows split, on all cores. The
// document is touched only once every class has been read so.
struct StagedClass {
  std::string name;
  const std::vector<std::string_view>* lines = nullptr;
  // Another entry of the class list names the same section: it was read
  // for the first, and the loader skips the class as already there.
  bool repeated = false;
  // Set when the section cannot be loaded whatever its rows hold.
  std::string defect;
  // Set when the table as a whole passes the limits; its rows are split
  // only then, so a table made to exhaust the memory is never built.
  std::string tableDefect;
  long long colCount = 0, width = 0;
  // The participant rows in file order, each split to the columns the grid
  // has when it is reached, with the columns of results still to respell.
  std::vector<std::vector<CompactText>> rows;
  std::vector<std::vector<std::uint16_t>> noted;
  // A row defect for every line of the section.
  std::vector<char> rowDefects;
};

// One participant row to check and split.
struct RowTask {
  StagedClass* owner;
  std::uint32_t line, row;
  std::uint16_t cells;
};

RowDefect DefectOfRow(std::string_view value, long long colCount, long long width, bool participant) {
  // A participant's cells past the grid's width would be dropped.
  if (width < colCount && participant && HasTextPastCells(value, width)) return kRowPastHeaders;
  // Every row is written with one cell a column, each ended by a
  // separator; more cells than columns would be dropped on loading, and so
  // would text after the last separator of a row of every column.
  const size_t lastSeparator = value.rfind(PARDELIMITER[0]);
  const bool lastCellOpen = !IsBlank(lastSeparator == std::string_view::npos ? value : value.substr(lastSeparator + 1));
  if (CountOf(value, PARDELIMITER[0]) + (lastCellOpen ? 1 : 0) > colCount) return kRowTooWide;
  return kRowSound;
}

// Reads the section's keys: its declared size, its header rows' width, its
// limits, and the participant rows to split (added to `tasks`).
// `addedColumns`: the most columns the file's version conversions put in;
// the grid they make must stay within the limit, or its save could not be
// read back.
void PlanClassSection(const IniView& ini, StagedClass& staged, int addedColumns, std::vector<RowTask>& tasks) {
  const std::string& name = staged.name;
  const std::vector<std::string_view>* lines = ini.Section(name);
  // The writer gives every listed class its section; a file without it was
  // cut short.
  if (!lines || lines->empty()) {
    staged.defect = "нет раздела класса [" + name + "]";
    return;
  }
  staged.lines = lines;
  const auto where = [&name] { return "раздел [" + name + "]: "; };
  const auto colText = ini.Value(name, KEY_COLCOUNT);
  if (!colText || IsBlank(*colText)) {
    staged.defect = where() + "не указано число колонок";
    return;
  }
  const std::string trimmed = Trim(*colText);
  // A whole number, a minus sign at most in front: anything else is no
  // count, and would not convert.
  const std::string_view digits = std::string_view(trimmed).substr(trimmed[0] == '-' ? 1 : 0);
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    staged.defect = where() + "недопустимое число колонок " + trimmed;
    return;
  }
  const long long colCount = std::stoll(trimmed);
  if (colCount < 0 || colCount + addedColumns > kMaxGridColumns) {
    staged.defect = where() + "недопустимое число колонок " + trimmed;
    return;
  }
  // A header row of fewer cells than the column count makes the grid that
  // narrow, wherever it stands in the section; the rows before it are
  // split as wide as the grid is when they are reached, as the loader
  // meets them.
  long long width = colCount;
  std::vector<long long> widthAt(lines->size());
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string_view key = KeyOf((*lines)[i]);
    if (StartsWith(key, KEY_HEADER_ROW)) {
      const std::string_view headerName = key.substr(KEY_HEADER_ROW.size());
      if (headerName == HEADER_ROW_HEADERS || headerName == "0") {
        const long long stored = CountOf(ValueOf((*lines)[i]), PARDELIMITER[0]);
        if (stored != 0) width = std::min(width, stored);
      }
    }
    widthAt[i] = width;
  }
  staged.colCount = colCount;
  staged.width = width;
  staged.rowDefects.assign(lines->size(), kRowSound);
  long long rows = 0, bytes = 0;
  const std::size_t firstTask = tasks.size();
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string_view line = (*lines)[i];
    if (!StartsWith(line, KEY_ROW) && !StartsWith(line, KEY_HEADER_ROW) && !StartsWith(line, KEY_FOOTER_ROW)) continue;
    ++rows;
    bytes += static_cast<long long>(line.size());
    if (IsParticipantKey(KeyOf(line))) {
      // Checked and split side by side with the other classes' rows.
      tasks.push_back({&staged, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(tasks.size() - firstTask),
                       static_cast<std::uint16_t>(widthAt[i])});
    } else {
      staged.rowDefects[i] = DefectOfRow(ValueOf(line), colCount, width, false);
    }
  }
  // The grid has its two header rows and a first participant row even when
  // the file lacks them, and the columns the conversions put in: its save
  // must be within the limit as well.
  if (!TableFitsItsText(rows, colCount, bytes) || (rows + 3) * (colCount + addedColumns) > kMaxTableCells) {
    staged.tableDefect = where() + "число строк и колонок таблицы не соответствует данным";
  } else if (const auto declared = ini.Value(name, KEY_ROWCOUNT); declared && rows < StrToIntLenient(*declared)) {
    staged.tableDefect = where() + "таблица обрезана (строк " + std::to_string(rows) + " из " + Trim(*declared) + ")";
  } else {
    const std::string_view fleetTable = ini.Value(name, KEY_FLEETTABLE).value_or(std::string_view());
    // The fleet grid takes the widest row's width for every row.
    long long fleetRows = 0, fleetCols = 0;
    for (std::string_view rest = fleetTable;;) {
      const size_t end = rest.find(FILEWRAPDELIMITER[0]);
      ++fleetRows;
      fleetCols = std::max(fleetCols, CountOf(rest.substr(0, end), PARDELIMITER[0]) + 1);
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    if (fleetCols > kMaxGridColumns ||
        !TableFitsItsText(fleetRows, fleetCols, static_cast<long long>(fleetTable.size())))
      staged.tableDefect = where() + "слишком большая таблица флотов";
  }
  if (staged.tableDefect.empty()) {
    const std::size_t participants = tasks.size() - firstTask;
    staged.rows.resize(participants);
    staged.noted.resize(participants);
    // The rows' room is taken on this thread: memory a worker took would be
    // given back to the worker's pool, slowly, when the grid lets it go.
    for (std::size_t i = firstTask; i < tasks.size(); ++i) staged.rows[i - firstTask].reserve(tasks[i].cells);
  }
}

// The defect told for the class: its first defective row, in file order,
// before its table as a whole.
std::string DefectOfStagedClass(const StagedClass& staged) {
  if (staged.repeated || !staged.defect.empty()) return staged.defect;
  const auto row = std::find_if(staged.rowDefects.begin(), staged.rowDefects.end(),
                                [](char defect) { return defect != kRowSound; });
  if (row == staged.rowDefects.end()) return staged.tableDefect;
  const std::string where = "раздел [" + staged.name + "]: ";
  if (*row == kRowPastHeaders)
    return where + "в строке таблицы больше ячеек, чем в строке заголовков (" + std::to_string(staged.width) + ")";
  return where + "в строке таблицы больше ячеек, чем колонок (" + std::to_string(staged.colCount) + ")";
}

// The columns a class row's results may stand in; which of them are
// results is known once its header rows are in the grid.
std::vector<char> PossibleResultColumns() {
  std::vector<char> columns(kMaxGridColumns, 1);
  std::fill(columns.begin(), columns.begin() + COL_POINTS, 0);
  return columns;
}

// Checks every participant row and splits the rows of the tables within
// the limits, spread over the cores.
void StageClassRows(const IniView& ini, std::vector<RowTask>& tasks) {
  if (tasks.empty()) return;
  std::vector<StoredRowCells> splitters(ParallelSlots());
  const std::vector<char> possible = PossibleResultColumns();
  for (StoredRowCells& splitter : splitters) splitter.SetResultColumns(possible);
  // A small file is split on this thread: waking the workers, and reading
  // back the rows they wrote from their caches, costs more than it saves.
  constexpr std::size_t kParallelBytes = 128 * 1024;
  ParallelFor(tasks.size(), ini.Bytes().size() < kParallelBytes ? tasks.size() : 8,
              [&](std::size_t begin, std::size_t end, std::size_t slot) {
    for (std::size_t i = begin; i < end; ++i) {
      const RowTask& task = tasks[i];
      StagedClass& staged = *task.owner;
      const std::string_view value = ValueOf((*staged.lines)[task.line]);
      const RowDefect defect = DefectOfRow(value, staged.colCount, staged.width, true);
      staged.rowDefects[task.line] = defect;
      if (defect != kRowSound || staged.rows.empty()) continue;
      splitters[slot].Split(value, task.cells, staged.rows[task.row], &staged.noted[task.row]);
    }
  });
}

const std::vector<std::string_view> kNoLines;

// Whether a class of this name would have its section read as one of the
// file's own (sections are found by name, ignoring case): its table, or
// the section it shadows, would be lost on the next load.
bool IsFileSectionName(std::string_view name) {
  const std::string upper = Cp1251UpperCase(name);
  for (const std::string& fixed : {SECTION_PARAMS, SECTION_CLASSES, SECTION_FLEETS})
    if (upper == Cp1251UpperCase(fixed)) return true;
  const std::string racePrefix = Cp1251UpperCase(SECTION_RACE_PREFIX);
  if (upper.compare(0, racePrefix.size(), racePrefix) != 0) return false;
  for (int k = 1; k < MAX_RACES; ++k)
    if (upper == Cp1251UpperCase(RaceSectionName(k))) return true;
  return false;
}

// IniReadInt's rule on a view: a missing or blank value gives the default.
int ReadInt(const IniView& ini, std::string_view section, std::string_view key, int defaultValue) {
  const std::optional<std::string_view> value = ini.Value(section, key);
  if (!value || IsBlank(*value)) return defaultValue;
  return LeadingInteger(*value);
}

// The section's lines; none when it is missing.
const std::vector<std::string_view>& LinesOf(const IniView& ini, std::string_view section) {
  const std::vector<std::string_view>* lines = ini.Section(section);
  return lines ? *lines : kNoLines;
}

// Why the races or the fleets sections cannot be loaded; empty when they can.
std::string RacesAndFleetsDefect(const IniView& ini, int kind, bool oldCruising) {
  for (int k = 1; k < MAX_RACES; ++k) {
    for (std::string_view line : LinesOf(ini, RaceSectionName(k))) {
      const int col = RaceColumnOfLine(KeyOf(line), kind, oldCruising);
      if (col >= kMaxRaceColumns)
        return "раздел [" + RaceSectionName(k) + "]: недопустимая колонка " + std::string(KeyOf(line));
      if (col == -2 && !IsCoefficientText(ValueOf(line)))
        return "раздел [" + RaceSectionName(k) + "]: недопустимый коэффициент в " + std::string(KeyOf(line));
    }
  }
  const std::vector<std::string_view>& fleets = LinesOf(ini, SECTION_FLEETS);
  // Every line of the section counts as a row of the fleet table, and
  // every row takes the widest line's width.
  long long fleetCols = 0, fleetBytes = 0;
  for (std::string_view line : fleets) {
    // As many cells as the loader makes of it, or one more.
    const long long cells = CountOf(line, PARDELIMITER[0]) + (line.back() == PARDELIMITER[0] ? 0 : 1);
    if (cells > kMaxGridColumns) return "раздел [" + SECTION_FLEETS + "]: слишком длинная строка";
    fleetCols = std::max(fleetCols, cells);
    fleetBytes += static_cast<long long>(line.size());
  }
  // Its save holds a line more, the fleet variant's, when the file lacks it.
  const long long fleetLines = static_cast<long long>(fleets.size());
  if (!TableFitsItsText(fleetLines, fleetCols, fleetBytes) || (fleetLines + 1) * fleetCols > kMaxTableCells)
    return "раздел [" + SECTION_FLEETS + "]: число строк и колонок таблицы не соответствует данным";
  return {};
}

// A named race of the file read ahead: its cells by column, as the races
// table holds them.
struct StagedRace {
  std::vector<std::pair<int, std::string>> cells;
};

// The race sections' cells, converted side by side: they hold the race's
// protocols, texts of many lines.
std::vector<StagedRace> StageRaces(const IniView& ini, int kind, bool oldCruising) {
  std::vector<StagedRace> races(MAX_RACES);
  std::vector<char> named(MAX_RACES, 0);
  ParallelFor(MAX_RACES - 1, 1, [&](std::size_t begin, std::size_t end, std::size_t) {
    for (std::size_t at = begin; at < end; ++at) {
      const int k = static_cast<int>(at) + 1;
      // Every section present is read: a gap in the numbering (a file
      // edited by hand, or written with an unnamed row) hides no race
      // after it.
      const std::vector<std::string_view>& lines = LinesOf(ini, RaceSectionName(k));
      for (std::string_view line : lines)
        if (RaceColumnOfLine(KeyOf(line), kind, oldCruising) == COL_RACENAME && !IsBlank(ValueOf(line))) named[k] = 1;
      // A race without a name could not keep its row: the next race would
      // be written over it.
      if (!named[k]) continue;
      std::string setAsideA, setAsideB;
      // A column written twice is read from its first line, as every key is.
      std::vector<char> seen(kMaxRaceColumns, 0);
      for (std::string_view line : lines) {
        const std::string_view key = KeyOf(line);
        const int col = RaceColumnOfLine(key, kind, oldCruising);
        std::string value(ValueOf(line));
        if (oldCruising) {
          const int n = RaceColumnNumber(key);
          if (n == 3) setAsideA = value;
          if (n == 4) setAsideB = value;
          if (n == 5) value = RewriteOldCruisingClasses(value, setAsideA, setAsideB);
        }
        if (col < 0 || col >= kMaxRaceColumns || seen[col]) continue;
        seen[col] = 1;
        StoredLinesToCellInPlace(value);
        races[k].cells.emplace_back(col, std::move(value));
      }
    }
  });
  std::vector<StagedRace> staged;
  for (int k = 1; k < MAX_RACES; ++k)
    if (named[k]) staged.push_back(std::move(races[k]));
  return staged;
}

// The file read ahead of the document: every class section in the order
// of the class list, and the named races in the order of their sections.
struct StagedFile {
  std::vector<StagedClass> classes;
  std::vector<StagedRace> races;
};

// Why the text cannot be a sound regatta file (binary data, a cut-off end,
// no parameters section, tables beyond any real regatta's size, a class
// section with fewer rows than it declares); empty when it can be loaded,
// and then `file` holds its class sections read. `top` is the file's
// parameters as IniView::SectionText gives them.
std::string StageRegattaFile(const IniView& ini, const IniText& top, StagedFile& file) {
  const std::string& bytes = ini.Bytes();
  if (bytes.find('\0') != std::string::npos) return "файл содержит двоичные данные";
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
    return "файл обрезан: последняя строка не закончена";
  if (LinesOf(ini, SECTION_PARAMS).empty()) return "нет раздела [" + SECTION_PARAMS + "]";

  const bool offshore = IniReadBool(top, "", "RegOffshore", false);
  const bool kubok = !offshore && IniReadBool(top, "", "RegKubok", false);
  const int kind = KindOf(offshore, kubok);
  const FileVersion version = ParseFileVersion(ini.Value(SECTION_PARAMS, KEY_VERSION).value_or(""));
  const bool oldCruising = IsOldCruisingLayout(version, offshore);
  const int addedColumns =
      ColumnsAddedAtMost(VersionConversionsFor(version, kind == REGATTA_KIND_SPORT, offshore), offshore);

  const std::vector<std::string_view>& list = LinesOf(ini, SECTION_CLASSES);
  if (list.size() > kMaxClasses) return "раздел [" + SECTION_CLASSES + "]: слишком много классов";
  std::vector<std::string> names;
  std::string lineDefect;
  for (std::string_view line : list) {
    const std::string_view value = ValueOf(line);
    if (IsBlank(value)) continue;
    if (CountOf(value, PARDELIMITER[0]) > kMaxGridColumns) {
      lineDefect = "раздел [" + SECTION_CLASSES + "]: слишком длинная строка";
      break;
    }
    std::string name = ClassOfLine(value, offshore).name;
    if (IsFileSectionName(name)) {
      lineDefect = "раздел [" + SECTION_CLASSES + "]: имя класса \"" + name + "\" занято разделом файла";
      break;
    }
    if (!IsBlank(name)) names.push_back(std::move(name));
  }
  // The class sections are most of the file. They are planned from their
  // keys, then all their rows checked and split side by side; the first
  // defect in the order of the list is the one told. Rows point into
  // `classes`: it is sized once.
  std::vector<StagedClass>& classes = file.classes;
  classes.resize(names.size());
  std::vector<RowTask> tasks;
  std::unordered_set<const std::vector<std::string_view>*> sections;
  const std::string laterDefect = RacesAndFleetsDefect(ini, kind, oldCruising);
  bool refused = !lineDefect.empty() || !laterDefect.empty();
  for (std::size_t i = 0; i < names.size(); ++i) {
    StagedClass& staged = classes[i];
    staged.name = std::move(names[i]);
    if (!sections.insert(ini.Section(staged.name)).second) {
      staged.repeated = true;
      continue;
    }
    PlanClassSection(ini, staged, addedColumns, tasks);
    refused = refused || !staged.defect.empty() || !staged.tableDefect.empty();
  }
  // A file refused whatever its rows hold has its rows checked for the
  // message, but none split.
  if (refused)
    for (StagedClass& staged : classes) staged.rows.clear();
  StageClassRows(ini, tasks);
  for (const StagedClass& staged : classes)
    if (std::string defect = DefectOfStagedClass(staged); !defect.empty()) return defect;
  if (!lineDefect.empty()) return lineDefect;
  if (!laterDefect.empty()) return laterDefect;
  file.races = StageRaces(ini, kind, oldCruising);
  return {};
}

class RegattaLoader {
 public:
  RegattaLoader(TMainForm& form, const IniView& ini, StagedFile& staged, bool add)
      : form_(form), ini_(ini), staged_(staged), add_(add) {}

  void LoadClasses(const VersionConversions& conversions, FileVersion version);
  void LoadRaces(const std::string& prefix, const std::string& suffix);
  void LoadFleets();

 private:
  void LoadClassRows(const FileClass& fileClass, StagedClass& staged, const VersionConversions& conversions,
                     FileVersion version);
  // The columns of the present class that hold results; they are read
  // from its header rows.
  std::vector<char> ResultColumns(const TAdvStringGrid* grid);
  // Result cells of participant rows spelled as the settings say, for rows
  // that came before the header rows.
  void RespellResults(TAdvStringGrid* grid, int firstRow, int endRow);
  // The noted cells of a row read ahead that stand in result columns,
  // spelled as the settings say.
  void RespellNoted(std::vector<CompactText>& cells, const std::vector<std::uint16_t>& noted,
                    const std::vector<char>& results);
  void RenameAddedRace(int row, const std::string& prefix, const std::string& suffix);

  TMainForm& form_;
  const IniView& ini_;
  StagedFile& staged_;
  bool add_;
  std::vector<std::string> addedClasses_;
  // Keeps the respellings of short texts it has made: a grid repeats its
  // few codes thousands of times.
  StoredRowCells respeller_;
};

void RegattaLoader::LoadClasses(const VersionConversions& conversions, FileVersion version) {
  const bool offshore = form_.IsOffshore();
  // The classes there are, by their trimmed name in capitals (names are
  // compared ignoring case and outer spaces); known once, kept up to date.
  std::unordered_set<std::string> present;
  const auto key = [](std::string_view name) { return Cp1251UpperCase(Trim(name)); };
  for (int r = form_.RegClasses->FixedRows(); r < form_.RegClasses->RowCount(); ++r)
    present.insert(key(form_.RegClasses->Cells(COL_CLASS, r)));
  std::size_t next = 0;
  for (std::string_view line : LinesOf(ini_, SECTION_CLASSES)) {
    const std::string_view value = ValueOf(line);
    if (IsBlank(value)) continue;
    const FileClass fileClass = ClassOfLine(value, offshore);
    if (IsBlank(fileClass.name)) continue;
    // The classes were read ahead in this order.
    StagedClass& staged = staged_.classes.at(next++);

    const bool exists = present.count(key(fileClass.name)) > 0;
    if (exists) {
      MessageForm().SayMessage(std::string(offshore ? "Группа " : "Класс ") + "\"" + EscapeHtml(fileClass.name) +
                                   "\" уже существует, не будет добавлен.",
                               "e", 0);
      continue;
    }
    if (staged.name != fileClass.name || staged.repeated) throw std::logic_error("class not read ahead");
    addedClasses_.push_back(fileClass.name);
    const int colCount = std::clamp(ReadInt(ini_, fileClass.name, KEY_COLCOUNT, 0), 0, kMaxGridColumns);
    form_.AddClassPage(fileClass.name, fileClass.params, fileClass.extraScorings, fileClass.extraFirstPlaces,
                       fileClass.calcPoints, fileClass.fleets, fileClass.firstPlace, colCount, true,
                       fileClass.sailboard, fileClass.separate, fileClass.discards);
    form_.SelectClassPage(fileClass.name, false, "");
    LoadClassRows(fileClass, staged, conversions, version);
    form_.SelectClassPage(fileClass.name, false, "");
    if (form_.CurClassGrid) form_.CurClassGrid->AutoNumberCol(COL_NN);
    present.insert(key(fileClass.name));
  }
}

std::vector<char> RegattaLoader::ResultColumns(const TAdvStringGrid* grid) {
  // The race groups are known from the header rows.
  form_.SetClassParams(form_.CurClassPage);
  std::vector<char> columns(static_cast<size_t>(grid->ColCount()), 0);
  const auto mark = [&](int c) {
    if (c >= 0 && c < grid->ColCount()) columns[static_cast<size_t>(c)] = 1;
  };
  mark(COL_POINTS);
  mark(COL_PLACE);
  if (form_.IsOffshore()) mark(COL_SUMCTET);
  if (form_.RaceCount > 0)
    for (int c = form_.FirstRaceCol; c <= form_.LastRaceCol + form_.ColsPerRace - 1; ++c) mark(c);
  return columns;
}

void RegattaLoader::RespellNoted(std::vector<CompactText>& cells, const std::vector<std::uint16_t>& noted,
                                 const std::vector<char>& results) {
  for (const std::uint16_t column : noted) {
    if (column < results.size() && column < cells.size() && results[column]) respeller_.Respell(cells[column]);
  }
}

void RegattaLoader::RespellResults(TAdvStringGrid* grid, int firstRow, int endRow) {
  const std::vector<char> columns = ResultColumns(grid);
  for (int r = firstRow; r < endRow; ++r) {
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
      if (!columns[static_cast<size_t>(c)]) continue;
      const std::string_view text = grid->CellView(c, r);
      // Most result cells are plain integers, which neither step changes.
      if (text.empty() || text.find_first_not_of("0123456789") == std::string_view::npos) continue;
      grid->SetCells(c, r, RespelledResult(text));
    }
  }
}

void RegattaLoader::LoadClassRows(const FileClass& fileClass, StagedClass& staged,
                                  const VersionConversions& conversions, FileVersion version) {
  TAdvStringGrid* grid = form_.CurClassGrid;
  if (!grid || !staged.lines || staged.lines->empty()) return;
  const std::vector<std::string_view>& lines = *staged.lines;
  TProgressForm& progress = ProgressForm();
  progress.Header3.Caption = "Загрузка <" + fileClass.name + "> ";
  progress.ProgressBar.Min = 0;
  progress.ProgressBar.Step = 10;
  progress.ProgressBar.Max = static_cast<int>(lines.size());
  progress.SetProgress(0);

  int colCount = grid->ColCount();
  int row = -1;
  int nextParticipant = grid->FixedRows();
  bool lastWasHeader = false;
  bool headersIn = false, raceNamesIn = false;
  // Participant rows met before both header rows are respelled at the end.
  bool respellAtEnd = false;
  std::vector<char> resultColumns;
  std::size_t stagedRow = 0;
  int lineNumber = 0;
  std::vector<std::string_view> fields;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string_view line = lines[at];
    const std::string_view key = KeyOf(line);
    const std::string_view value = ValueOf(line);
    if (IsParticipantKey(key)) {
      // The participant rows come in one run and are most of the file:
      // they are split together, then put in the grid in their order.
      std::size_t end = at + 1;
      while (end < lines.size() && IsParticipantKey(KeyOf(lines[end]))) ++end;
      if (resultColumns.empty() && !respellAtEnd) {
        if (headersIn && raceNamesIn)
          resultColumns = ResultColumns(grid);
        else
          respellAtEnd = true;
      }
      if (grid->ColCount() < colCount) grid->SetColCount(colCount);
      for (std::size_t i = at; i < end; ++i, ++stagedRow) {
        std::vector<CompactText>& cells = staged.rows.at(stagedRow);
        RespellNoted(cells, staged.noted[stagedRow], resultColumns);
        row = nextParticipant++;
        // New rows go in before the footer rows, holding their cells at once.
        const int endOfData = grid->RowCount() - grid->FixedFooters();
        if (endOfData < row) grid->InsertRows(endOfData, row - endOfData);
        if (endOfData <= row)
          grid->InsertRowCells(row, cells);
        else
          grid->SwapRowCells(row, cells);
      }
      lineNumber += static_cast<int>(end - at);
      progress.SetProgress(lineNumber);
      lastWasHeader = false;
      at = end - 1;
      continue;
    }
    if (++lineNumber % 10 == 0) progress.ProgressNext(10);
    enum { kHeader, kFooter } kind;
    if (StartsWith(key, KEY_HEADER_ROW)) {
      const std::string_view name = key.substr(KEY_HEADER_ROW.size());
      if (name.empty() || name == HEADER_ROW_COLNAMES) continue;
      if (name == HEADER_ROW_HEADERS || name == "0") {
        row = ROW_HEADERS;
        headersIn = true;
        const int stored = static_cast<int>(CountOf(value, PARDELIMITER[0]));
        if (stored != 0 && stored < grid->ColCount()) grid->SetColCount(stored);
        colCount = grid->ColCount();
      } else if (name == HEADER_ROW_RACENAME || name == "1") {
        row = ROW_RACENAME;
        raceNamesIn = true;
      } else {
        // No row of the grid has this name; the row read before it keeps
        // its cells.
        continue;
      }
      kind = kHeader;
    } else if (StartsWith(key, KEY_FOOTER_ROW)) {
      kind = kFooter;
    } else {
      continue;
    }
    SplitFieldsInto(value, PARDELIMITER[0], fields);
    if (kind == kFooter) {
      // A footer row shows one value. Values a file holds in several of its
      // cells, or in several rows of the same name, are kept as lines of
      // that value, never dropped.
      std::string value;
      for (size_t i = 1; i < fields.size(); ++i) {
        if (IsBlank(fields[i])) continue;
        if (!value.empty()) value += WRAPDELIMITER;
        value += StoredLinesToCell(fields[i]);
      }
      const int footer = form_.AddFooterRow(StoredLinesToCell(fields[0]), -1);
      if (footer >= 0 && !value.empty()) {
        const std::string held = grid->Cells(COL_YACHT, footer);
        form_.setgridcell(grid, COL_YACHT, footer, IsBlank(held) ? value : held + WRAPDELIMITER + value);
      }
      lastWasHeader = false;
      continue;
    }
    const int footers = grid->FixedFooters();
    if (grid->RowCount() - footers < row + 1) grid->InsertRows(grid->RowCount() - footers, row + 1 - (grid->RowCount() - footers));
    for (int c = 0; c < colCount && c < static_cast<int>(fields.size()); ++c)
      if (!IsBlank(fields[c])) form_.setgridcell(grid, c, row, StoredLinesToCell(fields[c]));
    lastWasHeader = true;
  }
  if (respellAtEnd)
    RespellResults(grid, grid->FixedRows(), nextParticipant);
  else
    form_.SetClassParams(form_.CurClassPage);
  const int sortColumn = ReadInt(ini_, fileClass.name, KEY_SORTCOLUMN, -1);
  grid->SortSettings.Column = sortColumn >= -1 && sortColumn < grid->ColCount() ? sortColumn : -1;
  if (auto fleetTable = ini_.Value(fileClass.name, KEY_FLEETTABLE))
    GridFromText(std::string(*fleetTable), form_.CurFleetGrid);

  if (!add_) ApplyClassGridConversions(form_, conversions, fileClass.groupRecord);
  if (lastWasHeader)
    form_.SetMyHeaders(grid, version.major == 1 && version.minor == 10, fileClass.groupRecord);
  form_.MergeFooterRows(true);
  progress.SetProgress(progress.ProgressBar.Max);
}

void RegattaLoader::RenameAddedRace(int row, const std::string& prefix, const std::string& suffix) {
  TAdvStringGrid* races = form_.RacesGrid;
  const std::string oldName = form_.getgridcell(races, COL_RACENAME, row);
  const std::string oldGroup = form_.getgridcell(races, COL_RACEGROUP, row);
  const std::string newName = prefix + oldName + suffix;
  const std::string newGroup = IsBlank(oldGroup) ? std::string() : prefix + oldGroup + suffix;
  bool nameTaken = false, groupTaken = false;
  for (int r = races->FixedRows(); r < races->RowCount(); ++r) {
    if (r == row) continue;
    nameTaken = nameTaken || form_.getgridcell(races, COL_RACENAME, r) == newName;
    groupTaken = groupTaken || (!newGroup.empty() && form_.getgridcell(races, COL_RACEGROUP, r) == newGroup);
  }
  if (nameTaken || groupTaken) {
    races->RemoveRows(row, 1);
    std::string text;
    if (nameTaken) text += "Гонка с названием <b>\"" + EscapeHtml(newName) + "\"</b>\n";
    if (groupTaken) text += "Группа гонок с названием <b>\"" + EscapeHtml(newGroup) + "\"</b>\n";
    MessageForm().SayMessage(text + "\nуже существует, не будет загружена", "Гонка уже существует", 0);
    return;
  }
  const std::string firstLine = FirstLine(oldName);
  form_.setgridcell(races, COL_RACENAME, row, newName);
  if (!newGroup.empty()) form_.setgridcell(races, COL_RACEGROUP, row, newGroup);
  if (IsBlank(firstLine)) return;
  for (const std::string& name : addedClasses_) {
    if (!form_.SelectClassPage(name, false, "") || form_.RaceCount <= 0) continue;
    TAdvStringGrid* grid = form_.CurClassGrid;
    for (int c = form_.FirstRaceCol; c <= form_.LastRaceCol; ++c)
      if (FirstLine(form_.getgridcell(grid, c, ROW_RACENAME)) == firstLine)
        form_.setgridcell(grid, c, ROW_RACENAME, RaceHeaderText(row, true, name, form_.CurCalcType));
  }
}

void RegattaLoader::LoadRaces(const std::string& prefix, const std::string& suffix) {
  TAdvStringGrid* races = form_.RacesGrid;
  TProgressForm& progress = ProgressForm();
  progress.Header3.Caption = "Загрузка гонок";
  progress.ProgressBar.Min = 0;
  progress.ProgressBar.Step = 1;
  progress.ProgressBar.Max = static_cast<int>(staged_.races.size());
  int done = 0;
  for (StagedRace& race : staged_.races) {
    progress.SetProgress(++done);
    int row = -1;
    for (int r = races->FixedRows(); r < races->RowCount() && row < 0; ++r)
      if (IsBlank(form_.getgridcell(races, COL_RACENAME, r))) row = r;
    if (row < 0) {
      races->SetRowCount(races->RowCount() + 1);
      row = races->RowCount() - 1;
    }
    races->SetRow(row);
    for (auto& [col, value] : race.cells) {
      if (add_ && col == COL_CLASSES && value.find(ALL_TEXT) != std::string::npos) {
        value.clear();
        for (size_t i = 0; i < addedClasses_.size(); ++i) value += (i ? ";" : "") + addedClasses_[i];
      }
      if (races->ColCount() <= col) races->SetColCount(col + 1);
      races->SetCells(col, row, std::move(value));
    }
    if (add_) RenameAddedRace(row, prefix, suffix);
  }
}

void RegattaLoader::LoadFleets() {
  ProgressForm().Header3.Caption = "Загрузка распределений по флотам";
  const std::vector<std::string_view>& lines = LinesOf(ini_, SECTION_FLEETS);
  if (lines.empty()) return;
  TAdvStringGrid& fleets = *form_.FleetsGrid;
  fleets.Clear();
  fleets.SetFixedRows(0);
  fleets.SetFixedCols(0);
  fleets.SetRowCount(1);
  fleets.SetColCount(1);
  for (size_t n = 0; n < lines.size(); ++n) {
    if (!StartsWith(lines[n], KEY_ROW)) continue;
    const std::vector<std::string_view> fields = SplitFields(ValueOf(lines[n]), PARDELIMITER[0]);
    // Rows end with a separator; a last cell without one is kept too.
    const std::string_view value = ValueOf(lines[n]);
    const int cells = static_cast<int>(fields.size()) - (value.empty() || value.back() == PARDELIMITER[0] ? 1 : 0);
    if (fleets.RowCount() <= static_cast<int>(n)) fleets.SetRowCount(static_cast<int>(n) + 1);
    if (fleets.ColCount() < cells) fleets.SetColCount(cells);
    for (int c = 0; c < cells; ++c) fleets.SetCells(c, static_cast<int>(n), StoredLinesToCell(fields[c]));
    if (fleets.ColCount() > 4) fleets.SetFixedCols(4);
    if (fleets.RowCount() > 1) fleets.SetFixedRows(1);
  }
  form_.CurFleetVariant = std::string(ini_.Value(SECTION_FLEETS, KEY_CURRENT_FLEET_VARIANT).value_or("-1"));
}

std::string RecoveryQuestion(const std::string& copy, const std::string& path) {
  // Appended piece by piece: a chain of + over literals sets off false
  // bounds warnings in GCC 12.
  std::string text =
      "Предыдущий сеанс работы программы с данными этой регаты <br>был завершен не корректно.\n"
      "Данные регаты могут быть восстановлены <br>на момент последнего изменения, из файла<br><br>";
  text += EscapeHtml(copy);
  text += "<br><br>(если Вы выберете \"НЕТ\", то будут загружены данные из файла <br><br>";
  text += EscapeHtml(path);
  text +=
      "<br><br>и восстановление потеряных данных (если таковые есть) станет невозможным)"
      "<br><br>После восстановления данных их нужно обязательно сохранить"
      "<br>в новый или тот же файл регаты, с которым вы работаете<br><br><b>Восстановить данные регаты ?</b>";
  return text;
}

bool HasFileNamePart(const std::string& path) { return !path.empty() && !NativePath(path).filename().empty(); }

}  // namespace

bool TMainForm::LoadRegatta(const std::string& path, int page, bool add, const AddedRaceNamesQuestion& askAddedNames) {
  // Files and copies are read as the last writes left them.
  FinishFileWrites();
  if (!HasFileNamePart(path) || !FileExists(path)) {
    if (HasFileNamePart(path))
      MessageForm().SayMessage("Файл с данными регаты\n<b>" + EscapeHtml(path) + "\nне существует", "e", 0);
    return false;
  }

  // A save of this file killed half-way may have left its temporary file.
  RemoveSaveLeftovers(path);

  // The recovery copy of this file (the unnamed regatta's copy is opened as
  // itself at start-up); it becomes the regatta's copy only once the load
  // has succeeded.
  const std::string unnamedCopy = ProgramFolder() + UNNAMED_RECOVERY_COPY;
  const bool openingUnnamedCopy = path == unnamedCopy;
  const std::string copy = add                  ? TempFileName
                           : openingUnnamedCopy ? unnamedCopy
                                                : ProgramFolder() + RecoveryCopyName(path);
  std::string source = path;
  bool recovered = false;
  if (!add && RecoveryCopyBelongsTo(copy, path)) {
    if (MessageForm().SayMessage(RecoveryQuestion(copy, path), "Восстановление данных", 4) == mrYes) {
      source = copy;
      recovered = true;
    } else {
      DeleteRecoveryCopy(copy);
      ShowRegattaControls(true);
      if (openingUnnamedCopy) return false;
    }
  }

  // The whole file is read and split into lines once, then read ahead of
  // the document: its class tables, most of the file, are split into rows
  // and checked in the same pass, the rest checked on its lines. Only a
  // file read whole is put in the document, the tables by taking those
  // rows; past that nothing in a file can stop a load half-way, so a
  // refused file leaves the open regatta as it was.
  std::unique_ptr<const IniView> file;
  StagedFile staged;
  IniText top;
  std::string defect;
  try {
    std::string bytes;
    if (!ReadFileBytes(source, bytes, kMaxFileBytes)) {
      MessageForm().SayMessage("Файл с данными регаты\n<b>" + EscapeHtml(source) + "</b>\nне может быть прочитан", "e", 0);
      return false;
    }
    // Binary data is refused before it is split into lines.
    const bool binary = std::memchr(bytes.data(), '\0', bytes.size()) != nullptr;
    file = std::make_unique<const IniView>(binary ? std::string(1, '\0') : std::move(bytes));
    // The regatta's own settings (its kind, the parameters page) are read
    // from the top of the file: the lines before the first section and the
    // parameters section.
    top = file->SectionText(SECTION_PARAMS);
    defect = StageRegattaFile(*file, top, staged);
  } catch (const std::bad_alloc&) {
    // A file too large for the memory left: nothing is touched yet.
    file.reset();
    staged = StagedFile();
    MessageForm().SayMessage("Файл\n<b>" + EscapeHtml(source) +
                                 "</b>\nне удалось прочитать: не хватило памяти.\n\nОткрытая регата не изменена.",
                             "e", 0);
    return false;
  }
  if (!defect.empty()) {
    MessageForm().SayMessage("Файл\n<b>" + EscapeHtml(source) + "</b>\nне является файлом регаты или поврежден:\n" + EscapeHtml(defect) +
                                 "\n\nОткрытая регата не изменена.",
                             "e", 0);
    return false;
  }
  const IniView& ini = *file;
  const std::size_t fileSize = ini.Bytes().size();

  std::string prefix, suffix;
  const bool addMode = add && !ParticipantIndex().IndexYachts.empty();
  // Past the checks only a lack of memory can stop a load. Half a regatta
  // is never left under a file's name: a save would put it over that file,
  // and an edit over that file's recovery copy.
  try {
    if (addMode) {
      const bool sport = IniReadBool(top, "", "RegSport", false);
      const bool offshore = IniReadBool(top, "", "RegOffshore", false);
      const bool kubok = IniReadBool(top, "", "RegKubok", false);
      std::string kindName = "Неизвестный тип";
      if (sport) kindName = "Регата спортивных яхт";
      if (offshore) kindName = "Регата крейсерских яхт";
      if (kubok) kindName = "Кубок классов";
      if (sport != RegSport->Checked() || offshore != RegOffshore->Checked() || kubok != RegKubok->Checked()) {
        MessageForm().SayMessage("Тип загружаемой регаты <b>\"" + kindName + "\"</b>\nне соответствует типу существующей <b>\"" +
                                     RegType->Caption + "\"</b><br><br>Данные не могут быть добавлены из файла\n" + EscapeHtml(path),
                                 "e", 0);
        return false;
      }
      if (askAddedNames) {
        const std::optional<AddedRaceNames> names = askAddedNames();
        if (!names) return false;
        prefix = names->Prefix;
        suffix = names->Suffix;
      }
      ClearAllData(false, false, false);
    } else {
      ClearAllData(true, true, true);
      LoadControls(*Params, top, "");
      // The hidden races-table columns belong to the regatta being opened.
      for (TRacesGridColumn& column : RacesGridColumns) column.Hidden = false;
      std::vector<std::string> hidden;
      const std::string stored = IniReadString(top, "", KEY_RACESGRID_HIDDEN, "");
      for (std::string_view key : SplitFields(stored, FILEWRAPDELIMITER[0]))
        for (TRacesGridColumn& column : RacesGridColumns)
          if (key == column.Key) column.Hidden = true;
      if (!RegSport->Checked() && !RegOffshore->Checked() && !RegKubok->Checked()) RegSport->SetChecked(true);
      // The kind's default of UseFirstFinishPlace is for regattas that never
      // stored the choice.
      const auto storedFirstFinish = IniFindValue(top, "", "UseFirstFinishPlace");
      const bool firstFinish = UseFirstFinishPlace->Checked();
      RegTypeSet(RegOffshore->Checked() ? REGATTA_KIND_OFFSHORE
                 : RegKubok->Checked()  ? REGATTA_KIND_KUBOK
                                        : REGATTA_KIND_SPORT);
      if (storedFirstFinish && !IsBlank(*storedFirstFinish)) UseFirstFinishPlace->SetChecked(firstFinish);
    }

    TProgressForm& progress = ProgressForm();
    progress.Caption = addMode ? "Добавление данных регаты" : "Загрузка регаты";
    progress.Header1.Caption = progress.Caption;
    progress.Header2.Caption = path;
    progress.Header3.Caption = "Загрузка данных ";
    BeginProgress();

    const std::string versionText(ini.Value(SECTION_PARAMS, KEY_VERSION).value_or(""));
    const FileVersion version = ParseFileVersion(versionText);
    const VersionConversions conversions = VersionConversionsFor(version, IsSport(), IsOffshore());
    if (!conversions.notes.empty() && !add)
      MessageForm().SayMessage(VersionWarningText(versionText, conversions.notes), "w", 0);

    {
      RegattaLoader loader(*this, ini, staged, add);
      loader.LoadClasses(conversions, version);
      loader.LoadRaces(prefix, suffix);
      loader.LoadFleets();
    }
    // What follows needs the document only; the file's bytes go now, and
    // what was read ahead of classes not taken.
    file.reset();
    staged = StagedFile();
    PlanFileRoom(*this, fileSize);
    SetRacesGridColsRows();
    progress.SetProgress(progress.ProgressBar.Max);

    RegattaReady = true;
    SelectPage(page, nullptr, true);
    // The error mark of the class shown follows its loaded values.
    NoteClassGridErrors(*this);
    CreateYachtsList("", "", "", "", 0, false, false, -1, "");
    if (add) createclassesinfo();
  } catch (const std::exception& failure) {
    EndProgress();
    if (!add) {
      ClearAllData(true, true, true);
      RegattaReady = false;
      RegattaFileName.clear();
      TempFileName = ProgramFolder() + UNNAMED_RECOVERY_COPY;
      IsChanged->SetChecked(false);
      UpdateMainCaption();
    } else {
      IsChanged->SetChecked(true);
    }
    const bool memory = dynamic_cast<const std::bad_alloc*>(&failure) != nullptr;
    MessageForm().SayMessage("Файл с данными регаты\n<b>" + EscapeHtml(source) + "</b>\nне удалось загрузить: " +
                                 (memory ? std::string("не хватило памяти") : EscapeHtml(failure.what())) +
                                 (add ? "\n\nДанные из файла добавлены не полностью." : "\n\nРегата не загружена."),
                             "e", 0);
    return false;
  }
  if (!add) {
    TempFileName = copy;
    RegattaFileName = openingUnnamedCopy ? std::string() : path;
  }
  IsChanged->SetChecked(recovered || add);
  ReportsIsChanged->SetChecked(false);
  ReportSettingsFromFile = true;
  ShowRegattaControls(true);
  UpdateMainCaption();
  EndProgress();
  if (!add && !recovered) AddNewHistory(path, 1);
  // A recovered regatta is saved at once, to a file of the user's choice.
  if (recovered) RegFileSaveAs();
  return true;
}
