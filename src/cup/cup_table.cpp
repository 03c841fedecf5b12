#include "cup/cup_table.h"

#include <algorithm>
#include <array>

#include "core/constants.h"
#include "core/cp1251.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/cell_marks.h"
#include "cup/stage_lines.h"

void CupTable::InsertStage(size_t at, CupStage stage) {
  at = std::min(at, stages.size());
  stages.insert(stages.begin() + static_cast<std::ptrdiff_t>(at), std::move(stage));
  for (CupEntry& e : entries) {
    e.places.resize(stages.size() - 1);
    e.points.resize(stages.size() - 1);
    e.places.insert(e.places.begin() + static_cast<std::ptrdiff_t>(at), std::string());
    e.points.insert(e.points.begin() + static_cast<std::ptrdiff_t>(at), std::string());
  }
}

bool IsTypedCell(const std::string& cell) { return HasOwnMark(cell); }

namespace {

// Each byte as a name's word takes it: lower case inside a word, a
// capital at a word's start (256 further on); and where the next byte
// stands: 256 after a byte that ends a word, else 0.
struct RecaseTables {
  std::array<char, 512> recased{};
  std::array<unsigned short, 256> next{};
};
const RecaseTables kRecase = [] {
  RecaseTables t;
  std::array<bool, 256> breaks{};
  for (char c : std::string_view(" .!?\n-/")) breaks[static_cast<unsigned char>(c)] = true;
  breaks[static_cast<unsigned char>(WRAPDELIMITER[0])] = true;
  for (int c = 0; c < 256; ++c) {
    const char low = Cp1251Lower(static_cast<char>(c));
    t.recased[static_cast<size_t>(c)] = low;
    t.recased[static_cast<size_t>(256 + c)] = Cp1251Upper(low);
    t.next[static_cast<size_t>(c)] = breaks[static_cast<unsigned char>(low)] ? 256 : 0;
  }
  return t;
}();

// A name lower-cased with each word capitalised, appended to `out`: what
// CapitalizeWords(Cp1251LowerCase(name)) gives, without two copies a name.
// A name with a dot or a slash may hold an abbreviation that stays lower
// case, and is recased by CapitalizeWords itself.
void AppendRecased(std::string_view name, std::string& out) {
  if (name.find('.') != std::string_view::npos || name.find('/') != std::string_view::npos) {
    out += CapitalizeWords(Cp1251LowerCase(name));
    return;
  }
  const size_t from = out.size();
  out.resize(from + name.size());
  char* const at = out.data() + from;
  const auto* const bytes = reinterpret_cast<const unsigned char*>(name.data());
  unsigned start = 256;
  for (size_t i = 0; i < name.size(); ++i) {
    at[i] = kRecase.recased[start | bytes[i]];
    start = kRecase.next[bytes[i]];
  }
}

}  // namespace

std::string RecasedHelmName(const std::string& name, bool surnamesUpper) {
  std::string recased;
  AppendRecased(name, recased);
  return surnamesUpper ? CapitalizeSurnames(recased) : recased;
}

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Cp1251Lower(a[i]) != Cp1251Lower(b[i])) return false;
  return true;
}

// The non-blank lines of a crew text, trimmed; "|" ends a line as a line
// break does.
void AddCrewLines(std::string_view crew, std::vector<std::string_view>& lines) {
  const char text = TEXTDELIMITER[0], wrap = WRAPDELIMITER[0];
  for (size_t from = 0; from <= crew.size();) {
    size_t end = from;
    while (end < crew.size() && crew[end] != text && crew[end] != wrap) ++end;
    const std::string_view line = TrimmedView(crew.substr(from, end - from));
    if (!line.empty()) lines.push_back(line);
    from = end + 1;
  }
}

// Into `text`; the lists are the caller's, reused from line to line.
void MergedCrew(std::string_view old, std::string_view added, bool common, std::vector<std::string_view>& lines,
                std::vector<std::string_view>& fresh, std::string& text) {
  lines.clear();
  fresh.clear();
  if (common && !IsBlank(old)) AddCrewLines(old, lines);
  AddCrewLines(added, fresh);
  for (std::string_view line : fresh) {
    bool present = false;
    for (size_t i = 0; i < lines.size() && !present; ++i) present = SameIgnoringCase(lines[i], line);
    if (!present) lines.push_back(line);
  }
  text.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t semicolon = lines[i].find(';');
    if (i) text += WRAPDELIMITER;
    AppendRecased(lines[i].substr(0, semicolon), text);
    text += ';';
    if (semicolon != std::string_view::npos) text += lines[i].substr(semicolon + 1);
  }
}

// Writes the value unless it is blank or the cell typed. Most cells
// already hold the value: that is asked first; an empty cell (a stage's
// place and points, cleared for the merge) holds no mark of a typed value.
void Put(std::string& cell, std::string_view value) {
  if (cell == value || IsBlank(value) || (!cell.empty() && IsTypedCell(cell))) return;
  cell.clear();
  cell.append(value);
}

// A field trimmed as TrimmedView trims (bytes up to the blank at either
// end); most fields have nothing to trim, which is asked first.
std::string_view TrimmedField(std::string_view value) {
  if (value.empty() || (static_cast<unsigned char>(value.front()) > ' ' && static_cast<unsigned char>(value.back()) > ' '))
    return value;
  return TrimmedView(value);
}

