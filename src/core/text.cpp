/*
 * Treats text as CP1251 bytes, one byte a character, so upper-casing never shifts a position and
 * case-blind search can run on upper-cased copies. Positions passed in and out of PosText and Copy
 * count from 1, with 0 for not found, while the views inside count from 0. Lists are built by
 * SplitToList, which turns both line-break marks into one, cuts with SplitCharMode, trims, takes a
 * sub-field through ExtractField and drops repeats by their upper-cased form. DistinctLines does
 * the same for many small texts and keeps its set of held lines between calls. The number readers
 * take a leading number and give 0 when there is none, so a caller cannot tell "0" from a text
 * without a number.
 */
#include "core/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <climits>
#include <filesystem>
#include <thread>
#include <unordered_set>
#include <utility>

#include "core/cell_marks.h"
#include "core/cp1251.h"

namespace {

// The cast matters where char is signed: Cyrillic bytes are 0x80 and above, would compare as
// negative numbers and be trimmed like spaces.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 0x20; }

bool InSet(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// A separator of at most one character works the same either way, so it takes the simpler
// character path. A longer one, such as "; ", is matched whole unless charMode asks for each of
// its characters to separate.
bool UseCharMode(std::string_view separator, bool charMode) { return separator.size() < 2 || charMode; }

}  // namespace

// The views point into the caller's text, which has to outlive them. There is one more field than
// there are delimiters: "a;;b" cut at ";" gives "a", "" and "b", and an empty text gives one empty
// field.
std::vector<std::string_view> SplitCharMode(std::string_view text, std::string_view delims) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (InSet(text[i], delims)) {
      fields.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  fields.push_back(text.substr(start));
  return fields;
}

// --- trimming and tests

std::string TrimLeft(std::string_view text) {
  size_t b = 0;
  while (b < text.size() && IsTrimmed(text[b])) ++b;
  return std::string(text.substr(b));
}

std::string TrimRight(std::string_view text) {
  size_t e = text.size();
  while (e > 0 && IsTrimmed(text[e - 1])) --e;
  return std::string(text.substr(0, e));
}

// Returns a view into the caller's buffer, so it must not be kept longer than that text. In a text
// of blanks the first loop brings b up to e and the result is empty.
std::string_view TrimmedView(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsTrimmed(text[b])) ++b;
  while (e > b && IsTrimmed(text[e - 1])) --e;
  return text.substr(b, e - b);
}

std::string Trim(std::string_view text) { return std::string(TrimmedView(text)); }

bool IsBlank(std::string_view text) {
  // A plain loop: asked of nearly every cell a recalculation reads.
  for (char c : text)
    if (!IsTrimmed(c)) return false;
  return true;
}

// Different lengths can be refused at once because changing case keeps the byte count. Nothing is
// trimmed: "dns" equals "DNS" but not "DNS ".
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Cp1251Upper(a[i]) != Cp1251Upper(b[i])) return false;
  return true;
}

// --- positions and search

int PosText(std::string_view sub, std::string_view text, bool ignoreCase) {
  // find would report an empty text at position 0, which would come out as 1; here an empty search
  // text counts as not found.
  if (sub.empty()) return 0;
  size_t at;
  if (ignoreCase) {
    at = Cp1251UpperCase(text).find(Cp1251UpperCase(sub));
  } else {
    at = text.find(sub);
  }
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string Copy(std::string_view text, int pos, int count) {
  // The sign is tested before the cast, since a negative position would become a huge size_t. A
  // count past the end is cut by substr: Copy("abc", 2, 10) gives "bc".
  if (pos < 1 || count <= 0 || static_cast<size_t>(pos) > text.size()) return {};
  return std::string(text.substr(static_cast<size_t>(pos) - 1, static_cast<size_t>(count)));
}

// Wraps both the word and the text in a delimiter, so a word at either end of the text is found as
// well. Each delimiter is tried on its own, so the same one must stand on both sides: with ",;"
// the word "b" is found in "a,b,c" but not in "a,b;c".
bool ContainsWholeWord(std::string_view word, std::string_view text, std::string_view delims, bool ignoreCase) {
  // Blank delimiters, a single space included, turn this into a plain substring search.
  if (IsBlank(delims)) return PosText(word, text, ignoreCase) > 0;
  for (char c : delims) {
    std::string wrappedWord = c + std::string(word) + c;
    std::string wrappedText = c + std::string(text) + c;
    if (PosText(wrappedWord, wrappedText, ignoreCase) > 0) return true;
  }
  return false;
}

// --- fields and separators

int FieldCount(std::string_view text, std::string_view separator, bool charMode) {
  int count = 1;
  if (UseCharMode(separator, charMode)) {
    for (char c : text)
      if (InSet(c, separator)) ++count;
    return count;
  }
  // Overlapping occurrences each count.
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, at + 1)) ++count;
  return count;
}

