/*
 * Merges a certificate CSV into the yacht dictionary. LoadCertificates reads the text into a work
 * grid, pairs its headers with dictionary columns through OrcColumnMap, splits each sail number
 * into country and number, and lets CertificateRows say which dictionary row takes the line. The
 * form's LoadORCClick wraps this with the file choice, the busy cursor and the failure message.
 * The dictionary is changed in memory and marked as changed; saving it is a separate step.
 */
#include "dictionaries/certificate_loader.h"

#include <map>
#include <set>
#include <utility>

#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/presenter.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "dictionaries/dictionary_file.h"
#include "dictionaries/row_progress.h"
#include "dictionaries/yacht_dictionary.h"
#include "dictionaries/yacht_form.h"
#include "document/grid_sizing.h"
#include "platform/message_form.h"
#include "platform/window_layout.h"

namespace {

// Compared with upper-cased headers, and left out of OrcColumnMap because CertificateRows writes
// this value itself, already split from the country.
const std::string kSailNumber = "SAILNUMB";
// A certificate file of the whole country is a few megabytes.
constexpr std::size_t kMaxCertificateBytes = std::size_t{64} << 20;

// Where each certificate goes: the first row of its country and sail
// number, else the last row with nothing in it, else a new row.
class CertificateRows {
 public:
  explicit CertificateRows(TYachtDictionary& dic) : dic_(dic) {
    // Indexes the dictionary once, so that a certificate needs no scan of the grid. Since emplace
    // keeps the first entry, of two rows with the same country and number the upper one is found.
    for (int r = Grid().FirstDataRow(); r <= Grid().LastDataRow(); ++r) {
      rows_.emplace(Key(r), r);
      if (dic.IsBlankRow(r)) blank_.insert(r);
    }
  }

  // With RUS 12 in row 1 and rows 2 and 3 blank, RUS 12 goes to row 1, a new RUS 15 to row 3, the
  // next new yacht to row 2, and the one after that to an added row.
  int Target(const std::string& country, const std::string& sail) {
    if (const auto at = rows_.find({country, sail}); at != rows_.end()) return Take(at->second);
    int row;
    if (!blank_.empty()) {
      row = *blank_.rbegin();
    } else {
      Grid().SetRowCount(Grid().RowCount() + 1);
      row = Grid().LastDataRow();
      Grid().ClearRows(row, 1);
    }
    Grid().SetCells(dic_.Col[ycCountry], row, country);
    Grid().SetCells(dic_.SailCol(), row, sail);
    // The key is read back from the grid so that it is trimmed like those of the constructor. A
    // repeated certificate later in the file then finds this row instead of adding a second one.
    rows_.emplace(Key(row), row);
    return Take(row);
  }

 private:
  TAdvStringGrid& Grid() { return dic_.YachtsGrid; }
  std::pair<std::string, std::string> Key(int row) {
    return {Trim(Grid().CellView(dic_.Col[ycCountry], row)), Trim(Grid().CellView(dic_.SailCol(), row))};
  }
  // The row is written: it is no longer blank.
  int Take(int row) {
    // Both ways out of Target pass here: a row left in the blank set would be handed out again and
    // overwritten by another yacht.
    blank_.erase(row);
    return row;
  }

  TYachtDictionary& dic_;
  std::map<std::pair<std::string, std::string>, int> rows_;
  std::set<int> blank_;
};

}  // namespace

const std::vector<OrcColumnPair>& OrcColumnMap() {
  static const std::vector<OrcColumnPair> map = [] {
    std::vector<OrcColumnPair> pairs;
    for (int e = 0; e < YACHT_COLUMN_COUNT; ++e) {
      const std::string name = YachtColumns()[static_cast<size_t>(e)].Certificate;
      // The index kept here serves twice: it is the entry in YachtColumns() and the index into the
      // dictionary's Col.
      if (!name.empty() && name != kSailNumber) pairs.push_back({name, e});
    }
    return pairs;
  }();
  return map;
}

