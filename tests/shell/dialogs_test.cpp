// The edit dialog and the regatta-kind dialog, answered by a script.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "platform/scripted_presenter.h"
#include "shell/edit_form.h"
#include "document/regatta_kind_form.h"

namespace {

// Plays the user of two modal dialogs from a script. The edit form's check is first called
// directly on single values; after that whole dialogs run against a ScriptedPresenter, whose
// queued AnswerModal callbacks press the buttons and return the modal result. The presenter is put
// in scope and its answers are queued before the dialog opens, because the call that opens it
// returns only once it has closed.
TEST(EditForm, SingleLineValueIsStrippedAndNeverAcceptedEmpty) {
  struct Case {
    std::string typed, removed;
    bool valid;
    std::string value;
  } cases[] = {
      {"Флот A", "", true, "Флот A"},
      {"Флот;A,1", ";," + PARDELIMITER, true, "ФлотA1"},
      {";;,", ";," + PARDELIMITER, false, ""},
      {"   ", "", false, "   "},
  };
  for (const Case& c : cases) {
    TEditForm form;
    form.RemovedSymbols->SetText(c.removed);
    // The check rewrites its argument, so it works on a copy: "Флот;A,1" comes back as "ФлотA1",
    // while three spaces are refused but come back unchanged.
    std::string value = c.typed;
    EXPECT_EQ(form.EditTextValueValidate(value), c.valid) << c.typed;
    EXPECT_EQ(value, c.value);
    // A refusal adds its message as a second text line. A new form for every case keeps an earlier
    // message out of the count.
    EXPECT_EQ(form.TextLines().size(), c.valid ? 1u : 2u);
  }
}

TEST(EditForm, OkClosesOnlyWithAValidValueAndDropsAnEarlierError) {
  ScriptedPresenter presenter;
  ScopedPresenter scope(presenter);
  TEditForm form;
  form.ClearText();
  form.AddTextLine("<b>Название флота");
  form.OneLine->SetChecked(true);
  form.RemovedSymbols->SetText(";,");
  presenter.AnswerModal([](TForm& f) {
    auto& edit = static_cast<TEditForm&>(f);
    edit.EditText->SetText(";");  // stripped as typed
    EXPECT_EQ(edit.EditText->Text(), "");
    edit.YesButton->Click();
    // A modal result still at 0 keeps the dialog open for the second attempt.
    EXPECT_EQ(f.ModalResult, 0);
    EXPECT_EQ(edit.TextLines().back(), EDIT_EMPTY_ERROR);
    edit.EditText->SetText("Жёлтый;");
    edit.YesButton->Click();
    EXPECT_EQ(edit.TextLines().size(), 1u);
    return f.ModalResult;
  });
  EXPECT_EQ(form.Execute(), 1);
  EXPECT_EQ(form.EditText->Text(), "Жёлтый");
  EXPECT_TRUE(form.EditText->Visible);
  EXPECT_FALSE(form.EditMemo->Visible);
  EXPECT_EQ(form.Height, 180);
}

TEST(RegattaKindForm, EachButtonGivesItsKindAndClosingGivesSport) {
  ScriptedPresenter presenter;
  ScopedPresenter scope(presenter);
  presenter.AnswerModal([](TForm& f) {
    static_cast<TRegTypeForm&>(f).Offshore->Click();
    return f.ModalResult;
  });
  presenter.AnswerModal([](TForm& f) {
    static_cast<TRegTypeForm&>(f).Kubok->Click();
    return f.ModalResult;
  });
  presenter.AnswerModal([](TForm& f) {
    static_cast<TRegTypeForm&>(f).Sport->Click();
    return f.ModalResult;
  });
  // Answers are used up in the order they were queued: Offshore, Kubok, Sport.
  EXPECT_EQ(AskRegattaKind(), 2);
  EXPECT_EQ(AskRegattaKind(), 3);
  EXPECT_EQ(AskRegattaKind(), 1);
  // Closed without a button: the Cancel result must not read as cruising.
  EXPECT_EQ(AskRegattaKind(), 1);
  EXPECT_EQ(presenter.modalForms.back(), "RegTypeForm");
}

}  // namespace
