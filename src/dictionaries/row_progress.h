#pragma once
// The progress window over the rows of a loaded file: shown only for a file
// of more than a few rows, stepped once a row, and closed when the load ends,
// however it ends.
#include <string>

class TRowProgress {
 public:
  TRowProgress(int rows, const std::string& title);
  ~TRowProgress();
  TRowProgress(const TRowProgress&) = delete;
  TRowProgress& operator=(const TRowProgress&) = delete;

  void Next();

 private:
  bool shown_;
};
