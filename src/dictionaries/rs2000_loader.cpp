/*
 * Takes a chosen workbook into a temporary grid, finds its columns by header and merges its rows
 * into the yacht dictionary's grid. The merge looks yachts up in an index of keys built from the
 * dictionary once, before the first row is written, and extended as rows are filled. Only the grid
 * and YachtsChanged are altered here; nothing is saved to the dictionary's file.
 */
#include "dictionaries/rs2000_loader.h"

#include <map>
#include <set>

#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/presenter.h"
#include "core/text.h"
#include "core/time_text.h"
#include "dictionaries/dictionary_file.h"
#include "dictionaries/row_progress.h"
#include "dictionaries/workbook_reader.h"
#include "dictionaries/yacht_form.h"
#include "document/grid_sizing.h"
#include "platform/message_form.h"
#include "platform/window_layout.h"

namespace {

// The workbook's columns: its name, whether a workbook needs it, the
// exchange edit of the dictionary column it fills, the decimals written,
// and the line naming it when it is missing.
struct WorkbookColumn {
  const char* Name;
  bool Required;
  const char* Edit;
  int Digits;
  const char* Missing;
};

// The order matters: kSail, kName and kFirstNumber index this table, and from kFirstNumber on the
// columns are converted as numbers. An empty last text means that the column's absence is not
// named to the user.
constexpr WorkbookColumn kColumns[] = {
    {"SailNumber", true, "YachtSail", 0, " - не найден столбец номера паруса <b>\"SailNumber\";</b><br>"},
    {"BoatName", true, "YachtName", 0, " - не найден столбец названия яхты <b>\"BoatName\";</b><br>"},
    {"RoundA", true, "RS2000_ROUND_A", 4, " - не найден столбец коэффициента A <b>\"RoundA\";</b><br>"},
    {"RoundB", true, "RS2000_ROUND_B", 4, " - не найден столбец коэффициента B <b>\"RoundB\";</b><br>"},
    {"LoopA", false, "RS2000_LOOP_A", 4, " - не найден столбец коэффициента A <b>\"LoopA\";</b><br>"},
    {"LoopB", false, "RS2000_LOOP_B", 4, " - не найден столбец коэффициента B <b>\"LoopB\";</b><br>"},
    {"UpWindA", false, "RS2000_UPWIND_A", 4, " - не найден столбец коэффициента A <b>\"UpwindA\";</b><br>"},
    {"UpWindB", false, "RS2000_UPWIND_B", 4, " - не найден столбец коэффициента B <b>\"UpWindB\";</b><br>"},
    {"DownWindA", false, "RS2000_DOWNWIND_A", 4, " - не найден столбец коэффициента A <b>\"DownWindA\";</b><br>"},
    {"DownWindB", false, "RS2000_DOWNWIND_B", 4, " - не найден столбец коэффициента B <b>\"DownWindB\";</b><br>"},
    {"OlimpA", false, "RS2000_OLYMP_A", 4, " - не найден столбец коэффициента A <b>\"OlimpA\";</b><br>"},
    {"OlimpB", false, "RS2000_OLYMP_B", 4, " - не найден столбец коэффициента B <b>\"OlimpB\";</b><br>"},
    {"RRS", false, "RRS", 3, ""},
    {"RoundMain", false, "TOD_B", 4, ""},
};
constexpr int kSail = 0, kName = 1, kFirstNumber = 2;

// Makes spelling variants of one yacht meet: sail "12-34" with name "Sea Wind" gives
// "1234SeaWind", the same as "1234" with "Sea-Wind". Letter case still counts.
std::string YachtKey(std::string_view sail, std::string_view name) {
  return DeleteChars(" ,.-", std::string(sail) + std::string(name));
}

}  // namespace

