/*
 * Fills the progress window's caption and three headers, calls BeginProgress, then sets the bar's
 * maximum to the number of steps.
 */
#include "document/progress_steps.h"

#include "platform/progress_form.h"

void BeginStepProgress(const std::string& caption, const std::string& header1, const std::string& header2,
                       const std::string& header3, int steps) {
  TProgressForm& p = ProgressForm();
  p.Caption = caption;
  p.Header1.Caption = header1;
  p.Header2.Caption = header2;
  p.Header3.Caption = header3;
  BeginProgress();
  p.ProgressBar.Max = steps;
}
