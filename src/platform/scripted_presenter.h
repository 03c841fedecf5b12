#pragma once
// A presenter that answers from queues and records what it was asked, so a
// test can drive a whole command with its questions and dialogs.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/presenter.h"

class ScriptedPresenter : public Presenter {
 public:
  // Answers handed out in order; an empty queue answers OK / no choice.
  std::deque<MessageAnswer> messageAnswers;
  std::deque<std::function<int(TForm&)>> modalAnswers;
  std::deque<std::optional<std::string>> fileAnswers;
  bool openSucceeds = true;

  // What was asked.
  std::vector<MessageRequest> messages;
  std::vector<std::string> plainMessages;
  std::vector<std::string> modalForms;  // form names
  std::vector<FileChoice> fileChoices;
  std::vector<std::string> opened;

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

 private:
  std::optional<std::string> NextFile();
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
