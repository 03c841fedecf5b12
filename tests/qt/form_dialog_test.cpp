/*
 * Builds small form models from platform controls, renders them through FormDialog or FormView,
 * and checks that widgets and model stay in step in both directions. Widgets are found by the
 * object name they share with their control, so the names given to Add tie the two sides together.
 * Tests that run ShowModal first install a QtPresenter through ScopedPresenter, then hand
 * WhenModalShown a callback that plays the user and ends the dialog. The callback has to be
 * registered before ShowModal, which does not return until the dialog is closed. The FormView
 * tests work without a dialog and call PullAll after assigning fields such as Visible or Hint.
 */
#include "qt/form_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/scripted_presenter.h"
#include "qt/form_view.h"
#include "qt/qt_presenter.h"
#include "qt/qtext.h"
#include "qt_app.h"

namespace {

// A small settings-like form: two pages, a box that enables an edit, a
// choice list, a radio group, a number and the OK / Cancel buttons.
struct SettingsForm : TForm {
  // Plain pointers to what Add returns in the constructor; the struct never deletes them, and they
  // are used only while the form lives.
  TPageControl* pages;
  TEdit* url;
  TCheckBox* useProxy;
  TComboBox* language;
  TRadioGroup* dateFormat;
  TAdvSpinEdit* history;
  SettingsForm() : TForm("SetupForm") {
    Caption = "Настройки";
    pages = Add<TPageControl>("Pages");
    // The order of these two calls fixes the page indexes: this sheet is 0 and the next is 1,
    // which the tests rely on for tabText(1) and SetActivePageIndex(1).
    TTabSheet* main = pages->Add<TTabSheet>("MainPage", "Основные");
    TTabSheet* net = pages->Add<TTabSheet>("NetPage", "Сеть");
    useProxy = net->Add<TCheckBox>("UseProxy", "Прокси");
    url = net->Add<TEdit>("ProxyUrl", "Адрес прокси");
    language = main->Add<TComboBox>("Language", "Язык");
    language->Style = csDropDownList;
    language->Items = {"Русский", "English"};
    dateFormat = main->Add<TRadioGroup>("DateFormat", "Формат даты");
    dateFormat->Items = {"ДД.ММ.ГГГГ", "ДД ммм ГГГГ"};
    // The lookups in the tests pass this exact string, so changing it here alone would make them
    // return null.
    history = main->Add<TAdvSpinEdit>("HistroyLength", "Длина истории");
    history->MinValue = 0;
    history->MaxValue = 20;
    // The buttons carry only a result and no click handler: pressing one is enough to close the
    // form with that result.
    Add<TButton>("OkButton", "OK")->ModalResult = mrOk;
    Add<TButton>("CancelButton", "Отмена")->ModalResult = mrCancel;
    // Matches the unticked box at the start, because the handler below runs only once the box
    // changes.
    url->Enabled = false;
    // The handler keeps this as a raw pointer, so the form has to stay at the address where it was
    // built for as long as the handler can run.
    useProxy->OnChange = [this](TComponent&) { url->Enabled = useProxy->Checked(); };
  }
};

// The search goes through the whole widget tree, so controls nested in tab pages are found from
// the dialog itself. The result is null when either the name or the widget class does not match.
template <class W>
W* Child(QWidget* dialog, const char* name) {
  return dialog->findChild<W*>(QLatin1String(name));
}

}  // namespace

TEST(FormDialog, UserChangesReachTheModelAndRunItsHandlers) {
  TestApp();
  SettingsForm form;
  // These values are set before the dialog exists, so the view has to read them while it is being
  // built; the combo box is checked for this below.
  form.history->SetValue(5);
  form.language->SetItemIndex(0);
  FormDialog dialog(form);
  auto* proxy = Child<QCheckBox>(&dialog, "UseProxy");
  auto* url = Child<QLineEdit>(&dialog, "ProxyUrl");
  ASSERT_TRUE(proxy && url);
  EXPECT_FALSE(url->isEnabled());
  proxy->click();
  EXPECT_TRUE(form.useProxy->Checked());
  EXPECT_TRUE(url->isEnabled());  // the form's handler ran and the view followed

  url->setText(QStringLiteral("proxy.local:3128"));
  // In Qt, setText does not emit textEdited, which is reserved for typing, so the test emits it to
  // stand for the user's edit.
  emit url->textEdited(url->text());
  EXPECT_EQ(form.url->Text(), "proxy.local:3128");

  auto* combo = Child<QComboBox>(&dialog, "Language");
  EXPECT_EQ(combo->currentText(), ToQ("Русский"));
  combo->setCurrentIndex(1);
  // Likewise, setCurrentIndex does not emit activated, the signal for a choice made by the user.
  emit combo->activated(1);
  EXPECT_EQ(form.language->ItemIndex(), 1);

  // The items of a radio group have no control names of their own, so the buttons are found by
  // class inside the group's widget. Their order follows Items, which makes radios[1] item 1.
  auto radios = Child<QWidget>(&dialog, "DateFormat")->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 2);
  radios[1]->click();
  EXPECT_EQ(form.dateFormat->ItemIndex(), 1);

  // No signal is emitted by hand here, since QSpinBox reports valueChanged for setValue too.
  Child<QSpinBox>(&dialog, "HistroyLength")->setValue(7);
  EXPECT_EQ(form.history->Value(), 7);

  auto* tabs = Child<QTabWidget>(&dialog, "Pages");
  EXPECT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), ToQ("Сеть"));
}

