/*
 * Reads a stage file into one table of participants, class by class, and finds repeated identities
 * in such a table. LoadStageResults walks the class mapping: for a used row it finds the stage
 * class's section, splits the crew cells into members with CrewOf, drops participants who fail
 * PassesStageCondition and appends a thirteen-field row. The positions of those fields are a
 * shared contract, since StageRowKey, RenumberPlaces and PlacedRows address them by number. A
 * class without usable results is reported and skipped, and loading goes on with the next one.
 */
#include "cup/stage_results.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/constants.h"
#include "core/cp1251.h"
#include "core/datetime.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "cup/stage_file.h"
#include "cup/stage_row.h"
#include "platform/message_form.h"
#include "core/class_columns.h"
#include "core/cell_marks.h"

namespace {

// Where a stage file of its version keeps the columns read here.
struct Layout {
  // The defaults are the columns of newer files; LayoutOf moves them for older versions.
  int crew = COL_FIO, place = COL_PLACE, points = COL_POINTS;
  int birth = COL_BD, sex = COL_SEX, rank = COL_RZR;
  bool role = true, hasSex = true;
};

Layout LayoutOf(const StageFile& file) {
  Layout l;
  const FileVersion v = file.version;
  // The shifts add up. For version 1.45 the birth column is COL_BD + 1 and the rank stays in
  // place; for 1.35 the birth column is COL_BD + 2, the rank COL_RZR + 1, and there is no role
  // column to read.
  if (v.major == 1 && v.minor < 50) {
    l.crew = COL_FIO - 1;
    l.place = COL_PLACE + 1;
    l.points = COL_POINTS + 1;
    l.birth += 1;
    l.sex += 1;
    if (v.minor < 40) {
      l.role = false;
      l.rank += 1;
      l.birth += 1;
      l.sex += 1;
    }
  }
  if (!file.offshore && v.major <= 1 && v.minor < 30) l.hasSex = false;
  return l;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  const int count = FieldCount(text, WRAPDELIMITER);
  for (int i = 1; i <= count; ++i) lines.push_back(ExtractField(text, WRAPDELIMITER, i));
  return lines;
}

// Reports and returns; stopping or going on is left to the caller. The text is markup, so names
// taken from cells pass through EscapeHtml first.
void Error(const std::string& text) { MessageForm().SayMessage(text, "e", 0); }

// The crew of a participant: one row a member, columns name, birth year,
// rank, sex, role, coach, town, team; at least one row.
using CrewRows = std::vector<std::vector<std::string>>;

// Turns columns into rows: line k of each cell belongs to member k. Names "ivanov" and "petrov" on
// two lines with the single birth year "1990" give {Ivanov, 1990} and {Petrov, empty}. Lines past
// the fiftieth are not read.
CrewRows CrewOf(const std::vector<std::string>& columns) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& c : columns) lines.push_back(LinesOf(c));
  CrewRows rows;
  for (size_t k = 0; k < 50; ++k) {
    std::vector<std::string> row;
    bool any = false;
    for (const auto& column : lines) {
      row.push_back(k < column.size() ? Trim(column[k]) : std::string());
      any = any || !row.back().empty();
    }
    if (!any) continue;
    row[0] = CapitalizeWords(Cp1251LowerCase(row[0]));
    rows.push_back(std::move(row));
  }
  // Callers read crew[0] without checking, so a participant with no crew data still gets one row
  // of empty fields.
  if (rows.empty()) rows.emplace_back(columns.size());
  return rows;
}

// Joins the first five columns of each named member with ";" and leaves blank ones out, so a
// position in the line does not tell which column it came from. Without `withFirst` the helmsman
// is passed over, as his name then stands in a field of its own.
std::string CrewText(const CrewRows& rows, bool withFirst) {
  std::string text;
  bool firstLine = true;
  for (size_t r = withFirst ? 0 : 1; r < rows.size(); ++r) {
    if (IsBlank(rows[r][0])) continue;
    std::string line;
    for (size_t c = 0; c < 5; ++c)
      if (!IsBlank(rows[r][c])) line += (line.empty() ? "" : ";") + rows[r][c];
    text += (firstLine ? "" : WRAPDELIMITER) + line;
    firstLine = false;
  }
  return text;
}

