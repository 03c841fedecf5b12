/*
 * Keeps ini text as a plain list of lines and answers section and key lookups through an index
 * built on first use. The readers go through IniAccess::ReadSection, which caches a cleaned copy
 * of each section asked for; the writers go through IniAccess::Write, which edits the lines and
 * mends the index in place, or drops it when a new line could move section borders. Changing the
 * lines by other means must reset the index, since it holds line positions. Passwords pass through
 * a keyed XOR written as hex, then Base64, and come back in the reverse order.
 */
#include "core/ini_text.h"

#include <cstdio>
#include <unordered_map>

#include "core/cell_marks.h"
#include "core/colours.h"
#include "core/cp1251.h"
#include "core/text.h"

namespace {

// A value line's key: the text before its first "="; nothing for a bare line.
std::optional<std::string_view> KeyOf(std::string_view line) {
  // Only the first "=" divides, so a value may hold more of them; "=x" has an empty key, which is
  // not the same as no key.
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return line.substr(0, eq);
}

// Whether the trimmed line begins with "[" (it ends every section extent).
bool OpensSection(std::string_view line) {
  // The cast matters: as a signed char, a cp1251 letter is negative and would be skipped like a
  // blank.
  for (char c : line) {
    if (static_cast<unsigned char>(c) > 0x20) return c == '[';
  }
  return false;
}

// The section name of a header line "[Name]", upper-cased.
std::optional<std::string> HeaderName(std::string_view line) {
  // Stricter than OpensSection: an indented "[Name]" ends the section before it but is not found
  // as a header itself.
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return Cp1251UpperCase(line.substr(1, line.size() - 2));
}

// Old files mark cell separators with 0x14.
std::string ReadForm(std::string line) {
  // Applied to the readers' copies only; the stored lines, and so Text(), keep the old mark.
  for (char& c : line)
    if (c == '\x14') c = PARDELIMITER[0];
  return line;
}

}  // namespace

// --- the index

struct IniText::Index {
  // A section as the readers see it.
  struct ReadSection {
    std::vector<std::string> lines;
    // Positions here count within this section's `lines`, not within the whole text.
    std::unordered_map<std::string, size_t> keys;  // upper-cased key -> first line
  };
  // A section's writing extent, positions counted from its header line so
  // that inserts elsewhere only move the header.
  struct WriteSection {
    // Offset just past the extent's last line, which is where a new line goes. A blank line ends
    // this extent, while the reading view skips blank lines and goes on to the next line that
    // opens a section.
    size_t end = 0;
    // How often each line stands in the extent: only a bare line asks
    // (it is added when absent), so the lines are counted on that first ask.
    bool counted = false;
    std::unordered_map<std::string, int> lineCounts;
    // Matched byte for byte, unlike the readers' keys, which ignore case.
    std::unordered_map<std::string, size_t> keys;  // exact key -> first line
  };

  // Absolute positions, so every insert has to shift those at or after it.
  std::unordered_map<std::string, size_t> headers;  // upper-cased name -> first header line
  std::unordered_map<std::string, ReadSection> reads;
  std::optional<ReadSection> whole;
  std::unordered_map<std::string, WriteSection> writes;
};

struct IniAccess {
  // Builds only the header table; section views are added as they are asked for. emplace keeps the
  // first entry, so of several sections with one name the first is used. The index is filled
  // through a const IniText, so even reading changes shared state and threads sharing one object
  // need a lock of their own.
  static IniText::Index& Ensure(const IniText& ini) {
    if (!ini.index_) {
      ini.index_ = std::make_unique<IniText::Index>();
      for (size_t i = 0; i < ini.lines_.size(); ++i) {
        if (auto name = HeaderName(ini.lines_[i])) ini.index_->headers.emplace(std::move(*name), i);
      }
    }
    return *ini.index_;
  }

  static void Invalidate(const IniText& ini) { ini.index_.reset(); }

  static void AddReadLine(IniText::Index::ReadSection& section, std::string line) {
    // The key is taken before the push, while size() is still this line's position and `line` has
    // not been moved from. A repeated key keeps its first line.
    if (auto key = KeyOf(line)) section.keys.emplace(Cp1251UpperCase(*key), section.lines.size());
    section.lines.push_back(std::move(line));
  }

