#pragma once
// A presenter that answers from queues and records what it was asked, so a
// test can drive a whole command with its questions and dialogs.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/presenter.h"
#include "platform/font.h"

class ScriptedPresenter : public Presenter {
 public:
  // Answers handed out in order; an empty queue answers OK / no choice.
  std::deque<MessageAnswer> messageAnswers;
  std::deque<std::function<int(TForm&)>> modalAnswers;
  std::deque<std::optional<std::string>> fileAnswers;
  bool openSucceeds = true;
  bool printSucceeds = true;
  bool startSucceeds = true;
  std::deque<std::optional<TColor>> colourAnswers;
  std::deque<std::optional<TFont>> fontAnswers;

  // What was asked.
  std::vector<MessageRequest> messages;
  std::vector<std::string> plainMessages;
  std::vector<std::string> modalForms;  // form names
  std::vector<FileChoice> fileChoices;
  std::vector<std::string> opened;
  // A print request as asked: the grids are copied as their cell texts,
  // since a grid may be gone by the time a test looks.
  struct PrintedRequest {
    PrintRequest request;
    std::vector<std::vector<std::vector<std::string>>> grids;  // grid, row, cell
  };
  std::vector<PrintedRequest> printed;
  // The size a document's picture has unshrunk, and the size of every
  // picture drawn (plain grey).
  int pictureWidth = 640, pictureHeight = 480;
  std::vector<std::pair<int, int>> pictures;
  // A painter of the toolkit's to draw them instead (no size: measure).
  std::function<std::optional<Picture>(const PrintRequest&, int width, int height)> paintPicture;
  std::vector<std::string> modelessShown;  // form names, every request
  std::vector<std::string> modelessClosed;
  std::vector<TColor> colourChoices;       // the initial colour of each
  std::vector<TFont> fontChoices;          // the initial font of each
  struct StartedProgram {
    std::string program;
    std::vector<std::string> arguments;
  };
  std::vector<StartedProgram> started;

  // Strict mode: every message, modal form or file choice must have an
  // answer queued. One without is still answered as above, but is recorded
  // in `unscripted` and reported to the hook, through which a test fails
  // (the hook is the test's: this layer knows no test framework).
  void Strict(std::function<void(const std::string& what)> onUnscripted) { onUnscripted_ = std::move(onUnscripted); }
  bool IsStrict() const { return static_cast<bool>(onUnscripted_); }
  std::vector<std::string> unscripted;

  void AnswerMessage(int result, bool noMore = false) { messageAnswers.push_back({result, noMore}); }
  void AnswerFile(std::optional<std::string> path) { fileAnswers.push_back(std::move(path)); }
  void AnswerModal(std::function<int(TForm&)> fill) { modalAnswers.push_back(std::move(fill)); }

  MessageAnswer ShowMessage(const MessageRequest& request) override;
  void ShowPlainMessage(const std::string& text) override;
  int ShowModal(TForm& form) override;
  std::optional<std::string> ChooseOpenFile(const FileChoice& choice) override;
  std::optional<std::string> ChooseSaveFile(const FileChoice& choice) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initialDir) override;
  bool OpenExternal(const std::string& pathOrUrl) override;
  bool Print(const PrintRequest& request) override;
  std::optional<Picture> MeasurePicture(const PrintRequest& request) override;
  std::optional<Picture> PaintPicture(const PrintRequest& request, int width, int height) override;
  void ShowModeless(TForm& form) override;
  void CloseModeless(TForm& form) override;
  std::optional<TColor> ChooseColour(TColor initial) override;
  bool ChooseFont(TFont& font) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;

 private:
  std::optional<std::string> NextFile(const std::string& title);
  void Unscripted(const std::string& what);

  std::function<void(const std::string&)> onUnscripted_;
};

// Installs a scripted presenter for the life of a scope (tests).
class ScopedPresenter {
 public:
  explicit ScopedPresenter(Presenter& presenter);
  ~ScopedPresenter();
  ScopedPresenter(const ScopedPresenter&) = delete;
  ScopedPresenter& operator=(const ScopedPresenter&) = delete;

 private:
  Presenter& previous_;
};