std::string ExtractField(std::string_view text, std::string_view separator, int n, bool charMode) {
  if (n < 1) return {};
  int field = 1;
  if (UseCharMode(separator, charMode)) {
    size_t start = 0;
    // The loop runs one step past the last character so that the end of the text closes the last
    // field. The size test comes first in the condition and keeps text[i] from being read there.
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || InSet(text[i], separator)) {
        if (field == n) return std::string(text.substr(start, i - start));
        ++field;
        start = i + 1;
      }
    }
    return {};
  }
  std::string result;
  size_t i = 0;
  while (i < text.size()) {
    if (text.substr(i, separator.size()) == separator) {
      if (field == n) return result;
      ++field;
      // Jumps over the whole separator, so occurrences do not overlap here: "aaa" cut by "aa" has
      // an empty first field and "a" as the second, while FieldCount answers 3 for it.
      i += separator.size();
    } else {
      if (field == n) result += text[i];
      ++i;
    }
  }
  // Reached for the last field, which no separator closes. A number past the last field gives an
  // empty string, the same as a field that is empty.
  return field == n ? result : std::string();
}

namespace {

// 0-based position of the |n|-th delimiter character (from the end when n < 0).
std::string_view::size_type NthDelimiter(std::string_view delims, std::string_view text, int n) {
  if (n == 0 || delims.empty()) return std::string_view::npos;
  int wanted = n > 0 ? n : -n;
  int seen = 0;
  if (n > 0) {
    for (size_t i = 0; i < text.size(); ++i)
      if (InSet(text[i], delims) && ++seen == wanted) return i;
  } else {
    for (size_t i = text.size(); i-- > 0;)
      if (InSet(text[i], delims) && ++seen == wanted) return i;
  }
  return std::string_view::npos;
}

}  // namespace

// A negative n counts from the end: with "." and -1, "a.b.c" gives "c". A delimiter that is not
// there gives an empty string.
std::string TextAfterDelim(std::string_view delims, std::string_view text, int n) {
  size_t p = NthDelimiter(delims, text, n);
  if (p == std::string_view::npos) return {};
  size_t from = p + delims.size();
  return from >= text.size() ? std::string() : std::string(text.substr(from));
}

// Without the wanted delimiter the result is empty, not the whole text. With "." and -1, "a.b.c"
// gives "a.b".
std::string TextBeforeDelim(std::string_view delims, std::string_view text, int n) {
  size_t p = NthDelimiter(delims, text, n);
  if (p == std::string_view::npos) return {};
  return std::string(text.substr(0, p));
}

void SplitToList(std::string_view text, std::vector<std::string>& list, int minCount, std::string_view separators,
                 bool unique, bool clear, int subField, std::string_view subSeparator, bool keepEmpty) {
  if (clear) list.clear();
  std::string seps = std::string(separators) + FILEWRAPDELIMITER;
  // Both kinds of line break become one here, and that one is always among the separators. The
  // fields below are views into this copy, so it has to live until the loop ends.
  std::string source = ReplaceAll(text, WRAPDELIMITER, FILEWRAPDELIMITER);

  // One pass over the text: the fields are the same as ExtractField's in
  // character mode, without rescanning the text for every field.
  std::vector<std::string_view> fields = SplitCharMode(source, seps);
  // Counting up to minCount makes the loop supply empty entries when the text has too few fields.
  size_t count = std::max<size_t>(fields.size(), minCount > 0 ? static_cast<size_t>(minCount) : 0);

  std::unordered_set<std::string> held;
  if (unique)
    for (const auto& entry : list) held.insert(Cp1251UpperCase(entry));

  for (size_t i = 0; i < count; ++i) {
    std::string field = i < fields.size() ? Trim(fields[i]) : std::string();
    if (subField > 0) field = Trim(ExtractField(field, subSeparator, subField, true));
    // Blank fields are kept while the list is shorter than minCount, so early columns hold their
    // places: "a;;b" at ";" gives "a", "", "b" with a minimum of 2, but "a", "b" with 0. With
    // unique set a blank goes in only once, so the list can end shorter than minCount.
    bool wanted = !IsBlank(field) || keepEmpty || list.size() < static_cast<size_t>(std::max(minCount, 0));
    if (!wanted) continue;
    // The insert both tests and records. The first spelling met stays in the list, and later ones
    // that differ only in case are dropped.
    if (unique && !held.insert(Cp1251UpperCase(field)).second) continue;
    list.push_back(std::move(field));
  }
}

