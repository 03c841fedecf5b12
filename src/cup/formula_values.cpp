/*
 * Turns the texts of the formula language into numbers, dates and times and back, and compares,
 * folds and matches texts. A moment is a stamp: whole days from 1899-12-30 plus the part of the
 * day, so the text readers produce a double that the decoding and formatting functions take apart
 * again. Texts are handled byte by byte, with one byte a letter, Cyrillic included. The lookup
 * tables for order and case are built at first use and then only read. Bad input is answered by
 * false, a neutral value or a FormulaFault, depending on the function.
 */
#include "cup/formula_values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::int64_t kDaysTo18991230 = 25569;  // 1970-01-01 minus 1899-12-30
constexpr std::int64_t kMsPerDay = 86400000;

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

// Each end loses at most one quote, and neither needs the other. A text that is a single quote
// becomes empty at the first test.
std::string StripQuotes(std::string s) {
  if (!s.empty() && s.front() == '"') s.erase(0, 1);
  if (!s.empty() && s.back() == '"') s.pop_back();
  return s;
}

// The search resumes behind the inserted text, so the loop ends even if the replacement contains
// the pattern. One pass therefore does not collapse long runs: four blanks replaced pairwise leave
// two.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// Collapses every run of the pattern's separators: " /" and "/ " into "/".
void JoinAround(std::string& s, char sep) {
  const std::string tight(1, sep);
  // Each pass takes one blank from either side of a separator, so wider gaps need further passes;
  // a length that no longer shrinks ends the loop.
  for (bool changed = true; changed;) {
    const size_t before = s.size();
    ReplaceAll(s, std::string(" ") + sep, tight);
    ReplaceAll(s, tight + " ", tight);
    changed = s.size() != before;
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The whole number that leads the text (an optional sign, then digits),
// saturated far beyond any date; false when no digit leads.
bool LeadingWhole(const std::string& s, std::int64_t& value, size_t* used = nullptr) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  // Leaves value untouched, and callers count on that to keep their defaults.
  if (i >= s.size() || !IsDigit(s[i])) return false;
  std::int64_t v = 0;
  // Capping at every digit prevents overflow while the remaining digits are still consumed, so
  // used stays right.
  for (; i < s.size() && IsDigit(s[i]); ++i) v = std::min<std::int64_t>(v * 10 + (s[i] - '0'), 1'000'000'000);
  value = negative ? -v : v;
  if (used) *used = i;
  return true;
}

// On "5a" this returns false but has already written 5, which is why callers read into a spare
// variable first.
bool WholeNumber(const std::string& s, std::int64_t& value) {
  size_t used = 0;
  return LeadingWhole(s, value, &used) && used == s.size();
}

// Counts days from 1970-01-01 in the Gregorian calendar. Years start in March here, which puts the
// leap day at the end, and are grouped into eras of 400 years or 146097 days. For 1970-01-01: year
// 1969, era 4, year of era 369, day of year 306, so 584388 + 135080 - 719468 = 0.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  // Shifting negative values first makes the division round down, so dates before era 0 also get a
  // day of era from 0 to 146096.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take out the leap days, so that dividing by 365 gives the right year even on
  // the last day of an era.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Month 0 is March here, so 10 and 11 are January and February, which belong to the next civil
  // year; the line below adds it.
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

// The stamps of 0001-01-01 and 9999-12-31, which are -693593 and 2958465. DecodeStampDate accepts
// whole days between them, both included.
const std::int64_t kFirstStampDay = DaysFromCivil(1, 1, 1) + kDaysTo18991230;
const std::int64_t kLastStampDay = DaysFromCivil(9999, 12, 31) + kDaysTo18991230;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::string Pad(std::int64_t v, int width) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
  return s;
}

// Primary order of a byte: punctuation by code, then digits, then Latin
// letters, then Cyrillic letters with "ё" after "е"; case is secondary.
struct Collation {
  // Bytes start with their own code, below 256, so the groups at 1000, 2000 and 3000 sort after
  // all punctuation and cannot mix.
  std::array<int, 256> primary{};
  std::array<int, 256> upper{};
  Collation() {
    for (int c = 0; c < 256; ++c) primary[c] = c;
    for (int d = 0; d < 10; ++d) primary['0' + d] = 1000 + d;
    for (int l = 0; l < 26; ++l) {
      primary['a' + l] = primary['A' + l] = 2000 + l;
      upper['A' + l] = 1;
    }
    for (int l = 0; l < 32; ++l) {
      // Letters after the sixth move up by one, which leaves rank 3006 free between 3005 and 3007
      // for the letter set below the loop.
      const int rank = 3000 + l + (l > 5 ? 1 : 0);
      primary[0xE0 + l] = primary[0xC0 + l] = rank;
      upper[0xC0 + l] = 1;
    }
    primary[0xB8] = primary[0xA8] = 3006;
    upper[0xA8] = 1;
  }
};

const Collation& TheCollation() {
  static const Collation c;
  return c;
}

// Index 0 lowers and index 1 raises. Both start as the identity, so a byte without a partner
// passes unchanged.
const std::array<unsigned char, 256>& CaseTable(bool toUpper) {
  static const auto tables = [] {
    std::array<std::array<unsigned char, 256>, 2> t{};
    for (int c = 0; c < 256; ++c) t[0][c] = t[1][c] = static_cast<unsigned char>(c);
    auto pair = [&](int up, int low) {
      t[0][up] = static_cast<unsigned char>(low);
      t[1][low] = static_cast<unsigned char>(up);
    };
    for (int l = 0; l < 26; ++l) pair('A' + l, 'a' + l);
    for (int l = 0; l < 32; ++l) pair(0xC0 + l, 0xE0 + l);
    // Ё, Ў, Є, Ї, І, Ґ, Ј, Ѕ, Ђ, Ѓ, Љ, Њ, Ќ, Ћ, Џ
    const int pairs[][2] = {{0xA8, 0xB8}, {0xA1, 0xA2}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3},
                            {0xA5, 0xB4}, {0xA3, 0xBC}, {0xBD, 0xBE}, {0x80, 0x90}, {0x81, 0x83},
                            {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F}};
    for (const auto& p : pairs) pair(p[0], p[1]);
    return t;
  }();
  return tables[toUpper ? 1 : 0];
}

