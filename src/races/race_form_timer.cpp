// Elapsed times in the cruising finish protocol and the finish timer: the
// ET column says what is missing or how long the yacht sailed, runs a
// clock in the rows still racing while the timer is on, and a key or a
// double click stamps a row's finish with the moment.
#include <cmath>

#include "core/text.h"
#include "core/time_text.h"
#include "races/race_form.h"

namespace {

// Finish protocol columns of a cruising regatta (after the row numbers).
namespace fin {
constexpr int Letters = 1, Number = 2, Day = 3, Month = 4, Year = 5, Hour = 6, Minute = 7, Second = 8;
}

// A time cell holds a number: digits, and in the hour a decimal separator.
bool IsTimeNumber(const std::string& text, bool decimals) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  for (char c : t)
    if (!(c >= '0' && c <= '9') && !(decimals && (c == '.' || c == ','))) return false;
  return true;
}

std::string TwoDigits(int value) { return PadLeft(std::to_string(value), 2); }

std::string ClockText(TDateTime now) {
  int h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(now, h, m, s, ms);
  return std::to_string(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

}  // namespace

bool TRaceForm::IsFinishTimeEmpty(int row) const {
  for (int c = fin::Day; c <= fin::Second; ++c)
    if (!IsBlank(FinishProtocol->Cells(c, row))) return false;
  return true;
}

// `now` is the moment of the call; the elapsed time itself is worked out
// from the cells alone, so a stamp and the time it gives always agree.
void TRaceForm::CalcEt(int row, TDateTime) {
  TAdvStringGrid* g = FinishProtocol;
  if (!context_.Cruising || row < g->FixedRows() || row >= g->RowCount()) return;
  const std::string before = g->Cells(EtColumn, row);
  auto cell = [&](int col) { return g->Cells(col, row); };

  const std::string hourText = cell(fin::Hour);
  if (hourText.find_first_of(".,") != std::string::npos && IsTimeNumber(hourText, true)) {
    // Decimal hours: rounded to whole seconds first, so a time never reads ":60".
    const long long total = std::llround(StrToFloatLenient(hourText) * 3600.0);
    int y = 0, m = 0, d = 0;
    DecodeDate(ParseDateTime(RaceDate->Text()), y, m, d);
    g->SetCells(fin::Day, row, TwoDigits(d));
    g->SetCells(fin::Month, row, TwoDigits(m));
    g->SetCells(fin::Year, row, TwoDigits(y % 100));
    g->SetCells(fin::Hour, row, TwoDigits(static_cast<int>(total / 3600)));
    g->SetCells(fin::Minute, row, TwoDigits(static_cast<int>(total % 3600 / 60)));
    g->SetCells(fin::Second, row, TwoDigits(static_cast<int>(total % 60)));
  }

  // A cell that is no number counts as missing: what was typed stays, and
  // the ET says what to mend.
  const bool noHour = !IsTimeNumber(cell(fin::Hour), false);
  const bool noMinute = !IsTimeNumber(cell(fin::Minute), false);
  const bool noSecond = !IsTimeNumber(cell(fin::Second), false);
  const bool noStartDate = IsBlank(RaceDate->Text()) || !IsDateText(RaceDate->Text());
  std::string et = before;
  if (noHour || noMinute || noSecond || noStartDate) {
    if (!TimerRunning()) {
      et = "Нет ";
      if (noHour) et += "часа, ";
      if (noMinute) et += "минут, ";
      if (noSecond) et += "секунд, ";
      if (noStartDate) et += "даты старта, ";
    }
  } else {
    const std::string date = Trim(cell(fin::Day) + " " + cell(fin::Month) + " " + cell(fin::Year));
    const std::string time = cell(fin::Hour) + " " + cell(fin::Minute) + " " + cell(fin::Second);
    if (IsBlank(cell(fin::Day)) && IsBlank(cell(fin::Month)) && IsBlank(cell(fin::Year))) {
      et = HmsTextToHours(time);
    } else if (!IsDateText(ReplaceAll(date, " ", "."))) {
      et = "Нет даты финиша, ";
    } else {
      const std::string group =
          context_.GroupOfYacht ? context_.GroupOfYacht(Trim(cell(fin::Letters)), Trim(cell(fin::Number)))
                                : std::string();
      std::string start;
      for (int r = RaceGroups->FixedRows(); r < RaceGroups->RowCount() && !group.empty(); ++r) {
        if (RaceGroups->Cells(0, r) != group) continue;
        const std::string h = RaceGroups->Cells(5, r), m = RaceGroups->Cells(6, r), s = RaceGroups->Cells(7, r);
        start = IsBlank(h) || IsBlank(m) || IsBlank(s) ? std::string() : h + " " + m + " " + s;
      }
      if (start.empty()) {
        et = "нет  времени старта";
      } else {
        const TDateTime from = ParseDateTime(RaceDate->Text() + " " + start);
        const TDateTime to = ParseDateTime(date + " " + time);
        et = DayFractionToHours(to - from);
      }
    }
  }
  bool empty = true;
  for (int c = fin::Letters; c <= fin::Minute; ++c) empty = empty && IsBlank(cell(c));
  if (empty) et.clear();
  if (et != before) {
    g->SetCells(EtColumn, row, et);
    MarkRaceChanged();
  }
}

void TRaceForm::ClearRunningClocks() {
  if (!context_.Cruising) return;
  for (int r = FinishProtocol->FixedRows(); r < FinishProtocol->RowCount(); ++r)
    if (IsFinishTimeEmpty(r)) FinishProtocol->SetCells(EtColumn, r, "");
}

void TRaceForm::ToggleFinishTimer() {
  if (!context_.Cruising || !finishTimer_) return;
  ClearRunningClocks();
  FinishProtocol->RemoveProgressPie(EtColumn, 0);
  if (TimerRunning()) {
    finishTimer_->Stop();
    FinishProtocol->AddProgressPie(EtColumn, 0, clBtnFace, TimerPieValue);
    if (!TimerPausedByPage) TimerButton->Caption = "Включить отсчет времени(Ctrl+Shift+T)";
  } else {
    TimerPausedByPage = false;
    finishTimer_->Start();
    FinishProtocol->AddProgressPie(EtColumn, 0, clRed, TimerPieValue);
    FinishTimerTimer();
    raceChanged_ = true;
    ProtocolPages->SetActivePage(static_cast<TTabSheet*>(FinishProtocol->Parent));
    CurrentProtocolGrid = FinishProtocol;
    FinishProtocol->SetFocus();
    FinishProtocol->SetCol(fin::Number);
    int row = FinishProtocol->RowCount() - 1;
    for (int r = FinishProtocol->FixedRows(); r < FinishProtocol->RowCount(); ++r) {
      bool blank = true;
      for (int c = 1; c < FinishProtocol->ColCount(); ++c) blank = blank && IsBlank(FinishProtocol->Cells(c, r));
      if (blank) {
        row = r;
        break;
      }
    }
    FinishProtocol->SetRow(row);
    TimerButton->Caption = "Остановить отсчет времени(Ctrl+Shift+T)";
  }
  TimerButton->OnViewUpdate(*TimerButton);
  FinishProtocol->AutoSizeCol(EtColumn);
}

void TRaceForm::FinishTimerTimer() {
  if (!context_.Cruising) return;
  TAdvStringGrid* g = FinishProtocol;
  const std::string clock = ClockText(NowMoment());
  // The row being typed into is left alone: its finish is on its way.
  const TPoint editing = g->EditorCell();
  for (int r = g->RowCount() - 1; r >= g->FixedRows(); --r) {
    if (!RowHasYacht(r, g) || !IsFinishTimeEmpty(r)) continue;
    if (editing.Y == r) continue;
    g->SetCells(EtColumn, r, clock);
  }
  g->SetProgressPie(EtColumn, 0, TimerPieValue);
  TimerPieValue += 10;
  g->AutoSizeCol(EtColumn);
}

void TRaceForm::FixFinishTime(int row, TDateTime now) {
  TAdvStringGrid* g = FinishProtocol;
  if (!context_.Cruising || !TimerRunning() || row < g->FixedRows() || row >= g->RowCount()) return;
  if (!RowHasYacht(row, g)) return;
  if (g->EditorCell().Y == row) g->CloseEditor();
  if (IsFinishTimeEmpty(row)) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    DecodeDate(now, y, mo, d);
    DecodeTime(now, h, mi, s, ms);
    const int values[] = {d, mo, y % 100, h, mi, s};
    for (int i = 0; i < 6; ++i) g->SetCells(fin::Day + i, row, std::to_string(values[i]));
    CalcEt(row, now);
    raceChanged_ = true;
  } else {
    for (int c = fin::Day; c <= fin::Second; ++c) g->SetCells(c, row, "");
    FinishTimerTimer();
  }
}

std::string TRaceForm::FinishProtocolGridHint(int row, int col) const {
  const TAdvStringGrid* g = FinishProtocol;
  if (!context_.Cruising || col != EtColumn || row < 0 || row >= g->RowCount()) return {};
  const bool running = TimerRunning();
  if (row < g->FixedRows())
    return running ? "Двойной клик чтобы остановить отсчет времени финиша (Ctrl+Shift+T)"
                   : "Двойной клик чтобы включить отсчет времени финиша у тех яхт, у которых его еще нет (Ctrl+Shift+T)";
  const std::string et = g->Cells(EtColumn, row);
  std::string hint;
  // Only a number of hours is spelled out; a text saying what is missing is
  // shown in the cell already.
  if (et.find(':') == std::string::npos && IsTimeNumber(et, true))
    hint = "ET=" + et + " (<b>" + DurationText(StrToFloatLenient(et)) + "</b>)<br>";
  if (running)
    hint += et.find(':') != std::string::npos
                ? "Двойной клик чтобы зафиксировать время финиша этой яхты (Ctrl+T или Alt+T)"
                : "Двойной клик чтобы включить отсчет времени финиша этой яхты (Ctrl+T или Alt+T)";
  return hint;
}
