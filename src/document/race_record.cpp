/*
 * Reads and composes the text cells of a races table row and builds race headers from them. The
 * participants cell pairs names with record lines by position; FindRecordLine does that lookup for
 * both the cruising and the cup parser, and ComposeRaceClassesCell writes the matching layout.
 * RaceHeaderText takes a row and a snapshot of the form's settings, finds the race identifier,
 * then adds the lines of the regatta kind and the weather. The queries by race name go through
 * FindRaceRow and use the first row with that name. Cells are located by the global COL_
 * variables, so the columns must be laid out before anything here is called.
 */
#include "document/race_record.h"

#include <algorithm>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/keywords.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/class_lists.h"
#include "document/main_form.h"
#include "core/presenter.h"

namespace {

const std::string kYes = "Да";
const std::string kRecordsMark = PARDELIMITER + PARDELIMITER;

// Copies the cell, so the result stays usable after the grid changes, unlike the view it is made
// from.
std::string RacesCell(const TAdvStringGrid* races, int col, int row) {
  return std::string(GridCellView(races, col, row));
}

// The text after the first pair of field separators; empty without one.
std::string AfterRecordsMark(std::string_view text) {
  size_t at = text.find(kRecordsMark);
  return at == std::string_view::npos ? std::string() : std::string(text.substr(at + kRecordsMark.size()));
}

// The record line that a participants cell keeps for `name`: the i-th line of
// the record list belongs to the i-th name. False when the name is not listed.
bool FindRecordLine(std::string_view cell, std::string_view name, std::string& line) {
  // An every-group cell has two marks: one after ALL_TEXT and one before the records. Cutting at
  // the first leaves the same shape as an ordinary cell, names up to a PARDELIMITER and then a
  // mark and the records, except that line breaks also separate the names.
  std::string separator = ";";
  std::string text(cell);
  if (text.find(ALL_TEXT) != std::string::npos) {
    separator += WRAPDELIMITER;
    text = AfterRecordsMark(text);
  }
  const std::string names = text.substr(0, text.find(PARDELIMITER));
  const std::string records = AfterRecordsMark(text);
  const int count = FieldCount(names, separator);
  for (int i = 1; i <= count; ++i) {
    // The index of the name is the index of its record line, so names and records must be written
    // in the same order and number. Names are compared whole, and the first of two equal names
    // wins.
    if (ExtractField(names, separator, i) != name) continue;
    line = ExtractField(records, WRAPDELIMITER, i);
    return true;
  }
  return false;
}

// The first data row of the form's races table whose whole race name
// equals `raceName`; -1 when none.
int FindRaceRow(const TAdvStringGrid* grid, const std::string& raceName) {
  if (!grid) return -1;
  // Read in place: every scoring run asks for every race by name.
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row)
    if (GridCellView(grid, COL_RACENAME, row) == raceName) return row;
  return -1;
}

// The cell of the race's first row in the form's races table; empty when no
// row has that name.
std::string RaceValue(const TAdvStringGrid* races, const std::string& raceName, int col) {
  // Finds the row anew on each call; RaceFlagsIn exists for callers that need several cells of one
  // race.
  const int row = FindRaceRow(races, raceName);
  return row < 0 ? std::string() : GetGridCell(races, col, row);
}

// The lines of the cruising part of a race header for one group.
void AppendOffshoreLines(const TRaceHeaderSource& source, int row, const std::string& className,
                         const std::string& calcType, int admitted, const std::string& extraLine,
                         std::vector<std::string>& lines) {
  RaceGroupParams params;
  // The result is not checked: for a group that is not listed the fields are empty, and the
  // distance and start lines below are still written, without values.
  GetRaceClassParams(RacesCell(source.Races, COL_CLASSES, row), className, params);
  // A combined RPO group gets this explanatory text in place of its own distance, start, admitted
  // count, formula and wind, hence the early return.
  if (IsCalcTypeRpo(calcType) && IsCommonGroupClass(source.Classes, className)) {
    lines.insert(lines.end(), {"В сводной группе РПО", "параметры гонки берутся", "по основной группе яхты."});
    if (source.IgnoreCommonRaceParams)
      lines.insert(lines.end(), {"Все параметры гонки заданные", "для сводной группы игнорируются."});
    else
      lines.insert(lines.end(), {"но если заданы явно, то параметры", "для этой сводной группы."});
    if (source.CommonKAsOne) lines.push_back("Коэффициент дистанции = 1");
    return;
  }
  lines.push_back("D=" + params.distance + " м.м., " + "К.д.=" + params.distanceCoefficient);
  std::string start =
      "Старт " + RacesCell(source.Races, COL_RACEDATE, row) + " " + params.startHour + ":" + params.startMinute;
  // Seconds are shown only when they say something: 11, 00 and 30 give "11:00:30", while "00", "0"
  // or a blank give "11:00".
  const std::string second = Trim(params.startSecond);
  if (second != "00" && second != "0" && !second.empty()) start += ":" + params.startSecond;
  lines.push_back(start);
  if (!IsBlank(extraLine)) lines.push_back(extraLine);
  if (IsCalcTypeRs2000(calcType) || IsCalcTypeOrc(calcType) || IsCalcTypeOrcByPlot(calcType))
    lines.push_back(params.courseType);
  if (admitted >= 0) lines.push_back("Допущено " + std::to_string(admitted));
  if (!params.formula.empty()) lines.push_back("Формула " + params.formula);
  if (!params.wind.empty()) lines.push_back("Ветер " + params.wind);
}