std::string LoadRs2000Table(TYachtDictionary& dic, const TAdvStringGrid& work, const std::string& progressTitle) {
  // By name, upper-cased but not trimmed; of two alike, the rightmost.
  int found[std::size(kColumns)];
  // The search goes on after a required column is found missing, so the returned lines can name
  // all the gaps at once, optional columns included.
  bool missingRequired = false;
  for (size_t i = 0; i < std::size(kColumns); ++i) {
    found[i] = -1;
    for (int c = 0; c < work.ColCount(); ++c)
      if (Cp1251UpperCase(work.CellView(c, 0)) == Cp1251UpperCase(kColumns[i].Name)) found[i] = c;
    missingRequired |= kColumns[i].Required && found[i] < 0;
  }
  if (missingRequired) {
    std::string lines;
    for (size_t i = 0; i < std::size(kColumns); ++i)
      if (found[i] < 0) lines += kColumns[i].Missing;
    return lines;
  }

  TAdvStringGrid& g = dic.YachtsGrid;
  // The first row of each key; the rows with nothing in them.
  std::map<std::string, int> rows;
  std::set<int> blank;
  for (int r = g.FirstDataRow(); r <= g.LastDataRow(); ++r) {
    // emplace keeps the first row of a key, so of two equal yachts in the dictionary the upper one
    // is updated.
    rows.emplace(YachtKey(g.CellView(dic.SailCol(), r), g.CellView(dic.NameCol(), r)), r);
    if (dic.IsBlankRow(r)) blank.insert(r);
  }
  TRowProgress progress(work.RowCount(), progressTitle);
  for (int r = 1; r < work.RowCount(); ++r) {
    progress.Next();
    const std::string cell = work.Cells(found[kSail], r), name = work.Cells(found[kName], r);
    const std::string trimmed = Trim(cell);
    // A space splits the country from the number: "RUS 123" gives country "RUS" and sail "123".
    // Without a space the whole cell is the sail and the country cell of the row is left as it
    // was.
    const size_t space = trimmed.find(' ');
    const std::string sail = space == std::string::npos ? cell : trimmed.substr(space + 1);
    const std::string key = YachtKey(sail, name);
    int target;
    if (const auto at = rows.find(key); at != rows.end()) {
      target = at->second;
    } else if (!blank.empty()) {
      // The set is ordered, so the lowest blank row is used first: with rows 5, 6 and 7 blank, the
      // first new yacht goes to row 7, the next to row 6.
      target = *blank.rbegin();
    } else {
      g.SetRowCount(g.RowCount() + 1);
      target = g.LastDataRow();
      g.ClearRows(target, 1);
    }
    // Done for a row matched by key too: a workbook row without sail and name can match a blank
    // row, which must then not be given to another yacht.
    blank.erase(target);
    if (space != std::string::npos) g.SetCells(dic.Col[ycCountry], target, trimmed.substr(0, space));
    g.SetCells(dic.SailCol(), target, sail);
    g.SetCells(dic.NameCol(), target, name);
    // A yacht repeated further down the workbook finds this row again and overwrites it, instead
    // of getting a second one.
    rows.emplace(key, target);
    for (size_t i = kFirstNumber; i < std::size(kColumns); ++i) {
      const int col = dic.ColumnOfEdit(kColumns[i].Edit);
      // Without the column on either side the dictionary keeps the coefficient it had.
      if (found[i] < 0 || col < 0) continue;
      const float value = static_cast<float>(StrToFloatLenient(work.CellView(found[i], r)));
      g.SetCells(col, target, FloatToStrDigits(kColumns[i].Digits, value));
    }
    dic.YachtsChanged = true;
  }
  AutoSizeGrid(g, true, true, 0);
  dic.RenumberRows();
  return {};
}

void TDicYachtForm::LoadRsButtonClick() {
  const std::optional<std::string> chosen = ChooseCertificateData("MS Excel|*.xls|Все файлы|*.*", "RS-2000", "коэффиценты RS-2000, RRS и TOD");
  if (!chosen) return;
  const std::string& file = *chosen;
  SetBusyCursor(true);
  // A grid apart from the dictionary's, so a failed read leaves the dictionary unchanged, as the
  // message says.
  TAdvStringGrid work("ExcelGrid", 1, 1);
  std::string error;
  const bool read = ReadWorkbookFirstSheet(file, work, error);
  // The cursor is restored before the result is tested, so no message appears under the busy one.
  SetBusyCursor(false);
  if (!read) {
    MessageForm().SayMessage("Данные RS-2000 не загружены из файла<br><b>" + EscapeHtml(file) + "</b><br>" +
                                 EscapeHtml(error) + ".<br>Справочник не изменен.",
                             "e", 0);
    return;
  }
  // The returned lines carry markup of their own and go into the message as they are; the file
  // name is escaped.
  const std::string missing = LoadRs2000Table(*Dic, work, "Обработка данных RS-2000 <" + file + ">");
  if (!missing.empty())
    MessageForm().SayMessage("<b>Неверный формат файла </b><br>" + EscapeHtml(file) + "<br><br>" + missing, "", 0);
}