// Folds Latin letters alone, so wildcard matching ignores case for them but tells Cyrillic
// capitals from small letters.
char FoldLatin(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// One pattern element at p against c; len is how many pattern bytes it took.
bool MatchOne(const std::string& pattern, size_t p, char c, size_t& len) {
  if (pattern[p] == '?') {
    len = 1;
    return true;
  }
  if (pattern[p] == '[') {
    const size_t close = pattern.find(']', p + 1);
    // Without a closing bracket the "[" falls through and is compared as an ordinary character.
    if (close != std::string::npos) {
      len = close - p + 1;
      size_t i = p + 1;
      bool exclude = false;
      if (i < close && pattern[i] == '!') {
        exclude = true;
        ++i;
      }
      const unsigned char fc = static_cast<unsigned char>(FoldLatin(c));
      bool hit = false;
      for (; i < close; ++i) {
        const unsigned char lo = static_cast<unsigned char>(FoldLatin(pattern[i]));
        // A range needs a character after the dash inside the brackets, so in "[a-]" the dash
        // stands for itself.
        if (i + 2 < close && pattern[i + 1] == '-') {
          const unsigned char hi = static_cast<unsigned char>(FoldLatin(pattern[i + 2]));
          hit = hit || (fc >= lo && fc <= hi);
          i += 2;
        } else {
          hit = hit || fc == lo;
        }
      }
      // An exclamation mark reverses the outcome: "[]" matches no character and "[!]" matches any.
      return hit != exclude;
    }
  }
  len = 1;
  return FoldLatin(pattern[p]) == FoldLatin(c);
}

}  // namespace

