// The settings dialog's built-in tables: skins, transliteration, the report
// dictionary and the language columns, and the language file.
#include "core/report_translation.h"
#include "core/text.h"
#include "platform/grid_table.h"
#include "settings_fixture.h"
#include "strict_presenter.h"

namespace {

// Cells takes the column first, then the row. The grid starts longer than the built-in table and
// with one Latin cell spoiled, so the reset has to cut rows as well as rewrite them: 34 rows are
// row 0 plus the 33 Russian letters, from а at row 1 to я at row 33.
TEST_F(SettingsTest, TransliterationResetGivesTheBuiltInTable) {
  setup->TranslitGrid->SetRowCount(50);
  setup->TranslitGrid->SetCells(0, 40, "ы");
  setup->TranslitGrid->SetCells(1, 1, "x");
  setup->TranslitButtonClick();
  const TAdvStringGrid& grid = *setup->TranslitGrid;
  ASSERT_EQ(grid.RowCount(), 34);
  struct Case {
    int row;
    const char *russian, *latin;
  } cases[] = {{1, "а", "a"}, {7, "ё", "jo"}, {27, "щ", "shh"}, {28, "ъ", "#"}, {30, "ь", "'"}, {33, "я", "ya"}};
  for (const Case& c : cases) {
    EXPECT_EQ(grid.Cells(0, c.row), c.russian) << c.row;
    EXPECT_EQ(grid.Cells(1, c.row), c.latin) << c.row;
  }
  // Runs the reset table through the real conversion. Letters that give several characters tell
  // the most: щ becomes shh, ё becomes jo and ж becomes zh, while the blanks pass through.
  EXPECT_EQ(Transliterate("щука и ёж", setup->TranslitTable()), "shhuka i jozh");
}

TEST_F(SettingsTest, SkinButtonsFollowTheElement) {
  struct Case {
    const char* skin;
    bool font, background, transparent;
  } cases[] = {
      {"SkinMain", true, false, false},          {"SkinGrid", true, false, false},
      {"SkinFixedCells", true, true, true},      {"SkinGridOddLine", false, true, true},
      {"SkinColumnMedalRace", false, true, true}, {"SkinHint", false, true, false},
      {"SkinColumnFinalRace", true, true, true},
  };
  EXPECT_FALSE(setup->FontButton->Enabled);
  EXPECT_FALSE(setup->BackgroundButton->Enabled);
  for (const Case& c : cases) {
    // Ticking alone has to move CurrentSkin and switch all three buttons. The order of the cases
    // also shows up a stale button: SkinFixedCells enables all three, then SkinGridOddLine must
    // take the font away again.
    setup->Skin(c.skin)->SetChecked(true);
    EXPECT_EQ(setup->CurrentSkin, setup->Skin(c.skin));
    EXPECT_EQ(setup->FontButton->Enabled, c.font) << c.skin;
    EXPECT_EQ(setup->BackgroundButton->Enabled, c.background) << c.skin;
    EXPECT_EQ(setup->NoBackgroundButton->Enabled, c.transparent) << c.skin;
  }
}

class SkinResetTest : public SettingsTest {
 protected:
  // Marks every element so that later checks can tell one left alone (still red, Comic, lime and
  // italic) from one that was reset. Font.Size is not spoiled.
  void SpoilAll() {
    for (TRadioButton* skin : setup->Skins) {
      skin->Color = clRed;
      skin->Font.Name = "Comic";
      skin->Font.Color = clLime;
      skin->Font.Style = fsItalic;
    }
  }
};

TEST_F(SkinResetTest, YesResetsAllButTheFinalRaceColumns) {
  SpoilAll();
  presenter.AnswerMessage(mrYes);
  setup->DefaultButtonClick();
  ASSERT_EQ(presenter.messages.size(), 1u) << "no font offer without the table font current";
  const auto& defaults = SkinElementDefaults();
  // Skins and the defaults run in parallel, index for index. The bound i + 1 < size() leaves out
  // the last entry, the final race columns, which the reset passes over; their spoiled red is
  // checked after the loop.
  for (size_t i = 0; i + 1 < defaults.size(); ++i) {
    const TRadioButton* skin = setup->Skins[i];
    EXPECT_EQ(skin->Color, defaults[i].background) << skin->Name;
    EXPECT_EQ(skin->Font.Name, SETUP_FONT_NAME) << skin->Name;
    EXPECT_EQ(skin->Font.Color, defaults[i].resetFontColour) << skin->Name;
    EXPECT_EQ(skin->Font.Style, defaults[i].bold ? fsBold : 0) << skin->Name;
  }
  EXPECT_EQ(setup->Skin("SkinFixedCells")->Font.Color, clBlack);
  EXPECT_EQ(setup->Skin("SkinColumnFinalRace")->Color, clRed);
}

TEST_F(SkinResetTest, NoResetsTheTickedElementAndTheTableFontStillReachesTheBackgrounds) {
  SpoilAll();
  setup->Skin("SkinGrid")->SetChecked(true);
  // Answers are used in the order they are queued. The second question comes only because
  // SkinGrid, the table font, is ticked; the Yes test above ticks nothing and stops after one.
  presenter.AnswerMessage(mrNo);  // reset all?
  presenter.AnswerMessage(mrNo);  // table font to the others?
  setup->DefaultButtonClick();
  ASSERT_EQ(presenter.messages.size(), 2u);
  EXPECT_EQ(presenter.messages[1].text, "Задать этот шрифт и размер для других элементов таблицы ?");
  EXPECT_EQ(setup->Skin("SkinGrid")->Font.Name, SETUP_FONT_NAME);
  EXPECT_EQ(setup->Skin("SkinGrid")->Color, clBtnFace);
  // After No to the font offer the other elements fall into two groups: SkinColumnSumPlace keeps
  // Comic, while SkinColumnOddRace still takes the table font and its plain style. Both stay red.
  EXPECT_EQ(setup->Skin("SkinColumnSumPlace")->Font.Name, "Comic") << "not reset, not given the font";
  EXPECT_EQ(setup->Skin("SkinColumnSumPlace")->Color, clRed);
  const TRadioButton* odd = setup->Skin("SkinColumnOddRace");
  EXPECT_EQ(odd->Font.Name, SETUP_FONT_NAME);
  EXPECT_EQ(odd->Font.Style, 0) << "the background elements take the style too";
  EXPECT_EQ(odd->Font.Color, clLime) << "but keep their colour";
  EXPECT_EQ(odd->Color, clRed);

  // Yes to the same offer reaches the first group too, but hands over less: the name changes from
  // Comic while italic stays.
  presenter.AnswerMessage(mrYes);
  setup->ApplyFontToOthers();
  EXPECT_EQ(setup->Skin("SkinColumnSumPlace")->Font.Name, SETUP_FONT_NAME);
  EXPECT_EQ(setup->Skin("SkinColumnSumPlace")->Font.Style, fsItalic) << "style stays";
}

TEST_F(SkinResetTest, FontAndColourDialogsChangeOnlyWhatWasChosen) {
  SpoilAll();
  TFont chosen;
  chosen.Name = "Liberation Sans";
  chosen.Size = 14;
  chosen.Style = fsBold;
  chosen.Color = clNavy;
  // An empty optional stands for a cancelled dialog. The hooks below capture both variables by
  // reference, so emptying them later makes the same hooks act as cancelled dialogs.
  std::optional<TFont> fontAnswer = chosen;
  std::optional<TColor> colourAnswer = clAqua;
  setup->ChooseFont = [&](const TFont&) { return fontAnswer; };
  setup->ChooseColour = [&](TColor) { return colourAnswer; };

  FailOnUnscripted(presenter);  // the table-font offer is for the table font only
  setup->Skin("SkinColumnSumPoints")->SetChecked(true);
  setup->FontButton->Click();
  setup->BackgroundButton->Click();
  EXPECT_EQ(setup->Skin("SkinColumnSumPoints")->Font, chosen);
  EXPECT_EQ(setup->Skin("SkinColumnSumPoints")->Color, clAqua);
  presenter.Strict(nullptr);

  setup->FontForAllButton->Click();
  const TRadioButton* hint = setup->Skin("SkinHint");
  EXPECT_EQ(hint->Font.Name, "Liberation Sans");
  EXPECT_EQ(hint->Font.Size, 14);
  EXPECT_EQ(hint->Font.Color, clLime) << "colour and style stay";
  EXPECT_EQ(hint->Font.Style, fsItalic);

  fontAnswer.reset();
  colourAnswer.reset();
  setup->ReportFontButton->Click();
  setup->BackgroundButton->Click();
  // Tahoma also shows that neither SpoilAll nor FontForAllButton reached the report font, which is
  // not one of the Skins.
  EXPECT_EQ(setup->ReportFont->Font.Name, "Tahoma") << "cancelled dialogs change nothing";
  EXPECT_EQ(setup->Skin("SkinColumnSumPoints")->Color, clAqua);
}

// With true, FillDefaultLanguage keeps the translations already in the grid; ResetLangClick writes
// the built-in English back. The second fill adds no row for a text that is already there, so the
// count stays 75, the header plus 74 texts.
TEST_F(SettingsTest, DictionaryFillOverwritesOnlyRussianAndEnglish) {
  TAdvStringGrid& lang = *setup->LangGrid;
  setup->FillDefaultLanguage(false);
  ASSERT_EQ(lang.RowCount(), 75);
  EXPECT_EQ(lang.Cells(0, 0), "Русский");
  // Sorted, line breaks as backslash-n.
  for (int r = 2; r < lang.RowCount(); ++r) EXPECT_LE(Cp1251UpperCase(lang.Cells(0, r - 1)), Cp1251UpperCase(lang.Cells(0, r)));
  // Rows are looked up by their Russian text because their place depends on the sort. Starting at
  // -1 makes a text that is not found fail the checks below.
  int race = -1, wrapped = -1;
  for (int r = 1; r < lang.RowCount(); ++r) {
    if (lang.Cells(0, r) == "Гонка") race = r;
    if (lang.Cells(0, r) == "Зона\\nу старт.\\nлинии") wrapped = r;
  }
  ASSERT_GT(race, 0);
  ASSERT_GT(wrapped, 0);
  EXPECT_EQ(lang.Cells(1, wrapped), "Arrive to\\nstart zone");

  lang.SetCells(1, race, "Heat");
  lang.SetCells(2, race, "Гонка (укр)");
  setup->FillDefaultLanguage(true);
  EXPECT_EQ(lang.Cells(1, race), "Heat") << "kept on load";
  EXPECT_EQ(lang.RowCount(), 75);
  // The row number found earlier still holds, since the Russian texts, and with them the sort
  // order, have not changed.
  setup->ResetLangClick();
  EXPECT_EQ(lang.Cells(1, race), "Race");
  EXPECT_EQ(lang.Cells(2, race), "Гонка (укр)");
}

TEST_F(SettingsTest, LanguageFileRoundTripsAndGainsMissingBuiltInTexts) {
  setup->FillDefaultLanguage(false);
  TAdvStringGrid& lang = *setup->LangGrid;
  // Hard cases for a comma-separated file. The comma and the quotes force quoting, with each inner
  // quote doubled; the backslash-n is two plain characters and is written as it stands. The next
  // cell holds a real line break, which goes to the file as the single character 0x0B.
  lang.SetCells(2, 1, "Перевод, с запятой и \"кавычками\"\\nв две строки");
  lang.SetCells(2, 5, "перший\r\nдругий");
  ASSERT_TRUE(SaveLang());
  const std::string bytes = Bytes(LangFileName);
  EXPECT_EQ(bytes.rfind("Русский,Английский,Украинский\r\n", 0), 0u);
  EXPECT_NE(bytes.find("\"Перевод, с запятой и \"\"кавычками\"\"\\nв две строки\""), std::string::npos);
  EXPECT_NE(bytes.find("\"перший\x0B" "другий\""), std::string::npos);

  // Restart destroys this dialog, so the cells are copied out first and lang must not be used
  // after it. saved is indexed row first, the reverse of Cells.
  std::vector<std::vector<std::string>> saved;
  for (int r = 0; r < lang.RowCount(); ++r) {
    saved.emplace_back();
    for (int c = 0; c < lang.ColCount(); ++c) saved.back().push_back(lang.Cells(c, r));
  }
  Restart();
  ASSERT_EQ(setup->LangGrid->RowCount(), static_cast<int>(saved.size()));
  for (int r = 0; r < setup->LangGrid->RowCount(); ++r)
    for (int c = 0; c < setup->LangGrid->ColCount(); ++c)
      EXPECT_EQ(setup->LangGrid->Cells(c, r), saved[r][c]) << r << "," << c;
  EXPECT_EQ(ReportLanguages().Cell(2, 1), saved[1][2]) << "the core's table follows the grid";

  // A file without a built-in text gains it; other rows stay as they are.
  ASSERT_TRUE(WriteFileAtomically(LangFileName, "Русский,Английский,Украинский\r\nГонка,Heat,Перегони\r\n"));
  Restart();
  const TAdvStringGrid& loaded = *setup->LangGrid;
  // The file gave the header and one text, so the other 73 rows were added on load.
  EXPECT_EQ(loaded.RowCount(), 75);
  bool referee = false;
  for (int r = 1; r < loaded.RowCount(); ++r) {
    if (loaded.Cells(0, r) == "Судья на старте") referee = loaded.Cells(1, r) == "Referee of start";
    if (loaded.Cells(0, r) == "Гонка") {
      EXPECT_EQ(loaded.Cells(1, r), "Heat");
      EXPECT_EQ(loaded.Cells(2, r), "Перегони");
    }
  }
  EXPECT_TRUE(referee);
}

TEST_F(SettingsTest, ReportLanguageListComesFromTheTable) {
  SetReportLanguage("");
  SetInternational(true);
  LoadLang();
  EXPECT_EQ(ReportLanguageChoices(), (std::vector<std::string>{"Русский", "Английский", "Украинский"}));
  EXPECT_EQ(ReportLanguage(), "Английский");
}

// Crafted language files are refused with one message; the table in use
// stays. A wide first line would make every line as wide; a very wide or
// very long table would grow by the built-in texts to far more than any
// translation table (a file of a million commas took gigabytes).
TEST_F(SettingsTest, CraftedLanguageFileIsRefusedWithoutBuildingItsTable) {
  // Two wide lines make ";" the separator.
  const std::string wide = std::string(4000, ';').append("\r\n");
  // 4000 separators make 4001 columns. Carried over to all 20002 lines, that would be about 80
  // million cells from a file of some 68 KB.
  std::string wideHead = wide + wide;
  for (int i = 0; i < 20000; ++i) wideHead += "x\r\n";
  std::string longTable = "Русский,Английский\r\n";
  for (int i = 0; i < 200000; ++i) longTable += "a,b\r\n";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"wide first lines", wideHead},
      {"a million commas", std::string(1000000, ',')},
      {"a table too long", longTable},
  };
  setup->FillDefaultLanguage(false);
  TAdvStringGrid& lang = *setup->LangGrid;
  // LoadLang runs on this same dialog, not through Restart, because the table already in the grid
  // has to survive each refusal.
  const int rows = lang.RowCount(), cols = lang.ColCount();
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteFileAtomically(LangFileName, c.text)) << c.name;
    presenter.messages.clear();
    LoadLang();
    ASSERT_EQ(presenter.messages.size(), 1u) << c.name;
    EXPECT_NE(presenter.messages[0].text.find("поврежден"), std::string::npos) << c.name;
    EXPECT_EQ(lang.RowCount(), rows) << c.name;
    EXPECT_EQ(lang.ColCount(), cols) << c.name;
  }
}

