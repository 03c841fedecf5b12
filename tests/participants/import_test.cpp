// Importing participants from another regatta file: what the dialog lists,
// the files it refuses, and the rows the command adds.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "participants/import_form.h"
#include "platform/grid_table.h"
#include "core/text.h"
#include "platform/cell_controls.h"
#include "sailor_command_fixture.h"

namespace {

class ImportTest : public SailorCommandTest {
 protected:
  std::string file;
  void SetUp() override {
    SailorCommandTest::SetUp();
    // The other regatta: Лазер with extra scorings, Финн, and Оптимист,
    // which the open regatta does not have.
    SetEntry(laser, 0, "RUS", "101", "", "иванов иван" + WRAPDELIMITER + "петров пётр");
    SetCell(laser, COL_PLACE + 1, DataRow(0), "-");
    SetCell(laser, COL_TEAM, DataRow(0), "Команда А");
    SetEntry(laser, 1, "RUS", "202", "", "Сидоров");
    SetEntry(laser, 2, "RUS", "303", "", "");
    TAdvStringGrid* optimist = AddClass("Оптимист");
    SetEntry(optimist, 0, "UKR", "5", "", "Коваленко");
    file = Path("entries.rgd");
    ASSERT_TRUE(SaveRegatta(file));
    FinishFileWrites();

    NewRegatta(REGATTA_KIND_SPORT);
    laser = AddClass("ЛАЗЕР", "", " юниоры." + FILEWRAPDELIMITER);
    AddClass("Финн");
    regatta.ClassListChanged();
    ASSERT_TRUE(SelectClass("ЛАЗЕР"));
    SetEntry(laser, 0, "rus", "202", "", "Уже здесь");
    regatta.IndexEntries();
    ImportClassChoiceHook() = [this](const std::string& fileClass, const std::vector<std::string>&) {
      asked.push_back(fileClass);
      return choice;
    };
  }
  void TearDown() override {
    ImportClassChoiceHook() = nullptr;
    SailorCommandTest::TearDown();
  }
  std::vector<std::string> asked;
  std::string choice;  // the class the choice dialog answers; empty skips

