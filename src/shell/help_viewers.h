#pragma once
// The help and rule viewers, the about box, and the checks made before a
// document is handed to the user's own program.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/web_browser.h"

enum class HelpViewerKind { Help, Ppg, Pkg };

// One viewer window: a button bar over the page. It lives from its first
// use to the end of the run and keeps the first page it loaded as home.
class THelpForm : public TForm {
 public:
  THelpForm(std::string name, std::string caption);
  TButton *BackButton = nullptr, *HomeButton = nullptr, *ForwardButton = nullptr, *ViewPrintButton = nullptr;
  TWebBrowser* WebBrowser = nullptr;
  std::string HomePage;

  void BackButtonClick() { WebBrowser->GoBack(); }
  void ForwardButtonClick() { WebBrowser->GoForward(); }
  void HomeButtonClick() { WebBrowser->Navigate(HomePage); }
  void ViewPrintButtonClick();
  void WebBrowserDownloadComplete();
  // Escape hides the window; it stays for the next use.
  void FormKeyDown(int key);
};

// The viewer of that kind, or nullptr before its first use.
THelpForm* HelpViewer(HelpViewerKind kind);
// Shows a viewer window without waiting; false when it cannot be shown.
// The Qt face installs it; without one a viewer counts as shown.
void SetHelpViewerShow(std::function<bool(THelpForm&)> show);

// Why a document cannot be handed to another program: empty when it can.
// Only an existing regular file that is not itself a program passes.
std::string DocumentOpenProblem(const std::string& path);

// A file of the help pages: in the program folder, else in the install's
// shared data folder; the program-folder path when it is in neither.
std::string HelpFilePath(const std::string& fileName);

// The about box's model: the program's name and version.
class TAboutForm : public TForm {
 public:
  TAboutForm();
  TLabel* Version = nullptr;
};
