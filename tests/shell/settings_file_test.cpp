// The settings file: the first start, the dialog's OK, Apply and Cancel, a
// restart, unreadable values, emptied lists and the passwords.
#include <algorithm>
#include <functional>

#include "core/cell_marks.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "platform/control_store.h"
#include "platform/grid_table.h"
#include "settings_fixture.h"
#include "strict_presenter.h"

namespace {

// A heading line switches collection on or off and is not a key itself; blank lines are skipped. A
// line without "=" is returned whole, which is how the Translit rows, stored as bare fields, are
// read. A section found twice gives the keys of both.
std::vector<std::string> KeysOf(const std::vector<std::string>& lines, const std::string& section) {
  std::vector<std::string> keys;
  bool inside = false;
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] == '[') {
      inside = line == "[" + section + "]";
      continue;
    }
    if (inside && !line.empty()) keys.push_back(line.substr(0, line.find('=')));
  }
  return keys;
}

// The default sets a missing key apart from one that is present with an empty value, as NewLang is
// after the first start.
std::string ValueOf(const std::vector<std::string>& lines, const std::string& section, const std::string& key) {
  return IniReadString(IniText(lines), section, key, "<missing>");
}

// Every control's state as text, walked in tree order, so that two stores
// can be compared control by control.
std::vector<std::string> StoreState(const TComponent& root) {
  std::vector<std::string> state;
  // The walker calls itself for the children, so it needs a named std::function captured by
  // reference; a plain auto lambda could not refer to itself here.
  std::function<void(const TComponent&)> walk = [&](const TComponent& c) {
    std::string s = c.Name + ":";
    // The checks are independent, not a chain: a control that is of several of these kinds adds
    // each part of its state.
    if (auto* box = dynamic_cast<const TCheckableControl*>(&c)) s += box->Checked() ? "1" : "0";
    if (auto* edit = dynamic_cast<const TCustomEdit*>(&c)) s += edit->Text();
    if (auto* memo = dynamic_cast<const TMemo*>(&c)) s += JoinList(memo->Lines(), "|", true);
    if (auto* spin = dynamic_cast<const TAdvSpinEdit*>(&c)) s += std::to_string(spin->Value());
    if (auto* group = dynamic_cast<const TRadioGroup*>(&c)) s += std::to_string(group->ItemIndex());
    if (auto* grid = dynamic_cast<const TAdvStringGrid*>(&c)) {
      for (int r = 0; r < grid->RowCount(); ++r)
        for (int col = 0; col < grid->ColCount(); ++col) s += grid->Cells(col, r) + "|";
    }
    // Fonts and colours are settings only for the skin radio buttons and the report font. Other
    // controls are left out, so a difference in their looks does not fail a comparison.
    if (c.ClassName() == "TRadioButton" || c.Name == "ReportFont") {
      const TFont& f = c.Font;
      s += " " + f.Name + std::to_string(f.Size) + "/" + std::to_string(f.Color) + "/" + std::to_string(f.Style) +
           "/" + std::to_string(c.Color);
    }
    // The parent is stored before its children, so equal trees give equal positions and two lists
    // can be compared index by index.
    state.push_back(s);
    for (const auto& child : c.Children()) walk(*child);
  };
  walk(root);
  return state;
}