TEST(FormDialog, ProgramChangesShowOnScreen) {
  TestApp();
  SettingsForm form;
  FormDialog dialog(form);
  // The setters run after the dialog is built and no PullAll follows, so each one has to bring its
  // own widget up to date.
  form.url->SetText("10.0.0.1");
  form.history->SetValue(12);
  form.pages->SetActivePageIndex(1);
  EXPECT_EQ(Child<QLineEdit>(&dialog, "ProxyUrl")->text(), QStringLiteral("10.0.0.1"));
  EXPECT_EQ(Child<QSpinBox>(&dialog, "HistroyLength")->value(), 12);
  EXPECT_EQ(Child<QTabWidget>(&dialog, "Pages")->currentIndex(), 1);
}

TEST(FormDialog, ButtonsAndClosingGiveTheModalResult) {
  TestApp();
  // The presenter is declared before the scope that refers to it, so that it is destroyed after
  // it.
  QtPresenter presenter;
  ScopedPresenter scope(presenter);
  struct Case {
    const char* press;  // "" closes the window
    int expected;
  };
  for (const Case& c : {Case{"OkButton", mrOk}, Case{"CancelButton", mrCancel}, Case{"", mrCancel}}) {
    // Each case needs a fresh form: two cases in a row expect mrCancel, and a result left over
    // from the first could hide a failure in the second.
    SettingsForm form;
    WhenModalShown([&](QWidget* modal) {
      if (*c.press)
        Child<QPushButton>(modal, c.press)->click();
      else
        modal->close();
    });
    EXPECT_EQ(form.ShowModal(), c.expected) << c.press;
    EXPECT_EQ(form.ModalResult, c.expected);
    // The form outlives the dialog's widgets, so a callback left here would lead later model
    // changes to a view that no longer exists.
    EXPECT_TRUE(form.url->OnViewUpdate.Empty());  // the view let go of the model
  }
}

TEST(FormDialog, EnterPressesTheFocusedButtonAndInAFieldTheDefaultOne) {
  TestApp();
  QtPresenter presenter;
  ScopedPresenter scope(presenter);
  struct Case {
    const char* focus;
    int expected;
  };
  // Enter on Cancel cancels: it never passes on to OK, the default button.
  for (const Case& c : {Case{"CancelButton", mrCancel}, Case{"OkButton", mrOk}, Case{"HistroyLength", mrOk}}) {
    SettingsForm form;
    WhenModalShown([&](QWidget* modal) {
      QWidget* target = Child<QWidget>(modal, c.focus);
      // A spin box takes its keys in its line.
      if (auto* spin = qobject_cast<QSpinBox*>(target)) target = spin->findChild<QLineEdit*>();
      ASSERT_NE(target, nullptr);
      target->setFocus();
      PressKey(target, Qt::Key_Return);
      // Reached only if Enter did not close the dialog. Ending it by hand lets ShowModal return,
      // so the failure shows up in the comparison below instead of as a test that hangs.
      if (modal->isVisible()) static_cast<QDialog*>(modal)->done(99);
    });
    EXPECT_EQ(form.ShowModal(), c.expected) << c.focus;
  }
}

