/*
 * Opens the shared progress window in the constructor and closes it in the destructor, so an early
 * return or an exception also ends it.
 */
#include "dictionaries/row_progress.h"

#include "platform/progress_form.h"

namespace {
// A short file loads before the window could be read.
constexpr int kProgressRows = 30;
}  // namespace

// 30 rows show nothing, 31 open the window; the stored choice keeps Next and the destructor in
// step with BeginProgress.
TRowProgress::TRowProgress(int rows, const std::string& title) : shown_(rows > kProgressRows) {
  if (!shown_) return;
  TProgressForm& form = ProgressForm();
  form.Header1.Caption = title;
  form.Header2.Caption.clear();
  form.Header3.Caption.clear();
  form.ProgressBar.Max = rows;
  BeginProgress();
}

TRowProgress::~TRowProgress() {
  if (shown_) EndProgress();
}

void TRowProgress::Next() {
  if (shown_) ProgressForm().ProgressNext(1);
}