// The lines of a cup stage header for one cup class.
void AppendKubokLines(const TRaceHeaderSource& source, int row, const std::string& className,
                      std::vector<std::string>& lines) {
  StageClassParams mapping;
  GetStageClassParams(RacesCell(source.Races, COL_CLASSES, row), className, mapping);
  if (!IsBlank(mapping.count)) lines.push_back("участников " + mapping.count);
  // The rating line is written even when the coefficient is blank; the other three lines are left
  // out when their field is blank.
  lines.push_back("рейтинг " + mapping.coefficient);
  if (!IsBlank(mapping.condition)) lines.push_back("условие \"" + mapping.condition + "\"");
  if (!IsBlank(mapping.sourceRace)) lines.push_back("гонка \"" + mapping.sourceRace + "\"");
}

// The weather parts, wrapped to lines no longer than `width` from the third
// part on; empty when the race has no weather.
std::string WeatherLines(const std::string& weather, size_t width) {
  std::string collected, line;
  const int count = FieldCount(weather, ",");
  for (int i = 1; i <= count; ++i) {
    const std::string part = Trim(ExtractField(weather, ",", i));
    if (part.empty()) continue;
    // The index counts blank parts too. With width 5 and the parts "a", "bb" and "ccc", the first
    // two make a line of 5 with their leading spaces, and 5 + 1 + 3 exceeds 5, so "ccc" starts a
    // new line. Sizes are in bytes, not letters.
    if (i > 2 && line.size() + 1 + part.size() > width) {
      collected += WRAPDELIMITER + part;
      line = part;
    } else {
      collected += " " + part;
      line += " " + part;
    }
  }
  return collected;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += WRAPDELIMITER;
    text += lines[i];
  }
  return text;
}

}  // namespace

// --- the record

std::string RaceGroupParams::Line() const {
  // The null entry holds the place of the ninth field. Dropping it would shift the formula, wind
  // and RPO course type away from positions 10, 11 and 12, where GetRaceClassParams reads them.
  const std::string* fields[] = {&admitted, &courseType, &distance, &distanceCoefficient, &startHour, &startMinute,
                                 &startSecond, &timeLimit, nullptr, &formula, &wind, &rpoCourseType};
  std::string line;
  for (const std::string* field : fields) line += (field ? *field : std::string()) + PARDELIMITER;
  return line;
}

bool GetRaceClassParams(std::string_view classesCell, std::string_view groupName, RaceGroupParams& params) {
  // Cleared first, so that a reused object keeps nothing from the previous group when this one is
  // not found.
  params = RaceGroupParams();
  std::string line;
  if (!FindRecordLine(classesCell, groupName, line)) return false;
  auto field = [&](int n) { return ExtractField(line, PARDELIMITER, n); };
  params.admitted = field(1);
  // In the short form the start time follows the admitted count directly, so fields 2 to 4 mean
  // something else than in the full line and must not reach the code below.
  if (FieldCount(line, PARDELIMITER) < 5) {
    params.startHour = field(2);
    params.startMinute = field(3);
    params.startSecond = field(4);
    return true;
  }
  params.courseType = field(2);
  params.distance = field(3);
  params.distanceCoefficient = field(4);
  params.startHour = field(5);
  params.startMinute = field(6);
  params.startSecond = field(7);
  params.timeLimit = field(8);
  params.formula = field(10);
  params.wind = field(11);
  params.rpoCourseType = field(12);
  return true;
}

bool GetStageClassParams(std::string_view classesCell, std::string_view cupClass, StageClassParams& params) {
  params = StageClassParams();
  std::string line;
  if (!FindRecordLine(classesCell, cupClass, line)) return false;
  std::string* const fields[] = {&params.used,        &params.stageClass, &params.condition, &params.count,
                                 &params.coefficient, &params.formula,    &params.sourceRace};
  // Field 1 of the line is the class name, so the mapping starts at field 2. The order of the
  // pointers must stay the same as in StageClassParams::Entry.
  for (int i = 0; i < 7; ++i) *fields[i] = ExtractField(line, PARDELIMITER, i + 2);
  return true;
}

