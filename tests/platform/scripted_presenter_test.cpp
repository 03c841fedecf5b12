// The scripted presenter's strict mode: a question with no answer queued is
// reported where it is asked, one with an answer is not.
#include "platform/scripted_presenter.h"

#include <gtest/gtest.h>

#include "platform/form.h"

namespace {

MessageRequest Question(const std::string& text, int buttons) {
  MessageRequest request;
  request.text = text;
  request.buttons = buttons;
  return request;
}

FileChoice Titled(const std::string& title) {
  FileChoice choice;
  choice.title = title;
  return choice;
}

TEST(ScriptedPresenter, StrictModeReportsEveryUnscriptedQuestionAndAnswersIt) {
  ScriptedPresenter presenter;
  std::vector<std::string> reported;
  presenter.Strict([&](const std::string& what) { reported.push_back(what); });
  TForm form("KindForm");

  presenter.AnswerMessage(mrYes);
  presenter.AnswerModal([](TForm&) { return mrOk; });
  presenter.AnswerFile("a.rgd");
  EXPECT_EQ(presenter.ShowMessage(Question("Сохранить?", 3)).result, mrYes);
  EXPECT_EQ(presenter.ShowModal(form), mrOk);
  EXPECT_EQ(presenter.ChooseOpenFile(Titled("Открыть")), std::optional<std::string>("a.rgd"));
  EXPECT_TRUE(reported.empty()) << "scripted answers are expected questions";

  EXPECT_EQ(presenter.ShowMessage(Question("Удалить?", 4)).result, mrOk);
  EXPECT_EQ(presenter.ShowModal(form), mrCancel);
  EXPECT_EQ(presenter.ChooseSaveFile(Titled("Сохранить")), std::nullopt);
  EXPECT_EQ(presenter.ChooseFolder("Папка", "/"), std::nullopt);
  presenter.ShowPlainMessage("notice");  // a notice asks nothing
  const std::vector<std::string> expected = {"message \"Удалить?\"", "form KindForm", "file choice \"Сохранить\"",
                                             "file choice \"Папка\""};
  EXPECT_EQ(reported, expected);
  EXPECT_EQ(presenter.unscripted, expected);
}

TEST(ScriptedPresenter, OutsideStrictModeUnscriptedQuestionsAreAnsweredQuietly) {
  ScriptedPresenter presenter;
  TForm form("KindForm");
  EXPECT_EQ(presenter.ShowMessage(Question("Удалить?", 0)).result, mrOk);
  EXPECT_EQ(presenter.ShowModal(form), mrCancel);
  EXPECT_FALSE(presenter.IsStrict());
  EXPECT_TRUE(presenter.unscripted.empty());

  presenter.Strict([](const std::string&) {});
  presenter.Strict(nullptr);
  EXPECT_EQ(presenter.ShowModal(form), mrCancel);
  EXPECT_TRUE(presenter.unscripted.empty());
}

}  // namespace