// The shape is checked by hand before the conversion, since from_chars would also take words such
// as "inf" and "nan". Both comma and point serve as decimal mark, "5," and ",5" pass, a lone mark
// does not. On failure value keeps what it held.
bool ReadPlainNumber(const std::string& raw, double& value) {
  std::string s = Trim(raw);
  for (char& c : s)
    if (c == ',') c = '.';
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const size_t digitsFrom = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  bool digits = i > digitsFrom;
  if (i < s.size() && s[i] == '.') {
    const size_t fracFrom = ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    digits = digits || i > fracFrom;
  }
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t expFrom = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == expFrom) return false;
  }
  if (i != s.size()) return false;
  // from_chars rejects a leading plus, so it is skipped. Reading s[0] is valid because a digit has
  // been found by now.
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  double v = 0;
  const auto [end, ec] = std::from_chars(first, s.data() + s.size(), v);
  // Catches what the shape cannot show, such as "1e999", which is well formed but too large for a
  // double.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool MStrToFloat(const std::string& text, double& value) { return ReadPlainNumber(StripQuotes(Trim(text)), value); }

std::string MFloatToStr(double value) {
  if (!std::isfinite(value)) throw FormulaFault();
  // The largest double has 309 digits before the point; with a sign, the point and 12 decimals it
  // still fits.
  char buf[400];
  // Twelve fixed decimals hide binary rounding and avoid exponents: 0.1 + 0.2 becomes
  // 0.300000000000 and, once the zeros are cut, "0.3".
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 12);
  if (ec != std::errc()) throw FormulaFault();
  std::string s(buf, end);
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A tiny negative number rounds to -0.000000000000, which the trimming leaves as "-0".
  if (s == "-0") s = "0";
  return s;
}

// Checks no range: the month must already be 1 to 12. The first of January 1900 gives 2.
double EncodeStampDate(int year, int month, int day) {
  return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                             kDaysTo18991230);
}

bool DecodeStampDate(double stamp, int& year, int& month, int& day) {
  if (!std::isfinite(stamp)) return false;
  // Cutting toward zero fits negative stamps, where the part of the day points away from zero:
  // -1.25 is day -1 at 06:00. The bounds are compared as doubles, before the cast could overflow.
  const double whole = std::trunc(stamp);
  if (whole < static_cast<double>(kFirstStampDay) || whole > static_cast<double>(kLastStampDay)) return false;
  CivilFromDays(static_cast<std::int64_t>(whole) - kDaysTo18991230, year, month, day);
  return true;
}

int StampWeekday(double stamp) {
  const std::int64_t days = static_cast<std::int64_t>(std::trunc(stamp));
  // 1899-12-30 was a Saturday.
  return static_cast<int>(((days + 5) % 7 + 7) % 7) + 1;
}

std::int64_t StampMilliseconds(double stamp) {
  const double frac = std::fabs(stamp - std::trunc(stamp));
  const std::int64_t ms = std::llround(frac * kMsPerDay);
  // Rounding can reach a full day just before midnight; the cap keeps the hour at 23 instead of
  // 24.
  return std::min(ms, kMsPerDay - 1);
}

std::string MDateToStr(double stamp) {
  int y = 0, m = 0, d = 0;
  if (!DecodeStampDate(stamp, y, m, d)) throw FormulaFault();
  return Pad(y, 4) + "/" + Pad(m, 2) + "/" + Pad(d, 2);
}

std::string MTimeToStr(double stamp) {
  if (!std::isfinite(stamp)) throw FormulaFault();
  const std::int64_t ms = StampMilliseconds(stamp);
  return Pad(ms / 3600000, 2) + ":" + Pad(ms / 60000 % 60, 2) + ":" + Pad(ms / 1000 % 60, 2) + "." +
         Pad(ms % 1000, 3);
}

std::string MDateTimeToStr(double stamp) { return MDateToStr(stamp) + " " + MTimeToStr(stamp); }