  // Runs the import; `fill` works the dialog, which then is confirmed.
  void Import(std::function<void(TImportForm&)> fill) {
    presenter.AnswerModal([fill = std::move(fill)](TForm& dialog) {
      fill(static_cast<TImportForm&>(dialog));
      return static_cast<int>(mrOk);
    });
    Run(SailorImportSlot);
  }
  static int RowOfSail(TImportForm& d, const std::string& sail) {
    for (int r = 1; r < d.ImportGrid->RowCount(); ++r)
      if (d.ImportGrid->Cells(icSail, r) == sail) return r;
    return -1;
  }
};

TEST_F(ImportTest, ListsTheFilesParticipantsMappedOntoTheRegattasClasses) {
  choice = "";
  Import([this](TImportForm& d) {
    d.RegataFile->SetText(file);
    ASSERT_TRUE(d.LoadResults());
    EXPECT_EQ(asked, std::vector<std::string>{"Оптимист"});
    // The skipped class is not listed and not offered in the class filter.
    EXPECT_EQ(RowOfSail(d, "5"), -1);
    EXPECT_EQ(d.FilterClass->Items, (std::vector<std::string>{"", "Лазер"}));
    const int first = RowOfSail(d, "101");
    ASSERT_GT(first, 0);
    EXPECT_EQ(d.ImportGrid->Cells(icToClass, first), "ЛАЗЕР");
    EXPECT_EQ(d.ImportGrid->Cells(icCrew, first), "Иванов Иван" + WRAPDELIMITER + "Петров Пётр");
    EXPECT_EQ(d.ImportGrid->Cells(icFromDops, first), "Юниоры" + WRAPDELIMITER + WRAPDELIMITER);
    EXPECT_TRUE(d.DopTicked(first, "юниоры."));
    // The box is the scorer's to turn off and on again in its cell.
    ASSERT_TRUE(d.ImportGrid->ToggleCellControl(icToDops, first, "юниоры."));
    EXPECT_FALSE(d.DopTicked(first, "юниоры."));
    ASSERT_TRUE(d.ImportGrid->ToggleCellControl(icToDops, first, "юниоры."));
    EXPECT_TRUE(d.DopTicked(first, "юниоры."));
    bool ticked = false;
    EXPECT_TRUE(d.ImportGrid->GetCheckBoxState(icSelected, first, ticked) && ticked);
    const int present = RowOfSail(d, "202");
    EXPECT_EQ(d.ImportGrid->Cells(icSelected, present), IMPORT_EXISTS_TEXT);
    EXPECT_FALSE(d.ImportGrid->HasCheckBox(icSelected, present));
    // A new sail number makes the row selectable again.
    std::string message;
    ASSERT_TRUE(d.ImportGrid->EditCell(icSail, present, "909", message));
    EXPECT_TRUE(d.ImportGrid->HasCheckBox(icSelected, present));
    d.ImportGrid->SetCheckBoxState(icSelected, present, false);
    d.ParamChange();
    EXPECT_EQ(d.TickedCount(), 2);
    // A team filter keeps that team's rows only.
    d.FilterTeam->SetText("Команда А");
    EXPECT_FALSE(d.ImportGrid->IsHiddenRow(first));
    EXPECT_TRUE(d.ImportGrid->IsHiddenRow(RowOfSail(d, "303")));
    d.FilterTeam->SetText("");
  });
  EXPECT_EQ(Cell(COL_SAIL, 1), "101");
  EXPECT_EQ(Cell(COL_FIO, 1), "Иванов Иван" + WRAPDELIMITER + "Петров Пётр");
  EXPECT_EQ(Cell(COL_TEAM, 1), "Команда А");
  EXPECT_EQ(Cell(COL_PLACE + 1, 1), "-");
  EXPECT_EQ(Cell(COL_SAIL, 2), "303");
  EXPECT_EQ(laser->LastDataRow(), DataRow(2));
  EXPECT_TRUE(IsChanged());
}

TEST_F(ImportTest, AnExtraScoringNameWithMarkupCharactersStaysOneBox) {
  // A name with quotes and angle brackets, as another regatta's file may
  // hold: it must not end the box's ID early or open a tag.
  const std::string name = "Кубок \"Б\"> <i>";
  NewRegatta(REGATTA_KIND_SPORT);
  laser = AddClass("ЛАЗЕР", "", name + FILEWRAPDELIMITER);
  regatta.ClassListChanged();
  ASSERT_TRUE(SelectClass("ЛАЗЕР"));
  regatta.IndexEntries();
  Import([&](TImportForm& d) {
    d.RegataFile->SetText(file);
    ASSERT_TRUE(d.LoadResults());
    const int first = RowOfSail(d, "101");
    ASSERT_GT(first, 0);
    const std::vector<TCellControl> boxes = ParseCellControls(d.ImportGrid->Cells(icToDops, first));
    ASSERT_EQ(boxes.size(), 1u) << d.ImportGrid->Cells(icToDops, first);
    EXPECT_EQ(boxes[0].Label, EscapeHtml(name));
    EXPECT_FALSE(d.DopTicked(first, name));
    ASSERT_TRUE(d.ImportGrid->ToggleCellControl(icToDops, first, boxes[0].Id));
    EXPECT_TRUE(d.DopTicked(first, name));
  });
}

TEST_F(ImportTest, DuplicateRowsAreSkippedAndNamedOnceAndStayTicked) {
  int duplicate = -1;
  presenter.AnswerMessage(mrOk);
  presenter.AnswerModal([&](TForm& dialog) {
    auto& d = static_cast<TImportForm&>(dialog);
    d.RegataFile->SetText(file);
    EXPECT_TRUE(d.LoadResults());
    // The same participant twice in the list: the second is a duplicate.
    duplicate = RowOfSail(d, "303");
    d.ImportGrid->SetCells(icSail, duplicate, "101");
    // With a filter set the dialog comes back after the pass.
    d.FilterClass->SetText("Лазер");
    EXPECT_EQ(d.TickedCount(), 2);
    return static_cast<int>(mrOk);
  });
  presenter.AnswerModal([&](TForm& dialog) {
    auto& d = static_cast<TImportForm&>(dialog);
    bool ticked = false;
    EXPECT_TRUE(d.ImportGrid->GetCheckBoxState(icSelected, duplicate, ticked) && ticked);
    EXPECT_EQ(d.ImportGrid->Cells(icSelected, duplicate - 2), IMPORT_ADDED_TEXT);
    return static_cast<int>(mrCancel);
  });
  Run(SailorImportSlot);
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("уже есть в списке участников"), std::string::npos);
  int sails101 = 0;
  for (int r = laser->FixedRows(); r <= laser->LastDataRow(); ++r) sails101 += laser->Cells(COL_SAIL, r) == "101";
  EXPECT_EQ(sails101, 1);
}