TEST_F(SettingsTest, LanguageColumnsAreAddedAndDeletedWithTheirRules) {
  setup->FillDefaultLanguage(false);
  TAdvStringGrid& lang = *setup->LangGrid;
  EXPECT_FALSE(setup->AddLang->Enabled);
  setup->NewLang->SetText("  Немецкий ");
  EXPECT_TRUE(setup->AddLang->Enabled);
  setup->AddLangClick();
  ASSERT_EQ(lang.ColCount(), 4);
  EXPECT_EQ(lang.Cells(3, 0), "Немецкий");
  EXPECT_EQ(lang.Cells(3, 7), lang.Cells(0, 7)) << "starts as the Russian text";
  EXPECT_EQ(lang.Col(), 3);

  lang.SetCol(1);
  setup->DelLangClick();
  EXPECT_EQ(lang.ColCount(), 4);
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_EQ(presenter.messages[0].text, "Удалить язык \"Английский\" - нельзя ");

  // Unlike English, the Ukrainian column may go, but only after Yes. Deleting column 2 moves
  // Немецкий from column 3 into its place.
  lang.SetCol(2);
  presenter.AnswerMessage(mrNo);
  setup->DelLangClick();
  EXPECT_EQ(lang.ColCount(), 4);
  presenter.AnswerMessage(mrYes);
  setup->DelLangClick();
  EXPECT_EQ(presenter.messages.back().text, "Удалить язык <br><b>\"Украинский\"");
  ASSERT_EQ(lang.ColCount(), 3);
  EXPECT_EQ(lang.Cells(2, 0), "Немецкий");
}

