#include "cup/cup_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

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

// What a merge key is made of, in a stored line and in an entry alike.
struct KeySource {
  std::string_view sail, name, birth, crew;
};

std::string_view FirstLineView(std::string_view text) { return text.substr(0, text.find(WRAPDELIMITER[0])); }

std::string_view SkipperView(std::string_view crew) {
  const std::string_view line = FirstLineView(crew);
  return line.substr(0, line.find(';'));
}

// The parts of the key by the rule (one or two of them).
struct KeyParts {
  std::string_view part[2];
  int count = 1;
};

KeyParts PartsOf(IdentityRule rule, const KeySource& s) {
  switch (rule) {
    case IdentityRule::CruisingYachtSkipper: return {{FirstLineView(s.name), SkipperView(s.crew)}, 2};
    case IdentityRule::CruisingSkipper: return {{SkipperView(s.crew)}, 1};
    case IdentityRule::CruisingSail: case IdentityRule::SportSail: return {{s.sail}, 1};
    case IdentityRule::CruisingSailYacht: return {{s.sail, FirstLineView(s.name)}, 2};
    case IdentityRule::SportNameBirth: return {{FirstLineView(s.name), FirstLineView(s.birth)}, 2};
    case IdentityRule::CruisingYacht: case IdentityRule::SportBow: case IdentityRule::SportName: break;
  }
  return {{FirstLineView(s.name)}, 1};
}

IdentityKey KeyOf(IdentityRule rule, const KeySource& s) {
  const KeyParts k = PartsOf(rule, s);
  std::vector<std::string> parts;
  for (int i = 0; i < k.count; ++i) parts.emplace_back(k.part[i]);
  return IdentityKey(std::move(parts));
}

const std::array<char, 256>& LowerTable() {
  static const std::array<char, 256> lower = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<size_t>(c)] = Cp1251Lower(static_cast<char>(c));
    return table;
  }();
  return lower;
}

// The key folded as IdentityKey folds it, into one reused text: each part
// lower-cased without blanks and closed by its length, so texts are equal
// exactly when the keys are equal part by part.
void FoldKey(IdentityRule rule, const KeySource& s, std::string& key) {
  const std::array<char, 256>& lower = LowerTable();
  const KeyParts k = PartsOf(rule, s);
  // Written in place into room for the whole key, then cut to what it took.
  // Four bytes of length keep a usual key within the text's own room.
  size_t room = 0;
  for (int i = 0; i < k.count; ++i) room += k.part[i].size() + sizeof(std::uint32_t);
  key.resize(room);
  char* out = key.data();
  for (int i = 0; i < k.count; ++i) {
    char* const from = out;
    for (char c : k.part[i])
      if (c != ' ') *out++ = lower[static_cast<unsigned char>(c)];
    auto n = static_cast<std::uint32_t>(out - from);
    for (size_t b = 0; b < sizeof n; ++b, n >>= 8) *out++ = static_cast<char>(n & 0xFF);
  }
  key.resize(static_cast<size_t>(out - key.data()));
}

// A name lower-cased with each word capitalised, appended to `out`: what
// CapitalizeWords(Cp1251LowerCase(name)) gives, without two copies a name.
// A name with a dot or a slash may hold an abbreviation that stays lower
// case, and is recased by CapitalizeWords itself.
void AppendRecased(std::string_view name, std::string& out) {
  static const std::array<bool, 256> breaks = [] {
    std::array<bool, 256> table{};
    for (char c : std::string_view(" .!?\n-/")) table[static_cast<unsigned char>(c)] = true;
    table[static_cast<unsigned char>(WRAPDELIMITER[0])] = true;
    return table;
  }();
  const std::array<char, 256>& lower = LowerTable();
  const std::array<unsigned char, 256>& upper = Cp1251UpperTable();
  const size_t from = out.size();
  out.resize(from + name.size());
  char* at = out.data() + from;
  bool wordStart = true, dotOrSlash = false;
  for (char c : name) {
    const char low = lower[static_cast<unsigned char>(c)];
    *at++ = wordStart ? static_cast<char>(upper[static_cast<unsigned char>(low)]) : low;
    wordStart = breaks[static_cast<unsigned char>(low)];
    dotOrSlash |= c == '.' || c == '/';
  }
  if (!dotOrSlash) return;
  out.resize(from);
  out += CapitalizeWords(Cp1251LowerCase(name));
}

KeySource SourceOfEntry(const CupEntry& e) { return {e.sail, e.fio, e.birth, e.crew}; }

}  // namespace

IdentityKey MergeKeyOfLine(IdentityRule rule, const std::vector<std::string>& fields) {
  auto field = [&](size_t n) { return n - 1 < fields.size() ? std::string_view(fields[n - 1]) : std::string_view(); };
  return KeyOf(rule, {field(2), field(3), field(6), field(9)});
}

IdentityKey MergeKeyOfEntry(IdentityRule rule, const CupEntry& e) { return KeyOf(rule, SourceOfEntry(e)); }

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