  // Null means there is no such section; an empty section gives a view without lines. The pointer
  // holds until the index is dropped or the same section is written.
  static const IniText::Index::ReadSection* ReadSection(const IniText& ini, std::string_view name) {
    IniText::Index& index = Ensure(ini);
    const auto& lines = ini.lines_;
    // A blank name asks for the whole text, with headers and blank lines kept.
    if (IsBlank(name)) {
      if (!index.whole) {
        index.whole.emplace();
        for (const auto& line : lines) AddReadLine(*index.whole, ReadForm(line));
      }
      return &*index.whole;
    }
    std::string upper = Cp1251UpperCase(name);
    if (auto found = index.reads.find(upper); found != index.reads.end()) return &found->second;
    auto header = index.headers.find(upper);
    if (header == index.headers.end()) return nullptr;
    IniText::Index::ReadSection section;
    for (size_t i = header->second + 1; i < lines.size() && !OpensSection(lines[i]); ++i) {
      if (!IsBlank(lines[i])) AddReadLine(section, ReadForm(lines[i]));
    }
    return &index.reads.emplace(std::move(upper), std::move(section)).first->second;
  }

  // Needs Ensure to have run, as it uses index_ unchecked. `upper` must be the upper-cased name,
  // and `header` its line from the header table.
  static IniText::Index::WriteSection& WriteSection(const IniText& ini, const std::string& upper, size_t header) {
    IniText::Index& index = *ini.index_;
    if (auto found = index.writes.find(upper); found != index.writes.end()) return found->second;
    IniText::Index::WriteSection section;
    const auto& lines = ini.lines_;
    size_t offset = 1;
    for (; header + offset < lines.size(); ++offset) {
      const std::string& line = lines[header + offset];
      if (IsBlank(line) || OpensSection(line)) break;
      if (auto key = KeyOf(line)) section.keys.emplace(std::string(*key), offset);
    }
    section.end = offset;
    return index.writes.emplace(upper, std::move(section)).first->second;
  }

  // Writes one line into the section. A keyed line replaces the section's
  // line of the same key; a bare line is added unless the section holds it.
  static void Write(IniText& ini, std::string_view name, std::string line, bool keyed) {
    IniText::Index& index = Ensure(ini);
    auto& lines = ini.lines_;
    std::string upper = Cp1251UpperCase(name);
    // Views that could show the old text go first. Other sections' views are copies and stay
    // right, unless the new line opens or cuts a section, in which case the whole index is dropped
    // at the end.
    index.whole.reset();
    index.reads.erase(upper);
    // A line that opens a section, or a blank one, ends writing extents
    // where it lands; the cached extents are rebuilt after it.
    const bool opens = OpensSection(line) || IsBlank(line);

    auto header = index.headers.find(upper);
    if (header == index.headers.end()) {
      // An empty line sets the new section off from the text before it, and must be added before
      // lines.size() is taken as the header's position.
      if (!lines.empty()) lines.emplace_back();
      index.headers.emplace(upper, lines.size());
      lines.push_back("[" + std::string(name) + "]");
      lines.push_back(std::move(line));
      if (opens) Invalidate(ini);
      return;
    }

    const size_t start = header->second;
    IniText::Index::WriteSection& section = WriteSection(ini, upper, start);
    std::optional<std::string_view> key = KeyOf(line);
    // A bare value that happens to contain "=" does not replace anything: it takes the other
    // branch and is compared as a whole line.
    if (keyed && key) {
      if (auto same = section.keys.find(std::string(*key)); same != section.keys.end()) {
        std::string& old = lines[start + same->second];
        if (old == line) return;
        // The counts must follow the replacement, or a later bare line would be compared with text
        // no longer there. Key and offset are unchanged, so `keys` needs nothing.
        if (section.counted) {
          if (--section.lineCounts[old] == 0) section.lineCounts.erase(old);
          ++section.lineCounts[line];
        }
        old = std::move(line);
        if (opens) Invalidate(ini);
        return;
      }
    } else {
      if (!section.counted) {
        for (size_t offset = 1; offset < section.end; ++offset) ++section.lineCounts[lines[start + offset]];
        section.counted = true;
      }
      if (section.lineCounts.count(line)) return;
    }

    // With the header at 4, values at 5 and 6 and a blank line at 7, `end` is 3 and the line goes
    // in at 7, before the blank one.
    const size_t at = start + section.end;
    // Headers from the insertion point on move down by one. Cached extents count from their
    // headers and need no change.
    for (auto& [other, position] : index.headers)
      if (position >= at) ++position;
    // Recorded before `end` grows, since the old `end` is the new line's offset. `key` views into
    // `line`, so this must also come before the move below.
    if (key) section.keys.emplace(std::string(*key), section.end);
    if (section.counted) ++section.lineCounts[line];
    ++section.end;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    // Comes last because it destroys the index that `section` and `index` refer to.
    if (opens) Invalidate(ini);
  }

  static std::vector<std::string>& Lines(IniText& ini) { return ini.lines_; }
};

