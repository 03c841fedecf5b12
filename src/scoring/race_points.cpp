#include "scoring/race_points.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "document/race_record.h"
#include "platform/grid_table.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"
#include "races/race_cells.h"
#include "scoring/cell_values.h"
#include "scoring/discards.h"
#include "scoring/own_points_table.h"
#include "scoring/premial_points.h"
#include "scoring/race_statistics.h"
#include "scoring/race_values.h"
#include "scoring/run_stages.h"
#include "scoring/tie_breaks.h"

namespace {

using System = TSportPointsSystem;

const double kNoValue = StrToFloatLenient(BADRESULT);

// What one race column group is scored with.
struct RaceContext {
  const TRunInputs& inputs;
  TAdvStringGrid& grid;
  int col;
  const TRaceStats& stats;
  int digits;
  System system;
  double multiplier;     // 2 in a medal race
  int finalStart;        // first place of a final race, else 0
  bool showPenaltyPlace;
  std::string raceName;
  std::vector<TOwnRow> own;
  std::vector<TWholePointsText>& wholeTexts;  // the run's
  TRaceValues& values;                        // the run's
  std::unordered_map<std::string, std::pair<bool, bool>>& codeKinds;  // the run's
  TPlainPairMemo& plainPairs;                                         // the run's
  // The points of each code of this race with an empty points cell, by the
  // code's text, as the race's counts give them.
  mutable std::unordered_map<std::string, double> codePoints = {};
  // What a short place text scored from the race's counts beside an empty
  // points cell wrote there, by the place's packed word: the codes of a
  // race repeat, and their counts are the race's own.
  mutable std::vector<std::pair<std::uint64_t, std::string>> countedCodes = {};
};

// Points of a result code with an empty points cell; kNoValue when the
// system has none for the code.
double CodePoints(const RaceContext& race, const std::string& code) {
  const double E = race.stats.EntriesCount, Z = race.stats.InZoneCount, S = race.stats.StartersCount,
               F = race.stats.FinishersCount;
  const TResultCodeRules& rules = ResultCodeRules(code);
  // The count the code's method names; kNoValue for none.
  const auto count = [&](TCodePoints method) {
    switch (method) {
      case TCodePoints::None: return kNoValue;
      case TCodePoints::Zero: return 0.0;
      case TCodePoints::Entries: return E;
      case TCodePoints::EntriesPlus1: return E + 1;
      case TCodePoints::InZonePlus1: return Z + 1;
      case TCodePoints::Starters: return S;
      case TCodePoints::StartersPlus1: return S + 1;
      case TCodePoints::FinishersPlus1: return F + 1;
      case TCodePoints::ScoringPenalty: return RoundPointsHalfUp(1.1 * S, race.digits);
    }
    return kNoValue;
  };
  switch (race.system) {
    case System::Own:
      return kNoValue;
    case System::Linear:
    case System::Linear75:
    case System::IdniyraLinear:
      return count(rules.LowPoint);
    case System::Premial: {
      // Premial points are those of the place the count gives.
      const double place = count(rules.LowPoint);
      return place == kNoValue || place == 0 ? place : PremialPoints(static_cast<int>(place));
    }
    case System::Scira:
      return count(rules.Scira);
    case System::Idniyra:
      return count(rules.Idniyra);
  }
  return kNoValue;
}

// Points of a place under the system (the own table is applied apart).
double PlacePoints(System system, double place) {
  switch (system) {
    case System::Linear:
    case System::IdniyraLinear:
      return place;
    case System::Linear75:
    case System::Scira:
      return place == 1 ? 0.75 : place;
    case System::Premial: {
      const int whole = static_cast<int>(place);
      return whole >= 7 ? place + 6 : PremialPoints(whole);
    }
    case System::Idniyra: {
      const int whole = static_cast<int>(place);
      if (whole == 1) return 0;
      if (whole == 2) return 1.6;
      if (whole == 3) return 2.9;
      return place;
    }
    case System::Own:
      return kNoValue;
  }
  return kNoValue;
}

void SayNoValue(const RaceContext& race, int row, const std::string& result) {
  SayScoringRowError(race.inputs.ClassPageCaption, race.grid, row, race.raceName,
                     "При подсчете результатов обнаружена ошибка",
                     "\nРезультат вызвавший ошибку\xA0\xA0<b>" + EscapeHtml(result) +
                         "</b>\n\n<b>Невозможно определить сумму очков</b>");
}

// The own table's points of a result; false when no row names it (h as it
// was, or no value for a place). A bad modifier of the matched row is
// reported and left out.
bool ApplyOwnTable(const RaceContext& race, int row, const std::string& result, double& h) {
  if (IsNumberLike(result)) h = kNoValue;
  const TOwnRow* own = FindOwnRow(race.own, result);
  if (!own) return false;
  if (!OwnRowPoints(*own, result, race.stats, h))
    SayBadOwnModifier(race.inputs.ClassPageCaption, race.grid, row, race.raceName, *own);
  return true;
}

// The place after a ZFP, SCP or DPI penalty, and the note that shows how it
// came about ("(10+20%)"). Never past the boats in the start area plus one,
// so a penalty never costs more than not finishing.
double PenalisedPlace(const RaceContext& race, double place, std::string value, std::string& note) {
  const double before = std::trunc(place);
  const std::string beforeText = std::to_string(static_cast<long long>(before));
  value = Trim(value);
  if (value.empty()) value = "20%";
  if (IsPercentValue(value)) {
    place += std::max(StrToFloatLenient(value) * race.stats.EntriesCount * 0.01, 1.0);
    note = "(" + beforeText + "+" + value + ")";
  } else if (value[0] == '+' || value[0] == '-') {
    place += StrToFloatLenient(value);
    note = "(" + beforeText + value + ")";
  } else {
    place = StrToFloatLenient(value);
    note.clear();
  }
  const double cap = race.stats.InZoneCount + 1;
  return std::max(1.0, std::trunc(std::min(place, cap) + 0.5));
}

// The run's text of a whole number of points below 8192 (made the first
// time), with its value as read back; none for other points. The bound
// covers the places of the largest fleets a committee scores, whose points
// are otherwise formatted anew and read back from their texts by every later
// stage; the table grows only as far as the largest points met.
const TWholePointsText* WholePoints(const RaceContext& race, double points) {
  constexpr double kKeptWhole = 8192;
  if (!std::isfinite(points) || IsNoValue(points) || std::signbit(points) || points >= kKeptWhole ||
      points != std::trunc(points))
    return nullptr;
  const size_t whole = static_cast<size_t>(points);
  if (whole >= race.wholeTexts.size()) race.wholeTexts.resize(whole + 1);
  TWholePointsText& entry = race.wholeTexts[whole];
  if (entry.Text.empty()) {
    entry.Text = FloatToStrDigits(race.digits, points);
    entry.Plain = IsPlainNumberCell(entry.Text);
    entry.Points = RacePointsValue(entry.Text);
  }
  return &entry;
}

// The text of points in the run's digits, or the no-value marker; `room`
// holds a text that is made anew.
const std::string& ValueTextIn(const RaceContext& race, double points, std::string& room) {
  if (!std::isfinite(points) || IsNoValue(points)) return BADRESULT;
  if (const TWholePointsText* whole = WholePoints(race, points)) return whole->Text;
  return room = FloatToStrDigits(race.digits, points);
}

std::string ValueText(const RaceContext& race, double points) {
  std::string room;
  return ValueTextIn(race, points, room);
}

// The text of computed points: from the final's first place on and doubled
// in a medal race.
std::string PointsText(const RaceContext& race, double h, bool withFinalStart) {
  if (!std::isfinite(h) || IsNoValue(h)) return BADRESULT;
  return ValueText(race, (h + (withFinalStart && race.finalStart > 0 ? race.finalStart : 0)) * race.multiplier);
}

// The place cell written back with its not-discardable mark, a cell typed
// by hand kept.
void WritePlace(const RaceContext& race, int row, const std::string& place, bool notDiscardable) {
  SetGridCell(&race.grid, race.col, row, notDiscardable ? NotDiscardablePlace(place) : place, true);
}

// A points cell holding a modifier: the place it gives (first run only) and
// the points it changes, kept hidden after the points for the next run.
std::string ModifiedPoints(const RaceContext& race, int row, const std::string& cell, double h,
                           bool notDiscardable) {
  const bool stored = HasHiddenPart(cell);
  const std::string given = stored ? cell.substr(cell.find(HIDEDELIMITER) + 1) : cell;
  const std::string placePart = Trim(ExtractField(given, OWNDELIMITER, 1));
  const std::string value = Trim(ExtractField(given, OWNDELIMITER, 2));
  if (!placePart.empty() && !stored) {
    static const std::string kAppended = "~!@#$%^&*()_+|<>:;{}[]/?\\|";
    const std::string shown = StripNotDiscardableMark(race.grid.Cells(race.col, row));
    WritePlace(race, row, kAppended.find(placePart[0]) != std::string::npos ? shown + placePart : placePart,
               notDiscardable);
  }
  if (!value.empty() && std::isfinite(h) && !IsNoValue(h)) {
    if (IsPercentValue(value)) {
      const std::string letters = Cp1251UpperCase(value);
      double base = h;
      if (letters.find('F') != std::string::npos) base = race.stats.FinishersCount;
      if (letters.find('S') != std::string::npos) base = race.stats.StartersCount;
      if (letters.find('R') != std::string::npos) base = race.stats.InZoneCount;
      if (letters.find('C') != std::string::npos) base = race.stats.EntriesCount;
      h += StrToFloatLenient(value) * 0.01 * base;
    } else if (value[0] == '+' || value[0] == '-') {
      h += StrToFloatLenient(value);
    } else {
      h = StrToFloatLenient(value);
    }
  }
  return PointsText(race, h, true) + HIDEDELIMITER + given;
}

// The race's two cells of a row as the run's memo of pairs knows them: their
// packed words, when both are short texts (or the points blank).
struct PairWords {
  std::uint64_t place = 0, points = 0;
  bool keepable = false;
  bool pointsEmpty = false;
};

inline PairWords PairWordsOf(const RaceContext& race, int row) {
  const std::span<const CompactText> cells = race.grid.RowCells(row);
  const int pointsCol = race.col + 1;
  if (race.col < 0 || static_cast<size_t>(pointsCol) >= cells.size()) return {};
  const CompactText& pointsCell = cells[static_cast<size_t>(pointsCol)];
  PairWords words{cells[static_cast<size_t>(race.col)].ShortWord(), pointsCell.ShortWord(), false,
                  pointsCell.Empty()};
  words.keepable = words.place != 0 && (words.points != 0 || words.pointsEmpty);
  return words;
}

// A place that is a plain number beside points that are blank or a plain
// number, under any system but the own table: the points of the place are
// written, or the given points kept in the run's digits, with no text copied
// and no code looked for; or any pair of cells the run has met and kept
// before. Exactly what the long way below gives such a row; false for any
// other row.
bool ScorePlainPlace(const RaceContext& race, int row) {
  if (race.system == System::Own) return false;
  const int pointsCol = race.col + 1;
  // A pair of short cells met before in the run is written as it was then,
  // from the cells' packed words alone.
  const PairWords words = PairWordsOf(race, row);
  if (words.keepable) {
    if (const TPlainPairResult* known =
            race.plainPairs.Find(words.place, words.points, race.multiplier, race.finalStart)) {
      // Most runs give a race's points again as they stand.
      if (!known->PointsKept) race.grid.SetCells(pointsCol, row, known->Written());
      if (known->Values == TPlainPairResult::TValues::Plain)
        race.values.SetPlain(race.col, row, known->Value);
      else if (known->Values == TPlainPairResult::TValues::Forget)
        race.values.Forget(race.col, row);
      return true;
    }
  }
  const std::string_view place = race.grid.CellView(race.col, row);
  if (!IsPlainNumberCell(place)) return false;
  const std::string_view points = race.grid.CellView(pointsCol, row);
  const bool blank = points.empty();
  if (!blank && !IsPlainNumberCell(points)) return false;
  const double h = PlacePoints(race.system, PlainNumberValue(place));
  const double withFinal = h + (race.finalStart > 0 ? race.finalStart : 0);
  const bool unscorable = !std::isfinite(withFinal) || IsNoValue(withFinal);
  // Read before the points cell changes.
  const std::string said = unscorable ? std::string(place) : std::string();
  const double given = blank ? 0 : PlainNumberValue(points);
  const bool noValue = blank && (!std::isfinite(h) || IsNoValue(h));
  const double shown = blank ? withFinal * race.multiplier : given;
  const TWholePointsText* whole = noValue ? nullptr : WholePoints(race, shown);
  std::string room;
  const std::string& written = noValue ? BADRESULT : whole ? whole->Text : ValueTextIn(race, shown, room);
  race.grid.SetCells(pointsCol, row, written);
  // The stages after this one take the race from the values: a plain place
  // beside whole points as the run writes them; any other points are read
  // back from their text when asked.
  const bool plain = whole && whole->Plain;
  if (plain)
    race.values.SetPlain(race.col, row, whole->Points);
  else
    race.values.Forget(race.col, row);
  if (unscorable) {
    SayNoValue(race, row, said);
  } else if (words.keepable) {
    // A pair that is reported is never kept: each of its rows is reported.
    race.plainPairs.Keep(words.place, words.points, race.multiplier, race.finalStart, written,
                         plain ? TPlainPairResult::TValues::Plain : TPlainPairResult::TValues::Forget,
                         plain ? whole->Points : 0);
  }
  return true;
}

void ScoreRow(const RaceContext& race, int row) {
  if (ScorePlainPlace(race, row)) return;
  // Read before any cell of the row changes.
  const PairWords words = PairWordsOf(race, row);
  const bool countedCode = words.place != 0 && words.pointsEmpty;
  if (countedCode) {
    for (const auto& [place, written] : race.countedCodes) {
      if (place != words.place) continue;
      race.grid.SetCells(race.col + 1, row, written);
      return;
    }
  }
  // A code scored by its given plain points writes only their text: it is
  // kept for the next row with the same two cells.
  std::string givenText;
  bool keepGiven = false;
  TAdvStringGrid& grid = race.grid;
  const int pointsCol = race.col + 1;
  const std::string cell = grid.Cells(race.col, row);
  // Blank, typed by hand or not in this race: nothing to score. A
  // participant left out of a medal or final race gets no points of it.
  // A place that is a plain number is no code and bears no mark.
  const bool plain = IsPlainNumberCell(cell);
  if (!plain && (IsBlank(cell) || HasOwnMark(cell) || IsNoResultCell(cell) || IsRaceMarkerPlace(cell)))
    return;
  const bool notDiscardable = !plain && IsNotDiscardable(cell);
  const std::string W = plain ? cell : PlaceValue(cell);
  std::string P = grid.Cells(pointsCol, row);
  bool redressWithPoints = false, noPlace = false;
  if (!plain) {
    auto kind = race.codeKinds.find(W);
    if (kind == race.codeKinds.end()) kind = race.codeKinds.emplace(W, std::pair(IsResultCodeRDGC(W), IsNoPlaceCode(W))).first;
    redressWithPoints = kind->second.first;
    noPlace = kind->second.second;
  }
  bool reported = false;
  double h = kNoValue;

  if (noPlace) {
    if (IsBlank(P)) {
      auto points = race.codePoints.find(W);
      if (points == race.codePoints.end()) points = race.codePoints.emplace(W, CodePoints(race, W)).first;
      h = points->second;
    } else {
      h = StrToFloatLenient(P);
    }
  } else if (redressWithPoints) {
    // Redress with given points: exactly those points, shown with the code.
    if (!HasOwnMark(P) && !ReadsAsNumber(Trim(P))) {
      SetGridCell(&grid, pointsCol, row, BADRESULT, true);
      SayNoValue(race, row, W);
      return;
    }
    h = StrToFloatLenient(P);
    WritePlace(race, row, W + "(" + Trim(P) + ")", notDiscardable);
  } else {
    double X = plain ? PlainNumberValue(W) : StrToFloatLenient(W);
    const std::string penaltyCode = P.find('/') != std::string::npos ? ExtractField(P, "/", 1) : std::string();
    const bool zfp = IsResultCodeZFP(penaltyCode), scp = IsResultCodeSCP(penaltyCode),
               dpi = IsResultCodeDPI(penaltyCode);
    if (!HasOwnMark(P) && (zfp || scp || dpi)) {
      std::string note;
      X = PenalisedPlace(race, X, ExtractField(P, "/", 2), note);
      std::string shown = zfp ? ResultCodeTextZFP() : scp ? ResultCodeTextSCP() : ResultCodeTextDPI();
      if (race.showPenaltyPlace) shown += "/" + std::to_string(static_cast<long long>(X)) + note;
      WritePlace(race, row, shown, notDiscardable);
      SetGridCell(&grid, pointsCol, row, "");
      P.clear();
    }
    h = PlacePoints(race.system, X);
    if (race.system == System::Scira && !HasOwnMark(P)) {
      if (IsResultCodeCNF(P)) {
        h = RoundPointsHalfUp(h + 0.1 * race.stats.StartersCount, race.digits);
        WritePlace(race, row, W + "/" + Trim(P), notDiscardable);
        SetGridCell(&grid, pointsCol, row, "");
        P.clear();
      } else if (IsResultCodeZPF(P)) {
        h = RoundPointsHalfUp(h + 0.2 * race.stats.EntriesCount, race.digits);
        WritePlace(race, row, race.showPenaltyPlace ? Trim(P) + "/" + W : Trim(P), notDiscardable);
        SetGridCell(&grid, pointsCol, row, "");
        P.clear();
      }
    }
  }

  const bool modifier = P.find(OWNDELIMITER) != std::string::npos;
  const bool given = !IsBlank(P) && !modifier && !redressWithPoints;
  if (race.system == System::Own && !ApplyOwnTable(race, row, W, h) && IsNumberLike(W) && !given) {
    SayNoOwnEntry(race.inputs.ClassPageCaption, race.grid, row, race.raceName, W);
    reported = true;
  }

  if (redressWithPoints) {
    if (!HasOwnMark(P)) SetGridCell(&grid, pointsCol, row, PointsText(race, h, false));
  } else if (IsBlank(P)) {
    SetGridCell(&grid, pointsCol, row, PointsText(race, h, true));
  } else if (modifier) {
    if (!HasOwnMark(P)) SetGridCell(&grid, pointsCol, row, ModifiedPoints(race, row, P, h, notDiscardable));
  } else if (!HasOwnMark(P)) {
    // A given value: kept, only written in the run's digits. One that is
    // no number cannot be scored.
    if (IsPlainNumberCell(P) || ReadsAsNumber(Trim(P)) || Trim(P) == "0") {
      const double givenPoints = IsPlainNumberCell(P) ? PlainNumberValue(P) : StrToFloatLenient(P);
      givenText = ValueText(race, givenPoints);
      SetGridCell(&grid, pointsCol, row, givenText);
      if (noPlace) h = givenPoints;
      keepGiven = noPlace && !redressWithPoints && race.system != System::Own && IsPlainNumberCell(P);
    } else {
      SetGridCell(&grid, pointsCol, row, BADRESULT);
      h = kNoValue;
    }
  }
  const double withFinal = h + (race.finalStart > 0 ? race.finalStart : 0);
  if (!reported && race.system != System::Own && (!std::isfinite(withFinal) || IsNoValue(withFinal)))
    SayNoValue(race, row, W);
  else if (countedCode && noPlace && !redressWithPoints && race.system != System::Own)
    // Scored from the race's counts and written beside the place as it
    // stands: the same place text scores the same in this race. One that is
    // reported is never kept, so each such row is reported.
    race.countedCodes.emplace_back(words.place, grid.Cells(pointsCol, row));
  else if (keepGiven && words.keepable)
    race.plainPairs.Keep(words.place, words.points, race.multiplier, race.finalStart, givenText,
                         TPlainPairResult::TValues::Leave, 0);
}

}  // namespace

