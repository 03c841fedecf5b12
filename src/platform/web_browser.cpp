/*
 * Moves a position along the visited addresses, calling Changed() before OnDownloadComplete on
 * each move.
 */
#include "platform/web_browser.h"

std::string TWebBrowser::LocationURL() const {
  return position_ < 0 ? std::string() : history_[static_cast<size_t>(position_)];
}

void TWebBrowser::Navigate(const std::string& url) {
  // Drops the pages ahead: at position 1 of 4, entries 0 and 1 stay.
  history_.resize(static_cast<size_t>(position_ + 1));
  history_.push_back(url);
  ++position_;
  Changed();
  if (OnDownloadComplete) OnDownloadComplete();
}

void TWebBrowser::GoBack() {
  if (!CanGoBack()) return;
  --position_;
  Changed();
  if (OnDownloadComplete) OnDownloadComplete();
}

void TWebBrowser::GoForward() {
  if (!CanGoForward()) return;
  ++position_;
  Changed();
  if (OnDownloadComplete) OnDownloadComplete();
}
