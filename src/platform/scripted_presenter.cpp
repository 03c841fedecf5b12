#include "platform/scripted_presenter.h"

#include "platform/form.h"

MessageAnswer ScriptedPresenter::ShowMessage(const MessageRequest& request) {
  messages.push_back(request);
  if (messageAnswers.empty()) return {mrOk, false};
  MessageAnswer answer = messageAnswers.front();
  messageAnswers.pop_front();
  return answer;
}

void ScriptedPresenter::ShowPlainMessage(const std::string& text) { plainMessages.push_back(text); }

int ScriptedPresenter::ShowModal(TForm& form) {
  modalForms.push_back(form.Name);
  if (modalAnswers.empty()) return mrCancel;
  auto fill = std::move(modalAnswers.front());
  modalAnswers.pop_front();
  return fill(form);
}

std::optional<std::string> ScriptedPresenter::NextFile() {
  if (fileAnswers.empty()) return std::nullopt;
  auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedPresenter::ChooseOpenFile(const FileChoice& choice) {
  fileChoices.push_back(choice);
  return NextFile();
}

std::optional<std::string> ScriptedPresenter::ChooseSaveFile(const FileChoice& choice) {
  fileChoices.push_back(choice);
  return NextFile();
}

std::optional<std::string> ScriptedPresenter::ChooseFolder(const std::string& title, const std::string& initialDir) {
  fileChoices.push_back({title, "", initialDir, "", ""});
  return NextFile();
}

bool ScriptedPresenter::OpenExternal(const std::string& pathOrUrl) {
  opened.push_back(pathOrUrl);
  return openSucceeds;
}

ScopedPresenter::ScopedPresenter(Presenter& presenter) : previous_(CurrentPresenter()) { SetPresenter(&presenter); }

ScopedPresenter::~ScopedPresenter() { SetPresenter(&previous_); }
