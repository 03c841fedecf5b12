// The class cup's commands on a cup regatta: a stage row's action button
// includes the stage in every cup class it names (merged, totalled) and
// excludes it again; the stage dialog's commands are not there yet, so the
// entries that lead to them stay disabled.
#include "cup/cup_commands.h"
#include "cup/cup_option_handlers.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/class_columns.h"
#include "core/keywords.h"
#include "core/text.h"
#include "document/race_record.h"
#include "cup/cup_class_grid.h"
#include "cup/stage_form.h"
#include "cup/stage_row.h"
#include "cup/stage_slots.h"
#include "cup_document.h"
#include "document/race_columns.h"
#include "platform/controls.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "races/races_menu.h"
#include "scoring/stage_activation_slot.h"
#include "core/rating_terms.h"
#include "core/races_columns.h"

namespace {

class CupCommandsTest : public CupDocumentTest {
 protected:
  // A stage of class "Лазер" with the participants' names, places and points.
  int AddStage(const std::string& name, const std::vector<std::vector<std::string>>& results,
               const std::string& coefficient = "1") {
    StageRowInput in;
    in.name = name;
    in.type = REG_TYPE_SPORT;
    in.classRows = {{"Лазер", "1", "Laser", "", "3", coefficient, "", ""}};
    for (const auto& r : results) in.results.push_back({"Лазер", r[0], r[1], r[2], r[3], "", "", "", "", "", "", "", ""});
    return WriteStageRow(TCupRegatta(form), -1, in);
  }
  std::vector<std::string> Standings() {
    std::vector<std::string> rows;
    TAdvStringGrid* g = ShownClassGrid();
    for (int r = g->FixedRows(); r < g->RowCount() - g->FixedFooters(); ++r)
      rows.push_back(Cell(g, COL_FIO, r) + " " + Cell(g, COL_POINTS, r) + " " + Cell(g, COL_PLACE, r));
    return rows;
  }
};

TEST_F(CupCommandsTest, StagesAreIncludedMergedTotalledAndExcluded) {
  NewRegatta(REGATTA_KIND_KUBOK);
  BindCupCommands(form);
  AddClass("Лазер");
  ASSERT_TRUE(HasCommand(RegataActivateSlot));
  const int first = AddStage("Этап 1", {{"RUS 1", "иванов", "1", "3"}, {"RUS 2", "Петров", "2", "2"}});
  const int second = AddStage("Этап 2", {{"RUS 2", "ПЕТРОВ", "1", "3"}, {"RUS 3", "Сидоров", "2", "2"}}, "2");

  ClickRaceButton(first);
  EXPECT_TRUE(IsActiveRace(RacesGrid()->Cells(COL_RACEBUTTON, first)));
  ASSERT_TRUE(SelectClass("Лазер", false));
  EXPECT_EQ(Standings(), (std::vector<std::string>{"Иванов 3 1", "Петров 2 2"}));

  ClickRaceButton(second);
  ASSERT_TRUE(SelectClass("Лазер", false));
  // Петров is found again whatever the case of his name.
  EXPECT_EQ(Standings(), (std::vector<std::string>{"Петров 5 1", "Иванов 3 2", "Сидоров 2 3"}));
  ASSERT_TRUE(BindShownClass());
  EXPECT_EQ(RaceCount(), 2);
  EXPECT_EQ(FirstLine(Cell(ShownClassGrid(), RaceCol(1), ROW_RACENAME)), "Этап 2");

  // Excluding asks first; No changes nothing, Yes removes the stage's group.
  presenter.AnswerMessage(mrNo);
  ClickRaceButton(first);
  EXPECT_TRUE(IsActiveRace(RacesGrid()->Cells(COL_RACEBUTTON, first)));
  presenter.AnswerMessage(mrYes);
  ClickRaceButton(first);
  EXPECT_FALSE(IsActiveRace(RacesGrid()->Cells(COL_RACEBUTTON, first)));
  ASSERT_TRUE(SelectClass("Лазер", false));
  EXPECT_EQ(Standings(), (std::vector<std::string>{"Петров 3 1", "Сидоров 2 2", "Иванов 0 3"}));
}

// A stage's stored lines are grouped by class once and kept for the next
// merges; results stored again between two merges are read again, also
// when the cell keeps its length.
TEST_F(CupCommandsTest, AMergeAfterTheStoredResultsChangedReadsThemAgain) {
  NewRegatta(REGATTA_KIND_KUBOK);
  BindCupCommands(form);
  AddClass("Лазер");
  const int stage = AddStage("Этап 1", {{"RUS 1", "Иванов", "1", "3"}, {"RUS 2", "Петров", "2", "2"}});
  ClickRaceButton(stage);
  ASSERT_TRUE(SelectClass("Лазер", false));
  ASSERT_EQ(Standings(), (std::vector<std::string>{"Иванов 3 1", "Петров 2 2"}));

  using Lines = std::vector<std::vector<std::string>>;
  auto line = [](const char* cls, const char* sail, const char* name, const char* place, const char* points) {
    return std::vector<std::string>{cls, sail, name, place, points, "", "", "", "", "", "", "", ""};
  };
  const struct {
    const char* what;
    Lines lines;
    std::vector<std::string> standings;
  } edits[] = {
      {"places swapped, same length",
       {line("Лазер", "RUS 1", "Иванов", "2", "2"), line("Лазер", "RUS 2", "Петров", "1", "3")},
       {"Петров 3 1", "Иванов 2 2"}},
      {"a line moved to a class of a name as long",
       {line("Other", "RUS 1", "Иванов", "2", "2"), line("Лазер", "RUS 2", "Петров", "1", "3")},
       {"Петров 3 1", "Иванов 0 2"}},
      {"a line added",
       {line("Лазер", "RUS 1", "Иванов", "2", "2"), line("Лазер", "RUS 2", "Петров", "1", "3"),
        line("Лазер", "RUS 3", "Сидоров", "3", "1")},
       {"Петров 3 1", "Иванов 2 2", "Сидоров 1 3"}},
      {"no line left", {}, {"Иванов 0 1", "Петров 0 2", "Сидоров 0 3"}},
  };
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.what);
    RacesGrid()->SetCells(COL_RESULTS, stage, StageProtocolText(edit.lines));
    ASSERT_TRUE(SelectClass("Лазер", false));
    KubokCalcProtocol(form, "Лазер", false, "", stage);
    KubokResultsRecalc(form, nullptr, false);
    EXPECT_EQ(Standings(), edit.standings);
  }
}