TEST_F(ImportTest, APassThatAddsNothingLeavesTheRegattaUnchanged) {
  SetChanged(false);
  RecoveryCopyWritten();
  presenter.AnswerMessage(mrOk);
  Import([this](TImportForm& d) {
    d.RegataFile->SetText(file);
    ASSERT_TRUE(d.LoadResults());
    // Only a row the regatta has: it is turned selectable by hand.
    d.SelectAllClick(false);
    const int present = RowOfSail(d, "202");
    d.ImportGrid->AddCheckBox(icSelected, present, true);
    d.ParamChange();
    EXPECT_EQ(d.TickedCount(), 1);
  });
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("202"), std::string::npos);
  EXPECT_FALSE(IsChanged());
  EXPECT_FALSE(RecoveryCopyWritten());
  EXPECT_EQ(laser->LastDataRow(), DataRow(0));
}

TEST_F(ImportTest, RefusedFilesAddNothingAndSayWhy) {
  const std::string good = Bytes(file);
  struct Case {
    std::string name;
    std::string bytes;  // empty: no file at all
    std::string message;
    bool loads = false;
  };
  std::string wrongCount = good;
  const size_t at = wrongCount.find("ColCount=");
  ASSERT_NE(at, std::string::npos);
  wrongCount.replace(at, 9, "ColCount=99999999");
  // Another kind of regatta, as its own file says it.
  const auto ofKind = [&](const std::string& key) {
    std::string bytes = ReplaceAll(good, "RegSport=yes", "RegSport=no");
    EXPECT_NE(bytes.find(key + "=no"), std::string::npos) << key;
    return ReplaceAll(bytes, key + "=no", key + "=yes");
  };
  const std::vector<Case> cases = {
      {"missing.rgd", "", "не существует"},
      {"binary.rgd", std::string("\0\xFF\x01[Classes]\0=\xB6\xB6", 14), "не является файлом регаты"},
      {"cruising.rgd", ofKind("RegOffshore"), "регата крейсерских яхт"},
      {"cup.rgd", ofKind("RegKubok"), "кубок классов"},
      {"unknown.rgd", ReplaceAll(good, "RegSport=yes", "RegSport=no"), "регата неизвестного типа"},
      {"version.rgd", ReplaceAll(good, "Version=1.13.91", "Version=1.12.0"), "отличается от текущего"},
      // Cut short, or declaring more columns than it holds: refused as a
      // whole, never listed in part.
      {"cut.rgd", good.substr(0, good.find("Row_1=") + 10), "файл обрезан"},
      // Ends after the last line of its last table: nothing is missing.
      {"end.rgd", good.substr(0, good.rfind("Row_") + 12), "", true},
      {"count.rgd", wrongCount, "поврежден"},
  };
  for (const Case& c : cases) {
    if (!c.bytes.empty()) WriteBytes(Path(c.name), c.bytes);
    if (!c.message.empty()) presenter.AnswerMessage(mrOk);
    const size_t before = presenter.messages.size();
    presenter.AnswerModal([&](TForm& dialog) {
      auto& d = static_cast<TImportForm&>(dialog);
      d.RegataFile->SetText(c.name);
      EXPECT_EQ(d.LoadResults(), c.loads) << c.name;
      if (!c.loads) {
        EXPECT_EQ(RowOfSail(d, "101"), -1) << c.name;
      }
      d.SelectAllClick(false);
      return static_cast<int>(mrCancel);
    });
    Run(SailorImportSlot);
    ASSERT_EQ(presenter.messages.size(), before + (c.message.empty() ? 0 : 1)) << c.name;
    if (!c.message.empty()) {
      EXPECT_NE(presenter.messages.back().text.find(c.message), std::string::npos) << c.name;
    }
  }
  EXPECT_EQ(laser->LastDataRow(), DataRow(0));
}

