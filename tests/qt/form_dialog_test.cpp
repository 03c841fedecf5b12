#include "qt/form_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "platform/controls.h"
#include "platform/scripted_presenter.h"
#include "qt/qt_presenter.h"
#include "qt/qtext.h"
#include "qt_app.h"

namespace {

// A small settings-like form: two pages, a box that enables an edit, a
// choice list, a radio group, a number and the OK / Cancel buttons.
struct SettingsForm : TForm {
  TPageControl* pages;
  TEdit* url;
  TCheckBox* useProxy;
  TComboBox* language;
  TRadioGroup* dateFormat;
  TAdvSpinEdit* history;
  SettingsForm() : TForm("SetupForm") {
    Caption = "Настройки";
    pages = Add<TPageControl>("Pages");
    TTabSheet* main = pages->Add<TTabSheet>("MainPage", "Основные");
    TTabSheet* net = pages->Add<TTabSheet>("NetPage", "Сеть");
    useProxy = net->Add<TCheckBox>("UseProxy", "Прокси");
    url = net->Add<TEdit>("ProxyUrl", "Адрес прокси");
    language = main->Add<TComboBox>("Language", "Язык");
    language->Style = csDropDownList;
    language->Items = {"Русский", "English"};
    dateFormat = main->Add<TRadioGroup>("DateFormat", "Формат даты");
    dateFormat->Items = {"ДД.ММ.ГГГГ", "ДД ммм ГГГГ"};
    history = main->Add<TAdvSpinEdit>("HistroyLength", "Длина истории");
    history->MinValue = 0;
    history->MaxValue = 20;
    Add<TButton>("OkButton", "OK")->ModalResult = mrOk;
    Add<TButton>("CancelButton", "Отмена")->ModalResult = mrCancel;
    url->Enabled = false;
    useProxy->OnChange = [this](TComponent&) { url->Enabled = useProxy->Checked(); };
  }
};

template <class W>
W* Child(QWidget* dialog, const char* name) {
  return dialog->findChild<W*>(QLatin1String(name));
}

}  // namespace

TEST(FormDialog, UserChangesReachTheModelAndRunItsHandlers) {
  TestApp();
  SettingsForm form;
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
  emit url->textEdited(url->text());
  EXPECT_EQ(form.url->Text(), "proxy.local:3128");

  auto* combo = Child<QComboBox>(&dialog, "Language");
  EXPECT_EQ(combo->currentText(), ToQ("Русский"));
  combo->setCurrentIndex(1);
  emit combo->activated(1);
  EXPECT_EQ(form.language->ItemIndex(), 1);

  auto radios = Child<QWidget>(&dialog, "DateFormat")->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 2);
  radios[1]->click();
  EXPECT_EQ(form.dateFormat->ItemIndex(), 1);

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
  form.url->SetText("10.0.0.1");
  form.history->SetValue(12);
  form.pages->SetActivePageIndex(1);
  EXPECT_EQ(Child<QLineEdit>(&dialog, "ProxyUrl")->text(), QStringLiteral("10.0.0.1"));
  EXPECT_EQ(Child<QSpinBox>(&dialog, "HistroyLength")->value(), 12);
  EXPECT_EQ(Child<QTabWidget>(&dialog, "Pages")->currentIndex(), 1);
}

TEST(FormDialog, ButtonsAndClosingGiveTheModalResult) {
  TestApp();
  QtPresenter presenter;
  ScopedPresenter scope(presenter);
  struct Case {
    const char* press;  // "" closes the window
    int expected;
  };
  for (const Case& c : {Case{"OkButton", mrOk}, Case{"CancelButton", mrCancel}, Case{"", mrCancel}}) {
    SettingsForm form;
    WhenModalShown([&](QWidget* modal) {
      if (*c.press)
        Child<QPushButton>(modal, c.press)->click();
      else
        modal->close();
    });
    EXPECT_EQ(form.ShowModal(), c.expected) << c.press;
    EXPECT_EQ(form.ModalResult, c.expected);
    EXPECT_FALSE(static_cast<bool>(form.url->OnViewUpdate));  // the view let go of the model
  }
}