double RoundPointsHalfUp(double value, int digits) {
  const double scale = std::pow(10.0, std::min(std::abs(digits), 9));
  const double rounded = std::trunc(value * scale + 0.5) / scale;
  return std::isfinite(rounded) ? rounded : value;
}

void SportRacePoints(TScoringRun& run, int col, const TRaceStats& stats) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid& grid = run.grid;
  if (col < 0 || col + 1 >= grid.ColCount()) return;
  // The run's race groups know each race's name and flags, looked up once.
  const TRaceGroup* group = nullptr;
  for (const TRaceGroup& known : RunRaceGroups(run))
    if (known.Col == col) group = &known;
  const std::string header = group ? std::string() : grid.Cells(col, ROW_RACENAME);
  const std::string raceName = group ? group->Name : header.substr(0, header.find(WRAPDELIMITER));
  const TRaceFlags flags = group ? TRaceFlags{group->Medal, group->KeptWhole, group->FinalStart}
                                 : RaceFlagsIn(in.RacesGrid, raceName);
  RaceContext race{in,
                   grid,
                   col,
                   stats,
                   run.PointsPrecision,
                   run.Inputs.Options.SportSystem,
                   flags.Medal ? 2.0 : 1.0,
                   flags.FinalFirstPlace,
                   run.Inputs.Options.ZfpScpPlace,
                   raceName,
                   {},
                   run.WholePointsTexts,
                   run.RaceValues,
                   run.PlaceCodeKinds,
                   run.PlainPairs};
  if (race.system == System::Own) race.own = OwnPointsTable();
  // Scoring a row adds or removes none.
  const int last = grid.LastDataRow();
  for (int row = grid.FirstDataRow(); row <= last; ++row) ScoreRow(race, row);
  StepRunRows(grid);
}