// Ticking "stop" in the sailor dialog of an interactive import ends the
// pass after that row: the row is added when the dialog is confirmed and
// skipped when it is cancelled; the rows after it stay ticked for later.
struct StopCase {
  const char* name;
  std::vector<std::pair<bool, bool>> dialogs;  // per sailor dialog: stop ticked, confirmed
  std::vector<std::string> added;              // sail numbers written, in order
  std::vector<std::string> stillTicked;        // rows left ticked in the import dialog
};

class ImportStopTest : public ImportTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ImportStopTest, StopEndsThePassAfterTheCurrentRow) {
  const StopCase& c = GetParam();
  SetChanged(false);
  RecoveryCopyWritten();
  presenter.AnswerModal([this](TForm& dialog) {
    auto& d = static_cast<TImportForm&>(dialog);
    d.RegataFile->SetText(file);
    EXPECT_TRUE(d.LoadResults());
    // Three selectable rows: 101, the present 202 renumbered 909, and 303.
    std::string message;
    EXPECT_TRUE(d.ImportGrid->EditCell(icSail, RowOfSail(d, "202"), "909", message));
    d.ParamChange();
    EXPECT_EQ(d.TickedCount(), 3);
    d.Interactive->SetChecked(true);
    // The class filter brings the dialog back after the pass.
    d.FilterClass->SetText("Лазер");
    return static_cast<int>(mrOk);
  });
  for (const auto& [stop, confirm] : c.dialogs)
    AnswerSailor([stop = stop](TAddSailorForm& d) {
      EXPECT_TRUE(d.StopAutoOper->Visible);
      EXPECT_FALSE(d.StopAutoOper->Checked());
      d.StopAutoOper->SetChecked(stop);
    }, confirm);
  std::vector<std::string> ticked;
  presenter.AnswerModal([&](TForm& dialog) {
    auto& d = static_cast<TImportForm&>(dialog);
    for (int r = d.ImportGrid->FixedRows(); r < d.ImportGrid->RowCount(); ++r)
      if (d.RowWanted(r)) ticked.push_back(d.ImportGrid->Cells(icSail, r));
    return static_cast<int>(mrCancel);
  });
  Run(SailorImportSlot);

  EXPECT_EQ(presenter.modalForms.size(), c.dialogs.size() + 2) << "no sailor dialog after the stop";
  std::vector<std::string> sails;
  for (int r = laser->FixedRows(); r <= laser->LastDataRow(); ++r) sails.push_back(laser->Cells(COL_SAIL, r));
  std::vector<std::string> expected{"202"};
  expected.insert(expected.end(), c.added.begin(), c.added.end());
  EXPECT_EQ(sails, expected);
  EXPECT_EQ(ticked, c.stillTicked);
  EXPECT_EQ(IsChanged(), !c.added.empty());
  EXPECT_EQ(RecoveryCopyWritten(), !c.added.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Import, ImportStopTest,
    ::testing::Values(StopCase{"StopOnAConfirmedRow", {{false, true}, {true, true}}, {"101", "909"}, {"303"}},
                      StopCase{"StopOnACancelledRow", {{false, true}, {true, false}}, {"101"}, {"909", "303"}},
                      StopCase{"StopOnTheFirstRowCancelled", {{true, false}}, {}, {"101", "909", "303"}}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

}  // namespace
