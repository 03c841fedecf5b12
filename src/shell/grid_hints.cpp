// Pop-up hints over class-grid cells: the full content of a shortened cell,
// the boat of a rotation class in a race, the elapsed and corrected times of
// a cruising race and the RPO rating calculation behind a corrected time.
// Every text taken from the document is escaped before it joins the mark-up.
#include <cmath>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/class_lists.h"
#include "document/main_form.h"
#include "document/participant_index.h"
#include "document/race_record.h"
#include "shell/grid_hints.h"
#include "platform/grid_table.h"
#include "races/rating_certificates.h"

namespace {

const std::string kQuote = "\"";

double RoundHalfUp(double value, int digits) {
  const double scale = std::pow(10.0, digits);
  return std::floor(value * scale + 0.5) / scale;
}

std::string Duration(const std::string& hours) { return DurationText(StrToFloatLenient(hours)); }

// The first data row of the races table whose race identity is the first
// line of the race-name header; -1 when none is. With `ordinal` the rows
// of races the class sails are counted up to and including that row (all
// of them when none matches).
int FindRaceRow(TMainForm& form, const std::string& header, const std::string& className, int* ordinal) {
  TAdvStringGrid* races = form.RacesGrid;
  // The header may carry further lines below the race's identity, and those must not take part in
  // the comparison.
  const std::string identity = FirstLine(header);
  // Footer rows are left out when races are counted; a plain search runs to the table's last row.
  const int last = ordinal ? races->RowCount() - races->FixedFooters() - 1 : races->RowCount() - 1;
  for (int row = races->FixedRows(); row <= last; ++row) {
    // Counted before the comparison so that the matching row is included. If the class sails in
    // rows 1 and 3 and row 3 matches, the result is 2. The count is added to the caller's value,
    // which therefore has to start at 0.
    if (ordinal && IsClassInRace(form.RacesGrid, className, row)) ++*ordinal;
    if (RaceHeaderText(form, row, false) == identity) return row;
  }
  return -1;
}

}  // namespace

