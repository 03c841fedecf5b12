// The yachts of the open cruising regatta merged into the yacht dictionary:
// each participant row's yacht, recognised by sail number and name, updates
// its dictionary row or fills a new one with its identity, certificate data
// and the coefficients its group's rating method keeps.
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/keywords.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "core/time_text.h"
#include "dictionaries/dictionary_regatta.h"
#include "dictionaries/regatta_rows.h"
#include "dictionaries/yacht_form.h"
#include "document/cell_text.h"
#include "document/cell_access.h"
#include "document/grid_sizing.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"
#include "races/rating_certificates.h"

namespace {

// CellLines gives no lines at all for an empty cell, so a line past the end has to read as empty
// text here instead of indexing outside the vector.
std::string LineAt(const std::vector<std::string>& lines, size_t n) { return n < lines.size() ? lines[n] : std::string(); }

// Sail number and name with the separators users write differently removed.
std::string MergeKey(const std::string& sail, const std::string& name) {
  // Both line breaks go along with the separators, so a name kept on several lines compares equal
  // to the same name on one line. Sail "RUS-12" and name "Alfa 2" give "RUS12Alfa2". Letter case
  // is left as typed, so rows differing in case do not match.
  return DeleteChars(" ,.-" + FILEWRAPDELIMITER + WRAPDELIMITER, sail + name);
}

// Holds references only: the regatta and the dictionary must both outlive the merge, as they do in
// RegLoadClick.
class YachtMerge {
 public:
  YachtMerge(const TDictionaryRegatta& regatta, TYachtDictionary& dic) : regatta_(regatta), dic_(dic) {}

  // Finds or makes the dictionary row first, then writes the yacht's fields into it. Identity
  // fields are overwritten even by empty text, so a town removed in the regatta is removed in the
  // dictionary as well.
  void Row(int row) {
    // Asked for again on each row, so the merge reads whatever class grid the regatta presents at
    // that moment and keeps no pointer between rows.
    const TAdvStringGrid* grid = regatta_.ClassGrid();
    const std::string sail = GetGridCell(grid, COL_SAIL, row);
    const std::string yacht = GetGridCell(grid, COL_YACHT, row);
    const std::vector<std::string> yachtLines = CellLines(yacht);
    const std::string name = Trim(LineAt(yachtLines, 0));
    // The first key takes only the name line, the second the whole yacht cell with its details. A
    // dictionary row may match by either form; for a cell of one line the two keys are equal.
    const std::string key1 = MergeKey(sail, LineAt(yachtLines, 0)), key2 = MergeKey(sail, yacht);
    // A row without sail number and name is no yacht: it would land on
    // whatever row happens to have neither.
    if (key2.empty()) return;
    const int target = Target(key1, key2);

    const std::string country = Trim(GetGridCell(grid, COL_COUNTRY, row));
    // A country cell that merely equals the yacht's name is not copied, and the dictionary keeps
    // the country it had.
    if (country != name) Set(target, "YachtCountry", country);
    Set(target, "YachtSail", sail);
    Set(target, "YachtName", name);
    // Line 2 holds "(type, year, hull year, certificate)".
    const std::string details = LineAt(yachtLines, 1);
    // The first "(" and the last ")" are taken, so brackets within the details survive: "(T-25
    // (mod), 1985, 1984, 77)" yields the type "T-25 (mod)". A missing or reversed pair gives empty
    // details.
    const size_t open = details.find('('), close = details.rfind(')');
    const std::string inside =
        open != std::string::npos && close != std::string::npos && close > open ? Trim(details.substr(open + 1, close - open - 1)) : "";
    const char* fields[] = {"YachtType", "YachtYear", "YachtBodyYear", "YachtMerilka"};
    // The fields go by position, so this array must keep the order of the details line. Empty
    // details clear all four columns.
    for (int f = 0; f < 4; ++f) Set(target, fields[f], inside.empty() ? "" : Trim(Field(inside, f)));
    Set(target, "YachtTown", Trim(GetGridCell(grid, COL_TOWN, row)));
    Set(target, "YachtTeam", Trim(GetGridCell(grid, COL_TEAM, row)));
    Coefficients(target, GetGridCell(grid, COL_KOF, row));
    dic_.YachtsChanged = true;
  }

