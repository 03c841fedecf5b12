/*
 * Gathers what is needed about one race and one scoring group before yachts are scored, in two
 * independent strands. ReadRaceRowParams fills a TRaceStageParams from a races-table row, and
 * SettleAdmittedCount and ApplyRaceDefaults then correct that same object in place, telling the
 * user about each change. They must run after it, because it overwrites the fields they settle.
 * RaceName has to be filled by the caller, since nothing here sets it and the messages quote it.
 * The other strand turns protest text into entries whose keys can be compared with those built
 * from class-grid rows.
 */
#include "scoring/race_stage_params.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/race_record.h"
#include "platform/message_form.h"
#include "scoring/run_stages.h"

namespace {

const std::string Q = "\"";

// Counts pieces from 1 and gives an empty string outside the range, so a short protocol line
// yields blank fields instead of an out-of-bounds read.
std::string Field(const std::vector<std::string_view>& pieces, size_t n) {
  return n >= 1 && n <= pieces.size() ? std::string(pieces[n - 1]) : std::string();
}

}  // namespace

// Entries already in the list are kept, and repeated lines for one yacht each add their own entry.
void GroupProtestEntries(const std::string& protocol, const std::string& group, TGroupProtestEntries& entries) {
  for (std::string_view line : SplitCharMode(protocol, WRAPDELIMITER)) {
    const std::vector<std::string_view> pieces = SplitCharMode(line, PARDELIMITER);
    if (pieces.size() < 2) continue;  // the "(Есть)" / "(Нет)" marker line
    TProtestEntry entry;
    // Country and sail are joined with nothing between them; RowProtestKey must build its key the
    // same way or no row will match.
    entry.Key = Field(pieces, 1) + Field(pieces, 2) + PARDELIMITER;
    entry.Penalty = Field(pieces, 3);
    // The long layout carries a place and a group. The short one has neither, so its times and
    // reference move forward: piece 4 is Place in a nine-piece line but Et in a seven-piece one.
    if (pieces.size() >= 9) {
      entry.Place = Field(pieces, 4);
      entry.Et = Field(pieces, 5);
      entry.Ct = Field(pieces, 6);
      entry.Group = Field(pieces, 7);
      entry.Reference = Field(pieces, 8);
    } else {
      entry.Group = INALL_TEXT;
      entry.Et = Field(pieces, 4);
      entry.Ct = Field(pieces, 5);
      entry.Reference = Field(pieces, 6);
    }
    const bool ourGroup =
        IsBlank(entry.Group) || entry.Group == ANY_TEXT || entry.Group == INALL_TEXT || entry.Group == group;
    // The sail is tested by itself because Key always ends in the separator and so cannot show
    // that it is missing.
    const bool hasSail = !IsBlank(Field(pieces, 2));
    // A line that gives only a place, with no times and no penalty, is dropped here.
    const bool hasResult = !IsBlank(entry.Et + entry.Ct) || !IsBlank(entry.Penalty);
    if (ourGroup && hasSail && hasResult) entries.push_back(std::move(entry));
  }
}

std::string RowProtestKey(const TScoringRun& run, int row) {
  std::string key(GridCellView(&run.grid, COL_COUNTRY, row));
  key += GridCellView(&run.grid, COL_SAIL, row);
  return key + PARDELIMITER;
}

// A row with neither country nor sail has a key of just the separator, which no entry from
// GroupProtestEntries can equal, as those need a sail.
bool HasProtestEntry(const TScoringRun& run, const TGroupProtestEntries& entries, int row) {
  const std::string key = RowProtestKey(run, row);
  for (const TProtestEntry& entry : entries)
    if (SameText(entry.Key, key)) return true;
  return false;
}

std::string StageYachtLabel(const TScoringRun& run, int row) {
  const TAdvStringGrid* grid = &run.grid;
  return std::string(GridCellView(grid, COL_COUNTRY, row)) + " " + std::string(GridCellView(grid, COL_SAIL, row)) +
         " " + std::string(GridCellView(grid, COL_YACHT, row));
}

// Leaves RaceName and EtDigits as they were; the default TimeLimit is replaced by the record's
// value.
void ReadRaceRowParams(TScoringRun& run, int raceRow, TRaceStageParams& params) {
  const TRunInputs& in = run.Inputs;
  const TScoringOptions& options = run.Inputs.Options;
  params.RaceRow = raceRow;
  params.ClassesCell = GetGridCell(in.RacesGrid, COL_CLASSES, raceRow);
  RaceGroupParams record;
  GetRaceClassParams(params.ClassesCell, run.Inputs.ClassName, record);
  params.CourseType = record.courseType;
  params.StartHour = record.startHour;
  params.StartMinute = record.startMinute;
  params.StartSecond = record.startSecond;
  params.TimeLimit = record.timeLimit;
  // Must be settled before the digits are chosen below, since a blank record formula takes its
  // precision from the group's method.
  params.Formula = IsBlank(record.formula) ? run.Inputs.CalcType : record.formula;
  params.RpoCourseType = record.rpoCourseType;
  if (IsCalcTypeCtEt(params.Formula))
    params.CtDigits = options.EtDigits;
  else if (IsCalcTypeRpo(params.Formula))
    params.CtDigits = options.RpoDigits;
  else
    params.CtDigits = options.CtDigits;
  // A zero in distance, coefficient, wind or admitted count is what the later steps take as "not
  // set".
  params.Distance = static_cast<float>(StrToFloatLenient(record.distance));
  params.Wind = StrToIntLenient(record.wind);
  params.DistanceCoefficient = static_cast<float>(StrToFloatLenient(record.distanceCoefficient));
  params.Admitted = StrToIntLenient(record.admitted);
}