void TMainForm::ClassGridHint(TAdvStringGrid* Sender, int ARow, int ACol, std::string& HintText) {
  TAdvStringGrid* grid = CurClassGrid ? CurClassGrid : Sender;
  if (!grid || !grid->IsCell(ACol, ARow)) return;
  // A merged cell keeps its text in its base cell, so both the stored and the displayed text are
  // read there.
  const TPoint base = grid->BaseCell(ACol, ARow);
  const std::string stored = getgridcell(grid, base.X, base.Y);
  std::string shown = stored;
  // Runs the same display handler the grid uses, so a difference below means that the user sees
  // something other than the stored text.
  ClassGridDisplText(grid, base.X, base.Y, shown);
  // A cell displayed differently gets its full content as the whole hint. The race hints further
  // down therefore appear only on cells shown as they are stored.
  if (EscapeHtml(shown) != EscapeHtml(stored)) {
    HintText = EscapeHtml(stored);
    return;
  }

  // LastRaceCol is the first column of the last race, so that race's other columns are added. With
  // 2 columns per race, the first race at 5 and the last at 9, columns 5 to 10 count.
  const bool raceColumn =
      RaceCount > 0 && ColsPerRace > 0 && ACol >= FirstRaceCol && ACol <= LastRaceCol + ColsPerRace - 1;
  // Steps back to the first column of the race, which holds its name: with the first race at 5 and
  // 2 columns per race, column 8 gives 8 - 3 % 2 = 7. The value -1 is not used as a column, since
  // later uses require a race column.
  const int group = raceColumn ? ACol - (ACol - FirstRaceCol) % ColsPerRace : -1;
  const std::string className = CurClassPage ? CurClassPage->Caption : CurClassName;

  if (CurCircle && raceColumn) {
    const std::string raceName = getgridcell(grid, group, ROW_RACENAME);
    // Has to start at 0, because FindRaceRow only adds to it. Its row result is not needed here.
    int n = 0;
    FindRaceRow(*this, raceName, className, &n);
    // In a rotation class the sail cell lists one boat for each race the class sails, so the
    // race's ordinal picks the field: n = 2 takes the second boat.
    const std::string boat = ExtractField(getgridcell(grid, COL_SAIL, ARow), APPENDDELIMITER, n);
    HintText = "<b>" + EscapeHtml(getgridcell(grid, COL_FIO, ARow)) + "</b>" + "<br> " + "гонка " + kQuote + "<b>" +
               EscapeHtml(Trim(raceName)) + "</b>" + kQuote + "<br> " + "<b>" + std::to_string(n) + "</b>" +
               " - порядковый номер гонки в классе " + "<br> ";
    if (boat == "-")
      HintText += "участник не участвует в гонке";
    else
      HintText += kQuote + "<b>" + EscapeHtml(boat) + kQuote + "</b>" + " - номер яхты участника в гонке ";
  }

  // A rotation hint built above is kept when the method leaves here; in a cruising regatta the
  // times are added after it.
  if (!IsOffshore() || RaceCount <= 0) return;
  // The times stand in the last column of each race: with the first race at 5 and 3 columns per
  // race, column 7 gives 3 % 3 = 0. Testing raceColumn first also prevents a division by zero
  // columns.
  const bool etCtColumn = raceColumn && (ACol - FirstRaceCol + 1) % ColsPerRace == 0;
  const bool rpo = IsCalcTypeRpo(CurCalcType);
  // The column of summed times has a hint only without RPO. Past this line, RPO therefore implies
  // a race column and a valid group.
  if (!etCtColumn && !(ACol == COL_SUMCTET && !rpo)) return;

  const std::string cell = getgridcell(grid, ACol, ARow);
  const std::string et = GetEt(cell);
  const std::string ct = GetCt(cell);
  if (!IsBlank(HintText)) HintText += "<br>";
  if (!rpo) {
    HintText += "ET=" + EscapeHtml(et) + " (<b>" + Duration(et) + "</b>)" + "<br>" + "CT=" + EscapeHtml(ct) +
                " (<b>" + Duration(ct) + "</b>)";
    return;
  }

  // The RPO calculation of this yacht's corrected time.
  const std::string raceName = getgridcell(grid, group, ROW_RACENAME);
  const int raceRow = FindRaceRow(*this, raceName, className, nullptr);
  // Without the race's row there are no parameters to calculate from, so the hint ends with what
  // it already holds.
  if (raceRow < 0) return;
  const std::string classesCell = getgridcell(RacesGrid, COL_CLASSES, raceRow);

  std::string distanceType, distanceText, windText, coefficient, percent;
  if (IsCommonGroupClass(*this, CurClassName)) {
    // A combined group: the yacht's own (main) group gives the parameters,
    // unless the combined group's own race parameters override them.
    const std::string country = getgridcell(grid, COL_COUNTRY, ARow);
    const std::string sail = getgridcell(grid, COL_SAIL, ARow);
    std::string mainGroup;
    bool found = false;
    // The same yacht is recognised by country and sail together. The first entry in a class that
    // is not itself combined is taken as its main group.
    for (const auto& entry : ParticipantIndex().IndexAllEntries) {
      if (entry->Country == country && entry->Sail == sail && !IsCommonGroupClass(*this, entry->ClassName)) {
        mainGroup = entry->ClassName;
        found = true;
        break;
      }
    }
    if (found) {
      HintText += "По гонке <b>" + kQuote + EscapeHtml(FirstLine(raceName)) + kQuote + "</b><br>";
      HintText += "Основная группа яхты <b>" + kQuote + EscapeHtml(mainGroup) + kQuote + "</b><br>";
      RaceGroupParams main, own;
      GetRaceClassParams(classesCell, mainGroup, main);
      GetRaceClassParams(classesCell, CurClassName, own);
      const bool ignoreOwn = IgnoreCommonRaceParams->Checked();
      std::string mainLabel, ownLabel;
      if (ignoreOwn) {
        HintText += "Все параметры по основной группе яхты.<br>";
      } else {
        // The labels close the bold tag that the output lines open before each value, so the
        // source of a value is shown in plain type. With the own parameters ignored they stay
        // empty.
        mainLabel = " </b>(пар.группы " + EscapeHtml(mainGroup) + ")";
        ownLabel = " </b>(пар.группы " + EscapeHtml(CurClassName) + ")";
      }
      // Later assignments win. The main group's RPO type is the start, or its course type if that
      // group is scored by RPO; the combined group's course type replaces it, and that group's RPO
      // type replaces both.
      if (!IsBlank(main.rpoCourseType))
        distanceType = EscapeHtml(main.rpoCourseType) + mainLabel;
      else if (IsCalcTypeRpo(mainGroup))
        distanceType = EscapeHtml(main.courseType) + mainLabel;
      if (!ignoreOwn && !IsBlank(own.courseType)) distanceType = EscapeHtml(own.courseType) + ownLabel;
      if (!ignoreOwn && !IsBlank(own.rpoCourseType)) distanceType = EscapeHtml(own.rpoCourseType) + ownLabel;
      distanceText = EscapeHtml(main.distance) + mainLabel;
      // Zero counts as "not given": a combined group's distance of 0 leaves the main group's value
      // in place. Wind and coefficient follow the same rule.
      if (!ignoreOwn && StrToFloatLenient(own.distance) != 0) distanceText = EscapeHtml(own.distance) + ownLabel;
      windText = EscapeHtml(main.wind) + mainLabel;
      if (!ignoreOwn && StrToIntLenient(own.wind) != 0) windText = EscapeHtml(own.wind) + ownLabel;
      // This setting outranks both groups and fixes the coefficient at 1.
      if (OffshoreCommonKDas1->Checked()) {
        coefficient = "1 </b>(задан параметр)";
      } else {
        coefficient = EscapeHtml(main.distanceCoefficient) + mainLabel;
        if (!ignoreOwn && StrToFloatLenient(own.distanceCoefficient) != 0)
          coefficient = EscapeHtml(own.distanceCoefficient) + ownLabel;
      }
      percent = main.courseType;
    }
  } else {
    // A group of its own: its race parameters, its RPO course type (else its
    // course type) and its distance coefficient.
    RaceGroupParams own;
    GetRaceClassParams(classesCell, className, own);
    distanceType = EscapeHtml(IsBlank(own.rpoCourseType) ? own.courseType : own.rpoCourseType);
    distanceText = EscapeHtml(own.distance);
    windText = EscapeHtml(own.wind);
    coefficient = EscapeHtml(own.distanceCoefficient);
    percent = own.courseType;
  }

  const int digits = RpoCalcDigits->Value();
  // Distance and wind are read back from texts that may already end in a label with mark-up, so
  // the number has to stay at the front of them.
  const double distance = StrToFloatLenient(distanceText);
  const int wind = StrToIntLenient(windText);
  // The course type is read as a percentage and becomes the share of the upwind speed: 60 gives
  // 0.6.
  const double t = StrToFloatLenient(percent) * 0.01;
  float upwind = 0, downwind = 0;
  int band = 0;
  // Fills the two speeds and the band from the wind and the yacht's rating cell. They start at 0,
  // so a band left unset is caught before the division below.
  rpo_getkof(wind, getgridcell(grid, COL_KOF, ARow), upwind, downwind, band);
  // Both speeds are rounded before they enter the formula, so the result can be recalculated from
  // the figures shown in the hint.
  const double vLav = RoundHalfUp(upwind, digits);
  const double vPol = RoundHalfUp(downwind, digits);

  HintText += "Тип диставнции=<b>" + distanceType + "</b><br>";
  HintText += "D=<b>" + distanceText + "</b><br>";
  HintText += "К.дист=<b>" + coefficient + "</b><br>";
  HintText += "ET=" + EscapeHtml(et) + " (<b>" + Duration(et) + "</b>)<br>";
  const double etHours = StrToFloatLenient(et);
  // The average speed divides by the elapsed time, so a missing or zero time ends the calculation
  // with a message.
  if (etHours == 0) {
    HintText += "<b>Расчет РПО невозможен т.к. ЕТ=0</b><br>";
    return;
  }
  HintText += "Vист=<b>" + FloatToStrDigits(digits, distance / etHours) + "</b><br>";
  HintText += "-------------<br>";
  HintText += "t=<b>" + FloatToStrDigits(1, t) + "</b><br>";
  HintText += "Vlav=<b>" + FloatToStrDigits(digits, vLav) + "</b><br>";
  HintText += "Vpol=<b>" + FloatToStrDigits(digits, vPol) + "</b><br>";
  HintText += "Vвтр=<b>" + windText + "</b><br>";
  HintText += "Квтр=<b>" + std::to_string(band) + "</b><br>";
  // A wind band of 0 would divide by zero: say so instead of a number.
  if (band == 0 || static_cast<double>(wind) / band < 0) {
    HintText += "<b>Расчет РПО невозможен т.к. Квтр=0</b><br>";
    return;
  }
  // The cast keeps the fraction of wind over band, so 10 over 4 is 2.5 and not 2. With wind 16,
  // band 4, t 0.6 and speeds 5 and 8, the root is 2, the mean is 3 + 3.2 = 6.2 and the result
  // 12.4.
  const double vTeor = RoundHalfUp(std::sqrt(static_cast<double>(wind) / band) * (t * vLav + (1 - t) * vPol), digits);
  HintText += "Vтеор=<b>" + FloatToStrDigits(digits, vTeor) + "</b><br>";
  HintText += "-------------<br>";
  HintText += "НГ=<b>" + EscapeHtml(ct) + "</b><br>";
}