TEST_F(SettingsTest, FirstStartWritesEverySectionInOrderWithTheFirstStartValues) {
  // The dialog is cancelled, so whatever the file holds afterwards comes from the first start and
  // not from an OK.
  presenter.AnswerModal([](TForm&) { return mrCancel; });
  SetupItemClick();
  ASSERT_TRUE(FileExists(SetupFileName));
  ASSERT_TRUE(FileExists(LangFileName));

  // The order is part of the check: the three general sections, one section for each skin element,
  // then the fonts and lists.
  std::vector<std::string> expected = {"Program", "History", "MainParams"};
  for (const auto& skin : SkinElementDefaults()) expected.push_back(skin.name);
  for (const char* s : {"ReportFont", "OwnScoresSystem", "Templates", "Translit"}) expected.push_back(s);
  EXPECT_EQ(Sections(), expected);

  const std::vector<std::string> lines = SettingsLines();
  EXPECT_EQ(lines[0], "[Program]");
  EXPECT_EQ(lines[1], "Version=1.13.91 : 25-04-2024");
  EXPECT_EQ(lines[2], "");

  // The keys are compared as one ordered list, so a setting added, dropped or moved has to be
  // changed here too. The two password keys are absent because passwords are not written to this
  // file.
  std::vector<std::string> keys = {
      "IsChanged", "AutoReload", "AutoDic", "ShowDoubleYachts", "AutoRecalc", "HistroyLength", "AutoResort",
      "MultiLineTable", "AlwaysAdvEdit", "GoCrewFirst", "AlwaysEditor", "EditOnlySailNumber", "TimerOnAllRows",
      "NotCheckIsProtocol", "PaintSailorToFleetColor", "PaintProtocolToFleetColor", "RzrRusMemo", "RzrEngMemo",
      "CountryesMemo", "CvalMemo", "RoleMemo", "YachtTypesMemo", "ClassTypesRusMemo", "ClassTypesEngMemo",
      "NotUseSkins", "RowsPadding", "NoActiveCellColumnsShow", "UseSystemFont"};
  for (const auto& skin : SkinElementDefaults()) keys.push_back(skin.name);
  for (const char* k : {"OwnMaxMinSortOrder", "ColsPadding", "RadioGroup1", "SystemDatFormat", "DDMMYYYY",
                        "DDmmmYYYY", "DDmmmmYYYY", "DDMM", "UseMyTmpDir", "NewLang", "ORCUrl", "VFPS_Username",
                        "VfpsServiceBase", "UseProxy", "ProxyServer", "ProxyPort", "ProxyUsername"})
    keys.push_back(k);
  EXPECT_EQ(KeysOf(lines, "MainParams"), keys);

  struct Case {
    const char* key;
    std::string value;
  } cases[] = {
      {"AutoReload", "yes"},    {"AutoRecalc", "no"},      {"HistroyLength", "5"},   {"RowsPadding", "4"},
      {"ColsPadding", "4"},     {"RadioGroup1", "-1"},     {"SystemDatFormat", "yes"}, {"DDMM", "no"},
      {"SkinMain", "no"},       {"EditOnlySailNumber", "yes"}, {"NewLang", ""},
      {"ORCUrl", "https://data.orc.org/public/WPub.dll?action=DownRMS&CountryId=RUS&ext=csv"},
      {"CvalMemo", "я/к" + FILEWRAPDELIMITER + "1кл" + FILEWRAPDELIMITER + "2кл" + FILEWRAPDELIMITER + "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueOf(lines, "MainParams", c.key), c.value) << c.key;
  // Lists are stored on one line with a delimiter between the entries, so the number of fields is
  // the number of yacht types.
  EXPECT_EQ(FieldCount(ValueOf(lines, "MainParams", "YachtTypesMemo"), FILEWRAPDELIMITER, true), 32);

  EXPECT_EQ(ValueOf(lines, "SkinColumnSumPlace", "Background"), "0x00F8F3F4");
  EXPECT_EQ(ValueOf(lines, "SkinColumnSumPlace", "StyleBold"), "yes");
  EXPECT_EQ(ValueOf(lines, "ReportFont", "Name"), "Tahoma");
  EXPECT_EQ(ValueOf(lines, "ReportFont", "Height"), "-13");
  EXPECT_EQ(KeysOf(lines, "OwnScoresSystem"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(ValueOf(lines, "OwnScoresSystem", "1"), "1" + PARDELIMITER + "1" + PARDELIMITER + PARDELIMITER);
  EXPECT_EQ(ValueOf(lines, "Templates", "2"),
            "Протестовый бланк" + PARDELIMITER + "БланкПротеста.doc" + PARDELIMITER);
  // One row for each letter of the Russian alphabet, in order: "ё" is the seventh letter and so
  // stands at index 6. Its whole line serves as the key because it has no "=".
  EXPECT_EQ(KeysOf(lines, "Translit").size(), 33u);
  EXPECT_EQ(KeysOf(lines, "Translit")[6], "ё" + PARDELIMITER + "jo" + PARDELIMITER);
}

// The scripted answers are used in order. The first click takes two of them, since Apply saves and
// shows the dialog again, where Cancel then ends it.
TEST_F(SettingsTest, ApplySavesAndReopensCancelTakesBackOkSaves) {
  // Apply with a change: saved, and the dialog shows again.
  presenter.AnswerModal([](TForm& f) {
    static_cast<TSetupForm&>(f).AutoRecalc->SetChecked(true);
    return SETUP_APPLY_RESULT;
  });
  // Cancel after changes: nothing is saved and the store takes the saved values back.
  presenter.AnswerModal([](TForm& f) {
    auto& s = static_cast<TSetupForm&>(f);
    s.HistroyLength->SetValue(42);
    s.CountryesMemo->SetLines({"FRA"});
    return mrCancel;
  });
  SetupItemClick();
  EXPECT_EQ(presenter.modalForms.size(), 2u);
  EXPECT_TRUE(setup->AutoRecalc->Checked());
  // The cancelled 42 and the single country are gone, and the lists and values are those of the
  // last save. The applied AutoRecalc stays because it was saved before the Cancel.
  EXPECT_EQ(setup->HistroyLength->Value(), 5);
  EXPECT_EQ(setup->CountryesMemo->Lines().size(), 8u);
  EXPECT_EQ(ValueOf(SettingsLines(), "MainParams", "AutoRecalc"), "yes");
  EXPECT_EQ(ValueOf(SettingsLines(), "MainParams", "HistroyLength"), "5");

  presenter.AnswerModal([](TForm& f) {
    static_cast<TSetupForm&>(f).HistroyLength->SetValue(12);
    return mrOk;
  });
  SetupItemClick();
  EXPECT_EQ(presenter.modalForms.size(), 3u);
  EXPECT_EQ(setup->HistroyLength->Value(), 12);
  EXPECT_EQ(ValueOf(SettingsLines(), "MainParams", "HistroyLength"), "12");
}

TEST_F(SettingsTest, CancelWithChangesAsksBeforeThrowingThemAway) {
  // The dialog is prepared without being run, so each click on Cancel can be judged by the
  // ModalResult it leaves.
  setup->FormShow();
  FailOnUnscripted(presenter);
  EXPECT_FALSE(setup->IsChanged->Checked());
  setup->ModalResult = mrNone;
  setup->CancelButton->Click();
  EXPECT_EQ(setup->ModalResult, mrCancel) << "nothing changed: closes at once";

  // The result is reset before each scenario; a value left from the previous click would make the
  // next check pass by itself.
  setup->ModalResult = mrNone;
  setup->ScoresGrid->SetCells(2, 1, "+1");
  setup->CancelButton->Click();
  EXPECT_EQ(setup->ModalResult, mrCancel) << "a grid cell is no change that asks";

  setup->ModalResult = mrNone;
  setup->NotUseSkins->SetChecked(true);
  presenter.AnswerMessage(mrCancel);
  setup->CancelButton->Click();
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_EQ(presenter.messages[0].text, "Прекратить настройки с потерей всех изменений ?");
  EXPECT_EQ(setup->ModalResult, mrNone) << "the dialog stays open";
  // The change is still pending after the refused Cancel, so the second click asks again and this
  // time may close.
  presenter.AnswerMessage(mrYes);
  setup->CancelButton->Click();
  EXPECT_EQ(setup->ModalResult, mrCancel);
}

TEST_F(SettingsTest, ClosingTheWindowAsksLikeCancelButOkDoesNot) {
  setup->FormShow();
  FailOnUnscripted(presenter);
  // The handler is checked before it is called, because calling an empty one would end the test
  // with an exception instead of a plain failure.
  ASSERT_TRUE(static_cast<bool>(setup->OnCloseQuery));
  EXPECT_TRUE(setup->OnCloseQuery(mrCancel)) << "nothing changed";

  // The argument is the result the window closes with: OK passes without a question, while Cancel
  // asks once there is a change. A false return keeps the window open.
  setup->NotUseSkins->SetChecked(true);
  EXPECT_TRUE(setup->OnCloseQuery(mrOk)) << "OK keeps the changes: nothing to ask";
  presenter.AnswerMessage(mrNo);
  EXPECT_FALSE(setup->OnCloseQuery(mrCancel));
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_EQ(presenter.messages[0].text, "Прекратить настройки с потерей всех изменений ?");
  presenter.AnswerMessage(mrYes);
  EXPECT_TRUE(setup->OnCloseQuery(mrCancel));
}

TEST_F(SettingsTest, ARestartRestoresEveryControl) {
  LoadSetupFile();  // the first start: no settings file yet
  TSetupForm& s = *setup;
  // Each box is flipped from its first-start state, so a restart that fell back to the defaults
  // would be noticed whichever way a default stands.
  for (TCheckBox* box : {s.AutoReload, s.AutoDic, s.AutoRecalc, s.MultiLineTable, s.GoCrewFirst, s.NotUseSkins,
                         s.OwnMaxMinSortOrder, s.UseProxy, s.UseMyTmpDir})
    box->SetChecked(!box->Checked());
  s.HistroyLength->SetValue(17);
  s.RowsPadding->SetValue(8);
  s.ColsPadding->SetValue(11);
  s.DDmmmmYYYY->SetChecked(true);
  s.RoleMemo->SetLines({"капитан", "кок"});
  s.CountryesMemo->SetLines({"GER"});
  s.ORCUrl->SetText("https://example.org/rms.csv");
  s.VFPS_Username->SetText("судья");
  // The passwords are compared like every other edit, though they come back from the secret store
  // and not from the settings file.
  s.VFPS_Password->SetText("тайна=1¶");
  s.ProxyServer->SetText("proxy.local");
  s.ProxyPort->SetText("3128");
  s.ProxyUsername->SetText("me");
  s.ProxyPassword->SetText("p@ss");
  s.NewLang->SetText("Немецкий");
  s.Skins[3]->Font.Name = "Arial";
  s.Skins[3]->Font.Size = 12;
  s.Skins[3]->Color = clYellow;
  s.Skins[0]->SetChecked(true);
  s.ReportFont->Font.Name = "Courier New";
  s.ReportFont->Font.Style = fsItalic;
  // The list starts with two rows under the heading, so the grid has to grow to four rows before
  // row 3 can be filled.
  s.ScoresGrid->SetRowCount(4);
  s.ScoresGrid->SetCells(0, 3, "DNF");
  s.ScoresGrid->SetCells(1, 3, OWN_INSTART1);
  s.ScoresGrid->SetCells(2, 3, "*2");
  s.TemplatesGrid->SetCells(1, 1, "Заявка");
  s.TemplatesGrid->SetCells(2, 1, "/srv/forms/заявка.odt");
  s.TranslitGrid->SetCells(1, 3, "w");
  s.NewLang->SetText("Немецкий");
  s.AddLangClick();
  // A comma, quotes and a typed backslash with "n", two characters and not a line break, all have
  // to survive the trip through the language file.
  s.LangGrid->SetCells(3, 2, "Перевод, \"в кавычках\"\\nвторая строка");
  s.ApplayClick();  // the button saves what was changed
  ASSERT_TRUE(SaveSetupFile());

  // The state is taken before the restart and compared with what setup holds afterwards. The saved
  // bytes are kept as well, to show that loading and saving again changes nothing.
  const std::vector<std::string> before = StoreState(s);
  const std::string saved = Bytes(SetupFileName);
  Restart();
  const std::vector<std::string> after = StoreState(*setup);
  // The loop below uses one index for both lists, so a difference in length must stop the test
  // first.
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Cp1251ToUtf8(after[i]), Cp1251ToUtf8(before[i]));
  // Reading the file is no change in the dialog: the next save writes it again.
  ASSERT_TRUE(SaveSetupFile());
  EXPECT_EQ(Bytes(SetupFileName), saved);
}

TEST_F(SettingsTest, NoPasswordReachesAnyFileAndOldOnesMoveOut) {
  const std::string vfps = "Гонщик2024", proxy = "proxy-secret";
  setup->VFPS_Password->SetText(vfps);
  setup->ProxyPassword->SetText(proxy);
  ASSERT_TRUE(SaveSetupFile());
  // Both files are searched for each password in three forms: plain, encoded and scrambled. The
  // check on "Password=" then rules out even an empty key.
  for (const std::string& file : {SetupFileName, LangFileName}) {
    const std::string bytes = Bytes(file);
    for (const std::string& secret : {vfps, proxy}) {
      EXPECT_EQ(bytes.find(secret), std::string::npos) << file;
      EXPECT_EQ(bytes.find(EncodePasswordValue(secret)), std::string::npos) << file;
      EXPECT_EQ(bytes.find(ScramblePassword(secret)), std::string::npos) << file;
    }
    EXPECT_EQ(bytes.find("Password="), std::string::npos) << file;
  }
  EXPECT_EQ(secrets.Load("VFPS_Password"), vfps);
  EXPECT_EQ(secrets.Load("ProxyPassword"), proxy);
  EXPECT_NE(setup->SecretNote->Caption.find("только до закрытия программы"), std::string::npos);

  // A file of an older run that still holds scrambled passwords.
  SessionSecretStore fresh;
  // The new store is empty, so the old passwords can only come from the file written below.
  SetProgramSecrets(&fresh);
  std::vector<std::string> lines = SettingsLines();
  auto at = std::find(lines.begin(), lines.end(), "[MainParams]");
  // Inserting after the heading needs a heading that was found; one step past the end of the list
  // would be undefined.
  ASSERT_NE(at, lines.end());
  lines.insert(at + 1, {"VFPS_Password=" + EncodePasswordValue("старый"), "ProxyPassword=" + EncodePasswordValue("px")});
  WriteSettings(lines);
  // The restart reads the encoded values into the dialog and copies them to the store. The save
  // that follows drops them from the file, so the second restart has only the store to read from.
  Restart();
  EXPECT_EQ(setup->VFPS_Password->Text(), "старый");
  EXPECT_EQ(setup->ProxyPassword->Text(), "px");
  EXPECT_EQ(fresh.Load("VFPS_Password"), "старый");
  ASSERT_TRUE(SaveSetupFile());
  EXPECT_EQ(Bytes(SetupFileName).find("Password="), std::string::npos);
  Restart();
  EXPECT_EQ(setup->VFPS_Password->Text(), "старый") << "from the secret store";
}

TEST_F(SettingsTest, EmptiedListsStayEmptyAcrossARestart) {
  // An empty list has to be saved as empty. If it were taken for a missing value, the restart
  // would bring the default lines back.
  setup->CountryesMemo->ClearLines();
  setup->ClassTypesRusMemo->ClearLines();
  // Own scoring rows 1, 2, 3; the middle one is deleted.
  setup->ScoresGrid->SetRowCount(4);
  setup->ScoresGrid->SetCells(0, 3, "3");
  setup->ScoresGrid->SetCells(1, 3, "4");
  // The delete command works on the current grid and its selected row, so both are set before each
  // use.
  setup->CurrentGrid = setup->ScoresGrid;
  setup->ScoresGrid->SetRow(2);
  setup->LineDeleteClick();
  // Every template row deleted.
  setup->CurrentGrid = setup->TemplatesGrid;
  setup->TemplatesGrid->SetRow(1);
  // Two deletes at row 1 remove both built-in templates, since the second row has moved up after
  // the first click.
  setup->LineDeleteClick();
  setup->LineDeleteClick();
  ASSERT_TRUE(SaveSetupFile());

  Restart();
  EXPECT_TRUE(setup->CountryesMemo->Lines().empty());
  EXPECT_TRUE(setup->ClassTypesRusMemo->Lines().empty());
  EXPECT_EQ(setup->RoleMemo->Lines().size(), 12u) << "a list not emptied keeps its lines";
  const TAdvStringGrid& scores = *setup->ScoresGrid;
  // Three rows are the heading and the two kept lines: "3" has moved up to row 2 and brought its
  // value "4" along.
  ASSERT_EQ(scores.RowCount(), 3);
  EXPECT_EQ(scores.Cells(0, 1), "1");
  EXPECT_EQ(scores.Cells(0, 2), "3");
  EXPECT_EQ(scores.Cells(1, 2), "4");
  // An emptied grid still has its heading and one blank row, so two rows here mean no templates.
  ASSERT_EQ(setup->TemplatesGrid->RowCount(), 2);
  EXPECT_TRUE(IsBlank(setup->TemplatesGrid->Cells(1, 1)));

  // A restart whose store already holds more rows still ends with the stored ones.
  Restart();
  EXPECT_EQ(setup->ScoresGrid->RowCount(), 3);
}

TEST_F(SettingsTest, UnreadableValuesKeepTheirDefaultsAndTheRestIsRead) {
  // Each bad value is of a different kind: words for a number or a switch, a number with a tail,
  // an unknown colour, an empty size. Good values stand next to them to show that reading goes on.
  WriteSettings({"[Program]", "Version=1", "", "[MainParams]", "HistroyLength=много", "AutoRecalc=возможно",
                 "RowsPadding=12px", "RadioGroup1=x", "AutoDic=no", "ProxyServer=gate", "", "[SkinGrid]",
                 "Height=huge", "Name=Verdana", "StyleBold=perhaps", "Background=not a colour", "",
                 "[ReportFont]", "Size=", "Name=Georgia", ""});
  ASSERT_TRUE(LoadSetupFile());
  EXPECT_EQ(setup->HistroyLength->Value(), 5);
  EXPECT_FALSE(setup->AutoRecalc->Checked());
  // "12px" is refused as a whole and not read as 12, so the default of 4 stays.
  EXPECT_EQ(setup->RowsPadding->Value(), 4);
  EXPECT_EQ(setup->RadioGroup1->ItemIndex(), -1);
  EXPECT_FALSE(setup->AutoDic->Checked());
  EXPECT_EQ(setup->ProxyServer->Text(), "gate");
  const TRadioButton* grid = setup->Skin("SkinGrid");
  EXPECT_EQ(grid->Font.Name, "Verdana");
  EXPECT_EQ(grid->Font.Height(), SETUP_FONT_HEIGHT);
  EXPECT_EQ(grid->Font.Style, 0);
  EXPECT_EQ(grid->Color, clBtnFace);
  // The name is taken although the size beside it is empty, so a bad value costs only itself and
  // not its section.
  EXPECT_EQ(setup->ReportFont->Font.Name, "Georgia");
  EXPECT_EQ(setup->ReportFont->Font.Height(), -13);
}

TEST_F(SettingsTest, SaveKeepsForeignSectionsAndDropsAFileOfAnOlderLayout) {
  // This file has the [Program] heading, so the foreign section is carried over. The [History]
  // section belongs to the program and is written anew without the old entry.
  WriteSettings({"[Program]", "Version=old", "", "[PrintPreParams]", "PrintTitle=yes", "", "[History]",
                 "LastFile1=/old.rgd", ""});
  ASSERT_TRUE(SaveSetupFile());
  std::vector<std::string> sections = Sections();
  EXPECT_EQ(sections[0], "Program");
  EXPECT_EQ(std::count(sections.begin(), sections.end(), "Program"), 1);
  EXPECT_EQ(ValueOf(SettingsLines(), "PrintPreParams", "PrintTitle"), "yes");
  EXPECT_EQ(ValueOf(SettingsLines(), "History", "LastFile1"), "<missing>") << "the history is rewritten";

  // The report dialog replaces its own section at the end.
  ASSERT_TRUE(AddSetup("PrintPreParams", {"[PrintPreParams]", "PrintTitle=no"}, false));
  sections = Sections();
  EXPECT_EQ(sections.back(), "PrintPreParams");
  EXPECT_EQ(ValueOf(SettingsLines(), "PrintPreParams", "PrintTitle"), "no");

  // Without a [Program] section the file counts as an older layout, and nothing of it is carried
  // over, the foreign section included.
  WriteSettings({"[PrintPreParams]", "PrintTitle=yes", ""});
  ASSERT_TRUE(SaveSetupFile());
  sections = Sections();
  EXPECT_EQ(std::find(sections.begin(), sections.end(), "PrintPreParams"), sections.end());

  // A section of the program's own that the file holds twice is written
  // once, and the next save writes the same bytes; a foreign one is kept as
  // it is until its dialog replaces it.
  ASSERT_TRUE(SaveSetupFile());
  // Starting from a freshly saved file, the lines append a second copy of two of the program's
  // sections and two copies of a foreign one, so both rules are tried in one save.
  std::vector<std::string> lines = SettingsLines();
  for (const char* line : {"[PrintPreParams]", "PrintTitle=yes", "", "[Templates]", "1=второй", "",
                           "[PrintPreParams]", "PrintTitle=no", "", "[Translit]", "б,b", ""})
    lines.push_back(line);
  WriteSettings(lines);
  Restart();
  ASSERT_TRUE(SaveSetupFile());
  sections = Sections();
  for (const char* name : {"Templates", "Translit"})
    EXPECT_EQ(std::count(sections.begin(), sections.end(), name), 1) << name;
  const std::string saved = Bytes(SetupFileName);
  Restart();
  ASSERT_TRUE(SaveSetupFile());
  EXPECT_EQ(Bytes(SetupFileName), saved);
  // Replacing the section removes every copy of it and writes one, so the two left in the file
  // become one.
  ASSERT_TRUE(AddSetup("PrintPreParams", {"[PrintPreParams]", "PrintTitle=yes"}, false));
  sections = Sections();
  EXPECT_EQ(std::count(sections.begin(), sections.end(), "PrintPreParams"), 1);

  // A line before the first section stays first; put under the section
  // written at the top, the next save dropped it with that section.
  lines = SettingsLines();
  lines.insert(lines.begin(), "5=x");
  WriteSettings(lines);
  ASSERT_TRUE(SaveSetupFile());
  EXPECT_EQ(SettingsLines().front(), "5=x");
  // The stray line must neither move nor multiply, so a restart and another save have to give the
  // same bytes.
  const std::string withLine = Bytes(SetupFileName);
  Restart();
  ASSERT_TRUE(SaveSetupFile());
  EXPECT_EQ(Bytes(SetupFileName), withLine);
}

TEST_F(SettingsTest, HistoryAndLastRegattaFollowAutoReload) {
  RegattaFileName = Path("кубок.rgd");
  // With reloading off, the open regatta heads the history and no LastRegatta section is written.
  setup->AutoReload->SetChecked(false);
  ASSERT_TRUE(SaveSetupFile());
  EXPECT_EQ(ValueOf(SettingsLines(), "History", "LastFile1"), RegattaFileName);
  EXPECT_EQ(ValueOf(SettingsLines(), "LastRegatta", "FileName"), "<missing>");

  // With reloading on, the same name moves to the LastRegatta section, together with the page and
  // row to return to, and the history no longer lists it. The new section stands second, right
  // after [Program].
  setup->AutoReload->SetChecked(true);
  ASSERT_TRUE(SaveSetupFile());
  const std::vector<std::string> lines = SettingsLines();
  EXPECT_EQ(ValueOf(lines, "History", "LastFile1"), "<missing>");
  EXPECT_EQ(ValueOf(lines, "LastRegatta", "FileName"), RegattaFileName);
  EXPECT_EQ(ValueOf(lines, "LastRegatta", "PageNum"), std::to_string(ActivePageIndex()));
  EXPECT_EQ(ValueOf(lines, "LastRegatta", "ClassRow"), "-1");
  EXPECT_EQ(Sections()[1], "LastRegatta");
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndReturnsFalse) {
  // The folder does not exist, so the file cannot be opened for writing whatever rights the test
  // runs with.
  SetupFileName = Path("no such folder/TillerScores.ini");
  EXPECT_FALSE(SaveSetupFile());
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("Не открыть на запись файл"), std::string::npos);
  EXPECT_NE(presenter.messages[0].text.find(SetupFileName), std::string::npos);
  EXPECT_FALSE(FileExists(LangFileName)) << "the language file is not written after a failed save";
}

// A settings file far larger than any the program writes is refused with a
// message and the settings in use stay; one of sixteen million empty lines
// took two gigabytes to read.
TEST_F(SettingsTest, AnOversizedSettingsFileIsRefusedAndTheSettingsStay) {
  // The two cases are large in different ways: 200000 short lines in a small file, and a single
  // line of 5 << 20, that is 5242880, characters.
  const struct {
    const char* name;
    std::string tail;
  } cases[] = {
      {"many empty lines", std::string(200000, '\n')},
      {"a long line", "ProxyServer=" + std::string(5u << 20, 'x') + "\r\n"},
  };
  LoadSetupFile();
  setup->ProxyServer->SetText("kept");
  for (const auto& c : cases) {
    // A valid ProxyServer=file stands before the oversized part. If the values were applied while
    // reading, it would replace "kept" before the refusal.
    ASSERT_TRUE(WriteFileAtomically(SetupFileName, "[Program]\r\nVersion=1\r\n\r\n[MainParams]\r\nProxyServer=file\r\n" + c.tail))
        << c.name;
    presenter.messages.clear();
    EXPECT_FALSE(LoadSetupFile()) << c.name;
    ASSERT_EQ(presenter.messages.size(), 1u) << c.name;
    EXPECT_NE(presenter.messages[0].text.find("настроек"), std::string::npos) << c.name;
    EXPECT_EQ(setup->ProxyServer->Text(), "kept") << c.name;
  }
}

}  // namespace

namespace {

TEST_F(SettingsTest, AFirstStartWithoutASettingsFileStillOffersTheReportLanguages) {
  // The languages have to be offered with no settings file to read them from, and the first of
  // them is the one in use.
  ASSERT_FALSE(FileExists(SetupFileName));
  FormActivate();
  EXPECT_GE(ReportLanguageChoices().size(), 2u);
  EXPECT_EQ(ReportLanguage(), ReportLanguageChoices().front());
}

}  // namespace

// What the dialog sets is read by the next command, without a restart.
TEST_F(SettingsTest, DialogChangesTakeEffectAtOnce) {
  for (const char* name : {"a.rgd", "b.rgd", "c.rgd", "d.rgd"}) AddNewHistory(Path(name), 0);
  // All four names fit the default length of five, so the later cut to two can only come from the
  // dialog.
  ASSERT_EQ(RecentFiles().size(), 4u);
  presenter.AnswerModal([](TForm& f) {
    auto& s = static_cast<TSetupForm&>(f);
    s.HistroyLength->SetValue(2);
    s.AutoRecalc->SetChecked(!s.AutoRecalc->Checked());
    return mrOk;
  });
  // The old value is read before the dialog opens, because the scripted answer flips the box while
  // SetupItemClick runs.
  const bool recalcBefore = Settings().AutoRecalcOn();
  SetupItemClick();
  // The newest names come first, so shortening the list to two keeps d and c and drops the older b
  // and a.
  EXPECT_EQ(RecentFiles(), (std::vector<std::string>{Path("d.rgd"), Path("c.rgd")}));
  EXPECT_EQ(HistoryMenuCount(), 2);
  EXPECT_NE(Settings().AutoRecalcOn(), recalcBefore);
  // The new limit also holds for later additions: a fifth file pushes one out and the list stays
  // at two.
  AddNewHistory(Path("e.rgd"), 0);
  EXPECT_EQ(RecentFiles().size(), 2u);
}