// Reads year, month and day separated by "/". Missing or unreadable parts stay 1, so "2024" is
// 2024-01-01, while a text that does not start with a digit gives stamp 0.
double MStrToDate(const std::string& text) {
  std::string s = StripQuotes(Trim(text));
  JoinAround(s, '/');
  s = Trim(s);
  if (s.empty() || !IsDigit(s[0])) return 0;
  // Cuts off a time part. The blanks around slashes must be gone by now, or "2024 / 3 / 5" would
  // end after the year.
  const size_t blank = s.find(' ', 1);
  if (blank != std::string::npos) s.erase(blank);

  std::int64_t year = 1, month = 1, day = 1;
  const size_t slash = s.find('/', 1);
  if (slash == std::string::npos) {
    std::int64_t whole = 0;
    if (WholeNumber(s, whole)) year = whole;
  } else {
    LeadingWhole(s.substr(0, slash), year);
    const std::string rest = s.substr(slash + 1);
    const size_t next = rest.find('/', 1);
    std::int64_t whole = 0;
    if (next != std::string::npos && WholeNumber(rest.substr(0, next), whole)) month = whole;
    LeadingWhole(rest.substr(rest.rfind('/') == std::string::npos ? 0 : rest.rfind('/') + 1), day);
  }
  if (month > 12) {
    // Months past 12 carry into the year: month 14 adds one year and becomes 2.
    year += (month - 1) / 12;
    month = (month - 1) % 12 + 1;
  } else if (month <= 0) {
    // Month 0 is December of the year before, and -12 is December two years back.
    const std::int64_t back = (12 - month) / 12;
    year -= back;
    month += 12 * back;
  }
  if (year < 1) return static_cast<double>(kFirstStampDay);
  if (year > 9999) throw FormulaFault();
  // Days are added to the first of the month, so an excess rolls over: 2023/2/30 is 1 February
  // plus 29 days, 2 March.
  const double stamp = EncodeStampDate(static_cast<int>(year), static_cast<int>(month), 1) + static_cast<double>(day - 1);
  if (stamp > static_cast<double>(kLastStampDay)) throw FormulaFault();
  return std::max(stamp, static_cast<double>(kFirstStampDay));
}

double MStrToTime(const std::string& text) {
  std::string s = Trim(StripQuotes(Trim(text)));
  ReplaceAll(s, "  ", " ");
  while (s.find("  ") != std::string::npos) ReplaceAll(s, "  ", " ");
  for (char sep : {'/', ':', '.'}) JoinAround(s, sep);
  const size_t blank = s.find(' ', 1);
  // Blanks around separators are gone, so the first one left divides the date from the time, and
  // "2024/03/05 13:45" goes on as "13:45".
  if (blank != std::string::npos) s = Trim(s.substr(blank + 1));
  if (s.empty() || !(s[0] == '-' || IsDigit(s[0]))) return 0;

  std::int64_t parts[4] = {0, 0, 0, 0};  // hours, minutes, seconds, milliseconds
  size_t from = 0;
  for (int i = 0; i < 3 && from <= s.size(); ++i) {
    const size_t colon = i < 2 ? s.find(':', from) : std::string::npos;
    std::string part = s.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
    if (i == 2) {
      const size_t dot = part.find('.');
      if (dot != std::string::npos) {
        // The digits after the point are a count of milliseconds, not a decimal fraction: "1.5" is
        // one second and 5 ms, and "1.500" is one and a half.
        LeadingWhole(part.substr(dot + 1), parts[3]);
        part.erase(dot);
      }
    }
    LeadingWhole(part, parts[i]);
    if (colon == std::string::npos) break;
    from = colon + 1;
  }
  const double ms = ((static_cast<double>(parts[0]) * 60 + static_cast<double>(parts[1])) * 60 +
                     static_cast<double>(parts[2])) * 1000 + static_cast<double>(parts[3]);
  // Hours are not limited to a day, so "36:00" gives 1.5.
  return ms / static_cast<double>(kMsPerDay);
}

double MStrToDateTime(const std::string& text) {
  const std::string s = Trim(text);
  const bool hasTime = s.find(':') != std::string::npos;
  // Without a slash, a colon decides between a time alone and a date, where a bare number means a
  // year.
  if (s.find('/') == std::string::npos) return hasTime ? MStrToTime(s) : MStrToDate(s);
  const double date = MStrToDate(s);
  if (!hasTime) return date;
  const double time = MStrToTime(s);
  if (date >= 0) return date + time;
  // Before the epoch the part of the day is subtracted, matching how stamps are decoded: day -1 at
  // 06:00 is -1.25. Whole days in the time still move forward.
  return date + std::trunc(time) - (time - std::trunc(time));
}

