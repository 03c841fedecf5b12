#include "cup/cup_table.h"

#include <unordered_map>

#include "core/constants.h"
#include "core/cp1251.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/cell_marks.h"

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

IdentityKey MergeKeyOfLine(IdentityRule rule, const std::vector<std::string>& fields) {
  auto field = [&](size_t n) { return n - 1 < fields.size() ? fields[n - 1] : std::string(); };
  switch (rule) {
    case IdentityRule::CruisingYachtSkipper: return IdentityKey({FirstLineOf(field(3)), SkipperOf(field(9))});
    case IdentityRule::CruisingSkipper: return IdentityKey({SkipperOf(field(9))});
    case IdentityRule::CruisingSail: case IdentityRule::SportSail: return IdentityKey({field(2)});
    case IdentityRule::CruisingSailYacht: return IdentityKey({field(2), FirstLineOf(field(3))});
    case IdentityRule::SportNameBirth: return IdentityKey({FirstLineOf(field(3)), FirstLineOf(field(6))});
    case IdentityRule::CruisingYacht: case IdentityRule::SportBow: case IdentityRule::SportName: break;
  }
  return IdentityKey({FirstLineOf(field(3))});
}

IdentityKey MergeKeyOfEntry(IdentityRule rule, const CupEntry& e) {
  switch (rule) {
    case IdentityRule::CruisingYachtSkipper: return IdentityKey({FirstLineOf(e.fio), SkipperOf(e.crew)});
    case IdentityRule::CruisingSkipper: return IdentityKey({SkipperOf(e.crew)});
    case IdentityRule::CruisingSail: case IdentityRule::SportSail: return IdentityKey({e.sail});
    case IdentityRule::CruisingSailYacht: return IdentityKey({e.sail, FirstLineOf(e.fio)});
    case IdentityRule::SportNameBirth: return IdentityKey({FirstLineOf(e.fio), FirstLineOf(e.birth)});
    case IdentityRule::CruisingYacht: case IdentityRule::SportBow: case IdentityRule::SportName: break;
  }
  return IdentityKey({FirstLineOf(e.fio)});
}

std::string RecasedHelmName(const std::string& name, bool surnamesUpper) {
  const std::string recased = CapitalizeWords(Cp1251LowerCase(name));
  return surnamesUpper ? CapitalizeSurnames(recased) : recased;
}

namespace {

std::string RecasedName(const std::string& name) { return CapitalizeWords(Cp1251LowerCase(name)); }

std::vector<std::string> CrewLines(const std::string& crew) {
  std::vector<std::string> lines;
  const std::string text = ReplaceAll(crew, TEXTDELIMITER, WRAPDELIMITER);
  const int count = FieldCount(text, WRAPDELIMITER);
  for (int i = 1; i <= count; ++i) {
    std::string line = Trim(ExtractField(text, WRAPDELIMITER, i));
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::string MergedCrew(const std::string& old, const std::string& added, bool common) {
  std::vector<std::string> lines = common && !IsBlank(old) ? CrewLines(old) : std::vector<std::string>();
  for (std::string& line : CrewLines(added)) {
    bool present = false;
    for (const std::string& have : lines) present = present || Cp1251LowerCase(have) == Cp1251LowerCase(line);
    if (!present) lines.push_back(std::move(line));
  }
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t semicolon = lines[i].find(';');
    const std::string rest = semicolon == std::string::npos ? std::string() : lines[i].substr(semicolon + 1);
    text += (i ? WRAPDELIMITER : "") + RecasedName(lines[i].substr(0, semicolon)) + ";" + rest;
  }
  return text;
}

void Put(std::string& cell, const std::string& value) {
  if (!IsBlank(value) && !IsTypedCell(cell)) cell = value;
}

}  // namespace

void MergeStage(CupTable& table, size_t stage, const std::string& cupClass, std::string_view protocolCell,
                const StageMergeOptions& options) {
  const size_t stages = table.stages.size();
  if (stage >= stages) return;
  std::unordered_map<IdentityKey, size_t, IdentityKeyHash> rows;
  std::vector<size_t> unnamed;
  for (size_t i = 0; i < table.entries.size(); ++i) {
    CupEntry& e = table.entries[i];
    e.places.resize(stages);
    e.points.resize(stages);
    if (!IsTypedCell(e.places[stage])) e.places[stage].clear();
    if (!IsTypedCell(e.points[stage])) e.points[stage].clear();
    rows.emplace(MergeKeyOfEntry(options.rule, e), i);
    if (IsBlank(e.fio)) unnamed.push_back(i);
  }
  size_t nextUnnamed = 0;

  // One pass over the stored lines; lines of other classes are passed over
  // on their first field.
  for (std::string_view rest = protocolCell; !rest.empty();) {
    const size_t lineEnd = rest.find(WRAPDELIMITER[0]);
    const std::string_view line = rest.substr(0, lineEnd);
    rest.remove_prefix(lineEnd == std::string_view::npos ? rest.size() : lineEnd + 1);
    const size_t firstEnd = line.find(PARDELIMITER[0]);
    if (firstEnd == std::string_view::npos || TrimmedView(line.substr(0, firstEnd)) != cupClass) continue;
    std::vector<std::string> f{cupClass};
    for (std::string_view fields = line.substr(firstEnd + 1); f.size() < 12;) {
      const size_t end = fields.find(PARDELIMITER[0]);
      const std::string_view field = TrimmedView(fields.substr(0, end));
      f.push_back(field.find(TEXTDELIMITER[0]) == std::string_view::npos
                      ? std::string(field)
                      : ReplaceAll(field, TEXTDELIMITER, WRAPDELIMITER));
      if (end == std::string_view::npos) break;
      fields.remove_prefix(end + 1);
    }
    // A line of fewer than three fields holds no participant.
    if (f.size() < 3) continue;
    f.resize(12);

    const IdentityKey key = MergeKeyOfLine(options.rule, f);
    size_t at = 0;
    if (const auto found = rows.find(key); found != rows.end()) {
      at = found->second;
    } else {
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
    std::string name = f[2];
    if (!options.cruising) name = RecasedHelmName(name, options.namesUpper);
    Put(e.sail, f[1]);
    Put(e.fio, name);
    if (!options.cruising) {
      Put(e.birth, f[5]);
      Put(e.rank, f[6]);
      Put(e.sex, f[7]);
    }
    Put(e.crew, MergedCrew(e.crew, f[8], options.commonCrew));
    Put(e.coach, f[9]);
    Put(e.town, f[10]);
    Put(e.team, f[11]);
    Put(e.places[stage], f[3]);
    Put(e.points[stage], f[4]);
    rows.emplace(MergeKeyOfEntry(options.rule, e), at);
  }
}