// The birth year of a birth cell: a year alone or a whole date.
int BirthYear(const std::string& birth, int currentYear) {
  // With no birth year the helmsman counts as born this year, so he passes a condition such as
  // ">2005" and fails "<2005".
  if (IsBlank(birth)) return currentYear;
  const TDateTime date = ParseDateTime(birth.size() <= 4 ? "01.01." + birth : birth);
  int y = 0, m = 0, d = 0;
  DecodeDate(date, y, m, d);
  return y;
}

// Shared places a/b are renumbered with their width; others become the count.
void RenumberPlaces(std::vector<std::vector<std::string>>& rows, const std::string& cupClass) {
  // The table is sorted by class, then placed rows before unplaced ones, then by place. Comparing
  // the place text last brings equal shared places together, which the loop below depends on. Rows
  // of other classes may move but keep their places.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    if (a[0] != b[0]) return a[0] < b[0];
    const int pa = StrToIntLenient(a[3]), pb = StrToIntLenient(b[3]);
    if ((pa > 0) != (pb > 0)) return pa > 0;
    if (pa != pb) return pa < pb;
    return a[3] < b[3];
  });
  int count = 0, shared = 0;
  std::string previous;
  for (auto& row : rows) {
    if (row[0] != cupClass || StrToIntLenient(row[3]) <= 0) continue;
    ++count;
    const std::string original = row[3];
    const size_t slash = original.find('/');
    if (slash == std::string::npos) {
      row[3] = std::to_string(count);
    } else {
      // A new shared text starts at the current count, and rows repeating it keep that start.
      // Taken places 2, 4/5, 4/5, 7 become 1, 2/3, 2/3, 4.
      if (original != previous) shared = count;
      const int width = StrToIntLenient(original.substr(slash + 1)) - StrToIntLenient(original);
      row[3] = std::to_string(shared) + "/" + std::to_string(shared + width);
    }
    previous = original;
  }
}

int PlacedRows(const std::vector<std::vector<std::string>>& rows, const std::string& cupClass) {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const auto& r) {
    return r[0] == cupClass && StrToIntLenient(r[3]) > 0;
  }));
}

}  // namespace

bool PassesStageCondition(const std::string& condition, const std::string& birth, const std::string& sex,
                          int currentYear) {
  if (IsBlank(condition)) return true;
  const std::string helmsmanSex = Trim(Cp1251LowerCase(sex));
  bool sexItems = false, sexMatched = false;
  const int count = FieldCount(condition, TEXTDELIMITER);
  for (int i = 1; i <= count; ++i) {
    const std::string item = ExtractField(condition, TEXTDELIMITER, i);
    if (item.find_first_of("<>=") != std::string::npos) {
      // What is left after removing the digits is the operator: ">=1990" gives ">=" and 1990. An
      // operator not listed below leaves `holds` true and so restricts nothing.
      const std::string op = DeleteChars("0123456789", item);
      int year = StrToIntLenient(KeepChars("0123456789", item));
      // Short years split at 30: "05" means 2005 and "31" means 1931.
      if (year <= 30) year += 2000;
      else if (year <= 99) year += 1900;
      const int y = BirthYear(Trim(Cp1251LowerCase(birth)), currentYear);
      bool holds = true;
      if (op == ">") holds = y > year;
      else if (op == "<") holds = y < year;
      else if (op == "=") holds = y == year;
      else if (op == "<=") holds = y <= year;
      else if (op == ">=") holds = y >= year;
      // Comparisons narrow each other, so ">=2000|<2005" admits birth years 2000 to 2004.
      if (!holds) return false;
    } else {
      sexItems = true;
      // Searching for an empty string succeeds in any text, so a blank sex is ruled out first. A
      // helmsman whose sex is unknown therefore fails a condition that names one.
      if (!item.empty() && !helmsmanSex.empty() && item.find(helmsmanSex) != std::string::npos) sexMatched = true;
    }
  }
  return !sexItems || sexMatched;
}

