// The yacht dialog on its own: the check with its status texts and marks,
// the warning about groups, numbers normalised as entered, the look-up of
// a certificate number in the ORC data, the copy from the yacht dictionary
// and the crew grid.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/datetime.h"
#include "platform/grid_editing.h"
#include "platform/window_layout.h"
#include "settings/setup_form.h"
#include "yacht_command_fixture.h"
#include "core/certificate_columns.h"

namespace {

// Works the yacht dialog without the commands around it: Dialog() builds one from the regatta's
// group list, the tests tick groups and fill fields, and then read the status text, the colours
// and the state of Append. Events a user would cause are raised by calling the handlers directly,
// such as OnExit, OnKeyDown or OnRightClickCell. A group must be in the class list before Dialog()
// is called, because the names are copied into the dialog there.
class YachtFormTest : public YachtCommandTest {
 protected:
  // A fresh dialog with the regatta's groups, as the add command opens it.
  std::unique_ptr<TAddYachtForm> Dialog() {
    auto d = std::make_unique<TAddYachtForm>(form);
    TAdvStringGrid* list = ClassList();
    for (int r = list->FixedRows(); r < list->RowCount(); ++r) {
      // Blank rows are skipped in all three lists alike, so one index means the same group in each
      // of them, but it need not match the row in the class list.
      if (IsBlank(list->Cells(COL_CLASS, r))) continue;
      d->YachtGroups->AddItem(Trim(list->Cells(COL_CLASS, r)));
      d->YachtGroupsBefore->AddItem(Trim(list->Cells(COL_CLASS, r)));
      d->YachtGroupsCalcType->AddItem(Trim(list->Cells(COL_CALCTYPE, r)));
    }
    // Runs the check once by hand, so status, colours and buttons are right for the empty dialog
    // before a test changes anything.
    d->ParamsChange(d.get());
    return d;
  }
  static std::string Decimal(const std::string& whole, const std::string& fraction) {
    // The dialog writes numbers with the separator of the system, so expected texts are built from
    // it and hold with a comma as well as with a point.
    return whole + SystemLocale().DecimalSeparator + fraction;
  }
  void LoadCertificates() {
    const char* root = std::getenv("TILLER_TEST_DATA");
    ReadCertificates(std::string(root ? root : "tests/data") + "/certificates/orc_small.csv");
    // A failed ASSERT leaves only this helper and the calling test goes on, so later failures
    // there may have their cause here.
    ASSERT_EQ(regatta.Certificates()->RowCount(), 5);
  }
};

TEST_F(YachtFormTest, TheCheckGathersItsTextsInOrderAndEnablesOnlyWhatTheGroupsNeed) {
  struct Case {
    const char* what;
    std::string name, sail;
    std::vector<std::string> groups;
    std::function<void(TAddYachtForm&)> fill;
    std::string status;
    bool enabled;
  };
  const auto none = [](TAddYachtForm&) {};
  // Two kinds of refusal are told apart: a blank value gives "НЕ все", a zero or negative one
  // gives "Неверные". With a name and sail number but no group the status stays empty, and still
  // Append is off.
  const Case cases[] = {
      {"nothing entered", "", "", {}, none, "Не задано название яхты, Не задан номер паруса, ", false},
      {"no group", "Чайка", "1", {}, none, "", false},
      // The ORC text is appended: the missing name does not vanish behind it.
      {"no name, ORC blank", "", "1", {"ORC"}, none, "Не задано название яхты, Заданы НЕ все коэффициенты ORC, ",
       false},
      {"RS-2000 incomplete", "Чайка", "1", {"RS"},
       [](TAddYachtForm& d) { Type(*d.RS2000Grid, COL_RS2000_A, ROW_RS2000_ROUND, "1"); },
       "Заданы НЕ все коэффициенты RS, ", false},
      {"TOTD and TMF blank", "Чайка", "1", {"IOR", "TMF группа"}, none,
       "Заданы НЕ все коэффициенты TOTD, Заданы НЕ все коэффициенты TMF, ", false},
      {"a zero coefficient", "Чайка", "1", {"IOR"},
       [](TAddYachtForm& d) {
         d.TOTD_A->SetText("0");
         d.TOTD_B->SetText("1.2");
       },
       "Неверные коэффициенты TOTD, ", false},
      {"a negative RS-2000 value", "Чайка", "1", {"RS"},
       [](TAddYachtForm& d) {
         // The grid is filled completely first, so the single -1 is reported as a wrong value and
         // not as a missing one.
         FillRs2000(d);
         Type(*d.RS2000Grid, COL_RS2000_B, ROW_RS2000_LOOP, "-1");
       },
       "Неверные коэффициенты RS, ", false},
      {"all set", "Чайка", "1", {"IOR", "RS"},
       [](TAddYachtForm& d) {
         d.TOTD_A->SetText("1.1");
         d.TOTD_B->SetText("0.9");
         FillRs2000(d);
       },
       "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new dialog for each case, so no ticks or ratings carry over from the case before.
    auto d = Dialog();
    Identity(*d, c.name, "RUS", c.sail);
    for (const std::string& group : c.groups) SetGroup(*d, group, true);
    c.fill(*d);
    // Both sides are converted alike, which leaves the result of the comparison as it is and makes
    // a failure readable.
    EXPECT_EQ(Cp1251ToUtf8(d->StatusText()), Cp1251ToUtf8(c.status));
    EXPECT_EQ(d->Append->Enabled, c.enabled);
    EXPECT_EQ(d->YachtNameLabel->Font.Color, IsBlank(c.name) ? clRed : clWindowText);
    // Each rating area is open exactly when the case ticks the group of its method; no case ticks
    // an RPO group, so that page stays closed throughout.
    const auto needs = [&](const char* group) {
      return std::find(c.groups.begin(), c.groups.end(), group) != c.groups.end();
    };
    EXPECT_EQ(d->TOTDGroupBox->Enabled, needs("IOR"));
    EXPECT_EQ(d->TMFGroupBox->Enabled, needs("TMF группа"));
    EXPECT_EQ(d->Page_RS2000->Enabled, needs("RS"));
    EXPECT_EQ(d->Page_ORC->Enabled, needs("ORC"));
    EXPECT_FALSE(d->Page_RPO->Enabled);
  }
}

TEST_F(YachtFormTest, WrongRatingValuesAreMarkedRed) {
  auto d = Dialog();
  Identity(*d, "Чайка", "RUS", "1");
  SetGroup(*d, "IOR", true);
  SetGroup(*d, "RS", true);
  // Text that is no number counts as wrong. Only its own field turns red, its valid neighbour
  // keeps the window colour, but the box around both is marked.
  d->TOTD_A->SetText("abc");
  d->TOTD_B->SetText("1.1");
  FillRs2000(*d);
  Type(*d->RS2000Grid, COL_RS2000_B, ROW_RS2000_DOWNWIND, "0");
  EXPECT_EQ(d->TOTD_A->Color, clRed);
  EXPECT_EQ(d->TOTD_B->Color, clWindow);
  EXPECT_EQ(d->TOTDGroupBox->Font.Color, clRed);
  EXPECT_EQ(d->Page_RS2000->Font.Color, clRed);
  TBrush brush;
  TFont font;
  // The handler takes the row before the column, the reverse of Cells and SetCells.
  d->RS2000Grid->OnGetCellColor(d->RS2000Grid, ROW_RS2000_DOWNWIND, COL_RS2000_B, {}, brush, font);
  EXPECT_EQ(brush.Color, clRed);
  // The brush still holds red from the call before; without the reset the check of a valid cell
  // would fail even if the handler left the brush alone.
  brush.Color = clWindow;
  d->RS2000Grid->OnGetCellColor(d->RS2000Grid, ROW_RS2000_ROUND, COL_RS2000_B, {}, brush, font);
  EXPECT_EQ(brush.Color, clWindow);
  // The handler is called directly, so the disabled button does not stand in the way and the
  // refusal must come from AppendClick itself.
  d->AppendClick();
  EXPECT_NE(d->ModalResult, mrOk);
}

// TOD and TOD-RS share one box and its field. With only TOD-RS ticked the box and the status speak
// of that method; as soon as TOD is ticked too, TOD takes over both texts.
TEST_F(YachtFormTest, TheTodBoxIsCaptionedByTheMethodThatApplies) {
  AddClass("TOD", GroupParams(CALCTYPE_TOD));
  AddClass("TOD-RS", GroupParams(CALCTYPE_TODRS));
  regatta.ClassListChanged();
  auto d = Dialog();
  Identity(*d, "Чайка", "RUS", "1");
  SetGroup(*d, "TOD-RS", true);
  EXPECT_EQ(d->TODGroupBox->Caption, "TOD-RS");
  EXPECT_EQ(d->StatusText(), "Не задан коэффициент TOD-RS2000 RoundMain, ");
  SetGroup(*d, "TOD", true);
  EXPECT_EQ(d->TODGroupBox->Caption, "TOD");
  EXPECT_EQ(d->StatusText(), "Не задан коэффициент TOD, ");
}

TEST_F(YachtFormTest, TheWarningNamesTheGroupsGainedAndLostEscaped) {
  // The caption is markup, so the brackets and the blank of this name must come out as &lt;, &gt;
  // and &nbsp; in the warning.
  AddClass("Группа <1>", GroupParams(CALCTYPE_CTET));
  regatta.ClassListChanged();
  auto d = Dialog();
  Identity(*d, "Чайка", "RUS", "1");
  const int lost = GroupIndex(*d, "Группа <1>");
  // Ticked both now and before means that the yacht is already in the group, so nothing is gained
  // or lost and the warning stays empty.
  d->YachtGroups->SetChecked(lost, true);
  d->YachtGroupsBefore->SetChecked(lost, true);
  d->ParamsChange(d.get());
  EXPECT_EQ(d->WarningText->Caption, "");
  // A group of this method needs no rating, so name and sail number are enough.
  EXPECT_TRUE(d->Append->Enabled);
  SetGroup(*d, "Группа <1>", false);
  SetGroup(*d, "IOR", true);
  // Gained groups come first in green, lost ones follow in red. A loss also ticks the
  // recalculation of results, checked below.
  EXPECT_EQ(d->WarningText->Caption,
            "<font color=\"clGreen\">Яхта будет добавлена в группы: IOR</font><br>"
            "<font color=\"clRed\" bgcolor=\"clYellow\">Яхта и все ее данные будут удалены из групп : "
            "Группа&nbsp;&lt;1&gt;</font>");
  EXPECT_TRUE(d->RemovesGroups());
  EXPECT_TRUE(d->ResultsToRecalc->Checked());
}

TEST_F(YachtFormTest, AYachtAlreadyEnteredIsRefusedUntilItsSailNumberChanges) {
  ASSERT_TRUE(SelectClass("IOR", false));
  SetEntry(regatta.ClassGrid(), 0, "RUS", "123", "Волна");
  // The entry was written straight into the table, so the index is brought up to date before the
  // dialog looks for duplicates.
  regatta.IndexEntries();
  auto d = Dialog();
  // The stored yacht is in IOR and has another name. The refusal below shows that country and sail
  // number decide, across the groups of the regatta.
  SetGroup(*d, "TMF группа", true);
  d->TMF_A->SetText("1");
  d->TMF_R->SetText("2");
  d->TMF_R0->SetText("3");
  Identity(*d, "Чайка", "RUS", "123");
  EXPECT_TRUE(d->IsDuplicate());
  EXPECT_EQ(d->ParamsGroupBox->Caption, "Ошибка: яхта <RUS 123> уже есть в списке участников");
  EXPECT_EQ(d->StatusText(), "яхта <RUS 123> уже есть в списке участников, ");
  EXPECT_FALSE(d->Append->Enabled);
  // The ratings are complete, so the duplicate alone held Append back and 124 frees it at once.
  d->YachtSail->SetText("124");
  EXPECT_EQ(d->ParamsGroupBox->Caption, "Параметры яхты");
  EXPECT_TRUE(d->Append->Enabled);
}

TEST_F(YachtFormTest, EnteredNumbersAreWrittenWithTheirFieldsDecimals) {
  auto d = Dialog();
  SetGroup(*d, "IOR", true);
  SetGroup(*d, "ORC", true);
  SetGroup(*d, "RS", true);
  // Sets the text and then raises OnExit, since it is leaving the field that rewrites the number.
  const auto leave = [](TEdit* edit, const std::string& text) {
    edit->SetText(text);
    edit->OnExit(*edit);
    return edit->Text();
  };
  // A comma is accepted as input whatever the system uses. The TOTD field keeps four decimals and
  // gives 1.2600, while the TOD field keeps one, so the same input is rounded to 1.3.
  EXPECT_EQ(leave(d->TOTD_A, "1,26"), Decimal("1", "2600"));
  EXPECT_EQ(leave(d->TOD_B, "1,26"), Decimal("1", "3"));
  // Text that cannot be read becomes zero, while a blank field is left as it is and not turned
  // into a number.
  EXPECT_EQ(leave(d->TOTD_B, "abc"), Decimal("0", "0000"));
  EXPECT_EQ(leave(d->TMF_R, " "), " ");
  Type(*d->ORCGrid, COL_ORC_OFFSHORE_TOT, ROW_ORC_TOT, "1.1");
  Type(*d->ORCGrid, COL_ORC_INSHORE_TOD, ROW_ORC_TOD, "612.345");
  // In the ORC grid the decimals depend on the cell: 0,98765 is rounded to 0.9877, but 612.345 in
  // the TOD row to 612.3.
  Type(*d->ORCGrid, COL_ORC_OFFSHORE_MEDIUM, ROW_ORC_TN_TOT, "0,98765");
  Type(*d->RS2000Grid, COL_RS2000_A, ROW_RS2000_LOOP, "2");
  // An emptied cell stays empty, so a missing rating can still be told from a zero.
  Type(*d->RS2000Grid, COL_RS2000_B, ROW_RS2000_LOOP, "");
  EXPECT_EQ(d->ORCGrid->Cells(COL_ORC_OFFSHORE_TOT, ROW_ORC_TOT), Decimal("1", "1000"));
  EXPECT_EQ(d->ORCGrid->Cells(COL_ORC_INSHORE_TOD, ROW_ORC_TOD), Decimal("612", "3"));
  EXPECT_EQ(d->ORCGrid->Cells(COL_ORC_OFFSHORE_MEDIUM, ROW_ORC_TN_TOT), Decimal("0", "9877"));
  EXPECT_EQ(d->RS2000Grid->Cells(COL_RS2000_A, ROW_RS2000_LOOP), Decimal("2", "0000"));
  EXPECT_EQ(d->RS2000Grid->Cells(COL_RS2000_B, ROW_RS2000_LOOP), "");
  // The wind labels of the ORC grid are captions, never values.
  EXPECT_FALSE(d->ORCGrid->CanEditCell(COL_ORC_OFFSHORE_MEDIUM + 1, ROW_ORC_TN));
  // The same column one kind of row further is open for editing: the lock belongs to the label
  // row, not to the column.
  EXPECT_TRUE(d->ORCGrid->CanEditCell(COL_ORC_OFFSHORE_MEDIUM + 1, ROW_ORC_TN_TOD));
}

TEST_F(YachtFormTest, TheOrcLookUpTakesOnlyTheOneRowWithTheCertificateNumber) {
  LoadCertificates();
  auto d = Dialog();
  Identity(*d, "Чайка", "RUS", "1");
  SetGroup(*d, "ORC", true);
  // One cell stands for the whole ORC grid here: empty as long as nothing was loaded, 612.3 once
  // the row of RUS1234 has been taken.
  const auto tod = [&] { return d->ORCGrid->Cells(COL_ORC_OFFSHORE_TOD, ROW_ORC_TOD); };
  struct Case {
    const char* key;
    int found;
    std::string message;  // of the button; empty when it loads
  };
  // "1234" is a sail number here, never a certificate number; "OSN" is the
  // header; RUS5555 stands in two rows.
  const Case cases[] = {
      {"RUS12", 0, "Не найдено подходящих данных. Поиск осуществлён по ключу RUS12"},
      {"1234", 0, "Не найдено подходящих данных. Поиск осуществлён по ключу 1234"},
      {"OSN", 0, "Не найдено подходящих данных. Поиск осуществлён по ключу OSN"},
      {"RUS5555", 2, "Найдено строк: 2, данные ORC не загружены. Поиск осуществлён по ключу RUS5555"},
      {" RUS1234", 0, "Не найдено подходящих данных. Поиск осуществлён по ключу  RUS1234"},
  };
  // All cases share one dialog, so an empty cell also shows that none of the earlier keys loaded
  // anything. A part of a number does not match, and a leading blank is not trimmed away.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    d->YachtMerilka->SetText(c.key);
    // Setting the text can already start the look-up, so the grid is checked before the button as
    // well as after it.
    EXPECT_EQ(tod(), "");
    // The button reports its result in a message, so the answer to it must be queued before the
    // click.
    presenter.AnswerMessage(mrOk);
    d->ORCGridButtonClick();
    EXPECT_EQ(Cp1251ToUtf8(presenter.messages.back().text), Cp1251ToUtf8(c.message));
    EXPECT_EQ(tod(), "");
  }
  // Typed: the look-up runs from the fourth character and fills the grid.
  d->YachtMerilka->SetText("RUS1234");
  EXPECT_EQ(tod(), "612.3");
  EXPECT_EQ(d->ORCGrid->Cells(COL_ORC_INSHORE_HIGH, ROW_ORC_TN_TOT), "1.0400");
  EXPECT_EQ(d->ORCGrid->Cells(COL_ORC_GPH, ROW_ORC_GPH), "640.8");
  // The loaded row has filled the ORC grid completely, so the check now lets the yacht through.
  EXPECT_TRUE(d->Append->Enabled);
  presenter.AnswerMessage(mrOk);
  d->ORCGridButtonClick();
  EXPECT_EQ(Cp1251ToUtf8(presenter.messages.back().text), Cp1251ToUtf8("Данные ORC загружены по ключу RUS1234"));
  // A key matching nothing later leaves what was loaded.
  d->YachtMerilka->SetText("RUS5555");
  EXPECT_EQ(tod(), "612.3");
  presenter.AnswerMessage(mrOk);
  d->YachtMerilka->SetText("");
  d->ORCGridButtonClick();
  EXPECT_EQ(Cp1251ToUtf8(presenter.messages.back().text),
            Cp1251ToUtf8("Не задан номер мерилки или сертификата ORC"));
}

TEST_F(YachtFormTest, AMissingCertificateFileLeavesTheLookUpWithNothingToFind) {
  ReadCertificates(Path("missing.csv"));
  // The missing file is reported once, when it is read. The look-up afterwards behaves as with any
  // key that matches nothing and adds no error of its own.
  ASSERT_EQ(presenter.plainMessages.size(), 1u);
  auto d = Dialog();
  d->YachtMerilka->SetText("RUS1234");
  presenter.AnswerMessage(mrOk);
  d->ORCGridButtonClick();
  EXPECT_EQ(Cp1251ToUtf8(presenter.messages.back().text),
            Cp1251ToUtf8("Не найдено подходящих данных. Поиск осуществлён по ключу RUS1234"));
  EXPECT_EQ(d->ORCGrid->Cells(COL_ORC_OFFSHORE_TOD, ROW_ORC_TOD), "");
}

TEST_F(YachtFormTest, AYachtFromTheDictionaryBringsTheRatingsOfTheCheckedMethodsOnly) {
  TYachtDictionary& dic = *regatta.Dictionaries().YachtForm().Dic;
  TAdvStringGrid& grid = dic.YachtsGrid;
  const int row = grid.FirstDataRow();
  // Finds the dictionary column by the name of the dialog field it belongs to, so the test does
  // not depend on the order of the columns.
  const auto put = [&](const char* edit, const std::string& value) { grid.SetCells(dic.ColumnOfEdit(edit), row, value); };
  put("YachtName", "Альбатрос");
  put("YachtSail", "77");
  put("YachtCountry", "RUS");
  put("YachtType", "");
  put("YachtYear", "1999");
  put("TOTD_A", "1.1");
  put("TOTD_B", "1.2");
  put("TMF_A", "0.95");
  put("TMF_R", "4.5");
  put("ORC_OFFSHORE_TOD", "600.0");
  auto d = Dialog();
  // Entered before the copy: the dictionary has a blank type for this yacht and no R0 was put
  // there, so both values must survive.
  d->YachtType->SetText("Конрад 25");
  d->TMF_R0->SetText("7");
  // Only the TMF method is ticked, so the TOTD and ORC ratings of the same dictionary row must not
  // be copied, as the empty fields below show.
  SetGroup(*d, "TMF группа", true);
  d->FillFromDictionary(row);
  EXPECT_EQ(d->YachtName->Text(), "Альбатрос");
  EXPECT_EQ(d->YachtSail->Text(), "77");
  EXPECT_EQ(d->YachtYear->Text(), "1999");
  // A blank dictionary value never clears one the scorer entered.
  EXPECT_EQ(d->YachtType->Text(), "Конрад 25");
  EXPECT_EQ(d->TMF_A->Text(), "0.95");
  EXPECT_EQ(d->TMF_R->Text(), "4.5");
  EXPECT_EQ(d->TMF_R0->Text(), "7");
  EXPECT_EQ(d->TOTD_A->Text(), "");
  EXPECT_EQ(d->ORCGrid->Cells(COL_ORC_OFFSHORE_TOD, ROW_ORC_TOD), "");
  // The check adds up the two sources: 0.95 and 4.5 come from the dictionary, the 7 for R0 from
  // the scorer.
  EXPECT_TRUE(d->Append->Enabled);

  // The explicit pick: the dictionary window in select mode, confirmed.
  auto e = Dialog();
  SetGroup(*e, "IOR", true);
  // Stands in for the scorer in the dictionary window and confirms without choosing a row, so the
  // row that is current there is the one taken.
  presenter.AnswerModal([&](TForm& window) {
    EXPECT_TRUE(static_cast<TDicYachtForm&>(window).Select->Checked());
    return static_cast<int>(mrOk);
  });
  e->FoundButtonClick();
  EXPECT_EQ(e->YachtName->Text(), "Альбатрос");
  EXPECT_EQ(e->TOTD_A->Text(), "1.1");
  EXPECT_EQ(e->TMF_A->Text(), "");
}

TEST_F(YachtFormTest, TheCrewGridJoinsItsColumnsAndRefusesANumberAsAName) {
  auto d = Dialog();
  TAdvStringGrid& crew = *d->YachtCrewGrid;
  const int first = crew.FixedRows();
  // Row two gets a role but no name, and row three a name but no role. The joined texts below
  // therefore show what becomes of a gap in the middle and of one at the end.
  Type(crew, ycrName, first, "Иванов");
  Type(crew, ycrName, first + 2, "Петров");
  Type(crew, ycrRole, first + 1, "шкотовый");
  std::string message;
  // The blanks around the digits do not help: the entry is refused and the cell keeps its old,
  // empty text.
  EXPECT_FALSE(crew.EditCell(ycrName, first + 3, " 12345 ", message));
  EXPECT_EQ(crew.Cells(ycrName, first + 3), "");
  // A blank between filled rows is written as "-", so that line n of each column still belongs to
  // sailor n. Blanks after the last filled row are dropped, which is why the role text has two
  // lines and not three, and a column with no entries gives an empty text.
  EXPECT_EQ(d->JoinCrewColumn(ycrName), Lines({"Иванов", "-", "Петров"}));
  EXPECT_EQ(d->JoinCrewColumn(ycrRole), Lines({"-", "шкотовый"}));
  EXPECT_EQ(d->JoinCrewColumn(ycrId), "");
  // Closing while a cell is edited only ends the editing.
  crew.SetRow(first);
  crew.SetCol(ycrBirth);
  // The first attempt to close is spent on ending the edit, and only the second one, with no
  // editor open, is let through.
  ASSERT_TRUE(crew.OpenEditor(ycrBirth, first));
  EXPECT_FALSE(d->OnCloseQuery(mrCancel));
  EXPECT_FALSE(crew.EditorVisible());
  EXPECT_TRUE(d->OnCloseQuery(mrCancel));
  // Down on the last row adds one; Ctrl+Delete on the only row empties it.
  crew.SetRow(crew.RowCount() - 1);
  int key = 40;
  d->YachtCrewGridKeyDown(key, 0);
  // Setting the key to 0 marks it as used, so the grid does not move a second time for the same
  // key press.
  EXPECT_EQ(key, 0);
  EXPECT_EQ(crew.Row(), crew.RowCount() - 1);
}

TEST_F(YachtFormTest, CtrlEnterConfirmsOnlyAYachtTheCheckAllowsAndEnterKeepsItsMeaning) {
  auto d = Dialog();
  int key = 13;
  d->OnKeyDown(key, ssCtrl);
  // Ctrl+Enter is consumed even when the yacht is refused; only the modal result tells whether it
  // was confirmed.
  EXPECT_EQ(key, 0);
  EXPECT_NE(d->ModalResult, mrOk);
  // A group scored by arrival needs no rating: name and sail number do.
  AddClass("Приход", GroupParams(CALCTYPE_CTET));
  regatta.ClassListChanged();
  auto e = Dialog();
  Identity(*e, "Чайка", "RUS", "1");
  SetGroup(*e, "Приход", true);
  key = 13;
  e->OnKeyDown(key, 0);
  // Plain Enter is passed on unchanged and confirms nothing here, so the focused control or the
  // default button can still act on it.
  EXPECT_EQ(key, 13);
  EXPECT_NE(e->ModalResult, mrOk);
  e->OnKeyDown(key, ssCtrl);
  EXPECT_EQ(e->ModalResult, mrOk);
  // Confirming fills CrewTexts with one joined text for each crew column, including the columns
  // left empty.
  EXPECT_EQ(e->CrewTexts.size(), static_cast<size_t>(kYachtCrewColumns));
}

// The crew grid's popup menu in each state the grid can be in when it
// opens: fresh (five empty rows), one row left, a click on the header or
// beside the cells, a cell still being edited.
TEST_F(YachtFormTest, TheCrewMenuInsertsRepeatsAndDeletesTheRowItNames) {
  // A click row counts grid rows with the header as 0, while the expected current row counts data
  // rows from 0. A click on row 2 thus means data row 1.
  struct Case {
    const char* what;
    int rows;                         // data rows before
    std::vector<std::string> names;   // column 0 of the data rows
    int clickRow, clickCol;           // -1: beside the cells
    bool editing;                     // a cell editor open when the menu opens
    const char* item;                 // "insert", "copy" or "delete"
    std::vector<std::string> after;   // column 0 afterwards
    int current;                      // data row (0-based) current afterwards
    std::string named;                // the row named in the captions
  };
  // A copy goes below its original and becomes current: repeating "Иванов" in data row 0 makes row
  // 1 current. After a delete the next row moves up and stays current, as "Сидоров" does in row 1,
  // but when the last row goes, the row above takes over. An only row is emptied, since the grid
  // must keep one.
  const Case cases[] = {
      {"fresh grid, insert", 5, {}, 2, ycrName, false, "insert", {"", "", "", "", "", ""}, 1, ""},
      {"repeat a sailor", 3, {"Иванов", "Петров", ""}, 1, ycrRole, false, "copy", {"Иванов", "Иванов", "Петров", ""},
       1, "Иванов"},
      {"delete a sailor", 3, {"Иванов", "Петров", "Сидоров"}, 2, ycrBirth, false, "delete", {"Иванов", "Сидоров"}, 1,
       "Петров"},
      {"delete the last row", 2, {"Иванов", "Петров"}, 2, ycrName, false, "delete", {"Иванов"}, 0, "Петров"},
      {"the only row is emptied, not removed", 1, {"Иванов"}, 1, ycrName, false, "delete", {""}, 0, "Иванов"},
      {"header click keeps the current row", 3, {"Иванов", "Петров", ""}, 0, ycrName, false, "copy",
       {"Иванов", "Иванов", "Петров", ""}, 1, "Иванов"},
      {"beside the cells", 2, {"Иванов", "Петров"}, -1, -1, false, "delete", {"Петров"}, 0, "Иванов"},
      {"an open editor is closed first", 2, {"Иванов", ""}, 2, ycrName, true, "delete", {"Иванов"}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = Dialog();
    TAdvStringGrid& crew = *d->YachtCrewGrid;
    const int first = crew.FixedRows();
    crew.SetRowCount(first + c.rows);
    for (size_t i = 0; i < c.names.size(); ++i) crew.SetCells(ycrName, first + static_cast<int>(i), c.names[i]);
    // The first data row is made current so that the header click and the click beside the cells
    // have a known row to fall back on.
    crew.SetRow(first);
    crew.SetCol(ycrName);
    if (c.editing) {
      // The editor is opened in the second data row, the one the case then clicks, so the menu has
      // to close it before the row can be deleted.
      crew.SetRow(first + 1);
      ASSERT_TRUE(crew.OpenEditor(ycrName, first + 1));
    }
    ASSERT_EQ(crew.PopupMenu, d->YachtCrewGridMenu.get());
    // The right click chooses the row and prepares the captions, so it must come before any menu
    // item is used.
    crew.OnRightClickCell(&crew, c.clickRow, c.clickCol);
    EXPECT_FALSE(crew.EditorVisible());
    EXPECT_EQ(Cp1251ToUtf8(d->YachtCrewGridDeleteRow->Caption), Cp1251ToUtf8("Удалить строку <" + c.named + "...>"));
    EXPECT_EQ(Cp1251ToUtf8(d->YachtCrewGridCopyRow->Caption), Cp1251ToUtf8("Повторить строку <" + c.named + "...>"));
    TMenuItem* item = std::string(c.item) == "insert" ? d->YachtCrewGridInsertRow
                      : std::string(c.item) == "copy" ? d->YachtCrewGridCopyRow
                                                      : d->YachtCrewGridDeleteRow;
    // An item that is disabled could make the click below do nothing, so its state is settled
    // first.
    ASSERT_TRUE(item->Enabled && item->Runnable());
    item->Click();
    std::vector<std::string> after;
    // The whole column is collected, not just the rows expected, so a row too many or too few
    // fails the comparison as well.
    for (int r = first; r < crew.RowCount(); ++r) after.push_back(Cp1251ToUtf8(crew.Cells(ycrName, r)));
    std::vector<std::string> expected;
    for (const std::string& name : c.after) expected.push_back(Cp1251ToUtf8(name));
    EXPECT_EQ(after, expected);
    EXPECT_EQ(crew.Row(), first + c.current);
  }
}

// The crew changed through the menu is what the dialog hands over.
TEST_F(YachtFormTest, ARowRepeatedThroughTheMenuReachesTheCrewTexts) {
  AddClass("Приход", GroupParams(CALCTYPE_CTET));
  regatta.ClassListChanged();
  auto e = Dialog();
  Identity(*e, "Чайка", "RUS", "1");
  SetGroup(*e, "Приход", true);
  TAdvStringGrid& crew = *e->YachtCrewGrid;
  Type(crew, ycrName, crew.FixedRows(), "Иванов");
  Type(crew, ycrSex, crew.FixedRows(), "м");
  // The click is on the sex column, yet the name is repeated too: the copy takes the whole row and
  // not the clicked cell.
  crew.OnRightClickCell(&crew, crew.FixedRows(), ycrSex);
  e->YachtCrewGridCopyRow->Click();
  // The crew texts are built when the yacht is confirmed, so the row must be repeated before this
  // call.
  e->AppendClick();
  ASSERT_EQ(e->ModalResult, mrOk);
  EXPECT_EQ(e->CrewTexts[ycrName], Lines({"Иванов", "Иванов"}));
  EXPECT_EQ(e->CrewTexts[ycrSex], Lines({"м", "м"}));
}

// Enter in a field presses Append only while the yacht may be confirmed
// and leaves no group; a rating grid never passes Enter on.
TEST_F(YachtFormTest, AppendIsTheDefaultButtonOnlyForAYachtThatMayBeConfirmedAndKeepsItsGroups) {
  AddClass("Приход", GroupParams(CALCTYPE_CTET));
  AddClass("Приход 2", GroupParams(CALCTYPE_CTET));
  regatta.ClassListChanged();
  struct Case {
    const char* what;
    std::string name;
    std::vector<std::string> before, now;
    bool enabled, isDefault;
  };
  // "Moved to another group" is the case that separates the two flags: the yacht may be confirmed,
  // but it would lose "Приход", so a stray Enter must not press Append.
  const Case cases[] = {
      {"nothing entered", "", {}, {}, false, false},
      {"no group", "Чайка", {}, {}, false, false},
      {"a rating missing", "Чайка", {}, {"IOR"}, false, false},
      {"ready", "Чайка", {}, {"Приход"}, true, true},
      {"moved to another group", "Чайка", {"Приход"}, {"Приход 2"}, true, false},
      {"kept in its group", "Чайка", {"Приход"}, {"Приход", "Приход 2"}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = Dialog();
    for (const std::string& group : c.before) {
      const int i = GroupIndex(*d, group);
      // Ticking both lists makes the yacht a member of these groups from the start, so taking a
      // tick away later counts as giving the group up.
      d->YachtGroups->SetChecked(i, true);
      d->YachtGroupsBefore->SetChecked(i, true);
    }
    Identity(*d, c.name, "RUS", IsBlank(c.name) ? "" : "1");
    // The old groups are unticked first and then the wanted ones ticked. In the last case "Приход"
    // is therefore taken away and put back, and must not count as lost.
    for (const std::string& group : c.before) SetGroup(*d, group, false);
    for (const std::string& group : c.now) SetGroup(*d, group, true);
    EXPECT_EQ(d->Append->Enabled, c.enabled);
    EXPECT_EQ(d->Append->Default, c.isDefault);
  }
  auto d = Dialog();
  // In a rating grid plain Enter is used up, so it cannot reach the default button, while
  // Ctrl+Enter goes through untouched for the dialog to confirm with.
  for (TAdvStringGrid* grid : {d->RS2000Grid, d->ORCGrid, d->RPOGrid}) {
    int key = 13;
    grid->OnKeyDown(grid, key, 0);
    EXPECT_EQ(key, 0) << grid->Name;
    key = 13;
    grid->OnKeyDown(grid, key, ssCtrl);
    EXPECT_EQ(key, 13) << grid->Name;
  }
}

// The name, sail-number, town and team lists are made on entering each
// field, from the dictionaries as they are then; nothing before.
TEST_F(YachtFormTest, TheLookUpListsAreMadeOnEnteringTheirFields) {
  TYachtDictionary& yachts = *regatta.Dictionaries().YachtForm().Dic;
  TAdvStringGrid& grid = yachts.YachtsGrid;
  const int first = grid.FirstDataRow();
  const auto putYacht = [&](int n, const std::string& name, const std::string& sail, const std::string& type) {
    // Grows the grid only when the row is missing, so the blank row of an empty dictionary is
    // reused for the first yacht.
    if (grid.RowCount() <= first + n) grid.SetRowCount(first + n + 1);
    grid.SetCells(yachts.NameCol(), first + n, name);
    grid.SetCells(yachts.SailCol(), first + n, sail);
    grid.SetCells(yachts.TypeCol(), first + n, type);
  };
  TSailorDictionary& sailors = *regatta.Dictionaries().SailorsForm().Dic;
  const auto putSailor = [&](int n, const std::string& town, const std::string& team) {
    const int row = sailors.SailorsGrid.FixedRows() + n;
    if (sailors.SailorsGrid.RowCount() <= row) sailors.SailorsGrid.SetRowCount(row + 1);
    sailors.SailorsGrid.SetCells(sailors.Column(scTown), row, town);
    sailors.SailorsGrid.SetCells(sailors.Column(scTeam), row, team);
  };
  // Returns a copy of the list as it is right after the entry, so a later rebuild does not change
  // what a test already holds.
  const auto enter = [](TAdvEdit* edit) {
    edit->OnEnter(*edit);
    return edit->Lookup.ValueList;
  };
  using List = std::vector<std::string>;

  // An empty dictionary and an empty regatta offer nothing to choose (the
  // empty dictionary's one blank row brings nothing).
  auto d = Dialog();
  // Showing the dialog does not build the lists; the loop checks each one before and after its
  // field is entered.
  d->FormShow();
  for (TAdvEdit* edit : {d->YachtName, d->YachtSail, d->YachtTown, d->YachtTeam}) {
    EXPECT_TRUE(edit->Lookup.ValueList.empty()) << edit->Name;
    const List offered = enter(edit);
    EXPECT_TRUE(std::all_of(offered.begin(), offered.end(), [](const std::string& v) { return IsBlank(v); }))
        << edit->Name;
  }
  EXPECT_TRUE(d->YachtTown->Lookup.ValueList.empty());
  // Even if the blank row is offered, choosing it must leave name and type empty.
  ChooseEditLookup(*d->YachtName, 0);
  EXPECT_EQ(d->YachtName->Text(), "");
  EXPECT_EQ(d->YachtType->Text(), "");

  // Filled while the dialog is open: the next entry sees it.
  putYacht(0, "Альбатрос", "77", "Конрад 25");
  putYacht(1, "Бриз", "12", "");
  putSailor(0, "Самара", "Волга");
  putSailor(1, "Казань", "");
  ASSERT_TRUE(SelectClass("IOR", false));
  // "Самара" now stands in the regatta as well as in the sailors dictionary, which is what the
  // check for a single entry below relies on.
  regatta.ClassGrid()->SetCells(COL_TOWN, regatta.ClassGrid()->FixedRows(), "Самара");
  regatta.IndexEntries();
  // Not seen until the field is entered again.
  EXPECT_EQ(d->YachtName->Lookup.ValueList.size(), 1u);
  EXPECT_EQ(enter(d->YachtName), (List{"Альбатрос", "Бриз"}));
  EXPECT_EQ(d->YachtName->Lookup.DisplayList.front(),
            "Альбатрос (77, Конрад 25):0");
  // Sail numbers keep the order of the dictionary, 77 before 12, whereas the towns are sorted.
  EXPECT_EQ(enter(d->YachtSail), (List{"77", "12"}));
  // Every town once, sorted, from the regatta and the sailors dictionary.
  EXPECT_EQ(enter(d->YachtTown), (List{"Казань", "Самара"}));
  // The second sailor has no team, and the blank is left out of the list.
  EXPECT_EQ(enter(d->YachtTeam), (List{"Волга"}));

  // The second entry of the sail list brings the dictionary's second yacht.
  ChooseEditLookup(*d->YachtSail, 1);
  EXPECT_EQ(d->YachtName->Text(), "Бриз");
  // The number comes with the name from the same row, although the choice was made in the list of
  // sail numbers.
  EXPECT_EQ(d->YachtSail->Text(), "12");

  // Without the automatic look-up the name and sail lists stay as they were.
  Settings().AutoDic->SetChecked(false);
  putYacht(2, "Ветер", "5", "");
  EXPECT_EQ(enter(d->YachtName), (List{"Альбатрос", "Бриз"}));
  Settings().AutoDic->SetChecked(true);
  EXPECT_EQ(enter(d->YachtName), (List{"Альбатрос", "Бриз", "Ветер"}));
}

TEST_F(YachtFormTest, TheCrewGridEditsOnEntryAsTheSettingSays) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    // Set before the dialog is made, because the crew grid is expected to have the setting from
    // the start.
    Settings().AlwaysEditor->SetChecked(on);
    auto d = Dialog();
    EXPECT_EQ(d->YachtCrewGrid->Navigation.EditOnEntry, on);
  }
  // The last pass of the loop turned the setting on, and it is not part of the dialog, so it is
  // switched off again here.
  Settings().AlwaysEditor->SetChecked(false);
}

// The window opens at the size it is laid out for until the scorer has
// left it at one of their own, which it then keeps.
TEST_F(YachtFormTest, TheDialogOpensAtItsLaidOutSizeUntilAKeptOne) {
  // The registry in use is remembered and put back at the end, since the store of this test is a
  // local object and must not stay registered after it is gone. The checks between are EXPECTs,
  // which do not leave the test, so the last line is reached even when one fails.
  LayoutStore& before = LayoutRegistry();
  MemoryLayoutStore store;
  SetLayoutRegistry(&store);
  {
    // This dialog lives only in the inner block and is gone before the sizes are stored, so it
    // cannot disturb them.
    TAddYachtForm fresh(form);
    EXPECT_EQ(fresh.ShowWidth, 834);
    EXPECT_EQ(fresh.ShowHeight, 594);
    EXPECT_TRUE(fresh.KeepsLayout);
  }
  store.Write("AddYachtForm", "FormWidth", 900);
  store.Write("AddYachtForm", "FormHeight", 650);
  TAddYachtForm kept(form);
  // With a kept size the dialog asks for none of its own: 0 takes the place of the laid-out 834 by
  // 594.
  EXPECT_EQ(kept.ShowWidth, 0);
  EXPECT_EQ(kept.ShowHeight, 0);
  SetLayoutRegistry(&before);
}

}  // namespace