 private:
  // Field f of the text cut at every ", ".
  static std::string Field(const std::string& text, int f) {
    // For "T-25, 1985, 1984" and f = 1, the first cut moves from to 6 and the next one is found at
    // 10, giving "1985". In the last field the search finds nothing, and the huge length that
    // results makes substr run to the end. Asking for f = 3 returns empty text. A comma without a
    // blank after it does not cut.
    size_t from = 0;
    for (int i = 0; i < f; ++i) {
      from = text.find(", ", from);
      if (from == std::string::npos) return {};
      from += 2;
    }
    return text.substr(from, text.find(", ", from) - from);
  }

  // The first row whose key is either key; else a blank row, else a new one.
  int Target(const std::string& key1, const std::string& key2) {
    // A match returns at once, while a blank row is only remembered, so a blank row above the
    // yacht's own row never wins. Of several blank rows the lowest is used. Rows filled earlier in
    // the same run are searched too, so a yacht entered in two groups updates one row.
    TAdvStringGrid& g = dic_.YachtsGrid;
    int blank = -1;
    for (int r = g.FirstDataRow(); r <= g.LastDataRow(); ++r) {
      const std::string key = MergeKey(g.Cells(dic_.SailCol(), r), g.Cells(dic_.NameCol(), r));
      if (key == key1 || key == key2) return r;
      // Only a row with nothing in it is taken: a row with coefficients but
      // no sail number or name is a yacht the user keeps.
      if (dic_.IsBlankRow(r)) blank = r;
    }
    if (blank >= 0) return blank;
    // The grid grows before LastDataRow is asked, so the index names the added row, which is then
    // emptied before use.
    g.SetRowCount(g.RowCount() + 1);
    g.ClearRows(g.LastDataRow(), 1);
    return g.LastDataRow();
  }

  void Set(int row, const std::string& edit, const std::string& value) {
    // An edit without a column in the dictionary gives a negative index and its value is dropped;
    // SetCells must not receive that index.
    const int col = dic_.ColumnOfEdit(edit);
    if (col >= 0) dic_.YachtsGrid.SetCells(col, row, value);
  }
  void SetNumber(int row, const std::string& edit, double value, int digits) {
    Set(row, edit, FloatToStrDigits(digits, value));
  }

  // The tests are independent of each other, and only columns of the methods that hold are
  // touched; coefficients kept for other methods stay in the row.
  void Coefficients(int row, const std::string& cell) {
    const std::string& method = regatta_.CalcType();
    const std::vector<std::string> lines = CellLines(cell);
    // The first two lines as plain numbers serve the TOD, TOTD and UPO branches. The RS-2000, RPO
    // and ORC readers take the whole cell and pick their own values from it.
    const double a = StrToFloatLenient(LineAt(lines, 0)), b = StrToFloatLenient(LineAt(lines, 1));
    if (IsCalcTypeRs2000(method)) {
      const std::pair<const std::string*, const char*> courses[] = {{&DIST_ROUND, "ROUND"},
                                                                    {&DIST_LOOP, "LOOP"},
                                                                    {&DIST_UPWIND, "UPWIND"},
                                                                    {&DIST_DOWNWIND, "DOWNWIND"},
                                                                    {&DIST_OLYMPIC, "OLYMP"}};
      for (const auto& [course, edit] : courses) {
        float ka = 0, kb = 0;
        // A course the cell does not give is skipped, so the dictionary keeps its earlier pair
        // instead of receiving zeros.
        if (!rs2000_getkof(*course, cell, ka, kb)) continue;
        SetNumber(row, std::string("RS2000_") + edit + "_A", ka, 4);
        SetNumber(row, std::string("RS2000_") + edit + "_B", kb, 4);
      }
    }
    if (IsCalcTypeRpo(method)) {
      // The wind is part of the column name: 14 fills RPO_VLAV_14 and RPO_VPOL_14. The band is an
      // output the reader requires, and it is not stored.
      for (int wind : {14, 20, 24, 28}) {
        float up = 0, down = 0;
        int band = 0;
        if (!rpo_getkof(wind, cell, up, down, band)) continue;
        SetNumber(row, "RPO_VLAV_" + std::to_string(wind), up, 2);
        SetNumber(row, "RPO_VPOL_" + std::to_string(wind), down, 2);
      }
    }
    if (IsCalcTypeOrc(method) || IsCalcTypeOrcByPlot(method)) OrcCoefficients(row, cell);
    // The single coefficient of these methods stands on the first line of the cell, yet its column
    // is the B one.
    if (IsCalcTypeTod(method) || IsCalcTypeTodRs(method)) SetNumber(row, "TOD_B", a, 4);
    if (IsCalcTypeTotd(method)) SetNumber(row, "TOTD_A", a, 4), SetNumber(row, "TOTD_B", b, 4);
    if (IsCalcTypeUpo(method)) SetNumber(row, "UPO_A", a, 4), SetNumber(row, "UPO_B", b, 4);
  }

