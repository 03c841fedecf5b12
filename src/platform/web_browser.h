#pragma once
// A view of HTML pages with its history: the help and rule viewers, and any
// dialog that shows a page of the program's own.
#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"

// The page a viewer shows and its history. Navigation completes at once:
// the view loads the page when it shows the change.
class TWebBrowser : public TComponent {
 public:
  explicit TWebBrowser(std::string name) : TComponent("TWebBrowser", std::move(name)) {}
  // The page shown; empty before the first one.
  std::string LocationURL() const;
  void Navigate(const std::string& url);
  void GoBack();
  void GoForward();
  bool CanGoBack() const { return position_ > 0; }
  bool CanGoForward() const { return position_ + 1 < static_cast<int>(history_.size()); }
  // Called after each page has loaded.
  std::function<void()> OnDownloadComplete;
  // Asked by "Печать..." for the view's print preview.
  std::function<void()> OnPrintPreview;

 private:
  std::vector<std::string> history_;
  int position_ = -1;
};
