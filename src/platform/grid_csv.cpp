// The grid as comma-separated text: the dictionaries are stored this way.
//
// Writing: one line per row ended by CR LF, every column, `Delimiter` between
// fields. A field that holds the delimiter, a double quote or a line break
// (CR or LF) is enclosed in double quotes, its double quotes doubled and each
// CR LF inside written as 0x0B; an empty cell is written as "". Other texts,
// blanks included, are written as they are. Only when the first two lines so
// written would make the reader take another character for the separator
// are their fields holding any such character quoted as well.
//
// Reading takes the separator from the first two records (see
// DetectSeparator); a quoted field runs to the next single double quote, and
// a line break inside the quotes belongs to the field. A 0x0B reads as CR LF,
// inside quotes or not.
#include <algorithm>
#include <array>

#include "core/file_write.h"
#include "platform/grid_table.h"

namespace {

const char kQuote = '"';
const char kSoftBreak = '\x0B';  // CR LF inside a quoted field

const std::string kSeparatorCandidates = ",;#\t|@*-+&";

// Appends the field as written. `quoteCandidates`: quote any character the
// reader may take for the separator too, for the lines it takes the
// separator from.
void AppendCsvField(std::string& out, std::string_view text, char delimiter, bool quoteCandidates) {
  if (text.empty()) {
    out += "\"\"";
    return;
  }
  // A bare CR is the cell line break; unquoted, other readers end the row
  // there.
  const auto special = [&](char c) {
    return c == delimiter || c == kQuote || c == '\n' || c == '\r' ||
           (quoteCandidates && kSeparatorCandidates.find(c) != std::string::npos);
  };
  if (std::none_of(text.begin(), text.end(), special)) {
    out += text;
    return;
  }
  out += kQuote;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += kSoftBreak;
      ++i;
    } else {
      if (text[i] == kQuote) out += kQuote;
      out += text[i];
    }
  }
  out += kQuote;
}

// How often each candidate occurs outside quoted fields in the first two
// records (a record is one line, unless a quoted field holds a line break).
// A text of one record counts it twice.
std::array<std::array<long, 10>, 2> CountCandidates(const std::string& text) {
  std::array<std::array<long, 10>, 2> counts{};
  size_t record = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size() && record < 2; ++i) {
    const char c = text[i];
    if (c == kQuote) {
      quoted = !quoted;  // a doubled quote toggles twice
    } else if (!quoted && c == '\n') {
      ++record;
    } else if (!quoted) {
      const size_t k = kSeparatorCandidates.find(c);
      if (k != std::string::npos) ++counts[record][k];
    }
  }
  if (record == 0 || (record == 1 && text.back() == '\n')) counts[1] = counts[0];
  return counts;
}

// Of the candidates in order, the one that occurs equally often in the first
// two records and more often than every candidate before it; a comma when
// none does.
char DetectSeparator(const std::string& text) {
  const auto counts = CountCandidates(text);
  char best = ',';
  long bestCount = 0;
  for (size_t k = 0; k < kSeparatorCandidates.size(); ++k) {
    if (counts[0][k] == counts[1][k] && counts[0][k] > bestCount) {
      best = kSeparatorCandidates[k];
      bestCount = counts[0][k];
    }
  }
  return best;
}

