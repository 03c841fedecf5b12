#pragma once
// How the report table compares two cells when it is sorted: a strict weak
// order (two blanks are equal), ascending; descending reverses it.
#include <string>
#include <vector>

enum class ReportCompareMode { Plain, Date, Rank };

// -1, 0 or 1: `a` before, with or after `b`. Dates and ranks read the first
// line of each cell; `ranks` is the rank list in sort order.
int CompareReportCells(const std::string& a, const std::string& b, ReportCompareMode mode,
                       const std::vector<std::string>& ranks = {});

// The mode a sort-order text asks for: dates for "ГОД"/"ДАТА", ranks for
// "РЗР"/"РАЗРЯД", plain otherwise (case-blind).
ReportCompareMode CompareModeOf(const std::string& sortText);
// Whether the text names a column the raw comparison sorts: "НОМЕР", "ПАР",
// "ГОД", "ДАТА", "РЗР" or "РАЗРЯД" (case-blind).
bool NamesRawSortColumn(const std::string& text);

// The text a cell shows when at most `limit` lines are shown (0: all): the
// first lines and "..." when a non-blank line would be cut.
std::string LimitedLines(const std::string& text, int limit);
