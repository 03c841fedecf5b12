// The two small dialogs of adding another regatta's data.
#include <gtest/gtest.h>

#include "exchange/add_regatta_form.h"
#include "exchange/class_choice_form.h"
#include "platform/scripted_presenter.h"

namespace {

TEST(ClassChoiceTest, OkFollowsTheTextAndOnlyOkWithATextAnswers) {
  TSelectClassForm form({"Лазер", "Оптимист"});
  EXPECT_EQ(form.SelectedClass->Items, (std::vector<std::string>{"Лазер", "Оптимист"}));
  EXPECT_FALSE(form.Append->Enabled);
  form.SelectedClass->SetText("Лазер");
  EXPECT_TRUE(form.Append->Enabled);
  form.SelectedClass->SetText("  ");
  EXPECT_FALSE(form.Append->Enabled);

  struct Case {
    int result;
    std::string typed, answer;
  };
  for (const Case& c : {Case{mrOk, "Оптимист", "Оптимист"}, Case{mrOk, "Новый", "Новый"}, Case{mrCancel, "Лазер", ""},
                        Case{mrNone, "Лазер", ""}, Case{mrOk, "", ""}}) {
    ScriptedPresenter presenter;
    ScopedPresenter scope(presenter);
    std::string question;
    presenter.AnswerModal([&](TForm& shown) {
      auto& dialog = static_cast<TSelectClassForm&>(shown);
      question = dialog.ClassText->Caption;
      dialog.SelectedClass->SetText(c.typed);
      return c.result;
    });
    EXPECT_EQ(ChooseClassForImport("Финн", {"Лазер", "Оптимист"}), c.answer) << c.typed;
    EXPECT_NE(question.find("<b>Финн</b>"), std::string::npos);
  }
}

TEST(AddRegattaFormTest, EnterAloneDoesNothingAndCtrlEnterAdds) {
  TAddRegattaForm form;
  int key = 13;
  form.FormKeyDown(key, 0);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(form.ModalResult, mrNone);
  key = 13;
  form.FormKeyDown(key, ssCtrl);
  EXPECT_EQ(form.ModalResult, mrOk);
  EXPECT_EQ(form.Append->ModalResult, mrOk);
  EXPECT_EQ(form.Exit->ModalResult, mrCancel);
}

}  // namespace