TEST(FormDialog, ClosingTheWindowAsksTheFormFirst) {
  TestApp();
  QtPresenter presenter;
  ScopedPresenter scope(presenter);
  SettingsForm form;
  std::vector<int> asked;
  form.OnCloseQuery = [&](int result) {
    asked.push_back(result);
    // True lets the window close. The size is 1 after the first close and 2 after Escape, so both
    // are refused; the second close makes it 3 and is let through.
    return asked.size() > 2;
  };
  bool stayedOpen = false;
  WhenModalShown([&](QWidget* modal) {
    modal->close();
    PressKey(modal, Qt::Key_Escape);
    // Read inside the callback, because the dialog is already closed once ShowModal returns.
    stayedOpen = modal->isVisible();
    modal->close();
  });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_TRUE(stayedOpen) << "a refusing close query keeps the window up";
  EXPECT_EQ(asked, (std::vector<int>{mrCancel, mrCancel, mrCancel})) << "close box and Escape both ask";

  // A button that closes with its own result is the form's decision already.
  SettingsForm pressed;
  int queries = 0;
  // Counts the call and refuses. If the OK button did ask, the dialog would stay open, so closing
  // with a count of 0 shows that the query was passed over.
  pressed.OnCloseQuery = [&](int) { return ++queries, false; };
  WhenModalShown([&](QWidget* modal) { Child<QPushButton>(modal, "OkButton")->click(); });
  EXPECT_EQ(pressed.ShowModal(), mrOk);
  EXPECT_EQ(queries, 0);
}

// The form hears each activation of its window: the first after its show,
// then each time the user comes back from another window.
TEST(FormDialog, TheFormHearsEveryActivationAfterItsShow) {
  TestApp();
  QtPresenter presenter;
  ScopedPresenter scope(presenter);
  SettingsForm form;
  std::vector<std::string> heard;
  form.OnShow = [&] { heard.push_back("show"); };
  form.OnActivate = [&] { heard.push_back("activate"); };
  // Snapshots taken while the dialog is open, so whatever is heard during closing cannot alter the
  // comparisons.
  std::vector<std::string> first, back;
  bool otherActive = false;
  // Turns the event loop until the condition holds, within a bound.
  auto turn = [](const std::function<bool()>& until) {
    // Window activation arrives through the event loop, so one pass may not be enough. The limit
    // of 1000 passes turns an activation that never comes into a failed check.
    for (int i = 0; i < 1000 && !until(); ++i) QApplication::processEvents();
  };
  WhenModalShown([&](QWidget* modal) {
    turn([&] { return heard.size() >= 2; });
    first = heard;
    // A window of its own (a message, the program the view button started).
    QWidget other(modal, Qt::Window);
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    turn([&] { return other.isActiveWindow(); });
    // Coming back counts as a new activation only if the other window really was active in
    // between, so this is recorded and checked on its own.
    otherActive = other.isActiveWindow();
    other.close();
    modal->activateWindow();
    turn([&] { return heard.size() >= 3; });
    back = heard;
    Child<QPushButton>(modal, "CancelButton")->click();
  });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_EQ(first, (std::vector<std::string>{"show", "activate"}));
  EXPECT_TRUE(otherActive);
  EXPECT_EQ(back, (std::vector<std::string>{"show", "activate", "activate"}));
}

