// Redress: an RDG(A) scores the average of the boat's other races of the
// series, an RDG(B) the average of its races before that one. The redress
// cells of a row are worked out from left to right, each later one seeing
// the values of the earlier ones.
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "platform/grid_table.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"
#include "scoring/discards.h"
#include "scoring/race_statistics.h"
#include "scoring/run_stages.h"
#include "scoring/tie_breaks.h"

namespace {

enum class TRedressFault { None, Conflict, NothingToAverage, BadResultCounted };

struct TRedressKind {
  bool a = false;
  bool b = false;
};

TRedressKind RedressKindOf(std::string_view place) {
  std::string room;
  const std::string_view code = CodeOfPlace(place, room);
  return {IsResultCodeRDGA(code), IsResultCodeRDGB(code)};
}

std::string Bold(const std::string& text) { return "\n<b>" + text + "</b>"; }

std::string FaultMessage(const TRunInputs& in, TAdvStringGrid* grid, int row, const TRaceGroup& race,
                         TRedressFault fault, bool redressB) {
  auto line = [&](const std::string& label, const std::string& value) {
    return "<ind x=\"40\">" + label + "<ind x=\"120\"><b>" + value + "</b>\n";
  };
  const std::string caption = in.HasClassPage ? in.ClassPageCaption : in.ClassName;
  std::string text = "При пересчете RDG обнаружена ошибка\n\n";
  text += line("Класс   ", EscapeHtml(caption));
  text += line("Яхта    ", EscapeHtml(GetGridCell(grid, COL_COUNTRY, row) + " " + GetGridCell(grid, COL_SAIL, row)));
  text +=
      line("Участник", ReplaceAll(EscapeHtml(GetGridCell(grid, COL_FIO, row)), WRAPDELIMITER, "<br><ind x=\"120\">"));
  text += line("Гонка   ", EscapeHtml(race.Name));
  text += line("Результат", EscapeHtml(GetGridCell(grid, race.Col, row)));
  const bool sport = !in.Options.Offshore;
  switch (fault) {
    case TRedressFault::Conflict:
      text += Bold("Невозможно выполнить расчет RDG") + "\n" + Bold("Сумма очков в текущей гонке зависит от всех гонок серии,") +
              Bold("но среди этих гонок есть еще один RDG, сумма очков") +
              Bold("которого в свою очередь зависит от результатов текущей гонки.") + "\n";
      text += sport ? Bold("Нелья задавать более одного RDG по правилу A10(a)")
                    : Bold("Нелья задавать более одного RDG(a) по правилу A10(a)");
      text += "\n";
      text += sport ? "\n<b>Нелья задавать RDG по правилу A10(b) \n<b>если в предыдущих гонках уже есть RDG по правилу A10(a)</b>"
                    : "\n<b>Нелья задавать RDG(b) по правилу A10(b) \n<b>если в предыдущих гонках уже есть RDG(a) по правилу A10(a)</b>";
      break;
    case TRedressFault::NothingToAverage:
      text += Bold("Невозможно выполнить расчет RDG.") + "\n" + Bold("Число гонок, по результатам которых") +
              Bold("производится расчет RDG равно нулю.") + "\n" +
              Bold("Нелья задавать RDG по правилам A10(a) и A10(b)") + Bold("когда проведена всего одна гонка.") + "\n";
      if (redressB) text += Bold("Нелья задавать RDG по правилу A10(b)") + Bold("в первой гонке серии.");
      break;
    case TRedressFault::BadResultCounted:
    case TRedressFault::None:
      text += Bold("Невозможно выполнить расчет RDG ") + "\n" + Bold("Есть ошибки в результатах гонок, по которым") +
              Bold("производится расчет RDG");
      break;
  }
  return text;
}

// Whether a place text is a redress to work out, as the row's pass below
// finds one.
bool IsRedressPlace(std::string_view place) {
  if (IsBlank(place) || IsDiscarded(place) || IsRaceMarkerPlace(place)) return false;
  const TRedressKind kind = RedressKindOf(place);
  return kind.a || kind.b;
}

// What IsRedressPlace said of each short place text met in the run: a
// class's cells hold the same few codes.
class TRedressPlaces {
 public:
  bool Test(const CompactText& cell) {
    const std::uint64_t word = cell.ShortWord();
    if (word == 0) return IsRedressPlace(cell.View());
    for (const auto& [known, redress] : known_)
      if (known == word) return redress;
    const bool redress = IsRedressPlace(cell.View());
    known_.emplace_back(word, redress);
    return redress;
  }

