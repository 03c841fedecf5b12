// The file worker of the document: regatta files and recovery copies are
// written off the window's thread, their failures reported on it.
#include "core/cp1251.h"
#include "core/presenter.h"
#include "document/main_form.h"
#include "platform/write_queue.h"

FileWriteQueue& TMainForm::FileWrites() {
  if (!fileWrites_) fileWrites_ = std::make_unique<FileWriteQueue>();
  return *fileWrites_;
}

bool TMainForm::ReportFileWrites(const std::string& watched) {
  bool watchedWritten = true;
  for (const WriteFailure& failure : FileWrites().TakeFailures()) {
    if (!watched.empty() && failure.path == watched) watchedWritten = false;
    CurrentPresenter().ShowPlainMessage("Невозможно записать файл\n" + failure.path + "\n" + failure.error);
  }
  return watchedWritten;
}

void TMainForm::FinishFileWrites() {
  FileWrites().Flush();
  ReportFileWrites();
}