std::string StageClassParams::Entry(std::string_view cupClass) const {
  std::string line = std::string(cupClass) + PARDELIMITER;
  for (const std::string* field : {&used, &stageClass, &condition, &count, &coefficient, &formula, &sourceRace})
    line += *field + PARDELIMITER;
  return line;
}

// Groups A and B with records rA and rB give "A;B;", a line break, the mark, then rA and rB each
// ended by a line break. A name must not contain ";" nor a record a line break, or the positions
// of the two lists drift apart.
std::string ComposeRaceClassesCell(const std::vector<std::pair<std::string, std::string>>& groups,
                                   bool everyGroup) {
  std::string names, records;
  for (const auto& [name, record] : groups) {
    names += name + ";";
    records += record + WRAPDELIMITER;
  }
  if (everyGroup) names = ALL_TEXT + WRAPDELIMITER + kRecordsMark + ReplaceAll(names, ";", ";" + WRAPDELIMITER);
  return names + WRAPDELIMITER + kRecordsMark + records;
}

// The view points into the caller's text and lives no longer than it. For a temporary string, as
// in RaceHeaderText, FirstLine is needed because it returns a copy.
std::string_view FirstLineView(std::string_view text) { return text.substr(0, text.find(WRAPDELIMITER[0])); }
std::string FirstLine(std::string_view text) { return std::string(FirstLineView(text)); }

// --- reading a row

TRaceHeaderSource RaceHeaderSourceOf(const TMainForm& form) {
  // A check box that does not exist counts as not ticked.
  const auto ticked = [](const TCheckableControl* box) { return box && box->Checked(); };
  TRaceHeaderSource source;
  // The grid is borrowed, not copied: the source must not outlive it, and rows are read from it
  // live, while the settings are those of this moment.
  source.Races = form.RacesGrid;
  source.Sport = form.IsSport();
  source.Offshore = form.IsOffshore();
  source.Kubok = form.IsKubok();
  source.Weather = ticked(form.WeatherInRaces);
  source.IgnoreCommonRaceParams = ticked(form.IgnoreCommonRaceParams);
  source.CommonKAsOne = ticked(form.OffshoreCommonKDas1);
  source.Classes = ClassKindsOf(form);
  return source;
}

std::string RaceHeaderText(const TMainForm& form, int row, bool full, const std::string& className,
                           const std::string& calcType, int admitted, const std::string& extraLine,
                           bool ignoreSeries, int seriesPart) {
  return RaceHeaderText(RaceHeaderSourceOf(form), row, full, className, calcType, admitted, extraLine, ignoreSeries,
                        seriesPart);
}

std::string RaceHeaderText(const TRaceHeaderSource& source, int row, bool full, const std::string& className,
                           const std::string& calcType, int admitted, const std::string& extraLine, bool ignoreSeries,
                           int seriesPart) {
  std::string id;
  const std::string series = source.Sport ? RacesCell(source.Races, COL_RACEGROUP, row) : std::string();
  // In a sport regatta the series stands in for the race name. With series "3-4", part 2 gives
  // "4", and a part below 1 gives the whole "3-4".
  if (!ignoreSeries && !IsBlank(series)) {
    id = seriesPart < 1 ? series : ExtractField(series, "-", seriesPart);
  } else {
    id = FirstLine(RacesCell(source.Races, COL_RACENAME, row));
    // A blank name is reported, but the function goes on and returns the header with an empty
    // identifier.
    if (IsBlank(id))
      CurrentPresenter().ShowPlainMessage(
          "Логическая ошибка: пустое название гонки\nсообщите разработчику\nНомер строки в таблице гонок " +
          std::to_string(row) + "\nЧисло строк в таблице гонок " +
          std::to_string(source.Races ? source.Races->RowCount() : 0));
  }
  if (!full) return id;

  std::vector<std::string> lines{id};
  if (source.Offshore)
    AppendOffshoreLines(source, row, className, calcType, admitted, extraLine, lines);
  else if (source.Kubok)
    AppendKubokLines(source, row, className, lines);

  if (source.Weather) {
    // For cruising races the weather wraps to the longest header line so far, the identifier
    // included, so it must be added last. The other kinds use the fixed width.
    size_t width = 5;
    if (source.Offshore) {
      width = 0;
      for (const std::string& line : lines) width = std::max(width, line.size());
    }
    const std::string weather = WeatherLines(RacesCell(source.Races, COL_WEATHER, row), width);
    if (!weather.empty()) lines.push_back(weather);
  }
  return JoinLines(lines);
}

