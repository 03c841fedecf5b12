#pragma once
// Free operations over the program's texts (cp1251 bytes, 1-based positions).
// None of them reports an error: an out-of-range position, field number or
// count gives the empty text.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class TForm;

// --- trimming and tests

// Trimming removes every character of code 0x20 or below from both ends, so
// the control-character delimiters vanish at the ends of a trimmed text.
std::string Trim(std::string_view text);
// The same, in place: a view into `text`.
std::string_view TrimmedView(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
// True when the trimmed text is empty.
bool IsBlank(std::string_view text);
// Case-insensitive equality (Cyrillic included).
bool SameText(std::string_view a, std::string_view b);

// --- positions and search

// 1-based position of the first occurrence of `sub` in `text`; 0 when absent
// or when `sub` is empty. With `ignoreCase` both are upper-cased first.
int PosText(std::string_view sub, std::string_view text, bool ignoreCase = false);
// `count` characters from 1-based position `pos`; empty when out of range.
std::string Copy(std::string_view text, int pos, int count);
// Whether `word` is one whole item of `text` delimited by one of `delims`
// (plain containment when the delimiter set is blank).
bool ContainsWholeWord(std::string_view word, std::string_view text, std::string_view delims,
                       bool ignoreCase = false);

// --- fields and separators

// Character mode (separator shorter than 2 characters, or `charMode` set):
// every character of the separator delimits. String mode: the whole
// separator text delimits. An empty text has one empty field.
// The fields of `text` split at every character of `delims`, as views into
// it; the empty text is one empty field.
std::vector<std::string_view> SplitCharMode(std::string_view text, std::string_view delims);
int FieldCount(std::string_view text, std::string_view separator, bool charMode = false);
// The n-th field (from 1); empty when the text has fewer fields.
std::string ExtractField(std::string_view text, std::string_view separator, int n, bool charMode = false);
// The text after / before the n-th character of `delims` met in the text
// (n < 0 counts from the end); empty when there are fewer delimiters.
// TextAfterDelim skips the whole length of `delims`, so a multi-character
// separator whose first character is met first is skipped as a whole.
std::string TextAfterDelim(std::string_view delims, std::string_view text, int n);
std::string TextBeforeDelim(std::string_view delims, std::string_view text, int n);

// Adds the fields of `text` (split by every character of `separators`, and
// always by the line breaks) to `list`, trimmed; see the .cpp for the rules.
void SplitToList(std::string_view text, std::vector<std::string>& list, int minCount,
                 std::string_view separators, bool unique, bool clear, int subField = 0,
                 std::string_view subSeparator = {}, bool keepEmpty = false);
// The trimmed lines of `list` joined by `separator`; blank lines are skipped
// unless `keepBlank` is set (and never give a leading separator).
std::string JoinList(const std::vector<std::string>& list, std::string_view separator, bool keepBlank = false);
// Adds the lines of `text` that `list` does not hold yet (ignoring case).
void AddDistinctLines(std::vector<std::string>& list, std::string_view text, bool clear);
// AddDistinctLines over many texts into one list: what the list holds is
// learnt once, not again for every text.
class DistinctLines {
 public:
  explicit DistinctLines(std::vector<std::string>& list);
  void Add(std::string_view text);

 private:
  std::vector<std::string>& list_;
  std::unordered_set<std::string> held_;  // the entries in capitals
  std::vector<std::string> lines_;
  // The text last added: every line of it is held already, and held lines
  // are never dropped, so the same text again adds nothing. A column's
  // cells often repeat the one above.
  std::string last_;
};
void AddDistinctLinesOfList(std::vector<std::string>& target, const std::vector<std::string>& source,
                            bool clear);

// --- filters, replacement and shaping

// Every occurrence of `pattern` replaced (case-insensitively when asked).
// An empty pattern leaves the text unchanged.
std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement,
                       bool ignoreCase = false);
std::string DeleteChars(std::string_view charSet, std::string_view text);
std::string KeepChars(std::string_view charSet, std::string_view text);
// ReplaceAll, but only when PosText finds the pattern under the same flag.
std::string ReplaceIfFound(std::string_view text, std::string_view pattern, std::string_view replacement,
                           bool ignoreCase = false);
// Right-aligns `text` in `width` with `pad` (a blank when empty); a longer
// text keeps its last `width` characters.
std::string PadLeft(std::string_view text, int width, std::string_view pad = "0");
// The text with "&", "<" and ">" written as character entities, so a name,
// crew or path read from a file shows as text and never as mark-up.
std::string EscapeHtml(std::string_view text);
// The text without mark-up tags and character entities.
std::string StripHtml(std::string_view text);
// The text without the characters a file name cannot hold, cut before its
// first line break.
std::string SafeFileName(std::string_view text);

// One row of the transliteration table: source text and its replacement.
struct TranslitRow {
  std::string source;
  std::string replacement;
};
// Each character mapped through every row in turn (rows chain); a row also
// maps the upper-cased source to the upper-cased replacement.
std::string Transliterate(std::string_view text, const std::vector<TranslitRow>& table);

// Upper-cases the first character and every character after a delimiter
// (" .!?", line feed, "-", "/", line break and `extraDelims`).
std::string CapitalizeWords(std::string_view text, std::string_view extraDelims = {});
// Upper-cases the first word of every line entirely and the initial of
// every other word.
std::string CapitalizeSurnames(std::string_view text, std::string_view extraDelims = {});

// --- numbers

// Leading decimal number; "," reads as "."; "!" and "%" are ignored. 0 when
// the text holds no number.
double StrToFloatLenient(std::string_view text);
// Leading integer (optional sign, digits); "!" and "%" are ignored. 0 when
// the text holds no number; values beyond 32 bits are clamped.
int StrToIntLenient(std::string_view text);
// The integer at the start of the text: leading blanks and control
// characters, an optional sign, then digits up to the first non-digit. 0 when
// there are no digits; values beyond 32 bits are clamped. Nothing inside the
// text is skipped ("1!5" is 1).
int LeadingInteger(std::string_view text);
// The value of 1 to 8 hexadecimal digits (no prefix); false for an empty,
// longer or non-hexadecimal text.
bool HexToUInt32(std::string_view digits, std::uint32_t& value);

// --- mark-up, lists and system

// The message text turned into the mini-HTML of the message window.
std::string MessageToHtml(std::string_view message);
// The text with "&", "<" and ">" written as character entities, so a name,
// crew or path read from a file shows as text and never as mark-up (in a
// cell or in a message).
std::string EscapeHtml(std::string_view text);
// The lines sorted ascending, ignoring case.
void SortMemoLines(std::vector<std::string>& lines);
// Shuffles the list uniformly in place.
void ShuffleList(std::vector<std::string>& list);
// The system temporary folder, ending with the path separator.
std::string TempPath();
// Waits `milliseconds`.
void Pause(int milliseconds);

// Switches the program has no way to turn on.
bool CrewByNumberMode();
bool EditInProgress(const TForm* form);
bool AcceptNumericCrew();
// Hook of the add-class dialog; there is nothing to update.
void UpdateAddClassForm(TForm* form);
