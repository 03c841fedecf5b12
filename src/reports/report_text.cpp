/*
 * Cuts, joins and tidies the text of report cells, where WRAPDELIMITER separates the lines of one
 * cell. ZipLines relies on SplitLines to pair two cells line by line; the other helpers stand
 * alone and keep no state. Each returns a new string or list and leaves its arguments as they
 * were.
 */
#include "reports/report_text.h"

#include <algorithm>

#include "core/cell_marks.h"
#include "core/report_translation.h"
#include "core/result_codes.h"
#include "core/text.h"

std::string ReportText(const std::string& text) { return TranslateReportText(text, true); }

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Stepping one character past each hit relies on WRAPDELIMITER being a single character.
  for (size_t at; (at = text.find(WRAPDELIMITER, start)) != std::string::npos; start = at + 1)
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  return lines;
}

std::string ZipLines(const std::string& sofar, const std::string& value) {
  if (sofar.empty()) return value;
  std::vector<std::string> a = SplitLines(sofar), b = SplitLines(value);
  if (b.size() <= 1) return sofar + WRAPDELIMITER + value;
  std::string out;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    std::string line = i < a.size() ? a[i] : std::string();
    // Lines "A", "B" zipped with "1", "2", "3" give "A, 1", "B, 2", "3": an empty line adds no
    // comma.
    if (i < b.size()) line += (line.empty() ? "" : ", ") + b[i];
    out += (i ? WRAPDELIMITER : std::string()) + line;
  }
  return out;
}

std::string RaceText(const std::string& cell) { return VisibleCellPart(DeleteChars(OWN_SMB, cell)); }

std::string CleanCommaList(const std::string& text) {
  std::string out = ReplaceAll(text, ", ", "", false);
  out = ReplaceAll(out, " ,", "", false);
  while (out.find(",,") != std::string::npos) out = ReplaceAll(out, ",,", ",", false);
  out = ReplaceAll(out, "(,", "(", false);
  return ReplaceAll(out, ",)", ")", false);
}

std::string WrapAtBlanks(const std::string& text, size_t width) {
  std::string out;
  size_t line = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    // The 1 counts the blank before the word: at width 5, "ab cd" fits exactly and "ef" starts a
    // new line.
    if (line > 0 && line + 1 + word.size() > width) {
      out += WRAPDELIMITER;
      line = 0;
    } else if (line > 0) {
      out += ' ';
      ++line;
    }
    out += word;
    line += word.size();
  }
  return out;
}