std::string GetRaceClassValue(std::string_view className, const TAdvStringGrid& grid, int row) {
  // Both cells are split with the same delimiters and the same last argument, because the class's
  // position in the first cell selects the field in the second. Changing one split without the
  // other would return another class's fleet.
  const std::string delimiters = ";" + WRAPDELIMITER + PARDELIMITER;
  const std::string classes = std::string(GridCellView(&grid, COL_CLASSES, row));
  const int count = FieldCount(classes, delimiters, true);
  for (int i = 1; i <= count; ++i)
    if (ExtractField(classes, delimiters, i, true) == className)
      return ExtractField(std::string(GridCellView(&grid, COL_RACEFLEET, row)), delimiters, i, true);
  return {};
}

bool IsClassInRace(const TAdvStringGrid* races, std::string_view className, int row) {
  std::string classes = RacesCell(races, COL_CLASSES, row);
  // An every-group cell that carries a list is reduced to that list, so only the groups named in
  // it take part. ALL_TEXT without a list stays in the cell and lets the last test accept any
  // class.
  if (classes.find(ALL_TEXT) != std::string::npos && classes.find(kRecordsMark) != std::string::npos)
    classes = DeleteChars(WRAPDELIMITER + PARDELIMITER, AfterRecordsMark(classes));
  // The added separators make the search match whole names only: ";A;" is not found in ";AB;C;".
  const std::string framed = ";" + classes + ";";
  return framed.find(";" + std::string(className) + ";") != std::string::npos ||
         framed.find(";" + ALL_TEXT + ";") != std::string::npos;
}

bool IsRaceLocked(const TAdvStringGrid* races, int row) {
  // Commas around both the list and the flag keep a longer flag that merely contains this text
  // from counting as the lock.
  return ("," + RacesCell(races, COL_STATUS, row) + ",").find("," + MES_BLOCK_RACE + ",") != std::string::npos;
}

// --- races by name

std::string TMainForm::GetFleetVariant(const std::string& raceName) {
  return RaceValue(RacesGrid, raceName, COL_RACEFLEETVARIANT);
}

bool IsMedalRaceIn(const TAdvStringGrid* races, const std::string& raceName) {
  return RaceValue(races, raceName, COL_MEDALRACE) == kYes;
}

bool IsKeptWholeRaceIn(const TAdvStringGrid* races, const std::string& raceName) {
  return RaceValue(races, raceName, COL_VIBROS) == kYes || IsMedalRaceIn(races, raceName);
}

int FinalRaceFirstPlaceIn(const TAdvStringGrid* races, const std::string& raceName) {
  const std::string medal = RaceValue(races, raceName, COL_MEDALRACE);
  // The medal cell has two uses: "Да" marks a medal race, while other non-blank text is the first
  // place of a final. So "11" gives 11, and "Да" or a blank gives 0.
  return medal != kYes && !IsBlank(medal) ? StrToIntLenient(medal) : 0;
}

TRaceFlags RaceFlagsIn(const TAdvStringGrid* races, const std::string& raceName) {
  const int row = FindRaceRow(races, raceName);
  // An unknown race returns the defaults, which match what the three single queries give for it.
  if (row < 0) return {};
  const std::string_view medal = GridCellView(races, COL_MEDALRACE, row);
  TRaceFlags flags;
  flags.Medal = medal == kYes;
  // These rules repeat those of IsKeptWholeRaceIn and FinalRaceFirstPlaceIn; change them together,
  // or the two ways of asking will disagree.
  flags.KeptWhole = flags.Medal || GridCellView(races, COL_VIBROS, row) == kYes;
  flags.FinalFirstPlace = !flags.Medal && !IsBlank(medal) ? StrToIntLenient(medal) : 0;
  return flags;
}

bool TMainForm::is_DoNotOutRace(const std::string& raceName) { return IsKeptWholeRaceIn(RacesGrid, raceName); }

bool TMainForm::is_MedalRace(const std::string& raceName) { return IsMedalRaceIn(RacesGrid, raceName); }

bool TMainForm::is_FinalRace(const std::string& raceName) {
  const std::string medal = RaceValue(RacesGrid, raceName, COL_MEDALRACE);
  // Tests the text, not the number: a cell of "0" is a final race here, although
  // begplace_FinalRace returns 0 for it.
  return medal != kYes && !IsBlank(medal);
}

int TMainForm::begplace_FinalRace(const std::string& raceName) { return FinalRaceFirstPlaceIn(RacesGrid, raceName); }