// --- IniText

IniText::IniText() = default;
IniText::IniText(std::initializer_list<std::string> lines) : lines_(lines) {}
IniText::IniText(std::vector<std::string> lines) : lines_(std::move(lines)) {}
IniText::~IniText() = default;
// The index is not copied; the copy builds its own when first asked.
IniText::IniText(const IniText& other) : lines_(other.lines_) {}
// The index may move along with the lines, because it holds positions and not pointers into them.
IniText::IniText(IniText&& other) noexcept = default;
IniText& IniText::operator=(IniText&& other) noexcept = default;

IniText& IniText::operator=(const IniText& other) {
  if (this != &other) {
    lines_ = other.lines_;
    index_.reset();
  }
  return *this;
}

void IniText::Clear() {
  lines_.clear();
  index_.reset();
}

void IniText::Add(std::string line) {
  lines_.push_back(std::move(line));
  index_.reset();
}

void IniText::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  index_.reset();
}

// Accepts CRLF, lone CR and lone LF, even mixed. Empty lines are kept, but a final line end adds
// none: "a\r\nb\n\nc\n" gives "a", "b", "" and "c".
void IniText::SetText(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  SetLines(std::move(lines));
}

// Every line, the last one too, ends in CRLF, whatever line ends SetText met.
std::string IniText::Text() const {
  size_t size = 0;
  for (const auto& line : lines_) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// --- readers

void IniExtractSection(const IniText& source, std::string_view section, std::vector<std::string>& target) {
  target.clear();
  if (const auto* found = IniAccess::ReadSection(source, section)) target = found->lines;
}

// The value is everything after the first "=", untrimmed: "a=b=c" gives "b=c". A bare line has no
// key and is never found here.
std::optional<std::string> IniFindValue(const IniText& ini, std::string_view section, std::string_view key) {
  const auto* found = IniAccess::ReadSection(ini, section);
  if (!found) return std::nullopt;
  auto line = found->keys.find(Cp1251UpperCase(key));
  if (line == found->keys.end()) return std::nullopt;
  const std::string& text = found->lines[line->second];
  return text.substr(text.find('=') + 1);
}

bool IniReadBool(const IniText& ini, std::string_view section, std::string_view key, bool defaultValue) {
  auto value = IniFindValue(ini, section, key);
  // Only a missing or blank value gives the default; any word outside the three below, such as
  // "on", reads as false.
  if (!value || IsBlank(*value)) return defaultValue;
  std::string word = Cp1251UpperCase(Trim(*value));
  return word == "1" || word == "TRUE" || word == "YES";
}

std::string IniReadString(const IniText& ini, std::string_view section, std::string_view key,
                          std::string_view defaultValue) {
  auto value = IniFindValue(ini, section, key);
  // A key that is present with nothing after "=" gives an empty string, not the default.
  return value ? std::move(*value) : std::string(defaultValue);
}

int IniReadInt(const IniText& ini, std::string_view section, std::string_view key, int defaultValue) {
  auto value = IniFindValue(ini, section, key);
  if (!value || IsBlank(*value)) return defaultValue;
  return LeadingInteger(*value);
}

TColor IniReadColor(const IniText& ini, std::string_view section, std::string_view key, TColor defaultValue) {
  auto value = IniFindValue(ini, section, key);
  if (!value || IsBlank(*value)) return defaultValue;
  std::string_view text = *value;
  // The prefixes are case-sensitive and must start right after "=", so " 0x10" or "0X10" is tried
  // as an HTML colour instead.
  if (text.substr(0, 2) == "cl") {
    TColor color;
    return IdentToColor(text, color) ? color : defaultValue;
  }
  if (text.substr(0, 2) == "0x") {
    TColor color = 0;
    return HexToUInt32(text.substr(2), color) ? color : defaultValue;
  }
  // "#RRGGBB"; a text too short for that is black. clNone lies outside what
  // six colour digits can give, so it marks digits that are not hexadecimal.
  TColor color = HtmlToColor(text, clNone);
  if (color != clNone) return color;
  return text.size() <= 5 ? clBlack : defaultValue;
}

// --- writers

void IniWriteBool(IniText& ini, std::string_view section, std::string_view key, bool value) {
  IniAccess::Write(ini, section, std::string(key) + "=" + (value ? "yes" : "no"), true);
}

void IniWriteString(IniText& ini, std::string_view section, std::string_view key, std::string_view value) {
  // Without a key the value becomes a bare line, added only if the section's extent does not hold
  // it yet.
  if (IsBlank(key)) return IniAccess::Write(ini, section, std::string(value), false);
  IniAccess::Write(ini, section, std::string(key) + "=" + std::string(value), true);
}

void IniWriteInt(IniText& ini, std::string_view section, std::string_view key, int value) {
  IniAccess::Write(ini, section, std::string(key) + "=" + std::to_string(value), true);
}

std::string ColorToIniValue(TColor color) {
  std::string name;
  // A name is preferred; otherwise eight hex digits after "0x", the form IniReadColor takes back:
  // 0x123456 becomes "0x00123456".
  if (ColorToIdent(color, name)) return name;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(color));
  return buffer;
}