int SailNumberColumn(const TAdvStringGrid& table) {
  if (table.RowCount() < 1) return -1;
  for (int c = 0; c < table.ColCount(); ++c)
    if (Cp1251UpperCase(table.CellView(c, 0)) == kSailNumber) return c;
  return -1;
}

// The character that ends the country is dropped if it is a blank and kept if it is a digit: "RUS
// 12 34" and "RUS1234" both give RUS and 1234. A text that starts with a digit leaves the country
// empty.
void SplitSailNumber(std::string_view text, std::string& country, std::string& sail) {
  country.clear();
  sail.clear();
  bool inCountry = true;
  for (char c : text) {
    if (inCountry) {
      if (c == ' ') {
        inCountry = false;
      } else if (ReadsAsNumber(std::string_view(&c, 1))) {
        inCountry = false;
        sail += c;
      } else {
        country = Trim(country + c);
      }
    } else if (c != ' ') {
      sail += c;
    }
  }
}

bool LoadCertificates(TYachtDictionary& dic, const std::string& csvText, const std::string& progressTitle,
                      std::string& error) {
  TAdvStringGrid work("ExcelGrid", 1, 1);
  if (!work.LoadFromCSVText(csvText)) {
    error = "файл не является таблицей";
    return false;
  }
  // This check and the one above come before the first write to the dictionary, which is what
  // leaves it unchanged on failure.
  const int sailCol = SailNumberColumn(work);
  if (sailCol < 0) {
    error = "в файле нет колонки " + kSailNumber;
    return false;
  }
  // Each work column with the dictionary column its header names, if any.
  std::vector<std::pair<int, int>> columns;
  // The inner loop does not stop at a match, so one file column can fill several dictionary
  // columns. If two file columns share a header, the right-hand one is written last and stays.
  for (int c = 0; c < work.ColCount(); ++c) {
    const std::string header = Cp1251UpperCase(Trim(work.CellView(c, 0)));
    for (const OrcColumnPair& pair : OrcColumnMap())
      if (header == Cp1251UpperCase(Trim(pair.Name))) columns.emplace_back(c, dic.Col[static_cast<size_t>(pair.Entry)]);
  }

  TRowProgress progress(work.RowCount(), progressTitle);
  CertificateRows rows(dic);
  std::string country, sail;
  // Row 0 holds the headers, so the certificates start at row 1.
  for (int r = 1; r < work.RowCount(); ++r) {
    progress.Next();
    SplitSailNumber(work.CellView(sailCol, r), country, sail);
    const int target = rows.Target(country, sail);
    // Dictionary columns that the file does not have keep their values in a matched row.
    for (const auto& [from, to] : columns) dic.YachtsGrid.SetCells(to, target, work.Cells(from, r));
    dic.YachtsChanged = true;
  }
  AutoSizeGrid(dic.YachtsGrid, true, true, 0);
  dic.RenumberRows();
  return true;
}

void TDicYachtForm::LoadORCClick() {
  const std::optional<std::string> chosen = ChooseCertificateData("ORC CSV|*.csv|Все файлы|*.*", "ORC", "все коэффиценты ORC");
  if (!chosen) return;
  const std::string& file = *chosen;
  SetBusyCursor(true);
  std::string bytes, error;
  // A failed read skips the load and leaves the error empty; the message below then says that the
  // file was not read.
  const bool loaded = ReadFileBytes(file, bytes, kMaxCertificateBytes) &&
                      LoadCertificates(*Dic, bytes, "Обработка данных ORC <" + file + ">", error);
  SetBusyCursor(false);
  if (!loaded)
    MessageForm().SayMessage("Данные ORC не загружены из файла<br><b>" + EscapeHtml(file) + "</b><br>" +
                                 EscapeHtml(error.empty() ? "файл не прочитан" : error) + ".<br>Справочник не изменен.",
                             "e", 0);
}
