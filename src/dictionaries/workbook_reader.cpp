#include "dictionaries/workbook_reader.h"

#include <freexl.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <vector>

#include "core/cp1251.h"
#include "core/file_write.h"
#include "platform/grid_table.h"
#include "platform/limited_child.h"

namespace {

// Far more than any coefficient table; a damaged file may claim any size.
constexpr unsigned long long kMaxCells = 2'000'000;
// The reading mode's argument, and the first line of what it prints.
constexpr std::string_view kModeArgument = "--read-workbook";
constexpr std::string_view kHeader = "TILLER-WORKBOOK 1\n";

// What the child reports instead of cells.
enum class ReadFailure { NotWorkbook = 1, EmptySheet, TooLarge, BadCell };

std::string FailureText(ReadFailure failure) {
  switch (failure) {
    case ReadFailure::NotWorkbook:
      return "файл не является книгой MS Excel или поврежден";
    case ReadFailure::EmptySheet:
      return "первый лист книги пуст";
    case ReadFailure::TooLarge:
      return "лист книги слишком велик";
    case ReadFailure::BadCell:
      return "ячейка книги не прочитана: файл поврежден";
  }
  return {};
}

const std::string kBrokenOrHuge = "файл книги поврежден или слишком велик";

class Workbook {
 public:
  explicit Workbook(const std::string& path) { opened_ = freexl_open(NativePath(path).c_str(), &handle_) == FREEXL_OK; }
  ~Workbook() {
    if (handle_) freexl_close(handle_);
  }
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;
  bool Opened() const { return opened_ && handle_; }
  const void* Handle() const { return handle_; }

 private:
  const void* handle_ = nullptr;
  bool opened_ = false;
};

std::string NumberText(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string CellText(const FreeXL_CellValue& cell) {
  switch (cell.type) {
    case FREEXL_CELL_INT:
      return std::to_string(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
      return NumberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      return cell.value.text_value ? Utf8ToCp1251(cell.value.text_value) : std::string();
    default:
      return {};
  }
}

// In the child: the sheet as the header, "F <code>" for a failure, else
// "<rows> <cols>" and each cell, row by row, as "<length>:<bytes>".
std::string ReadSheetForParent(const std::string& path) {
  std::string out(kHeader);
  auto fail = [&out](ReadFailure failure) { return out + "F " + std::to_string(static_cast<int>(failure)) + "\n"; };
  Workbook book(path);
  unsigned int sheets = 0, rowCount = 0;
  unsigned short colCount = 0;
  if (!book.Opened() || freexl_get_info(book.Handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0 ||
      freexl_select_active_worksheet(book.Handle(), 0) != FREEXL_OK ||
      freexl_worksheet_dimensions(book.Handle(), &rowCount, &colCount) != FREEXL_OK)
    return fail(ReadFailure::NotWorkbook);
  // The library's dimensions are counts, whatever its notes say.
  const unsigned long long rows = rowCount, cols = colCount;
  if (rows == 0 || cols == 0) return fail(ReadFailure::EmptySheet);
  if (rows * cols > kMaxCells) return fail(ReadFailure::TooLarge);
  out += std::to_string(rows) + " " + std::to_string(cols) + "\n";
  for (unsigned int r = 0; r < rows; ++r)
    for (unsigned short c = 0; c < cols; ++c) {
      FreeXL_CellValue cell{};
      if (freexl_get_cell_value(book.Handle(), r, c, &cell) != FREEXL_OK) return fail(ReadFailure::BadCell);
      const std::string text = CellText(cell);
      out += std::to_string(text.size()) + ":" + text;
    }
  return out;
}

// Reads a decimal number up to `end`, moving `at` past it.
bool ReadNumber(std::string_view text, std::size_t& at, char end, unsigned long long& value) {
  const char* first = text.data() + at;
  const auto [last, ec] = std::from_chars(first, text.data() + text.size(), value);
  if (ec != std::errc() || last == first || last == text.data() + text.size() || *last != end) return false;
  at = static_cast<std::size_t>(last - text.data()) + 1;
  return true;
}

// The child's output into cells; false for anything it would not print.
bool ParseSheet(std::string_view text, std::vector<std::string>& cells, unsigned long long& rows,
                unsigned long long& cols, std::string& error) {
  if (text.substr(0, kHeader.size()) != kHeader) return false;
  std::size_t at = kHeader.size();
  if (text.substr(at, 2) == "F ") {
    at += 2;
    unsigned long long code = 0;
    if (!ReadNumber(text, at, '\n', code) || at != text.size() || code < 1 || code > 4) return false;
    error = FailureText(static_cast<ReadFailure>(code));
    return true;
  }
  if (!ReadNumber(text, at, ' ', rows) || !ReadNumber(text, at, '\n', cols)) return false;
  if (rows == 0 || cols == 0 || cols > 65535 || rows > kMaxCells || rows * cols > kMaxCells) return false;
  // Each cell takes at least two bytes ("0:"): a count its text cannot hold
  // is garbage, refused before anything is made for it.
  if (rows * cols > (text.size() - at) / 2) return false;
  cells.assign(static_cast<std::size_t>(rows * cols), {});
  for (std::string& cell : cells) {
    unsigned long long length = 0;
    if (!ReadNumber(text, at, ':', length) || length > text.size() - at) return false;
    cell.assign(text.substr(at, static_cast<std::size_t>(length)));
    at += static_cast<std::size_t>(length);
  }
  return at == text.size();
}

}  // namespace

bool ReadWorkbookFirstSheet(const std::string& path, TAdvStringGrid& grid, std::string& error) {
  const ChildOutcome child =
      RunLimitedChild("/proc/self/exe", {std::string(kModeArgument), NativePath(path).string()});
  std::vector<std::string> cells;
  unsigned long long rows = 0, cols = 0;
  std::string childError;
  if (!child.Clean() || !ParseSheet(child.Output, cells, rows, cols, childError)) {
    error = kBrokenOrHuge;
    return false;
  }
  if (!childError.empty()) {
    error = childError;
    return false;
  }
  grid.SetColCount(static_cast<int>(cols));
  grid.SetRowCount(static_cast<int>(rows));
  for (unsigned long long r = 0; r < rows; ++r)
    for (unsigned long long c = 0; c < cols; ++c)
      grid.SetCells(static_cast<int>(c), static_cast<int>(r), cells[static_cast<std::size_t>(r * cols + c)]);
  return true;
}

int RunWorkbookReadingMode(int argc, char** argv) {
  if (argc != 3 || argv[1] != kModeArgument) return -1;
  // The path comes as the system names it; the reader takes cp1251 names.
  const std::string out = ReadSheetForParent(Utf8ToCp1251(argv[2]));
  for (std::size_t at = 0; at < out.size();) {
    const ssize_t n = ::write(STDOUT_FILENO, out.data() + at, out.size() - at);
    if (n <= 0) return 1;
    at += static_cast<std::size_t>(n);
  }
  return 0;
}
