#include "core/ini_view.h"

#include <algorithm>
#include <cstring>

#include "core/cell_marks.h"
#include "core/cp1251.h"
#include "core/ini_text.h"
#include "core/text.h"

namespace {

bool LineOpensSection(std::string_view line) {
  for (char c : line) {
    if (static_cast<unsigned char>(c) > 0x20) return c == '[';
  }
  return false;
}

}  // namespace

std::optional<std::string_view> IniKeyOf(std::string_view line) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return line.substr(0, eq);
}

std::string_view IniValueOf(std::string_view line) {
  const size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}

IniView::IniView(FileBuffer bytes) : bytes_(std::move(bytes)) {
  // Old files mark cell separators with 0x14; the bytes are the view's own,
  // so they are mended in place once.
  if (std::memchr(bytes_.data(), '\x14', bytes_.size()))
    std::replace(bytes_.data(), bytes_.data() + bytes_.size(), '\x14', PARDELIMITER[0]);

  std::vector<std::string_view>* current = &top_;
  const char* at = bytes_.data();
  const char* const end = at + bytes_.size();
  while (at < end) {
    // The nearer of the next CR and LF ends the line.
    const size_t left = static_cast<size_t>(end - at);
    const char* lf = static_cast<const char*>(std::memchr(at, '\n', left));
    const char* cr = static_cast<const char*>(std::memchr(at, '\r', lf ? static_cast<size_t>(lf - at) : left));
    const char* eol = cr ? cr : lf ? lf : end;
    const std::string_view line(at, static_cast<size_t>(eol - at));
    at = eol + (eol == end ? 0 : 1);
    if (eol != end && *eol == '\r' && at < end && *at == '\n') ++at;

    if (line.empty()) continue;
    if (line.front() == '[' || LineOpensSection(line)) {
      current = nullptr;
      if (line.size() < 2 || line.front() != '[' || line.back() != ']') continue;
      const std::string_view name = line.substr(1, line.size() - 2);
      // Only the first section of a name is read.
      if (!byName_.emplace(Cp1251UpperCase(name), sections_.size()).second) continue;
      headers_.push_back(line);
      current = &sections_.emplace_back();
      continue;
    }
    if (current && !IsBlank(line)) current->push_back(line);
  }
}

const std::vector<std::string_view>* IniView::Section(std::string_view name) const {
  const auto found = byName_.find(Cp1251UpperCase(name));
  return found == byName_.end() ? nullptr : &sections_[found->second];
}

std::optional<std::string_view> IniView::Value(std::string_view section, std::string_view key) const {
  const std::vector<std::string_view>* lines = Section(section);
  if (!lines) return std::nullopt;
  return ValueIn(*lines, key);
}

std::optional<std::string_view> IniView::ValueIn(const std::vector<std::string_view>& lines, std::string_view key) {
  // A line holds the key when an "=" stands just past the key's length and
  // the text before it is the key: a key without "=" is then the whole text
  // before the line's first "=". A class section is mostly long rows, whose
  // "=" need not be searched for.
  if (key.find('=') == std::string_view::npos) {
    for (std::string_view line : lines)
      if (line.size() > key.size() && line[key.size()] == '=' && SameText(line.substr(0, key.size()), key))
        return line.substr(key.size() + 1);
    return std::nullopt;
  }
  for (std::string_view line : lines) {
    const std::optional<std::string_view> lineKey = IniKeyOf(line);
    if (lineKey && SameText(*lineKey, key)) return line.substr(lineKey->size() + 1);
  }
  return std::nullopt;
}

IniText IniView::SectionText(std::string_view name) const {
  std::vector<std::string> lines(top_.begin(), top_.end());
  if (const auto found = byName_.find(Cp1251UpperCase(name)); found != byName_.end()) {
    lines.emplace_back(headers_[found->second]);
    lines.insert(lines.end(), sections_[found->second].begin(), sections_[found->second].end());
  }
  return IniText(std::move(lines));
}