// Writes the value unless it is blank or the cell typed; whether the cell
// changed. Most cells already hold the value: that is asked first.
bool Put(std::string& cell, std::string_view value) {
  if (cell == value || IsBlank(value) || IsTypedCell(cell)) return false;
  cell.assign(value);
  return true;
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
  // One pass over the fields: a line holds a dozen short ones, where a
  // search per field would cost more than the bytes themselves.
  size_t count = 1;
  for (size_t from = firstEnd + 1; count < f.size();) {
    size_t end = from;
    bool hasText = false;
    for (; end < line.size() && line[end] != field; ++end) hasText |= line[end] == text;
    const std::string_view value = TrimmedView(line.substr(from, end - from));
    if (hasText) {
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

// The entries by their folded keys: the keys side by side in one text and
// a table of open addresses over them, so that indexing an entry costs no
// allocation of its own. The first entry given a key keeps it.
class EntryIndex {
 public:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  explicit EntryIndex(size_t entries) {
    size_t size = 64;
    while (size < entries * 2) size *= 2;
    slots_.resize(size);
  }
  size_t Find(std::string_view key) const {
    const size_t hash = std::hash<std::string_view>()(key);
    for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[i];
      if (slot.entry == kNone) return kNone;
      if (slot.hash == hash && KeyOf(slot) == key) return slot.entry;
    }
  }
  void AddIfAbsent(std::string_view key, size_t entry) {
    if (Find(key) != kNone) return;
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    Place({std::hash<std::string_view>()(key), keys_.size(), key.size(), entry});
    keys_ += key;
    ++count_;
  }

 private:
  struct Slot {
    size_t hash = 0, from = 0, size = 0;
    size_t entry = kNone;
  };
  std::string_view KeyOf(const Slot& slot) const { return std::string_view(keys_).substr(slot.from, slot.size); }
  void Place(const Slot& added) {
    size_t i = added.hash & (slots_.size() - 1);
    while (slots_[i].entry != kNone) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = added;
  }
  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old)
      if (slot.entry != kNone) Place(slot);
  }
  std::string keys_;
  std::vector<Slot> slots_;
  size_t count_ = 0;
};

}  // namespace

void MergeStage(CupTable& table, size_t stage, const std::string& cupClass, std::string_view protocolCell,
                const StageMergeOptions& options) {
  MergeStage(table, stage, cupClass, StageLines(protocolCell), options);
}

void MergeStage(CupTable& table, size_t stage, const std::string& cupClass, const StageLines& lines,
                const StageMergeOptions& options) {
  const size_t stages = table.stages.size();
  if (stage >= stages) return;
  EntryIndex rows(table.entries.size());
  std::string key, entryKey;
  // An entry is found by the key it has once a line is written into it.
  auto index = [&](size_t at) {
    FoldKey(options.rule, SourceOfEntry(table.entries[at]), entryKey);
    rows.AddIfAbsent(entryKey, at);
  };
  std::vector<size_t> unnamed;
  for (size_t i = 0; i < table.entries.size(); ++i) {
    CupEntry& e = table.entries[i];
    e.places.resize(stages);
    e.points.resize(stages);
    if (!IsTypedCell(e.places[stage])) e.places[stage].clear();
    if (!IsTypedCell(e.points[stage])) e.points[stage].clear();
    index(i);
    if (IsBlank(e.fio)) unnamed.push_back(i);
  }
  size_t nextUnnamed = 0;

  // The class's lines only; the fields are read in place, and the texts
  // made of them are reused from line to line.
  LineFields f;
  std::array<std::string, 12> own;
  f[0] = cupClass;
  std::string name, crew;
  std::vector<std::string_view> crewLines, addedLines;
  for (std::string_view line : lines.Of(TrimmedView(cupClass))) {
    if (!ReadLine(line, cupClass, f, own)) continue;

    FoldKey(options.rule, {f[1], f[2], f[5], f[8]}, key);
    size_t at = rows.Find(key);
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
    // The cells a key is made of: an entry whose key may have changed is
    // found by its new key too.
    bool keyCells = Put(e.sail, f[1]);
    if (options.cruising) {
      keyCells |= Put(e.fio, f[2]);
    } else {
      name.clear();
      AppendRecased(f[2], name);
      if (options.namesUpper) name = CapitalizeSurnames(name);
      keyCells |= Put(e.fio, name);
      keyCells |= Put(e.birth, f[5]);
      Put(e.rank, f[6]);
      Put(e.sex, f[7]);
    }
    if (!IsTypedCell(e.crew)) {
      MergedCrew(e.crew, f[8], options.commonCrew, crewLines, addedLines, crew);
      keyCells |= Put(e.crew, crew);
    }
    Put(e.coach, f[9]);
    Put(e.town, f[10]);
    Put(e.team, f[11]);
    Put(e.places[stage], f[3]);
    Put(e.points[stage], f[4]);
    // Names recased or spaced anew usually fold to the key the entry was
    // found by, which the index holds already.
    if (known && !keyCells) continue;
    FoldKey(options.rule, SourceOfEntry(e), entryKey);
    if (!known || entryKey != key) rows.AddIfAbsent(entryKey, at);
  }
}