// The fields of a stored line of the class, trimmed, into `f` (twelve, the
// class first), each in place in the line unless it holds a "|", which is
// written as a line break into its text of `own`; false for a line of
// another class or of no participant.
using LineFields = std::array<std::string_view, 12>;
bool ReadLine(std::string_view line, const std::string& cupClass, LineFields& f, std::array<std::string, 12>& own) {
  const char field = PARDELIMITER[0], text = TEXTDELIMITER[0], wrap = WRAPDELIMITER[0];
  const size_t firstEnd = line.find(field);
  if (firstEnd == std::string_view::npos) return false;
  const std::string_view first = line.substr(0, firstEnd);
  if (first != cupClass && TrimmedView(first) != cupClass) return false;
  // A "|" is rare: the line is searched for one once, its fields only
  // when it holds one.
  const bool anyText = line.find(text, firstEnd) != std::string_view::npos;
  size_t count = 1;
  for (size_t from = firstEnd + 1; count < f.size();) {
    size_t end = line.find(field, from);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view value = TrimmedField(line.substr(from, end - from));
    if (anyText && value.find(text) != std::string_view::npos) {
      std::string& out = own[count];
      out.assign(value);
      std::replace(out.begin(), out.end(), text, wrap);
      f[count] = out;
    } else {
      f[count] = value;
    }
    ++count;
    if (end == line.size()) break;
    from = end + 1;
  }
  // A line of fewer than three fields holds no participant.
  if (count < 3) return false;
  for (size_t i = count; i < f.size(); ++i) f[i] = {};
  return true;
}

}  // namespace

void MergeStage(CupTable& table, size_t stage, const std::string& cupClass, std::string_view protocolCell,
                const StageMergeOptions& options) {
  MergeKeys keys;
  MergeStage(table, stage, cupClass, StageLines(protocolCell), options, keys);
}

void MergeStage(CupTable& table, size_t stage, const std::string& cupClass, const StageLines& lines,
                const StageMergeOptions& options, MergeKeys& keys) {
  const size_t stages = table.stages.size();
  if (stage >= stages) return;
  keys.Prepare(options.rule, table.entries);
  EntryIndex rows(table.entries.size());
  std::vector<size_t> unnamed;
  for (size_t i = 0; i < table.entries.size(); ++i) {
    CupEntry& e = table.entries[i];
    e.places.resize(stages);
    e.points.resize(stages);
    if (!IsTypedCell(e.places[stage])) e.places[stage].clear();
    if (!IsTypedCell(e.points[stage])) e.points[stage].clear();
    rows.AddIfAbsent(keys.Folded(i), keys.Hash(i), i);
    if (IsBlank(e.fio)) unnamed.push_back(i);
  }
  size_t nextUnnamed = 0;

  // The class's lines only; the fields are read in place, and the texts
  // made of them are reused from line to line.
  LineFields f;
  std::array<std::string, 12> own;
  f[0] = cupClass;
  std::string key, entryKey, name, crew;
  std::vector<std::string_view> crewLines, addedLines;
  for (std::string_view line : lines.Of(TrimmedView(cupClass))) {
    if (!ReadLine(line, cupClass, f, own)) continue;

    const std::string_view lineKey = FoldMergeKey(options.rule, {f[1], f[2], f[5], f[8]}, key);
    const size_t lineHash = MergeKeyHash(lineKey);
    size_t at = rows.Find(lineKey, lineHash);
    const bool known = at != EntryIndex::kNone;
    if (!known) {
      while (nextUnnamed < unnamed.size() && !IsBlank(table.entries[unnamed[nextUnnamed]].fio)) ++nextUnnamed;
      if (nextUnnamed < unnamed.size()) {
        at = unnamed[nextUnnamed++];
      } else {
        at = table.entries.size();
        CupEntry fresh;
        fresh.places.resize(stages);
        fresh.points.resize(stages);
        table.entries.push_back(std::move(fresh));
      }
    }
    CupEntry& e = table.entries[at];
    Put(e.sail, f[1]);
    if (options.cruising) {
      Put(e.fio, f[2]);
    } else {
      name.clear();
      AppendRecased(f[2], name);
      if (options.namesUpper) name = CapitalizeSurnames(name);
      Put(e.fio, name);
      Put(e.birth, f[5]);
      Put(e.rank, f[6]);
      Put(e.sex, f[7]);
    }
    if (!IsTypedCell(e.crew)) {
      MergedCrew(e.crew, f[8], options.commonCrew, crewLines, addedLines, crew);
      Put(e.crew, crew);
    }
    Put(e.coach, f[9]);
    Put(e.town, f[10]);
    Put(e.team, f[11]);
    Put(e.places[stage], f[3]);
    Put(e.points[stage], f[4]);
    // An entry is also found by the key it has once a line is written into
    // it. Its cells usually fold to the key it was found by, which the index
    // holds already; the key kept for the entry's row follows its cells.
    if (keys.Holds(at, e)) continue;
    const std::string_view entryNow = FoldMergeKey(options.rule, KeySourceOf(e), entryKey);
    size_t hash = lineHash;
    if (!known || entryNow != lineKey) {
      hash = MergeKeyHash(entryNow);
      rows.AddIfAbsent(entryNow, hash, at);
    }
    keys.Keep(at, e, entryNow, hash);
  }
}
