#pragma once
// The INI text store: the regatta file, the settings file and the cup-stage
// files are all held in memory as a list of cp1251 lines made of section
// headers ("[Name]") and value lines ("Key=Value", or a bare value), and read
// and written value by value.
//
// Reading a section stops at the first later line whose trimmed text begins
// with "["; writing into it stops earlier, at the first blank line too, so a
// blank line closes every section the writers build. Section names and keys
// are looked up ignoring case; a key written twice is read from its first
// line.
//
// Sections and keys are indexed once per text and the index is kept in step
// by the writers, so reading or writing one value does not scan the text. The
// index lives inside the object: an IniText is not to be shared between
// threads.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/colour.h"

class IniText {
 public:
  IniText();
  IniText(std::initializer_list<std::string> lines);
  explicit IniText(std::vector<std::string> lines);
  ~IniText();
  IniText(const IniText& other);
  IniText& operator=(const IniText& other);
  IniText(IniText&& other) noexcept;
  IniText& operator=(IniText&& other) noexcept;

  const std::vector<std::string>& Lines() const { return lines_; }
  int Count() const { return static_cast<int>(lines_.size()); }
  bool Empty() const { return lines_.empty(); }
  const std::string& operator[](int index) const { return lines_[index]; }

  void Clear();
  // Appends one line as it stands.
  void Add(std::string line);
  void SetLines(std::vector<std::string> lines);
  // The lines of a file's text: CR, LF or CR LF between lines; a break at
  // the very end adds no empty line.
  void SetText(std::string_view text);
  // The file's text: CR LF after each line.
  std::string Text() const;

 private:
  struct Index;
  friend struct IniAccess;
  std::vector<std::string> lines_;
  mutable std::unique_ptr<Index> index_;
};

// The section's non-blank lines (every line, blank ones and headers
// included, when the name is blank), with 0x14 turned into PARDELIMITER.
// The target is emptied first; it stays empty when there is no such section.
void IniExtractSection(const IniText& source, std::string_view section, std::vector<std::string>& target);

// The value after the first "=" of the key's first line, untrimmed; nothing
// when the section or the key is missing.
std::optional<std::string> IniFindValue(const IniText& ini, std::string_view section, std::string_view key);

// Readers never fail and never change the text; a missing key gives the
// default, and so does a blank value to all but IniReadString.
// True for "1", "TRUE" or "YES" (trimmed, any case), false for any other
// value.
bool IniReadBool(const IniText& ini, std::string_view section, std::string_view key, bool defaultValue);
// An existing key with an empty value gives the empty text.
std::string IniReadString(const IniText& ini, std::string_view section, std::string_view key,
                          std::string_view defaultValue);
// The leading integer of the value; 0 when it has none.
int IniReadInt(const IniText& ini, std::string_view section, std::string_view key, int defaultValue);
// A colour identifier ("clRed"), "0x" and the 32-bit value in hexadecimal,
// or "#RRGGBB" (black when that is 5 characters or shorter). A value that
// is none of these reads as the default.
TColor IniReadColor(const IniText& ini, std::string_view section, std::string_view key, TColor defaultValue);

// Writers put "Key=value" at the end of the section's writing extent, or
// replace the section's line of the same key (compared exactly); a missing
// section is appended after one blank line (none when the text is empty).
void IniWriteBool(IniText& ini, std::string_view section, std::string_view key, bool value);
// A blank key writes the bare value, which is added only when the section
// does not hold that line yet.
void IniWriteString(IniText& ini, std::string_view section, std::string_view key, std::string_view value);
void IniWriteInt(IniText& ini, std::string_view section, std::string_view key, int value);
// The colour's identifier when it has one, else "0x" and 8 hexadecimal
// digits.
void IniWriteColor(IniText& ini, std::string_view section, std::string_view key, TColor color);
std::string ColorToIniValue(TColor color);

// Password fields are stored as Base64 of the hex text of the password
// XOR-ed with the scramble key. That hides a password from a glance, no
// more. The key is 40 printable ASCII characters, a setting of the
// installation; SetScrambleKey refuses any other text.
const std::string& ScrambleKey();
bool SetScrambleKey(std::string_view key);
// Two upper-case hexadecimal digits per character.
std::string ScramblePassword(std::string_view text);
// The empty text when the hex text is not hexadecimal.
std::string UnscramblePassword(std::string_view hex);
// The stored form of a password and back; a stored value that is not the
// Base64 of a hex text gives the empty password.
std::string EncodePasswordValue(std::string_view password);
std::string DecodePasswordValue(std::string_view stored);

// Standard Base64 with "=" padding, on one line.
std::string Base64Encode(std::string_view bytes);
// Nothing when the text is not Base64 (padding may be left out).
std::optional<std::string> Base64Decode(std::string_view text);
