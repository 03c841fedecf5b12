#pragma once
// A read-only INI text over a file's bytes: the lines are views into the
// bytes, split once, and each section's lines are gathered in the same pass.
// It reads by the rules of IniText (sections end at the first later line
// whose trimmed text begins with "[", blank lines are left out, names and
// keys ignore case, a key written twice is read from its first line, 0x14
// reads as PARDELIMITER), without copying a line.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/file_buffer.h"

class IniText;

class IniView {
 public:
  // Takes the bytes; CR, LF or CR LF end a line, a break at the very end
  // adds no empty line.
  explicit IniView(std::string bytes) : IniView(FileBuffer(std::move(bytes))) {}
  explicit IniView(FileBuffer bytes);
  IniView(const IniView&) = delete;
  IniView& operator=(const IniView&) = delete;

  std::string_view Bytes() const { return bytes_.View(); }
  // The section's non-blank lines, kept for the view's life; nullptr when
  // there is no such section.
  const std::vector<std::string_view>* Section(std::string_view name) const;
  // The value after the first "=" of the key's first line in the section.
  std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;
  // The same among a section's lines already found.
  static std::optional<std::string_view> ValueIn(const std::vector<std::string_view>& lines, std::string_view key);
  // The lines before the first section header and those of the section,
  // header included, as an IniText for readers that want one.
  IniText SectionText(std::string_view name) const;

 private:
  FileBuffer bytes_;
  std::vector<std::string_view> top_;
  std::vector<std::vector<std::string_view>> sections_;
  std::vector<std::string_view> headers_;
  std::unordered_map<std::string, size_t> byName_;  // upper-cased name -> first section of that name
};

// The key of a value line (the text before its first "="); nothing for a
// bare line.
std::optional<std::string_view> IniKeyOf(std::string_view line);
// The text after the first "="; empty for a bare line.
std::string_view IniValueOf(std::string_view line);