std::string JoinList(const std::vector<std::string>& list, std::string_view separator, bool keepBlank) {
  std::string result;
  for (const auto& line : list) {
    if (IsBlank(line) && !keepBlank) continue;
    // The separator waits until something is written, so leading blank lines add none even with
    // keepBlank, while "a", "", "b" joined by "," gives "a,,b".
    if (!IsBlank(result)) result += separator;
    result += Trim(line);
  }
  return result;
}

void AddDistinctLines(std::vector<std::string>& list, std::string_view text, bool clear) {
  SplitToList(text, list, 0, "", true, clear);
}

DistinctLines::DistinctLines(std::vector<std::string>& list) : list_(list) {
  // The set is filled once here and kept, where AddDistinctLines builds it anew from the whole
  // list on every call.
  for (const std::string& entry : list_) held_.insert(Cp1251UpperCase(entry));
}

void DistinctLines::Add(std::string_view text) {
  // Most cells of a lookup column are empty or one line already held.
  if (IsBlank(text) || text == last_) return;
  // The raw text is remembered, untrimmed. Skipping it next time loses nothing, because by the end
  // of this call its lines are all in held_.
  last_.assign(text);
  if (text.find_first_of(WRAPDELIMITER + FILEWRAPDELIMITER) == std::string_view::npos) {
    std::string line = Trim(text);
    if (held_.insert(Cp1251UpperCase(line)).second) list_.push_back(std::move(line));
    return;
  }
  // lines_ is cleared and refilled as a work list. Repeats are let through here because held_
  // decides on them below, and blank lines are already dropped by the split.
  SplitToList(text, lines_, 0, "", false, true);
  for (std::string& line : lines_)
    if (held_.insert(Cp1251UpperCase(line)).second) list_.push_back(std::move(line));
}

void AddDistinctLinesOfList(std::vector<std::string>& target, const std::vector<std::string>& source, bool clear) {
  // Clearing does not depend on the source having entries: asked to clear,
  // an empty source leaves an empty target.
  if (clear) target.clear();
  // Passes false for clear, or each entry would wipe out the lines of the one before.
  for (const auto& entry : source) AddDistinctLines(target, Trim(entry), false);
}

// --- filters, replacement and shaping

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement,
                       bool ignoreCase) {
  // An empty pattern would match at every position without moving forward, and the loop would not
  // end.
  if (pattern.empty()) return std::string(text);
  // Case mapping keeps one byte per character, so positions in the
  // upper-cased copy are positions in the text.
  std::string upperText, upperPattern;
  std::string_view hay = text, needle = pattern;
  if (ignoreCase) {
    upperText = Cp1251UpperCase(text);
    upperPattern = Cp1251UpperCase(pattern);
    hay = upperText;
    needle = upperPattern;
  }
  std::string result;
  size_t from = 0;
  for (size_t at = hay.find(needle); at != std::string_view::npos; at = hay.find(needle, from)) {
    // The search runs on hay, but the pieces are copied from the original text, so what is not
    // replaced keeps its case. The search resumes after the match and never looks into the
    // replacement: "aaa" with "aa" turned into "b" gives "ba".
    result.append(text.substr(from, at - from));
    result.append(replacement);
    from = at + needle.size();
  }
  result.append(text.substr(from));
  return result;
}

std::string DeleteChars(std::string_view charSet, std::string_view text) {
  std::string result;
  for (char c : text)
    if (!InSet(c, charSet)) result += c;
  return result;
}

std::string KeepChars(std::string_view charSet, std::string_view text) {
  std::string result;
  for (char c : text)
    if (InSet(c, charSet)) result += c;
  return result;
}

