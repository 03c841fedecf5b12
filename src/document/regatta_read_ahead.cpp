#include "document/regatta_read_ahead.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/byte_scan.h"
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/constants.h"
#include "core/cp1251.h"
#include "core/fixed_words.h"
#include "core/ini_text.h"
#include "core/ini_view.h"
#include "core/parallel_for.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "document/cell_text.h"
#include "document/race_columns.h"
#include "document/regatta_file_keys.h"
#include "document/regatta_file_lines.h"
#include "document/stored_row.h"
#include "document/version_conversions.h"

using namespace regatta_file;

namespace {

// Limits far beyond any real regatta; a file past them is damaged, and
// loading it anyway could exhaust the memory.
constexpr int kMaxRaceColumns = 64;
// Cells of one table: thousands of times a real class's grid.
constexpr long long kMaxTableCells = 4'000'000;
// Classes of one regatta: many times a real regatta's. Each is a page with
// its grids and menu entry, and some of that work grows with the pages
// already there, so a file of thousands would take seconds to open.
constexpr int kMaxClasses = 500;
// A class grid's footer rows: the corrections row and one a race.
constexpr long long kMaxFooterRows = MAX_RACES + 1;

const std::string kRaceColPrefix = "RaceCol_";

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

// Whether a table of rows x cols cells fits what `bytes` of the file can
// hold. Every cell the program writes costs at least its separator, so a
// table far larger than its text was made by hand to exhaust the memory;
// the slack covers a few short rows of older files.
bool TableFitsItsText(long long rows, long long cols, long long bytes) {
  return rows * cols <= 4 * bytes + 4 * cols && rows * cols <= kMaxTableCells;
}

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
enum RowDefect : char { kRowSound, kRowPastHeaders, kRowTooWide, kRowRaceHeader };

// Whether a participant row holds a race's header cells: a race id ("R_3")
// followed by the points column's caption. No result or points cell holds
// them; the row is a header row copied among the participants, and each
// recalculation would score it as an entry.
bool HoldsRaceHeader(std::string_view value) {
  // Looked for by the caption, whose first letter a row of results lacks:
  // the separator is in every cell.
  static const std::string points = RACEPOINTSHEADER + PARDELIMITER;
  for (std::size_t found = value.find(points); found != std::string_view::npos; found = value.find(points, found + 1)) {
    if (found == 0 || value[found - 1] != PARDELIMITER[0]) continue;
    // The cell before the caption's: from the separator before it.
    const std::size_t at = found - 1;
    const std::size_t before = at == 0 ? std::string_view::npos : value.rfind(PARDELIMITER[0], at - 1);
    const std::size_t begin = before == std::string_view::npos ? 0 : before + 1;
    const std::string_view id = value.substr(begin, at - begin);
    if (id.size() > RACEPLACEHEADER.size() && StartsWith(id, RACEPLACEHEADER) &&
        id.find_first_not_of("0123456789", RACEPLACEHEADER.size()) == std::string_view::npos)
      return true;
  }
  return false;
}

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
  if (participant && HoldsRaceHeader(value)) return kRowRaceHeader;
  return kRowSound;
}

// Whether the race ids of a header row lay out a cruising group's races:
// each race's place and points columns followed by its elapsed and
// corrected time column ("ET/CT", "ET/НГ" or "ET" alone).
bool HasCruisingRaceColumns(std::string_view headerRow) {
  // Every class has a header row: its ids are read in place, the last
  // three at a time.
  std::string_view ids[3];
  std::size_t count = 0;
  for (std::string_view rest = headerRow;;) {
    const std::size_t end = rest.find(PARDELIMITER[0]);
    const std::string_view third = rest.substr(0, end);
    if (count >= 2 && StartsWith(ids[(count - 2) % 3], RACEPLACEHEADER) &&
        (third == RACEETHEADER || (StartsWith(third, RACEETHEADER) && third.substr(RACEETHEADER.size()).starts_with('/'))))
      return true;
    ids[count++ % 3] = third;
    if (end == std::string_view::npos) return false;
    rest.remove_prefix(end + 1);
  }
}