IdentityKey StageRowKey(IdentityRule rule, const std::vector<std::string>& row) {
  // Fields are numbered from 1 here, so field(3) is row[2]; a short row gives an empty field.
  auto field = [&](size_t n) { return n - 1 < row.size() ? row[n - 1] : std::string(); };
  // The class leads the key in each case, so the same yacht or sail in two classes is no
  // duplicate.
  const std::string c = field(1);
  switch (rule) {
    case IdentityRule::CruisingYachtSkipper: return IdentityKey({c, FirstLineOf(field(3)), SkipperOf(field(9))});
    case IdentityRule::CruisingSkipper: return IdentityKey({c, SkipperOf(field(9))});
    case IdentityRule::CruisingYacht: return IdentityKey({c, field(3)});
    case IdentityRule::CruisingSail: case IdentityRule::SportSail: return IdentityKey({c, field(2)});
    case IdentityRule::CruisingSailYacht: return IdentityKey({c, field(2), field(3)});
    case IdentityRule::SportNameBirth: return IdentityKey({c, field(3), field(6)});
    // Both use field 3: LoadStageResults puts the bow number there under SportBow and the
    // helmsman's name under SportName.
    case IdentityRule::SportBow: case IdentityRule::SportName: break;
  }
  return IdentityKey({c, field(3)});
}

std::vector<std::string> DuplicateStageRows(const std::vector<std::vector<std::string>>& rows,
                                            const std::function<IdentityRule(const std::string&)>& rule) {
  std::unordered_map<IdentityKey, int, IdentityKeyHash> seen;
  std::vector<std::string> duplicates;
  for (const auto& row : rows) {
    if (row.empty() || IsBlank(row[0])) continue;
    const IdentityKey key = StageRowKey(rule(row[0]), row);
    // Testing for exactly 2 reports a key once, at its second row, however many more follow.
    // `rule` is called unchecked and must be set, whereas LoadStageResults accepts an empty one.
    if (++seen[key] == 2) duplicates.push_back(key.Text());
  }
  return duplicates;
}