std::string RaceGroupTail(const TRaceStageParams& params, const std::string& group) {
  return "<br>Гонка <b>" + Q + EscapeHtml(params.RaceName) + Q + "</b>" + "<br>Группа <b>" + Q + EscapeHtml(group) + Q +
         "</b>";
}

int StageMessage(const std::string& text, int buttons) { return MessageForm().SayMessage(text, "e", buttons); }

// Admitted always leaves equal to stats.InRaceCount; the branches only decide which message is
// shown. With 12 yachts in the race, 0 gives the "not set" message, 15 gives the mismatch message,
// and 12 gives none.
void SettleAdmittedCount(const TScoringRun& run, TRaceStageParams& params, const TRaceStats& stats,
                         const std::string& dncYachtList) {
  const std::string inRace = std::to_string(stats.InRaceCount);
  // Names from the file are shown as text.
  const std::string race = EscapeHtml(params.RaceName);
  const std::string group = EscapeHtml(run.Inputs.ClassName);
  if (params.Admitted == 0) {
    StageMessage("Не задано число допущенных яхт,\nдля расчета используется число\n яхт участвующих в гонке по "
                 "данным протоколов - <b>" +
                 inRace + "</b><br><br>Гонка <b>" + Q + race + Q + "</b><br><br>Группа <b>" + Q + group + Q);
    params.Admitted = stats.InRaceCount;
  }
  // Also ends the "not set" case, whose count has just been made equal, so the user doesn't get a
  // second message.
  if (params.Admitted == stats.InRaceCount) return;
  std::string note;
  // The hint about the option is added only when more yachts were admitted than the protocols
  // show, such as 15 against 12, and the option is off.
  if (!run.Inputs.Options.OffshoreAllInRace && params.Admitted > stats.InRaceCount)
    note = "<br>Обратите внимание, у вас не включен параметр регаты<br><b>" + Q +
           "правило 10.2 ПКГ. Если яхта допущена после проведения первой<br>гонки, то очки других яхт в ранее "
           "проведенных гонках<br>пересчитываются, а вновь допущенная яхта получает DNC" +
           Q + "<br><br>А среди яхт, вероятно, есть отсутствующие во всех протоколах";
  std::string dnc;
  if (!IsBlank(dncYachtList))
    dnc = "<br><br><b>Список яхт отмеченых в протоколах как DNC\n\n" + EscapeHtml(dncYachtList) +
          "\n<b>они считаются участвующими в гонке,\nесли какая-либо из них НЕДОПУЩЕНА, ее надо убрать из протоколов";
  StageMessage("В параметрах гонки задано число допущенных яхт - <b>" + std::to_string(params.Admitted) + "</b>\n " +
               "А число яхт, которые есть хоть в одном в протоколе и считаются участвующими в гонке - <b>" + inRace +
               "</b><br><br>Исправьте параметры гонки или протоколов" + "<br>Гонка <b>" + Q + race + Q +
               "</b><br>Группа <b>" + Q + group + Q + "\n" + "\n<b>Для расчетов будет считаться, что допущено " +
               inRace + " яхт\n" + note + dnc);
  params.Admitted = stats.InRaceCount;
}

// Each value is checked separately, so a race missing all three shows three messages in turn. Only
// an exact zero counts as missing.
void ApplyRaceDefaults(const TScoringRun& run, TRaceStageParams& params) {
  const std::string tail = RaceGroupTail(params, run.Inputs.ClassName);
  if (params.DistanceCoefficient == 0) {
    params.DistanceCoefficient = 1;
    StageMessage("Не задан коэффициент дистанции,\nпринимается равным 1" + tail);
  }
  if (params.Distance == 0) {
    params.Distance = 1;
    StageMessage("Не задана длина дистанции,\nпринимается равным 1" + tail);
  }
  // Other formulas keep a zero wind without a message, so Formula must already be settled here.
  if (IsCalcTypeRpo(params.Formula) && params.Wind == 0) {
    params.Wind = 10;
    StageMessage("Не задана скорость ветра в узлах для РПО,\nпринимается равным 10" + tail);
  }
}