std::string ReplaceIfFound(std::string_view text, std::string_view pattern, std::string_view replacement,
                           bool ignoreCase) {
  if (PosText(pattern, text, ignoreCase) == 0) return std::string(text);
  return ReplaceAll(text, pattern, replacement, ignoreCase);
}

// A text longer than the width loses its beginning: "12345" at width 3 gives "345". An empty pad
// is taken as a space, since the loop could not grow otherwise.
std::string PadLeft(std::string_view text, int width, std::string_view pad) {
  if (width <= 0) return {};
  std::string_view padText = pad.empty() ? std::string_view(" ") : pad;
  size_t target = static_cast<size_t>(width);
  // Built from the right: the text's last characters, then whole pads.
  size_t take = std::min(target, text.size());
  std::string tail(text.substr(text.size() - take));
  // Pads go in whole, so a pad of several characters can overshoot the width: "7" at width 4 with
  // "ab" gives "abab7".
  std::string pads;
  while (pads.size() + tail.size() < target) pads.insert(0, padText);
  return pads + tail;
}

// The flags are raised before the output test and lowered after it, so the brackets, the "&" and
// its ";" vanish with what they enclose: "a<b>c&nbsp;d" gives "acd". A ";" outside an entity
// stays. After an "&" text is dropped up to the next ";", or to the end if none follows.
std::string StripHtml(std::string_view text) {
  bool inTag = false, inEntity = false;
  std::string result;
  for (char c : text) {
    if (c == '&') inEntity = true;
    if (c == '<') inTag = true;
    if (!inTag && !inEntity) result += c;
    if (c == '>') inTag = false;
    if (c == ';') inEntity = false;
  }
  return result;
}

std::string SafeFileName(std::string_view text) {
  // A line break of any kind (the cell's own, CR, LF, the file's) ends it.
  text = text.substr(0, std::min(text.find_first_of("\r\n\x13"), text.size()));
  // Dots are deleted too, so "race.1" becomes "race1" and an extension must be added after this
  // call. A name made up of such characters comes out empty.
  std::string result = DeleteChars("\"\\/.^*?{}[]'<>:;%&|", text);
  // Control characters make names a shell or a file list misreads.
  std::erase_if(result, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; });
  return result;
}

std::string Transliterate(std::string_view text, const std::vector<TranslitRow>& table) {
  struct Row {
    std::string source, replacement, upperSource, upperReplacement;
  };
  std::vector<Row> rows;
  rows.reserve(table.size());
  for (const auto& r : table) {
    Row row{Trim(r.source), Trim(r.replacement), {}, {}};
    row.upperSource = Cp1251UpperCase(row.source);
    row.upperReplacement = Cp1251UpperCase(row.replacement);
    rows.push_back(std::move(row));
  }
  std::string result;
  for (char c : text) {
    std::string piece(1, c);
    // The piece travels through all the rows, so order in the table counts: with a to b followed
    // by b to c, "a" ends as "c". A source longer than one character can match only what an
    // earlier row produced.
    for (const auto& row : rows) {
      // The source as written is tested before its upper-case form, so a character without case
      // gets the replacement in its own case. A capital gets the whole replacement in upper case,
      // "zh" becoming "ZH".
      if (piece == row.source)
        piece = row.replacement;
      else if (piece == row.upperSource)
        piece = row.upperReplacement;
    }
    result += piece;
  }
  return result;
}

namespace {

std::array<bool, 256> WordBreaks(std::string_view extraDelims) {
  std::array<bool, 256> breaks{};
  for (std::string_view set : {extraDelims, std::string_view(" .!?\n-/"), std::string_view(WRAPDELIMITER)})
    for (char c : set) breaks[static_cast<unsigned char>(c)] = true;
  return breaks;
}

}  // namespace