// Reads the section's keys: its declared size, its header rows' width, its
// limits, and the participant rows to split (`tasks`, empty before).
// `addedColumns`: the most columns the file's version conversions put in;
// the grid they make must stay within the limit, or its save could not be
// read back. `sport`: the file is a sport regatta's, whose races take two
// columns each.
// A participant row's key and the line of the section it stands on.
// Ordered by the key's first eight bytes as a number, then by the whole
// key, then by line: equal keys stand together, their lines in order, and
// most keys ("Row_12") are told apart without comparing texts.
struct KeyAtLine {
  std::uint64_t head;
  std::string_view key;
  std::uint32_t line;
  auto operator<=>(const KeyAtLine&) const = default;
};

KeyAtLine KeyAtLineOf(std::string_view key, std::uint32_t line) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < 8 && i < key.size(); ++i)
    head |= std::uint64_t{static_cast<unsigned char>(key[i])} << (56 - 8 * i);
  return {head, key, line};
}

// The key whose second line comes first in the section, when any key is on
// several lines. Sorted rather than hashed: a class holds a few dozen rows,
// and a file of many classes would make a table for each.
std::optional<std::string_view> FirstRepeatedKey(std::vector<KeyAtLine>& keys) {
  std::sort(keys.begin(), keys.end());
  const KeyAtLine* first = nullptr;
  for (std::size_t k = 1; k < keys.size(); ++k)
    if (keys[k].key == keys[k - 1].key && (!first || keys[k].line < first->line)) first = &keys[k];
  if (!first) return std::nullopt;
  return first->key;
}