  // Writes values[i] into each named column when the picker reads the option.
  void Orc(int row, const std::string& option, const std::string& cell,
           std::initializer_list<std::pair<std::string, int>> columns) {
    // Seven slots match the longest column list passed in, that of the distance curves. A longer
    // list would read past the array, so the two must grow together.
    float values[7] = {};
    if (!orc_getkof_byplot(option, cell, values)) return;
    int i = 0;
    for (const auto& [edit, digits] : columns) SetNumber(row, edit, values[i++], digits);
  }

  void OrcCoefficients(int row, const std::string& cell) {
    // The course text chooses what is read and the prefix where it goes: the offshore course with
    // DIST_ORC_TOD fills ORC_OFFSHORE_TOD. The number beside each column is the digits argument
    // for its text, and the columns must stand in the order in which the reader returns its
    // values.
    for (const auto& [course, prefix] : {std::pair{&DIST_ORC_OFFSHORE, "ORC_OFFSHORE_"}, {&DIST_ORC_INSHORE, "ORC_INSHORE_"}}) {
      const std::string p = prefix;
      Orc(row, *course + DIST_ORC_TOD, cell, {{p + "TOD", 1}});
      Orc(row, *course + DIST_ORC_TOT, cell, {{p + "TOT", 4}});
      Orc(row, *course + DIST_ORC_PL, cell, {{p + "PLT", 3}, {p + "PLD", 1}});
      Orc(row, *course + DIST_ORC_TN_TOD, cell, {{p + "LOW_TOD", 4}, {p + "MEDIUM_TOD", 4}, {p + "HIGH_TOD", 4}});
      Orc(row, *course + DIST_ORC_TN_TOT, cell, {{p + "LOW_TOT", 4}, {p + "MEDIUM_TOT", 4}, {p + "HIGH_TOT", 4}});
    }
    Orc(row, DIST_ORC_GPH, cell, {{"ORC_GPH", 1}});
    // Values are matched by position, not by the number in the name: the seventh value goes to the
    // column ending in 20, as there is none for 18.
    for (const auto& [curve, prefix] : {std::pair{&DIST_ORC_1, "ORC_DIST1_"}, {&DIST_ORC_2, "ORC_DIST2_"}}) {
      const std::string p = prefix;
      Orc(row, *curve, cell, {{p + "6", 1}, {p + "8", 1}, {p + "10", 1}, {p + "12", 1}, {p + "14", 1}, {p + "16", 1}, {p + "20", 1}});
    }
  }

  const TDictionaryRegatta& regatta_;
  TYachtDictionary& dic_;
};

}  // namespace

// Does nothing in a window without a regatta. The regatta's kind is checked and the user's consent
// obtained before the first dictionary cell is written.
void TDicYachtForm::RegLoadClick() {
  if (!Regatta) return;
  const TDictionaryRegatta regatta(*Regatta);
  if (regatta.IsKubok()) {
    MessageForm().SayMessage("Загрузка справочника не возможна для кубковых регат", "Загрузка справочника", 0);
    return;
  }
  if (!regatta.IsOffshore()) {
    MessageForm().SayMessage("Для пополнения справочника текущая регата должна быть регатой крейсерских яхт.", "", 0);
    return;
  }
  if (MessageForm().SayMessage("При загрузке данных <b>текущей регаты</b><br><br>"
                               "в справочнике будут заменены все имеющиеся в регате коэффиценты, <br><br>"
                               "для всех тех яхт, которые уже есть в справочнике<br><br>"
                               "все ранее отсутствующие яхты будут добавлены в справочник",
                               "Загрузка данных текущей регаты", 4) != mrYes)
    return;
  YachtMerge merge(regatta, *Dic);
  ForEachRegattaRow(
      regatta, [](const std::string&) { return true; }, [&merge](const std::string&, int row) { merge.Row(row); }, true);
  // Sizing and numbering wait until all rows are merged, since rows may have been appended on the
  // way.
  AutoSizeGrid(*YachtsGrid, true, true, 0);
  Dic->RenumberRows();
}