 private:
  std::vector<std::pair<std::uint64_t, bool>> known_;
};

// Whether a row holds a redress to work out, as the row's pass below
// finds one; most rows hold none and need no pass over their points.
bool HasRedress(const TAdvStringGrid& grid, const std::vector<TRaceGroup>& races, int row, TRedressPlaces& places) {
  const std::span<const CompactText> cells = grid.RowCells(row);
  for (const TRaceGroup& race : races) {
    if (race.Qualifying || race.Col < 0 || static_cast<size_t>(race.Col) >= cells.size()) continue;
    const CompactText& cell = cells[static_cast<size_t>(race.Col)];
    const std::string_view place = cell.View();
    // A place number is no code.
    if (place.empty() || (place[0] >= '0' && place[0] <= '9')) continue;
    if (places.Test(cell)) return true;
  }
  return false;
}

// Works out the redress cells of one row.
void RedressRow(TScoringRun& run, const std::vector<TRaceGroup>& races, int row, TRedressPlaces& places) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid* grid = &run.grid;
  if (!HasRedress(*grid, races, row, places)) return;
  const bool sport = !in.Options.Offshore;
  const bool skipOtherA = run.Inputs.Options.RedressSkipOtherAverages;
  const int digits = sport ? run.PointsPrecision : run.Inputs.Options.OffshorePointsDigits;
  static const float noValueLevel = static_cast<float>(StrToFloatLenient(BADRESULT)) - 999;

  int done = 0;
  bool conflict = false;
  for (;;) {
    float sum = 0;
    int count = 0, seen = 0;
    const TRaceGroup* found = nullptr;
    bool foundB = false;
    for (const TRaceGroup& race : races) {
      if (race.Qualifying) continue;
      const std::string place = GetGridCell(grid, race.Col, row);
      if (IsBlank(place) || IsDiscarded(place) || IsRaceMarkerPlace(place)) continue;
      const TRedressKind kind = RedressKindOf(place);
      const std::string points = GetGridCell(grid, race.Col + 1, row);
      if (kind.a || kind.b) {
        ++seen;
        if (seen > done) {
          if (!found) {
            found = &race;
            foundB = kind.b;
            if (kind.b) break;
            continue;
          }
          if (skipOtherA && kind.a) continue;
          conflict = true;
          break;
        }
        if (skipOtherA && kind.a) continue;
      }
      if (IsResultValue(points)) {
        sum += RacePointsValue(points);
        ++count;
      }
    }
    if (!found) return;

    TRedressFault fault = TRedressFault::None;
    if (conflict)
      fault = TRedressFault::Conflict;
    else if (count == 0)
      fault = TRedressFault::NothingToAverage;
    else if (sum >= noValueLevel)
      fault = TRedressFault::BadResultCounted;
    std::string value = BADRESULT;
    if (fault == TRedressFault::None) {
      const double average = static_cast<double>(sum) / count;
      if (std::isfinite(average)) value = FloatToStrDigits(digits, average);
    }
    // A cruising scorer's typed points stay as typed; a sport regatta always
    // scores a redress by its average.
    SetGridCell(grid, found->Col + 1, row, value, !sport);
    run.RaceValues.Forget(found->Col, row);
    if (fault != TRedressFault::None)
      MessageForm().SayMessage(FaultMessage(in, grid, row, *found, fault, foundB), "e", 0);
    ++done;
  }
}

}  // namespace

void CalcRedress(TScoringRun& run) {
  const std::vector<TRaceGroup>& races = RunRaceGroups(run);
  TRedressPlaces places;
  for (int row = run.grid.FirstDataRow(); row <= run.grid.LastDataRow(); ++row) RedressRow(run, races, row, places);
  StepRunRows(run.grid);
}