void PlanClassSection(const IniView& ini, StagedClass& staged, int addedColumns, bool sport,
                      std::vector<RowTask>& tasks) {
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
  const auto colText = IniView::ValueIn(*lines, KEY_COLCOUNT);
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
  // narrow, wherever it stands in the section. The rows before it are split
  // as wide as the grid is when the loader reaches them; all are checked
  // against the final width once it is known.
  long long width = colCount, rows = 0, bytes = 0, footers = 0;
  staged.rowDefects.assign(lines->size(), kRowSound);
  // A participant's key twice is a table put together wrongly: which row
  // is whose could only be guessed, and each recalculation would guess
  // again. The keys are compared once the section (or the part of it before
  // another defect) is read: the first line that repeats a key is told, as
  // before any defect of a later line.
  std::vector<KeyAtLine> participantKeys;
  participantKeys.reserve(lines->size());
  tasks.reserve(tasks.size() + lines->size());
  const auto repeatedKey = [&] {
    if (const auto key = FirstRepeatedKey(participantKeys)) {
      staged.defect = where() + "строка " + std::string(*key) + " повторяется";
      return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string_view line = (*lines)[i];
    const std::string_view key = KeyOf(line);
    // Most lines are participants': they are told first.
    const bool participant = IsParticipantKey(key);
    const bool header = !participant && StartsWith(key, KEY_HEADER_ROW);
    if (!participant && !header && !StartsWith(key, KEY_FOOTER_ROW)) continue;
    ++rows;
    bytes += static_cast<long long>(line.size());
    if (participant) {
      participantKeys.push_back(KeyAtLineOf(key, static_cast<std::uint32_t>(i)));
      // Checked and split side by side with the other classes' rows.
      tasks.push_back({&staged, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(tasks.size()),
                       static_cast<std::uint16_t>(width)});
      continue;
    }
    if (StartsWith(key, KEY_FOOTER_ROW) && ++footers > kMaxFooterRows) {
      if (!repeatedKey()) staged.defect = where() + "слишком много итоговых строк";
      return;
    }
    staged.rowDefects[i] = DefectOfRow(ValueOf(line), colCount, width, false);
    const std::string_view headerName = header ? key.substr(KEY_HEADER_ROW.size()) : std::string_view();
    if (headerName == HEADER_ROW_HEADERS || headerName == "0") {
      // A cruising group's table read as a sport class would have its time
      // columns scored as the next race's places.
      if (sport && HasCruisingRaceColumns(ValueOf(line))) {
        if (!repeatedKey())
          staged.defect = where() + "таблица зачетной группы крейсерской регаты в файле спортивной регаты";
        return;
      }
      const long long stored = CountOf(ValueOf(line), PARDELIMITER[0]);
      if (stored != 0) width = std::min(width, stored);
    }
  }
  if (repeatedKey()) return;
  staged.colCount = colCount;
  staged.width = width;
  // The grid has its two header rows and a first participant row even when
  // the file lacks them, and the columns the conversions put in: its save
  // must be within the limit as well.
  if (!TableFitsItsText(rows, colCount, bytes) || (rows + 3) * (colCount + addedColumns) > kMaxTableCells) {
    staged.tableDefect = where() + "число строк и колонок таблицы не соответствует данным";
  } else if (const auto declared = IniView::ValueIn(*lines, KEY_ROWCOUNT); declared && rows < StrToIntLenient(*declared)) {
    staged.tableDefect = where() + "таблица обрезана (строк " + std::to_string(rows) + " из " + Trim(*declared) + ")";
  } else {
    const std::string_view fleetTable = IniView::ValueIn(*lines, KEY_FLEETTABLE).value_or(std::string_view());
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
}

// Room for the rows of a class within the limits, taken on the calling
// thread: memory a worker took would be given back to the worker's pool,
// slowly, when the grid lets it go.
void MakeRoomForRows(StagedClass& staged, const std::vector<RowTask>& tasks) {
  if (!staged.tableDefect.empty()) return;
  staged.rows.resize(tasks.size());
  staged.noted.resize(tasks.size());
  for (std::size_t i = 0; i < tasks.size(); ++i) staged.rows[i].reserve(tasks[i].cells);
}

// The defect told for the class: its first defective row, in file order,
// before its table as a whole.
std::string DefectOfStagedClass(const StagedClass& staged) {
  if (staged.repeated || !staged.defect.empty()) return staged.defect;
  const auto row = std::find_if(staged.rowDefects.begin(), staged.rowDefects.end(),
                                [](char defect) { return defect != kRowSound; });
  if (row == staged.rowDefects.end()) return staged.tableDefect;
  const std::string where = "раздел [" + staged.name + "]: ";
  if (*row == kRowRaceHeader) return where + "в строке участника стоят заголовки гонок";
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

// Why the races or the fleets sections cannot be loaded; empty when they can.
std::string RacesAndFleetsDefect(const IniView& ini, int kind, bool oldCruising) {
  for (int k = 1; k < MAX_RACES; ++k) {
    for (std::string_view line : LinesOf(ini, RaceSectionName(k))) {
      const int col = RaceColumnOfLine(KeyOf(line), kind, oldCruising);
      if (col >= kMaxRaceColumns)
        return "раздел [" + RaceSectionName(k) + "]: недопустимая колонка " + std::string(KeyOf(line));
      if (col == -2 && !IsCoefficientText(ValueOf(line)))
        return "раздел [" + RaceSectionName(k) + "]: недопустимый коэффициент в " + std::string(KeyOf(line));
      if (col == RaceColumnInKind(COL_RACENAME, kind) && !IsStorableName(ValueOf(line)))
        return "раздел [" + RaceSectionName(k) + "]: название гонки содержит знак \"" + PARDELIMITER + "\"";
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

// The race sections' cells, converted side by side: they hold the race's
// protocols, texts of many lines.
std::vector<StagedRace> StageRaces(const IniView& ini, int kind, bool oldCruising) {
  std::vector<StagedRace> races(MAX_RACES);
  std::vector<char> named(MAX_RACES, 0);
  const int nameColumn = RaceColumnInKind(COL_RACENAME, kind);
  // A cell's text on its way from the file, in room kept from race to race
  // by each worker.
  std::vector<std::string> rooms(ParallelSlots());
  ParallelFor(MAX_RACES - 1, 1, [&](std::size_t begin, std::size_t end, std::size_t slot) {
    std::string value;
    std::string& room = rooms[slot];
    for (std::size_t at = begin; at < end; ++at) {
      const int k = static_cast<int>(at) + 1;
      // Every section present is read: a gap in the numbering (a file
      // edited by hand, or written with an unnamed row) hides no race
      // after it.
      const std::vector<std::string_view>& lines = LinesOf(ini, RaceSectionName(k));
      for (std::string_view line : lines)
        if (RaceColumnOfLine(KeyOf(line), kind, oldCruising) == nameColumn && !IsBlank(ValueOf(line))) named[k] = 1;
      // A race without a name could not keep its row: the next race would
      // be written over it.
      if (!named[k]) continue;
      std::string setAsideA, setAsideB;
      // A column written twice is read from its first line, as every key is.
      std::vector<char> seen(kMaxRaceColumns, 0);
      for (std::string_view line : lines) {
        const std::string_view key = KeyOf(line);
        const int col = RaceColumnOfLine(key, kind, oldCruising);
        if (oldCruising) {
          value.assign(ValueOf(line));
          const int n = RaceColumnNumber(key);
          if (n == 3) setAsideA = value;
          if (n == 4) setAsideB = value;
          if (n == 5) value = RewriteOldCruisingClasses(value, setAsideA, setAsideB);
        }
        if (col < 0 || col >= kMaxRaceColumns || seen[col]) continue;
        seen[col] = 1;
        // The stored line breaks made the cell's as the text is copied out
        // of the file: a protocol runs to many kilobytes.
        std::string_view cell;
        if (oldCruising) {
          StoredLinesToCellInPlace(value);
          cell = value;
        } else {
          cell = CopyReplacingByte(ValueOf(line), FILEWRAPDELIMITER[0], WRAPDELIMITER[0], room);
        }
        // Packed now, the text is held once: a protocol is long.
        races[k].cells.emplace_back(col, CompactText(cell));
      }
    }
  });
  std::vector<StagedRace> staged;
  for (int k = 1; k < MAX_RACES; ++k)
    if (named[k]) staged.push_back(std::move(races[k]));
  return staged;
}

}  // namespace

int MaxFileClasses() { return kMaxClasses; }

std::string StageRegattaFile(const IniView& ini, const IniText& top, StagedFile& file) {
  const std::string_view bytes = ini.Bytes();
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
  // The class list's lines that name a class, and those names.
  std::vector<std::pair<std::string_view, std::string>> listed;
  std::string lineDefect;
  for (std::string_view line : list) {
    const std::string_view value = ValueOf(line);
    if (IsBlank(value)) continue;
    if (CountOf(value, PARDELIMITER[0]) > kMaxGridColumns) {
      lineDefect = "раздел [" + SECTION_CLASSES + "]: слишком длинная строка";
      break;
    }
    std::string name(ClassNameOfLine(value));
    if (IsFileSectionName(name)) {
      lineDefect = "раздел [" + SECTION_CLASSES + "]: имя класса \"" + name + "\" занято разделом файла";
      break;
    }
    if (!IsBlank(name)) listed.emplace_back(value, std::move(name));
  }
  // The class sections are most of the file. They are planned from their
  // keys, then all their rows checked and split side by side; the first
  // defect in the order of the list is the one told. Rows point into
  // `classes`: it is sized once.
  std::vector<StagedClass>& classes = file.classes;
  classes.resize(listed.size());
  std::unordered_set<const std::vector<std::string_view>*> sections;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    classes[i].listLine = listed[i].first;
    classes[i].name = std::move(listed[i].second);
    classes[i].repeated = !sections.insert(ini.Section(classes[i].name)).second;
  }
  std::vector<std::vector<RowTask>> classTasks(classes.size());
  ParallelFor(classes.size(), 1, [&](std::size_t begin, std::size_t end, std::size_t) {
    for (std::size_t i = begin; i < end; ++i)
      if (!classes[i].repeated) PlanClassSection(ini, classes[i], addedColumns, kind == REGATTA_KIND_SPORT, classTasks[i]);
  });
  const std::string laterDefect = RacesAndFleetsDefect(ini, kind, oldCruising);
  bool refused = !lineDefect.empty() || !laterDefect.empty();
  for (const StagedClass& staged : classes) refused = refused || !staged.defect.empty() || !staged.tableDefect.empty();
  // A file refused whatever its rows hold has its rows checked for the
  // message, but none split.
  std::vector<RowTask> tasks;
  {
    // Every row's room is taken here, one after the other: in one batch,
    // a large file's rows fault their room in by huge pages.
    std::size_t cells = 0;
    if (!refused)
      for (const std::vector<RowTask>& rows : classTasks)
        for (const RowTask& row : rows) cells += row.cells;
    const CellRoomBatch batch(cells * sizeof(CompactText));
    for (std::size_t i = 0; i < classes.size(); ++i) {
      if (!refused) MakeRoomForRows(classes[i], classTasks[i]);
      tasks.insert(tasks.end(), classTasks[i].begin(), classTasks[i].end());
    }
  }
  StageClassRows(ini, tasks);
  for (const StagedClass& staged : classes)
    if (std::string defect = DefectOfStagedClass(staged); !defect.empty()) return defect;
  if (!lineDefect.empty()) return lineDefect;
  if (!laterDefect.empty()) return laterDefect;
  file.races = StageRaces(ini, kind, oldCruising);
  return {};
}