std::vector<std::vector<std::string>> LoadStageResults(const StageFile& file,
                                                       std::vector<std::vector<std::string>>& classRows,
                                                       const StageLoadOptions& options) {
  std::vector<std::vector<std::string>> results;
  const Layout layout = LayoutOf(file);
  for (std::vector<std::string>& classRow : classRows) {
    // Makes the cells up to the source race, index 7, exist before they are read or written.
    classRow.resize(8);
    if (classRow[1] != "1") continue;
    const std::string c = classRow[0];
    const std::string s = classRow[2];
    if (IsBlank(s)) {
      Error("Для класса \"" + EscapeHtml(c) +
            "\"<br>не поставлен в соответствие ни один из классов файла результатов");
      continue;
    }
    std::string condition = Trim(classRow[3]);
    // Any of these separators may divide the items: ">=1990;<2005" becomes two comparisons. A
    // space divides too, so an operator and its year must be written together.
    for (char& ch : condition)
      if (ch == ' ' || ch == ',' || ch == '.' || ch == ';') ch = TEXTDELIMITER[0];
    condition = Cp1251LowerCase(condition);
    const std::string race = Trim(classRow[7]);
    const StageFileSection* section = file.Section(s);
    if (!section || (section->rows.empty() && section->colCount == 0)) {
      Error("Для класса \"" + EscapeHtml(c) + "\"<br>не найдены результаты соответствующего класса \"" +
            EscapeHtml(s) + "\"<br>в файле результатов");
      continue;
    }
    const IdentityRule rule = options.rule ? options.rule(c) : IdentityRule::SportName;
    // 0 stands for the stage totals and -1 for a race that was asked for but not found.
    int raceColumn = 0;
    if (!race.empty()) {
      raceColumn = -1;
      for (size_t i = 0; i < section->raceHeader.size() && i < static_cast<size_t>(section->colCount); ++i)
        if (Trim(FirstLineOf(section->raceHeader[i])) == race) {
          raceColumn = static_cast<int>(i);
          break;
        }
      if (raceColumn < 0) {
        Error("Для класса <b>\"" + EscapeHtml(c) + "\"</b> результаты берутся из гонки <b>\"" + EscapeHtml(race) +
              "\"</b><br><br>В файле результатов такой проведенной гонки для класса <b>\"" + EscapeHtml(s) +
              "\"</b> не найдено");
        classRow[4] = "0";
        continue;
      }
    }

    // Several mapping rows may feed one cup class, so keys of its rows already loaded are put in
    // first and repeats are found across stage classes as well.
    std::unordered_set<IdentityKey, IdentityKeyHash> keys;
    for (const auto& row : results)
      if (row[0] == c) keys.insert(StageRowKey(rule, row));
    int count = 0;
    if (options.onClass) options.onClass(s, c, section->rows.size());
    for (size_t r = 0; r < section->rows.size(); ++r) {
      if (options.onLine) options.onLine();
      auto cell = [&](int col) { return Trim(section->Cell(r, col)); };
      const std::string country = cell(COL_COUNTRY);
      std::string sail = IsBlank(country) ? cell(COL_SAIL) : country + " " + cell(COL_SAIL);
      if (file.rotation) sail.clear();
      // A race keeps its place in the column found and its points in the next one.
      const std::string place = raceColumn > 0 ? UnmarkDiscarded(cell(raceColumn)) : cell(layout.place);
      const std::string points = raceColumn > 0 ? UnmarkDiscarded(cell(raceColumn + 1)) : cell(layout.points);
      // The order is that of CrewRows, and later code picks members' data by index. A column the
      // file lacks is passed as empty text so the ones after it do not shift.
      const CrewRows crew = CrewOf({cell(layout.crew), cell(layout.birth), cell(layout.rank),
                                    layout.hasSex ? cell(layout.sex) : std::string(),
                                    layout.role ? cell(COL_ROLE) : std::string(),
                                    file.offshore ? std::string() : cell(COL_COACH), cell(COL_TOWN), cell(COL_TEAM)});
      const bool byBow = !file.offshore && rule == IdentityRule::SportBow;
      const std::string name = file.offshore ? cell(COL_YACHT) : crew[0][0];
      // Counted before the condition is applied, because unchanged places refer to the whole stage
      // class. If 30 are placed and 12 of them pass, the count is 30; with recalculated places it
      // is taken from the accepted rows instead.
      if (StrToIntLenient(place) > 0 && !options.recalcPlaces) ++count;
      if (!PassesStageCondition(condition, crew[0][1], crew[0][3], options.currentYear)) continue;
      // Index 3 is the place, 4 the cup points still to be computed and 12 the points scored in
      // the stage. The crew text includes the first member when the third field holds a yacht or
      // bow number, as the name would otherwise be lost.
      std::vector<std::string> row{c,           sail,       byBow ? cell(COL_BOW) : name,
                                   place,       "",         crew[0][1],
                                   crew[0][2],  crew[0][3], CrewText(crew, file.offshore || byBow),
                                   crew[0][5],  crew[0][6], crew[0][7],
                                   points};
      const IdentityKey key = StageRowKey(rule, row);
      // A repeated key is only reported; the row is still added below.
      if (!keys.insert(key).second)
        Error("Участник\n<b>" + EscapeHtml(key.Text()) +
              "\nуже есть в таблице результатов.<br>Не должно быть повторяющихся яхт в одном классе.<br>Убедитесь, "
              "что условие соответствия яхт на этапах заданное в параметрах класса<br>не приводит к появлению "
              "одинаковых яхт.<br>Например, задано соответствие по \"бортовым номерам \", а бортовые номера в этапе "
              "не заданы");
      results.push_back(std::move(row));
    }
    if (options.recalcPlaces) {
      // Waits until the class's lines are all read, since a new place depends on everyone
      // accepted. It reorders `results`, so no index into the table may be kept across this call.
      RenumberPlaces(results, c);
      count = PlacedRows(results, c);
    }
    classRow[4] = std::to_string(count);
  }
  return results;
}