// False when the text holds more than `maxFields` fields: a table at least
// that large is refused, and its fields are not all made first. Each field
// goes straight into a compact cell: no text of its own per field.
bool ParseCsv(const std::string& text, char separator, long long maxFields,
              std::vector<CellRow>& rows) {
  CellRow row;
  std::string field;
  size_t i = 0;
  const size_t n = text.size();
  bool rowOpen = false;
  long long fields = 0;
  const auto endsField = [&](size_t k) {
    const char c = text[k];
    return c == separator || c == '\n' || (c == '\r' && k + 1 < n && text[k + 1] == '\n');
  };
  while (i < n) {
    if (fields > maxFields) return false;
    rowOpen = true;
    if (field.empty() && text[i] == kQuote) {
      ++i;
      while (i < n) {
        if (text[i] == kQuote) {
          if (i + 1 < n && text[i + 1] == kQuote) {
            field += kQuote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        if (text[i] == kSoftBreak)
          field += "\r\n";
        else
          field += text[i];
        ++i;
      }
      continue;
    }
    const char c = text[i];
    if (c == separator) {
      row.emplace_back(field);
      field.clear();
      ++fields;
      ++i;
    } else if (c == '\n' || (c == '\r' && i + 1 < n && text[i + 1] == '\n')) {
      row.emplace_back(field);
      ++fields;
      field.clear();
      const size_t width = row.size();
      rows.push_back(std::move(row));
      row.clear();
      row.reserve(width);
      rowOpen = false;
      i += c == '\n' ? 1 : 2;
    } else {
      // The rest of an unquoted field in one step: quotes inside it are
      // its own characters. A 0x0B is the cell line break here too: left
      // as it is, the cell would read back changed once written quoted.
      size_t end = i + 1;
      while (end < n && !endsField(end)) ++end;
      while (i < end) {
        const size_t at = static_cast<size_t>(std::find(text.begin() + i, text.begin() + end, kSoftBreak) - text.begin());
        field.append(text, i, at - i);
        i = at;
        if (i < end) {
          field += "\r\n";
          ++i;
        }
      }
    }
  }
  if (rowOpen) {
    row.emplace_back(field);
    rows.push_back(std::move(row));
  }
  return true;
}

// Far more than any dictionary; a larger file is not a grid of ours.
constexpr std::size_t kMaxCsvBytes = 256u * 1024 * 1024;
constexpr long long kMaxCsvCells = 16'000'000;

}  // namespace

std::string TAdvStringGrid::SaveToCSVText() const {
  const auto writeRows = [this](std::string& out, int from, int to, bool quoteCandidates) {
    for (int r = from; r < to; ++r) {
      for (int c = 0; c < colCount_; ++c) {
        if (c > 0) out += Delimiter;
        AppendCsvField(out, CellView(c, r), Delimiter, quoteCandidates);
      }
      out += "\r\n";
    }
  };
  // The reader takes the separator from the first two lines: a cell ";"
  // left bare there could read back as two cells.
  const int head = std::min(2, RowCount());
  std::string out;
  writeRows(out, 0, head, false);
  if (DetectSeparator(out) != Delimiter) {
    out.clear();
    writeRows(out, 0, head, true);
  }
  writeRows(out, head, RowCount(), false);
  return out;
}

bool TAdvStringGrid::LoadFromCSVText(const std::string& text) { return LoadFromCSVText(text, kMaxCsvCells); }

bool TAdvStringGrid::LoadFromCSVText(const std::string& text, long long maxCells) {
  std::vector<CellRow> rows;
  if (!ParseCsv(text, DetectSeparator(text), maxCells, rows)) return false;
  size_t cols = 1;
  for (const auto& row : rows) cols = std::max(cols, row.size());
  const long long cells = static_cast<long long>(rows.size()) * static_cast<long long>(cols);
  if (cells > 4 * static_cast<long long>(text.size()) + 4 * static_cast<long long>(cols) + 16 || cells > maxCells)
    return false;
  SetRowCount(static_cast<int>(rows.size()));
  SetColCount(static_cast<int>(cols));
  Clear();
  for (size_t r = 0; r < rows.size(); ++r) SwapRowCells(static_cast<int>(r), rows[r]);
  return true;
}

bool TAdvStringGrid::SaveToCSV(const std::string& fileName) const {
  return WriteFileAtomically(fileName, SaveToCSVText());
}

bool TAdvStringGrid::LoadFromCSV(const std::string& fileName) {
  std::string text;
  if (!ReadFileBytes(fileName, text, kMaxCsvBytes)) return false;
  return LoadFromCSVText(text);
}