TEST(FormView, LabelsFramesPagesAndHiddenControls) {
  TestApp();
  // A parameters-like page: labelled fields on two sheets, a frame whose
  // radio buttons sit on a panel of their own, and a hidden state box.
  TTabSheet root("Params", "Регата");
  auto* pages = root.Add<TPageControl>("Pages");
  TTabSheet* first = pages->Add<TTabSheet>("First", "Регата");
  TTabSheet* second = pages->Add<TTabSheet>("Second", "Штрафы");
  first->Add<TAdvEdit>("Place", "Место проведения");
  auto* digits = first->Add<TAdvSpinEdit>("Digits", "Точность");
  first->Add<TPlannerDatePicker>("Start", "Дата начала");
  auto* frame = second->Add<TRadioGroup>("Language", "Язык сокращений");
  // The panel is added to the sheet, beside the frame and not inside it; only this pointer tells
  // the view that its buttons belong in the frame.
  frame->ButtonsPanel = second->Add<TPanel>("LanguagePanel");
  auto* english = frame->ButtonsPanel->Add<TRadioButton>("English", "английские");
  frame->ButtonsPanel->Add<TRadioButton>("Russian", "русские");
  auto* changed = root.Add<TCheckBox>("IsChanged");
  changed->Visible = false;
  // Word lengths are chosen around the limit of 60 checked below: 30 + 1 + 40 is 71, and 40 + 1 +
  // 30 is 71 as well, so no two words fit on one line and the caption has to break at both spaces.
  auto* longCaption = second->Add<TCheckBox>("Long", std::string(30, 'a') + " " + std::string(40, 'b') + " " +
                                                         std::string(30, 'c'));
  FormView view(root);

  struct Labelled {
    const char* name;
    const char* label;
  };
  for (const Labelled& c : {Labelled{"Place", "Место проведения"}, Labelled{"Digits", "Точность"},
                            Labelled{"Start", "Дата начала"}}) {
    // The view names a field's label after the control with "_label" added, so "Place" gives
    // "Place_label".
    auto* label = view.findChild<QLabel*>(QLatin1String(c.name) + QStringLiteral("_label"));
    ASSERT_TRUE(label) << c.name;
    EXPECT_EQ(label->text(), ToQ(c.label)) << c.name;
    EXPECT_EQ(label->buddy(), view.findChild<QWidget*>(QLatin1String(c.name))) << c.name;
  }

  // Every control lies on its own sheet's page.
  auto* tabs = view.findChild<QTabWidget*>(QStringLiteral("Pages"));
  ASSERT_TRUE(tabs);
  EXPECT_EQ(tabs->tabText(1), ToQ("Штрафы"));
  // Searching each page separately is what proves the placement; a search from the view would find
  // the edit on either sheet.
  EXPECT_TRUE(tabs->widget(0)->findChild<QLineEdit*>(QStringLiteral("Place")));
  EXPECT_FALSE(tabs->widget(1)->findChild<QLineEdit*>(QStringLiteral("Place")));

  // The frame holds its panel's buttons, and they still reach the model.
  auto* box = tabs->widget(1)->findChild<QGroupBox*>(QStringLiteral("Language"));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->title(), ToQ("Язык сокращений"));
  // Looked up from the box and not from the view, so it is found only if the panel's button was
  // really placed inside the frame.
  auto* englishButton = box->findChild<QRadioButton*>(QStringLiteral("English"));
  ASSERT_TRUE(englishButton);
  englishButton->click();
  EXPECT_TRUE(english->Checked());

  // A hidden control never shows; a label comes and goes with its field.
  EXPECT_TRUE(view.findChild<QCheckBox*>(QStringLiteral("IsChanged"))->isHidden());
  digits->Visible = false;
  view.PullAll();
  EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("Digits_label"))->isHidden());
  EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("Digits"))->isHidden());
  // isHidden reports only a widget that was hidden itself. The view is never shown in this test,
  // so isVisible would be false even for this field.
  EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("Place"))->isHidden());

  // A long caption is broken into lines instead of widening the page.
  const QString shown = view.findChild<QCheckBox*>(QStringLiteral("Long"))->text();
  const QStringList lines = shown.split(QLatin1Char('\n'));
  EXPECT_GT(lines.size(), 1);
  for (const QString& line : lines) EXPECT_LE(line.size(), 60) << line.toStdString();
  // Turning the breaks back into spaces gives the original caption, so each break replaced a space
  // and no text was lost or added.
  EXPECT_EQ(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), ToQ(longCaption->Caption));
}

TEST(FormView, AButtonWithoutCaptionShowsItsHint) {
  TestApp();
  TPanel root("Classes");
  auto* add = root.Add<TButton>("AddClass");
  add->Hint = "Добавить класс";
  FormView view(root);
  auto* button = view.findChild<QPushButton*>(QStringLiteral("AddClass"));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->text(), ToQ("Добавить класс"));
  // Changed after the view was built, to show that the hint is taken up again on each pull and not
  // just once at the start.
  add->Hint = "Добавить группу";
  view.PullAll();
  EXPECT_EQ(button->text(), ToQ("Добавить группу"));
}

TEST(FormView, EnterPressesAFocusedButtonOnceWhateverItsRepeats) {
  TestApp();
  TPanel root("Classes");
  int pressed = 0;
  root.Add<TButton>("AddClass", "Добавить класс")->OnClick = [&pressed](TComponent&) { ++pressed; };
  FormView view(root);
  auto* button = view.findChild<QPushButton*>(QStringLiteral("AddClass"));
  ASSERT_TRUE(button);
  // One real press followed by two auto-repeats, as a held key sends them; only the first may
  // count.
  for (bool repeat : {false, true, true}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
    QApplication::sendEvent(button, &press);
  }
  EXPECT_EQ(pressed, 1);
  // Ctrl+Enter is the dialog's, not the button's.
  QKeyEvent ctrlEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
  QApplication::sendEvent(button, &ctrlEnter);
  EXPECT_EQ(pressed, 1);
}
