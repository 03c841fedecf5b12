#pragma once
// Everything modal goes through one presenter: the Qt face shows real
// windows, the tests answer from a script. The logic never talks to a
// toolkit directly.
#include <optional>
#include <string>
#include <vector>

class TForm;

// Standard modal results.
enum ModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrYes = 6,
  mrNo = 7,
};

struct MessageRequest {
  std::string caption;   // full window caption
  std::string text;      // mini-HTML, cp1251
  std::string picture;   // "WARNING", "ERROR", ...
  int buttons = 0;       // 0 OK; 1 Yes+Cancel; 3 Yes+No+Cancel; 4 Yes+No
  bool showNoMore = false;
  int autoCloseSeconds = 0;
};

struct MessageAnswer {
  int result = mrOk;
  bool noMore = false;
};

struct FileChoice {
  std::string title;
  std::string filter;        // "Регаты (*.rgd)|*.rgd|..." style, cp1251
  std::string initialDir;
  std::string fileName;      // proposed name
  std::string defaultExt;
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual MessageAnswer ShowMessage(const MessageRequest& request) = 0;
  // The class library's plain one-button box.
  virtual void ShowPlainMessage(const std::string& text) = 0;
  virtual int ShowModal(TForm& form) = 0;
  virtual std::optional<std::string> ChooseOpenFile(const FileChoice& choice) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const FileChoice& choice) = 0;
  virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initialDir) = 0;
  // Opens a file or URL in the user's own program; false when that failed.
  virtual bool OpenExternal(const std::string& pathOrUrl) = 0;
};

// The presenter in use; a quiet one (OK to every message, Cancel to every
// form, no file chosen) until the Qt face or a test installs its own.
Presenter& CurrentPresenter();
void SetPresenter(Presenter* presenter);
