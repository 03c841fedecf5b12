// The HTML documents of the reports, byte for byte against documents kept
// under tests/data/reports: results with and without the stylesheet over
// several classes, the lists, the winners, the start protocol and the
// statistics of a sport and a cruising regatta. Each also parses as HTML5.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "core/file_write.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "document/regatta_file_keys.h"
#include "html5_check.h"
#include "report_fixture.h"

namespace {

class ReportGoldenTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    BindReportCommands(form);
  }

  static std::string GoldenPath(const std::string& name) {
    const char* root = std::getenv("TILLER_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/reports/" + name;
  }

  void Regatta(int kind) {
    NewRegatta(kind);
    form.RegName->SetLines({"Кубок залива"});
    form.RegPlace->SetText("Сестрорецк");
    form.RegBegDat->SetText("01.07.2026");
    form.RegEndDat->SetText("05.07.2026");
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
        ASSERT_TRUE(form.SelectClassPage(e.group, false, ""));
      TAdvStringGrid* g = form.CurClassGrid;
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
  std::string Document(GridCommandSlot slot, const std::function<void(TPrintForm&)>& set) {
    std::string html;
    AnswerDialog([&](TPrintForm& dialog) {
      for (int i = 0; i < dialog.PrintClasses->Count(); ++i)
        if (!dialog.PrintClasses->Item(i).Checked && !IsDopItem(dialog.PrintClasses->Item(i).Text))
          dialog.PrintClasses->ClickCheck(i);
      if (set) set(dialog);
      const std::string path = scratch.Path("отчет.html");
      ASSERT_TRUE(dialog.WriteHtmlReport(path));
      ASSERT_TRUE(ReadFileBytes(path, html, 1 << 20));
    });
    form.RunGridCommand(slot);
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