void IniWriteColor(IniText& ini, std::string_view section, std::string_view key, TColor color) {
  IniAccess::Write(ini, section, std::string(key) + "=" + ColorToIniValue(color), true);
}

// --- passwords

namespace {

constexpr std::string_view kDefaultScrambleKey = "Tiller.Scores-regatta:settings/key#1970!";
static_assert(kDefaultScrambleKey.size() == 40);

std::string& ScrambleKeyStore() {
  static std::string key(kDefaultScrambleKey);
  return key;
}

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
  size_t pos = kBase64Alphabet.find(c);
  return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

}  // namespace

const std::string& ScrambleKey() { return ScrambleKeyStore(); }

// Takes exactly 40 printable ASCII characters; anything else leaves the current key in place.
// Values scrambled under the former key do not unscramble to the same text after a change.
bool SetScrambleKey(std::string_view key) {
  if (key.size() != 40) return false;
  for (char c : key)
    if (c < 0x20 || c > 0x7E) return false;
  ScrambleKeyStore() = std::string(key);
  return true;
}

std::string ScramblePassword(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string& key = ScrambleKey();
  std::string hex;
  hex.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    // The key repeats every 40 bytes. The unsigned casts keep cp1251 bytes within 0 to 255, so
    // that `byte >> 4` stays inside kHex. A text byte 0x41 under a key byte 0x20 gives 0x61,
    // written "61".
    unsigned byte = static_cast<unsigned char>(text[i]) ^ static_cast<unsigned char>(key[i % key.size()]);
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0xF];
  }
  return hex;
}

std::string UnscramblePassword(std::string_view hex) {
  const std::string& key = ScrambleKey();
  std::string text;
  text.reserve(hex.size() / 2 + 1);
  // `k` counts bytes while `i` counts hex digits, so each pair meets the key byte that scrambled
  // it. One unreadable pair empties the whole result.
  for (size_t i = 0, k = 0; i < hex.size(); i += 2, ++k) {
    std::uint32_t value = 0;
    if (!HexToUInt32(hex.substr(i, 2), value)) return {};
    text += static_cast<char>((value & 0xFF) ^ static_cast<unsigned char>(key[k % key.size()]));
  }
  return text;
}

std::string EncodePasswordValue(std::string_view password) { return Base64Encode(ScramblePassword(password)); }

// Gives an empty string for a value that cannot be decoded, just as for an empty password.
std::string DecodePasswordValue(std::string_view stored) {
  auto hex = Base64Decode(stored);
  return hex ? UnscramblePassword(*hex) : std::string();
}

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Bytes missing from the last group stay zero and show as "=": "M" is 0x4D0000, whose first
    // two six-bit groups are 19 and 16, giving "TQ==".
    std::uint32_t chunk = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 2]);
    out += kBase64Alphabet[(chunk >> 18) & 0x3F];
    out += kBase64Alphabet[(chunk >> 12) & 0x3F];
    out += i + 1 < bytes.size() ? kBase64Alphabet[(chunk >> 6) & 0x3F] : '=';
    out += i + 2 < bytes.size() ? kBase64Alphabet[chunk & 0x3F] : '=';
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  // Padding may be left out, but where present it must fill the text to a multiple of four: "TQ=="
  // and "TQ" both decode, "TQ=" does not.
  if (padding > 0 && text.size() % 4 != 0) return std::nullopt;
  std::string_view data = text.substr(0, text.size() - padding);
  // One character over a multiple of four carries six bits, too few for a byte.
  if (data.size() % 4 == 1) return std::nullopt;
  std::string out;
  out.reserve(data.size() * 3 / 4);
  std::uint32_t buffer = 0;
  int bits = 0;
  for (char c : data) {
    int value = Base64Value(c);
    // Blanks, line breaks and an "=" before the end are refused too, not skipped.
    if (value < 0) return std::nullopt;
    buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    // "TQ" gathers 12 bits worth 1232; shifting off the 4 spare bits leaves 77, "M". Those spare
    // bits are dropped unchecked, and older bits running off the top of `buffer` have already been
    // written out.
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  return out;
}
