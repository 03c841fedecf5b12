#pragma once
// Text helpers of the report table: the fixed texts in the report's
// language, the lines of a cell, and the tidying of comma lists.
#include <string>
#include <vector>

// A fixed text of the report, translated into the report language.
std::string ReportText(const std::string& text);
// The lines of a cell (split at line breaks; one empty line for "").
std::vector<std::string> SplitLines(const std::string& text);
// Line i of both joined by ", " when the new value has several lines,
// otherwise the new value on a new line.
std::string ZipLines(const std::string& sofar, const std::string& value);
// A race cell as the report shows it: no mark of a hand-set value, no
// hidden tail.
std::string RaceText(const std::string& cell);
// A comma list (a yacht's type, year and data) without blank and empty
// items: ", " and " ," go, ",," becomes ",", "(," "(" and ",)" ")".
std::string CleanCommaList(const std::string& text);
// The text broken at its blanks into lines of at most `width` characters
// (a longer word keeps a line of its own).
std::string WrapAtBlanks(const std::string& text, size_t width);
// The HTML that starts a new printed page: a block element, since browsers
// break pages before blocks only.
inline constexpr const char* kHtmlPageBreak = "\n<div style=\"break-before:page; page-break-before:always\"></div>";