TEST_F(SettingsTest, ListPagesSortAndRefillTheCurrentList) {
  // The sort and refill buttons work on the current list, which is set by changing a memo; before
  // the first change there is only a notice.
  setup->MemoDefaultButtonClick();
  ASSERT_EQ(presenter.plainMessages.size(), 1u) << "no current list yet";
  setup->RoleMemo->SetLines({"кок", "юнга", "капитан"});
  EXPECT_EQ(setup->CurrentList, 4);
  EXPECT_NE(setup->MemoLabel->Caption.find("Должность"), std::string::npos);
  setup->MemoSortButtonClick();
  EXPECT_EQ(setup->RoleMemo->Lines(), (std::vector<std::string>{"капитан", "кок", "юнга"}));
  setup->MemoDefaultButtonClick();
  EXPECT_EQ(setup->RoleMemo->Lines().size(), 13u) << "the built-in roles";

  setup->RzrEngMemo->SetLines({"z", "a"});
  setup->MemoSortButtonClick();
  EXPECT_EQ(setup->RzrEngMemo->Lines(), (std::vector<std::string>{"z", "a"})) << "ranks keep their order";

  // Showing refills emptied ranks, qualifications, roles and yacht types, not countries.
  setup->RzrEngMemo->ClearLines();
  setup->CountryesMemo->ClearLines();
  setup->FormShow();
  EXPECT_EQ(setup->RzrEngMemo->Lines().front(), "-");
  EXPECT_EQ(setup->RzrEngMemo->Lines()[1], "n/a");
  EXPECT_TRUE(setup->CountryesMemo->Lines().empty());
  EXPECT_FALSE(setup->IsChanged->Checked());
}

