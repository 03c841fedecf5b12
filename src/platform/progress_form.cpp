/*
 * Keeps the state of the shared progress window and announces each change through OnUpdate.
 * BeginProgress and EndProgress bracket a stage; the global pair wraps a run of stages and shows
 * the overall bar, whose visibility is the flag that makes the inner pair leave the window open.
 * Position changes pass through UpdateTimes, which refreshes the elapsed times and then repaints.
 */
#include "platform/progress_form.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/window_layout.h"

namespace {

double SteadySeconds() {
  using namespace std::chrono;
  // A steady clock never steps back, so a change of the system time cannot make elapsed times
  // jump.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string MinutesText(double seconds) {
  char buffer[32];
  // Decimal minutes, not minutes and seconds: 90 seconds gives "1.50".
  std::snprintf(buffer, sizeof buffer, "%.2f", seconds / 60.0);
  return buffer;
}

}  // namespace

TProgressForm::TProgressForm() : Clock(SteadySeconds) {
  Header2.Left = 24;
  Header3.Left = 24;
  GlobalProgressBar.Visible = false;
  GlobalTime.Visible = false;
}

void TProgressForm::Repaint(bool force) const {
  OnUpdate(*this, force);
}

void TProgressForm::ProgressNext(int step) {
  ProgressBar.Position = std::min(ProgressBar.Max, ProgressBar.Position + step);
  UpdateTimes();
}

void TProgressForm::SetProgress(int position) {
  // clamp needs its upper bound not below the lower one; the inner max ensures that even if Max is
  // less than Min.
  ProgressBar.Position = std::clamp(position, ProgressBar.Min, std::max(ProgressBar.Min, ProgressBar.Max));
  UpdateTimes();
}

void TProgressForm::GlobalProgressNext(int step) {
  Visible = true;
  GlobalProgressBar.Position = std::min(GlobalProgressBar.Max, GlobalProgressBar.Position + step);
  // Advancing the overall bar starts the next stage, so the stage time counts from zero again.
  StageStart = Clock();
  UpdateTimes();
}

void TProgressForm::CreateProgress() {
  const int w = std::max({MeasureText(Header1.Caption, true), MeasureText(Header2.Caption, false) + Header2.Left,
                          MeasureText(Header3.Caption, false) + Header3.Left});
  // Text 700 wide on a screen of 1000 gives 730, and 1200 gives 990. The lower bound of 500 wins
  // even on a narrower screen.
  Width = std::max(500, std::min(ScreenWidth() - 10, w + 30));
}

void TProgressForm::UpdateTimes() {
  const double now = Clock();
  // Long work steps thousands of times a second; the times shown are
  // worked out again only when the clock has moved on a millisecond.
  const long long millisecond = static_cast<long long>(now * 1000.0);
  // The starts and the label's visibility are compared too, so a stage restarted within the same
  // millisecond still gets its new time.
  if (millisecond != shownMillisecond_ || StageStart != shownStageStart_ || OverallStart != shownOverallStart_ ||
      GlobalTime.Visible != shownGlobalTime_) {
    shownMillisecond_ = millisecond;
    shownGlobalTime_ = GlobalTime.Visible;
    shownStageStart_ = StageStart;
    shownOverallStart_ = OverallStart;
    Time.Caption = MinutesText(now - StageStart);
    if (GlobalTime.Visible) GlobalTime.Caption = MinutesText(now - OverallStart);
  }
  // Outside the test above, because the bar may have moved although the times have not.
  Repaint(false);
}

TProgressForm& ProgressForm() {
  static TProgressForm form;
  return form;
}

void BeginProgress() {
  TProgressForm& form = ProgressForm();
  form.ProgressBar.Min = 0;
  form.ProgressBar.Step = 1;
  form.ProgressBar.Position = 0;
  form.Time.Caption.clear();
  // Inside a two-level progress the window is already open and the cursor busy; the stage start is
  // left to GlobalProgressNext.
  if (!form.TwoLevelRunning()) {
    SetBusyCursor(true);
    form.CreateProgress();
    form.Visible = true;
    form.StageStart = form.Clock();
  }
  form.Repaint(true);
}

void EndProgress() {
  TProgressForm& form = ProgressForm();
  // A stage ending inside a two-level progress must not close the window or drop a cancel request
  // the work has yet to see.
  if (form.TwoLevelRunning()) return;
  form.ProgressBar.Position = form.ProgressBar.Max;
  form.Repaint(true);
  form.Visible = false;
  form.CanCancel = false;
  form.CancelRequested = false;
  form.Repaint(true);
  SetBusyCursor(false);
  form.StageStart = form.Clock();
}

void BeginGlobalProgress() {
  // Runs while the overall bar is still hidden, so that it opens the window and sets the busy
  // cursor.
  BeginProgress();
  TProgressForm& form = ProgressForm();
  form.GlobalProgressBar.Visible = true;
  form.GlobalProgressBar.Min = 0;
  form.GlobalProgressBar.Position = 0;
  form.GlobalTime.Caption.clear();
  form.GlobalTime.Visible = true;
  form.OverallStart = form.StageStart = form.Clock();
  form.Repaint(true);
}

void EndGlobalProgress() {
  TProgressForm& form = ProgressForm();
  // Hidden before EndProgress is called, which would otherwise return early and leave the window
  // open.
  form.GlobalProgressBar.Visible = false;
  form.GlobalTime.Visible = false;
  form.OverallStart = form.Clock();
  EndProgress();
}