std::string CapitalizeWords(std::string_view text, std::string_view extraDelims) {
  // The word breaks as a table, made once for the usual breaks: names are
  // recased by the thousand.
  static const std::array<bool, 256> usual = WordBreaks({});
  const std::array<bool, 256> own = extraDelims.empty() ? std::array<bool, 256>{} : WordBreaks(extraDelims);
  const std::array<bool, 256>& breaks = extraDelims.empty() ? usual : own;
  const std::array<unsigned char, 256>& upper = Cp1251UpperTable();
  std::string result(text);
  bool dotOrSlash = false;
  for (size_t i = 0; i < result.size(); ++i) {
    // The previous character is read from the untouched text. Letters are only raised here, not
    // lowered: "ivan PETROV" becomes "Ivan PETROV".
    if (i == 0 || breaks[static_cast<unsigned char>(text[i - 1])])
      result[i] = static_cast<char>(upper[static_cast<unsigned char>(result[i])]);
    dotOrSlash |= text[i] == '.' || text[i] == '/';
  }
  // Region and yacht-club abbreviations stay lower-case (looked for only in
  // a text that may have them: each holds a "." or a "/").
  if (!dotOrSlash) return result;
  for (const auto& [abbreviation, lower] : {std::pair<std::string_view, std::string_view>{" ОБЛ.", " обл."},
                                            {" Обл.", " обл."}, {" Я/к", " я/к"}, {" Я.К", " я/к"}})
    if (result.find(abbreviation) != std::string::npos) result = ReplaceAll(result, abbreviation, lower);
  return result;
}

// Puts the first word of each line wholly in upper case and raises the first letter of the others:
// "ivanov petr" becomes "IVANOV Petr". The hyphen is not a delimiter unless passed in, so a double
// surname counts as one word.
std::string CapitalizeSurnames(std::string_view text, std::string_view extraDelims) {
  std::string delims = std::string(extraDelims) + " .!?\n" + WRAPDELIMITER;
  const char wrap = WRAPDELIMITER[0];
  std::string result(text);
  int wordOfLine = 0;
  bool inWord = false;
  for (size_t i = 0; i < result.size(); ++i) {
    char c = text[i];
    // The wrap character is also a delimiter, so the next letter opens a word and is counted as
    // the first of its line.
    if (c == wrap) wordOfLine = 0;
    if (InSet(c, delims)) {
      inWord = false;
    } else if (!inWord) {
      inWord = true;
      ++wordOfLine;
    }
    if (i == 0 || InSet(text[i - 1], delims) || wordOfLine == 1) result[i] = Cp1251Upper(result[i]);
  }
  return result;
}

// --- numbers

double StrToFloatLenient(std::string_view text) {
  // Most texts are plain numbers already: cleaned only when they need it.
  std::string cleaned;
  std::string_view s = text;
  static const std::string kCleaned = ",%" + OWN_SMB;
  const bool padded = !s.empty() && (IsTrimmed(s.front()) || IsTrimmed(s.back()));
  const size_t comma = s.find(',');
  char buffer[32];
  // Taken only when the comma is the one character that needs cleaning and the text fits the
  // buffer: "12,5" is read as "12.5" without allocating. "1,5%" has a second such character and
  // goes the longer way.
  if (!padded && comma != std::string_view::npos && s.size() <= sizeof buffer &&
      s.find_first_of(kCleaned, comma + 1) == std::string_view::npos && s.find_first_of(kCleaned) == comma) {
    // A number with a decimal comma, the usual points text: read in place.
    std::copy(s.begin(), s.end(), buffer);
    buffer[comma] = '.';
    // s now looks into buffer, which is declared outside this block so that it lasts until the
    // number is parsed.
    s = std::string_view(buffer, s.size());
  } else if (padded || s.find_first_of(kCleaned) != std::string_view::npos) {
    cleaned = Trim(DeleteChars(OWN_SMB + "%", ReplaceAll(text, ",", ".")));
    s = cleaned;
  }
  size_t i = 0;
  bool negative = false;
  // The sign is taken off by hand because from_chars does not accept a leading "+".
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  size_t begin = i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  // Catches texts such as "DNF", "-" or "." before from_chars. Text after a number is ignored, so
  // "3abc" gives 3.
  if (digits == 0) return 0.0;
  // An exponent counts only when digits follow it.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
      // The end moves over the exponent only once its digits are proved, so "2e" is read as 2 and
      // "2e3" as 2000.
      i = j;
    }
  }
  double value = 0.0;
  // from_chars does not depend on the locale, so the decimal sign is a point whatever the system's
  // settings.
  auto [ptr, ec] = std::from_chars(s.data() + begin, s.data() + i, value);
  // A number too large or too small for a double gives 0, not infinity: "1e999" is read as 0.
  if (ec == std::errc::result_out_of_range) return 0.0;
  (void)ptr;
  return negative ? -value : value;
}

