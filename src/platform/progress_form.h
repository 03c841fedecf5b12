#pragma once
// The shared progress window of long operations, as a model: three header
// lines, a stage bar with its elapsed time and, for work that runs a stage
// per class or race, an overall bar with its own elapsed time. The Qt face
// shows it through the hooks; without them it runs unseen (tests, batch).
#include <functional>
#include <string>

#include "platform/signal.h"

struct ProgressText {
  std::string Caption;
  bool Visible = true;
  int Left = 0;  // pixels in from the left edge
};

struct ProgressBarState {
  int Min = 0;
  int Max = 100;
  int Position = 0;
  int Step = 1;
  bool Visible = true;
};

class TProgressForm {
 public:
  TProgressForm();

  std::string Caption = "Выполнение...";
  ProgressText Header1;  // the operation, shown bold and centred
  ProgressText Header2;  // often the item being processed
  ProgressText Header3;
  ProgressBarState ProgressBar;
  ProgressBarState GlobalProgressBar;  // visible only during a two-level progress
  ProgressText Time;                   // elapsed minutes of the stage
  ProgressText GlobalTime;             // elapsed minutes of the whole operation

  bool Visible = false;
  int Width = 500;
  // Work that can stop half-way shows the "Прервать" button while it runs;
  // a click sets CancelRequested, which the work looks at between steps.
  // EndProgress takes both back.
  bool CanCancel = false;
  bool CancelRequested = false;
  const std::string CancelCaption = "Прервать";
  void Cancel() { CancelRequested = CanCancel && Visible; }

  void ProgressNext(int step);
  void SetProgress(int position);
  void GlobalProgressNext(int step);
  // Sizes the window to its header lines.
  void CreateProgress();
  void UpdateTimes();

  // A two-level progress is running while the overall bar is shown.
  bool TwoLevelRunning() const { return GlobalProgressBar.Visible; }

  // Called after every change the user should see. `force` is set at the
  // begin and end of a stage; in between the view may skip repaints.
  // Every view of the model hears it.
  Signal<const TProgressForm&, bool> OnUpdate;
  // The clock in seconds (tests replace it).
  std::function<double()> Clock;

  // The starts of the stage and of the whole operation, in Clock seconds.
  double StageStart = 0;
  double OverallStart = 0;

  void Repaint(bool force) const;

 private:
  // What the shown times were worked out from.
  long long shownMillisecond_ = -1;
  double shownStageStart_ = 0, shownOverallStart_ = 0;
  bool shownGlobalTime_ = false;
};

// The one progress window of the program.
TProgressForm& ProgressForm();

void BeginProgress();
void EndProgress();
void BeginGlobalProgress();
void EndGlobalProgress();