std::string NumBase(std::int64_t number, int base) {
  if (base < 2 || base > 16) return "";
  if (number == 0) return "0";
  // Negating as unsigned also works for the smallest 64-bit number, whose positive counterpart
  // does not fit the signed type.
  std::uint64_t v = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  std::string digits;
  // At most 32 digits are written, starting from the lowest; 255 in base 16 gives "FF".
  for (int i = 0; i < 32 && v != 0; ++i, v /= static_cast<unsigned>(base))
    digits.insert(digits.begin(), "0123456789ABCDEF"[v % static_cast<unsigned>(base)]);
  return number < 0 ? "-" + digits : digits;
}

// Adds up the digits from the right, so "1F" in base 16 is 15 + 16 = 31. An empty text or one of
// zeros gives 0; a sign or any other character that is no digit gives -1.
std::int64_t BaseNum(const std::string& text, int base) {
  if (base < 2 || base > 16) return -1;
  std::string s = UpperText(text);
  const size_t first = s.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  s.erase(0, first);
  double sum = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[s.size() - 1 - i];
    int digit = 0;
    if (IsDigit(c)) digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return -1;
    sum += digit * std::pow(static_cast<double>(base), static_cast<double>(i));
  }
  // The sum is a double, and the small addition keeps one that lies just under a whole number from
  // being cut to the number below. The limit stays under the 64-bit maximum, so the cast cannot
  // overflow.
  sum += 0.1;
  if (!std::isfinite(sum) || sum >= 9.2e18) return -1;
  return static_cast<std::int64_t>(sum);
}

int DaysInMonth(double stamp) {
  int y = 0, m = 0, d = 0;
  // The very first day is answered with 0, like a stamp out of range.
  if (!DecodeStampDate(stamp, y, m, d) || (y == 1 && m == 1 && d == 1)) return 0;
  static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : lengths[m - 1];
}

// Differences are weighed in turn: letters without case, then length, then case. So "ABC" comes
// before "abcd" because it is shorter, and "a" before "A" because small letters go first.
int CompareLocaleText(const std::string& a, const std::string& b) {
  const Collation& c = TheCollation();
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int pa = c.primary[static_cast<unsigned char>(a[i])], pb = c.primary[static_cast<unsigned char>(b[i])];
    if (pa != pb) return pa < pb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = 0; i < n; ++i) {
    const int ua = c.upper[static_cast<unsigned char>(a[i])], ub = c.upper[static_cast<unsigned char>(b[i])];
    if (ua != ub) return ua < ub ? -1 : 1;
  }
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// The result has as many bytes as the text, whatever the system locale.
std::string UpperText(std::string text) {
  const auto& t = CaseTable(true);
  for (char& c : text) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
  return text;
}

std::string LowerText(std::string text) {
  const auto& t = CaseTable(false);
  for (char& c : text) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
  return text;
}

// Keeps just the latest star for going back, which suffices because an earlier star taking more
// could not open a match the later one misses. With "a*bd" on "abcbd" the first "b" fails at "c",
// the star grows, and the second "b" succeeds.
bool WildcardMatch(const std::string& text, const std::string& pattern) {
  size_t t = 0, p = 0, starP = std::string::npos, starT = 0;
  while (t < text.size()) {
    size_t len = 0;
    if (p < pattern.size() && pattern[p] == '*') {
      // The star first stands for nothing; its place and the text position are kept for a later
      // retry.
      starP = p++;
      starT = t;
    } else if (p < pattern.size() && MatchOne(pattern, p, text[t], len)) {
      p += len;
      ++t;
    } else if (starP != std::string::npos) {
      // On a mismatch the star swallows one more byte and the pattern restarts right behind it.
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Trailing stars have been skipped, as they match nothing; any other rest of the pattern means
  // no match.
  return p == pattern.size();
}