// The fraction is cut off, not rounded, because reading stops at the first character that is not a
// digit: "12,9" gives 12.
int StrToIntLenient(std::string_view text) { return LeadingInteger(Trim(DeleteChars(OWN_SMB + "%", text))); }

int LeadingInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsTrimmed(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  bool any = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    any = true;
    // Held at INT_MAX + 1 at each step, so a long row of digits cannot overflow. The extra one
    // lets INT_MIN be reached after the sign is applied; without a minus the final clamp brings it
    // back to INT_MAX.
    value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    ++i;
  }
  if (!any) return 0;
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool HexToUInt32(std::string_view digits, std::uint32_t& value) {
  // Eight digits fill 32 bits exactly, so the arithmetic below cannot overflow. A prefix such as
  // "0x", a sign or a space is refused.
  if (digits.empty() || digits.size() > 8) return false;
  std::uint32_t result = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return false;
    result = result * 16 + static_cast<std::uint32_t>(d);
  }
  // Written only after every digit has passed, so on failure the caller's value stays as it was.
  value = result;
  return true;
}

// --- mark-up, lists and system

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the source, so the "&" of an entity just written is not escaped again. Quotes
  // pass unchanged.
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// A chain of replacements whose order matters. "\b" and "\t" open bold, and a line break closes
// it: "Wind\t5\n" becomes "Wind  <b>5</b><br>".
std::string MessageToHtml(std::string_view message) {
  std::string s(message);
  s = ReplaceAll(s, WRAPDELIMITER, "</b><br>");
  s = ReplaceAll(s, FILEWRAPDELIMITER, "</b><br>");
  // Double breaks go before single ones, or each half would be replaced by itself and bring a
  // second closing tag.
  s = ReplaceAll(s, "\n\n", "</b><br><br>");
  s = ReplaceAll(s, "\n", "</b><br>");
  s = ReplaceAll(s, "\b", "<b>");
  s = ReplaceAll(s, "\t", "  <b>");
  // Four in a row are handled before three; the other way round a run of four would end as three.
  // Only lower-case tags count here, as the other spellings are converted below.
  s = ReplaceAll(s, "<br><br><br><br>", "<br><br>");
  s = ReplaceAll(s, "<br><br><br>", "<br><br>");
  s = ReplaceAll(s, "<BR>", "<br>");
  s = ReplaceAll(s, "<Br>", "<br>");
  s = ReplaceAll(s, "<bR>", "<br>");
  s = ReplaceAll(s, "<P>", "<p>");
  s = ReplaceAll(s, "</P>", "</p>");
  s = ReplaceAll(s, "<CENTER>", "<p align=\"CENTER\">");
  s = ReplaceAll(s, "<LEFT>", "<p align=\"LEFT\">");
  s = ReplaceAll(s, "<RIGHT>", "<p align=\"RIGHT\">");
  return s;
}

namespace {

// Sort weight of one character for the case-blind "ANSI" order: upper case,
// with Ё placed right after Е as a Russian reader expects.
int CollationWeight(char c) {
  unsigned char u = static_cast<unsigned char>(Cp1251Upper(c));
  if (u == 0xA8) return 0xC5 * 2 + 1;  // Ё after Е
  // Doubling leaves a free odd number between neighbours: Е weighs 394, Ё 395 and Ж 396.
  return u * 2;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return CollationWeight(x) < CollationWeight(y); });
}

}  // namespace

void SortMemoLines(std::vector<std::string>& lines) {
  std::vector<std::string> sorted = lines;
  // Lines that differ only in case compare as equal, and the stable sort keeps them in the order
  // they came in.
  std::stable_sort(sorted.begin(), sorted.end(), LessIgnoringCase);
  lines = std::move(sorted);
}

void Pause(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::string TempPath() {
  std::error_code ec;
  // The error_code form does not throw; on failure the path falls back to "/tmp". The result
  // always ends in "/", so a file name can be appended directly.
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
  std::string path = ec ? std::string("/tmp") : Utf8ToCp1251(dir.string());
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

bool CrewByNumberMode() { return false; }
bool EditInProgress(const TForm*) { return false; }
bool AcceptNumericCrew() { return false; }
void UpdateAddClassForm(TForm*) {}