TEST_F(CupCommandsTest, RacesMenuOfACupLeadsToTheStageCommandsOnly) {
  NewRegatta(REGATTA_KIND_KUBOK);
  BindCupCommands(form);
  AddClass("Лазер");
  const MenuDecl menu = RacesMenu(form);
  std::vector<std::string> enabled;
  for (const CommandDecl& entry : menu.Items)
    if (!entry.Separator && entry.IsEnabled && entry.IsEnabled()) enabled.push_back(entry.Caption);
  EXPECT_EQ(enabled, (std::vector<std::string>{"Добавить гонку...", "Вставить гонку...", "Изменить гонку..."}));
  // Adding from the menu opens the stage dialog, not the race dialog.
  presenter.AnswerModal([](TForm& dialog) {
    auto& stage = dynamic_cast<TRegatsForm&>(dialog);
    EXPECT_EQ(stage.Caption, "Добавление этапа");
    stage.RegataName->SetText("Этап 1");
    return stage.ConfirmButton->Enabled ? mrOk : mrCancel;
  });
  menu.Items[0].Run();
  EXPECT_EQ(RacesGrid()->Cells(COL_RACENAME, RacesGrid()->FixedRows()), "Этап 1");
  EXPECT_EQ(presenter.modalForms, std::vector<std::string>{"RegatsForm"});
}

// The cup's name option re-cases the helmsmen of classes with sport stages
// at once; a class whose stages are all cruising regattas keeps its names.
TEST_F(CupCommandsTest, SurnamesInCapitalsRecaseEveryClassWithSportStages) {
  NewRegatta(REGATTA_KIND_KUBOK);
  BindCupCommands(form);
  AddClass("Лазер");
  const int stage = AddStage("Этап 1", {{"RUS 1", "иванов иван", "1", "3"}});
  ClickRaceButton(stage);
  CupOptions().NamesUpper->SetChecked(true);
  ASSERT_TRUE(SelectClass("Лазер", false));
  EXPECT_EQ(Standings(), std::vector<std::string>{"ИВАНОВ Иван 3 1"});
  CupOptions().NamesUpper->SetChecked(false);
  ASSERT_TRUE(SelectClass("Лазер", false));
  EXPECT_EQ(Standings(), std::vector<std::string>{"Иванов Иван 3 1"});

  RacesGrid()->SetCells(COL_REGTYPE, stage, REG_TYPE_OFFSHORE);
  CupOptions().NamesUpper->SetChecked(true);
  ASSERT_TRUE(SelectClass("Лазер", false));
  EXPECT_EQ(Standings(), std::vector<std::string>{"Иванов Иван 3 1"});
}

// The re-numbering option and each identity rule act only when the stages
// are loaded again, which the scorer is told on every change of an open
// regatta; a file being read changes them silently.
TEST_F(CupCommandsTest, IdentityOptionsWarnThatStagesMustBeLoadedAgain) {
  NewRegatta(REGATTA_KIND_KUBOK);
  BindCupCommands(form);
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"KubokRecalcPlaces", [this] { CupOptions().RecalcPlaces->SetChecked(!CupOptions().RecalcPlaces->Checked()); }},
      {"KubokSportUniqFioBd", [this] { CupOptions().SportUniqFioBd->SetChecked(true); }},
      {"KubokOffshoreUniqYacht", [this] { CupOptions().OffshoreUniqYacht->SetChecked(true); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    presenter.messages.clear();
    change();
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_NE(presenter.messages[0].text.find("необходимо открыть каждый этап"), std::string::npos);
  }
  ShowRegatta(false);
  presenter.messages.clear();
  CupOptions().RecalcPlaces->SetChecked(!CupOptions().RecalcPlaces->Checked());
  CupOptions().SportUniqSail->SetChecked(true);
  EXPECT_TRUE(presenter.messages.empty());
}

}  // namespace