TEST_F(SettingsTest, TemplateFileChoiceKeepsProgramFolderFilesByName) {
  setup->TemplatesGrid->SetRow(1);
  presenter.AnswerFile(Utf8ToCp1251(folder.string()) + "/Бланк.doc");
  // The arguments are row, then column, and the row argument decides where the choice goes: the
  // selected row is still 1 when the second call fills row 2. Either column fills both cells, the
  // name without extension and the file. A file in the program folder is kept as a bare name, one
  // elsewhere with its full path.
  setup->TemplatesGridEllipsClick(1, 2);
  EXPECT_EQ(setup->TemplatesGrid->Cells(1, 1), "Бланк");
  EXPECT_EQ(setup->TemplatesGrid->Cells(2, 1), "Бланк.doc");

  presenter.AnswerFile("/srv/forms/Заявка.odt");
  setup->TemplatesGridEllipsClick(2, 1);
  EXPECT_EQ(setup->TemplatesGrid->Cells(1, 2), "Заявка");
  EXPECT_EQ(setup->TemplatesGrid->Cells(2, 2), "/srv/forms/Заявка.odt");

  presenter.AnswerFile(std::nullopt);
  setup->TemplatesGridEllipsClick(2, 1);
  EXPECT_EQ(setup->TemplatesGrid->Cells(1, 2), "Заявка") << "no choice changes nothing";
}

}  // namespace
