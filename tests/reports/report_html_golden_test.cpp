// The HTML documents of the reports, byte for byte against documents kept
// under tests/data/reports: results with and without the stylesheet over
// several classes, with and without races, the lists, the winners, the
// start protocol and the statistics of a sport and a cruising regatta.
// Each also parses as HTML5.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "core/file_write.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/regatta_file_keys.h"
#include "html5_check.h"
#include "report_fixture.h"

namespace {

class ReportGoldenTest : public ReportFixture<ScoredReportDocumentTest> {
 protected:
  void SetUp() override {
    ReportFixture<ScoredReportDocumentTest>::SetUp();
    BindReportCommands(form);
  }

  static std::string GoldenPath(const std::string& name) {
    const char* root = std::getenv("TILLER_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/reports/" + name;
  }

  void Regatta(int kind) {
    NewRegatta(kind);
    Names();
  }

  void Names() {
    SetRegattaName({"Кубок залива"});
    SetRegattaPlace("Сестрорецк");
    SetRegattaDates("01.07.2026", "05.07.2026");
  }

  void SportClasses() {
    Regatta(REGATTA_KIND_SPORT);
    TAdvStringGrid* laser = AddClass("Лазер");
    SetEntry(laser, 0, "RUS", "7", "", "Иванов Иван");
    SetEntry(laser, 1, "EST", "12", "", "Петров Пётр");
    Member(laser, 0, COL_SEX, {"М"});
    Member(laser, 0, COL_TOWN, {"г. Москва"});
    Member(laser, 1, COL_SEX, {"м"});
    Member(laser, 1, COL_TEAM, {"Динамо"});
    Member(laser, 1, COL_TOWN, {"Таллин"});
    TAdvStringGrid* finn = AddClass("Финн");
    SetEntry(finn, 0, "RUS", "3", "", "Сидорова Анна");
    Member(finn, 0, COL_SEX, {"Ж"});
    Member(finn, 0, COL_RZR, {"КМС"});
    Member(finn, 0, COL_COACH, {"Орлов"});
  }

  // "Лазер": four boats over three races, scored, the worst race of each
  // dropped and one "dnf"; "Финн": two boats placed by hand.
  void ScoredClasses() {
    SportClass(4, 3);
    Names();
    SetDiscardFrom(0, 3);
    SetPlaces({"1", "2", "3", "4"}, 0);
    SetPlaces({"2", "1", "3", ResultCodeTextDNF()}, 1);
    SetPlaces({"3", "1", "2", "4"}, 2);
    Member(grid, 0, COL_TOWN, {"г. Москва"});
    Recalc();
    TAdvStringGrid* finn = AddClass("Финн");
    SetEntry(finn, 0, "RUS", "3", "", "Сидорова Анна");
    SetEntry(finn, 1, "EST", "12", "", "Петров Пётр");
    finn->SetCells(COL_PLACE, finn->FixedRows(), "1");
    finn->SetCells(COL_PLACE, finn->FixedRows() + 1, "2");
  }

  void CruisingGroups() {
    Regatta(REGATTA_KIND_OFFSHORE);
    const struct {
      const char* group;
      const char* sail;
      const char* yacht;
      const char* time;
    } entries[] = {{"ORC", "7", "Ветер\r(J-24,1990,RUS)", "2,5"},
                   {"ORC", "8", "Шторм\r(Микро,2001,RUS)", "3"},
                   {"Круиз", "7", "Ветер\r(J-24,1990,RUS)", "2,75"}};
    int rows[2] = {0, 0};
    for (const auto& e : entries) {
      const bool first = std::string(e.group) == "ORC";
      if (rows[first ? 0 : 1] == 0)
        AddClass(e.group, GroupParams(CALCTYPE_RPO));
      else
        ASSERT_TRUE(SelectClass(e.group, false));
      TAdvStringGrid* g = ShownClassGrid();
      const int n = rows[first ? 0 : 1]++;
      SetEntry(g, n, "RUS", e.sail, "", std::string("Шкипер ") + e.sail);
      g->SetCells(COL_YACHT, g->FixedRows() + n, e.yacht);
      g->SetCells(COL_SUMCTET, g->FixedRows() + n, e.time);
      Member(g, n, COL_KVAL, {"яхтенный капитан"});
      Member(g, n, COL_TOWN, {"Санкт-Петербург"});
    }
  }

  void Member(TAdvStringGrid* g, int n, int col, const std::vector<std::string>& lines) {
    SetCell(g, col, g->FixedRows() + n, CellOf(lines));
  }

  // The document of the command with the options `set`; every class ticked.
  // A printed report's document is the one its "в HTML" button saves.
  std::string Document(GridCommandSlot slot, const std::function<void(TPrintForm&)>& set, bool button = false) {
    std::string html;
    const std::string path = scratch.Path("отчет.html");
    AnswerDialog([&](TPrintForm& dialog) {
      for (int i = 0; i < dialog.PrintClasses->Count(); ++i)
        if (!dialog.PrintClasses->Item(i).Checked && !IsDopItem(dialog.PrintClasses->Item(i).Text))
          dialog.PrintClasses->ClickCheck(i);
      if (set) set(dialog);
      if (button) {
        presenter.AnswerFile(path);
        dialog.ExportButton->Click();
      } else {
        ASSERT_TRUE(dialog.WriteHtmlReport(path));
      }
    });
    RunCommand(slot);
    EXPECT_TRUE(ReadFileBytes(path, html, 1 << 20)) << "no document written";
    return html;
  }

  void ExpectGolden(const std::string& name, const std::string& html) {
    std::string golden;
    ASSERT_TRUE(ReadFileBytes(GoldenPath(name), golden, 1 << 20)) << GoldenPath(name);
    // The program's version is the one thing that moves.
    golden = ReplaceAll(golden, "@VERSION@", std::string(REGATTA_FILE_VERSION), false);
    EXPECT_EQ(html, golden) << name;
    const std::optional<std::string> errors = Html5Errors(html, scratch.Root());
    if (errors) {
      EXPECT_EQ(*errors, "") << name;
    }
  }
};

TEST_F(ReportGoldenTest, SportDocuments) {
  const struct {
    const char* golden;
    GridCommandSlot slot;
    bool css, colours;
  } cases[] = {{"results_css.html", HtmlOfficialSlot, true, true},
               {"results_plain.html", HtmlPreliminarySlot, false, false},
               {"list_css.html", HtmlListSlot, true, false},
               {"summary_list_plain.html", HtmlListCommonSlot, false, true},
               {"statistics_sport_grouped.html", HtmlStatSlot, true, true},
               {"statistics_sport_plain.html", HtmlStatSlot, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    SportClasses();
    const std::string html = Document(c.slot, [&](TPrintForm& dialog) {
      dialog.UseCss->SetChecked(c.css);
      dialog.HtmlColor->SetChecked(c.colours);
      if (dialog.ReportStat) {
        dialog.GroupTable->SetChecked(c.css);
        // Ages depend on today's year: kept out of a fixed document.
        dialog.StatYoungMan->SetChecked(false);
        dialog.StatOldMan->SetChecked(false);
        dialog.StatCoachList->SetChecked(true);
        dialog.WorldNewPage->SetChecked(!c.css);
      }
    });
    ExpectGolden(c.golden, html);
  }
}

// Race columns: place and points under a header spanning both, or the
// places alone under a band of races; a discard marked, a code as typed.
TEST_F(ReportGoldenTest, ResultsWithRaces) {
  const struct {
    const char* golden;
    bool css, points;
  } cases[] = {{"results_races_css.html", true, true}, {"results_races_plain.html", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    ScoredClasses();
    const std::string html = Document(HtmlOfficialSlot, [&](TPrintForm& dialog) {
      dialog.UseCss->SetChecked(c.css);
      dialog.HtmlColor->SetChecked(c.css);
      dialog.PointsInRacesCheck->SetChecked(c.points);
    });
    ExpectGolden(c.golden, html);
  }
}

// No menu command asks for these two as HTML: the printed report's
// dialog saves them through its "в HTML" button.
TEST_F(ReportGoldenTest, WinnersAndStartProtocolThroughTheDialogsHtmlButton) {
  const struct {
    const char* golden;
    GridCommandSlot slot;
    bool css;
    size_t finnClassCells;
  } cases[] = {{"winners_css.html", PrintWinersSlot, true, 0},
               {"winners_plain.html", PrintWinersSlot, false, 0},
               {"start_protocol_plain.html", PrintStartProtocolSlot, false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    ScoredClasses();
    const std::string html = Document(
        c.slot, [&](TPrintForm& dialog) { dialog.UseCss->SetChecked(c.css); }, true);
    // One table of every ticked class, written once: each boat stands once.
    size_t finns = 0;
    for (size_t at = html.find(">Финн</td>"); at != std::string::npos; at = html.find(">Финн</td>", at + 1)) ++finns;
    EXPECT_EQ(finns, c.finnClassCells);
    ExpectGolden(c.golden, html);
  }
}

TEST_F(ReportGoldenTest, CruisingStatistics) {
  CruisingGroups();
  const std::string html = Document(HtmlStatSlot, [](TPrintForm& dialog) {
    dialog.UseCss->SetChecked(false);
    dialog.GroupTable->SetChecked(true);
    dialog.StatYoungMan->SetChecked(false);
    dialog.StatOldMan->SetChecked(false);
    dialog.YachtNewPage->SetChecked(true);
  });
  ExpectGolden("statistics_cruising.html", html);
}

}  // namespace
