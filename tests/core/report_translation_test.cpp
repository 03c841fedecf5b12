/*
 * Looks up report texts in a small language table and checks both the text that comes back and
 * whether the user is told of a missing translation. A presenter that records plain messages
 * stands in for the program's own during each test, so a lookup's notice lands in a list the test
 * can count. Most lookups pass the table and language directly; one test goes through the
 * installed table and language source, which are shared by the whole program and have to be put
 * back.
 */
#include "core/report_translation.h"

#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/presenter.h"

namespace {

// Keeps the plain notices shown while it is the program's presenter.
class NoticePresenter : public Presenter {
 public:
  // The old presenter is saved before this one is installed, since the destructor hands it back.
  // Two of these must therefore end in the reverse order of their creation.
  NoticePresenter() : previous_(CurrentPresenter()) { SetPresenter(this); }
  ~NoticePresenter() override { SetPresenter(&previous_); }
  std::vector<std::string> plainMessages;

  MessageAnswer ShowMessage(const MessageRequest&) override { return {}; }
  void ShowPlainMessage(const std::string& text) override { plainMessages.push_back(text); }
  int ShowModal(TForm&) override { return mrCancel; }
  std::optional<std::string> ChooseOpenFile(const FileChoice&) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const FileChoice&) override { return std::nullopt; }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override { return std::nullopt; }
  bool OpenExternal(const std::string&) override { return false; }
  bool Print(const PrintRequest&) override { return false; }
  void ShowModeless(TForm&) override {}
  void CloseModeless(TForm&) override {}
  std::optional<TColor> ChooseColour(TColor) override { return std::nullopt; }
  bool ChooseFont(TFont&) override { return false; }
  bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }

 private:
  Presenter& previous_;
};

class TranslateReportTextTest : public ::testing::Test {
 protected:
  NoticePresenter presenter;
  // Row 0 names the languages and column 0 holds the source texts, so "Race" is found at the row
  // of "Гонка" and the column of "English". The last row has no third cell, which makes its German
  // translation missing rather than blank.
  ReportLanguageTable table{{
      {"Русский", "English", "Deutsch"},
      {"Гонка", "Race", "Wettfahrt"},
      {"Место", " Place ", ""},
      {"Очки\\nсумма", "Points\\ntotal"},  // ragged row
  }};
};

TEST_F(TranslateReportTextTest, Cases) {
  struct Case {
    std::string language, text;
    bool translate;
    std::string result;
    bool reported;
  };
  // Blanks around the language, the text and the stored translation do not count: " Place " comes
  // back as "Place". A backslash followed by n turns into WRAPDELIMITER even when no translation
  // is found, as the German and Klingon rows show. An unknown language gives no message, unlike a
  // known one that lacks the text.
  const Case cases[] = {
      {"English", "Гонка", true, "Race", false},
      {" English ", " Гонка ", true, "Race", false},
      {"English", "Место", true, "Place", false},
      {"English", "ГОНКА", true, "Race", false},  // case-blind: the translation as written
      {"English", "Очки" + WRAPDELIMITER + "сумма", true, "Points" + WRAPDELIMITER + "total", false},
      {"English", "Гонка", false, "Гонка", false},
      {"English", "Протест", true, "Протест", true},
      {"English", "", true, "", false},
      {"English", " " + WRAPDELIMITER, true, " " + WRAPDELIMITER, false},  // blank: kept, no message
      {"Deutsch", "Место", true, "Место", true},      // blank translation
      {"Deutsch", "Очки\\nсумма", true, "Очки" + WRAPDELIMITER + "сумма", true},  // missing cell
      {"Русский", "Протест", true, "Протест", false},  // column 0: no translation
      {"Klingon", "Протест", true, "Протест", false},
      {"Klingon", "a\\nb", true, "a" + WRAPDELIMITER + "b", false},
  };
  for (const Case& c : cases) {
    // The presenter lives for the whole test, so messages of the case before would be counted
    // again without this.
    presenter.plainMessages.clear();
    EXPECT_EQ(TranslateReportText(table, c.language, c.text, c.translate), c.result) << c.text;
    EXPECT_EQ(presenter.plainMessages.size(), c.reported ? 1u : 0u) << c.text;
  }
}

TEST_F(TranslateReportTextTest, MissingTranslationMessage) {
  TranslateReportText(table, "English", "Протест", true);
  ASSERT_EQ(presenter.plainMessages.size(), 1u);
  EXPECT_EQ(presenter.plainMessages[0],
            "Не найден перевод \n[Протест]\nдля языка \"English\"\n"
            "Внесите изменения в настройках программы\n"
            "или задайте иной язык отчетов в параметрах регаты");
}

TEST_F(TranslateReportTextTest, UsesTheInstalledTableAndLanguage) {
  ReportLanguages() = table;
  // With a null source no language is known, so the text comes back as it was and without a
  // message.
  SetReportLanguageNameSource([] { return std::string("English"); });
  EXPECT_EQ(TranslateReportText("Гонка", true), "Race");
  SetReportLanguageNameSource(nullptr);
  EXPECT_EQ(TranslateReportText("Гонка", true), "Гонка");
  ReportLanguages() = {};
  EXPECT_TRUE(presenter.plainMessages.empty());
}

TEST(ReportTranslation, EmptyTableNeverTranslates) {
  NoticePresenter presenter;
  EXPECT_EQ(TranslateReportText(ReportLanguageTable{}, "English", "Гонка", true), "Гонка");
  EXPECT_TRUE(presenter.plainMessages.empty());
}

}  // namespace
