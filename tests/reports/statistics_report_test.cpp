// The statistics report: what it counts from the class grids (crew members,
// carried sexes and ranks, ages, yachts met in several groups, types,
// elapsed times, teams and towns) and the tables it writes, a title and
// tallies only.
#include <gtest/gtest.h>

#include <map>

#include "core/datetime.h"
#include "core/file_write.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "html5_check.h"
#include "report_fixture.h"
#include "reports/statistics_report.h"

namespace {

// StatTally returns true when it adds a record and false when the key is blank or already there.
// Without values it keeps a count in the record, with values it stores them, and the last argument
// decides whether an equal key is looked for at all.
TEST(StatTallyTest, CountsFindsCaseBlindAndKeepsGivenValues) {
  StatList list;
  EXPECT_FALSE(StatTally("  ", list, "", "", "", true)) << "a blank key counts nothing";
  EXPECT_TRUE(list.Empty());
  EXPECT_TRUE(StatTally("Динамо", list, "", "", "", true));
  // False here still means counted: the call found the first record and raised its count to 2, as
  // checked below.
  EXPECT_FALSE(StatTally("ДИНАМО", list, "", "", "", true)) << "found whatever its case";
  ASSERT_EQ(list.records.size(), 1u);
  EXPECT_EQ(StatRecordName(list.records[0]), "Динамо") << "named as first met";
  EXPECT_EQ(StatRecordCount(list.records[0]), 2);

  // A value given makes the record and never changes it.
  StatList ages;
  EXPECT_TRUE(StatTally("Иванов", ages, "1990", "RUS 1", "М", true));
  EXPECT_FALSE(StatTally("Иванов", ages, "2001", "RUS 2", "Ж", true));
  // The second call differs in all three values and leaves no trace, so the record holds the first
  // call's data, in the order name, value, two extras.
  EXPECT_EQ(ages.records[0], "Иванов" + PARDELIMITER + "1990" + PARDELIMITER + "RUS 1" + PARDELIMITER + "М");

  // Not unique: every call adds a record.
  StatList people;
  // Uniqueness is off, so three people with the same name and values stay three records.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(StatTally("Петров", people, "0", "0", "0", false));
  EXPECT_EQ(people.records.size(), 3u);

  // Fields that are missing read as empty, and a value that is no number counts as 0. The literals
  // are split after \xB6 because a C++ hex escape takes in all hex digits that follow it, so
  // "\xB6" "7" written as one literal would be a different escape.
  const struct {
    const char* record;
    const char* name;
    const char* value;
    int count;
    const char* extra1;
    const char* extra2;
  } fields[] = {{"Лазер", "Лазер", "", 0, "", ""},
                {"Лазер\xB6" "7", "Лазер", "7", 7, "", ""},
                {"Лазер\xB6" "x\xB6" "a\xB6" "b", "Лазер", "x", 0, "a", "b"}};
  for (const auto& f : fields) {
    SCOPED_TRACE(f.record);
    EXPECT_EQ(StatRecordName(f.record), f.name);
    EXPECT_EQ(StatRecordValue(f.record), f.value);
    EXPECT_EQ(StatRecordCount(f.record), f.count);
    EXPECT_EQ(StatRecordExtra1(f.record), f.extra1);
    EXPECT_EQ(StatRecordExtra2(f.record), f.extra2);
  }
}

// Document runs the statistics dialog and returns the HTML it writes, TableOf cuts one table out
// of it for exact comparison, and ExpectHtml5 checks the whole. Entries go into the class grids
// before Document is called, as the counting happens when the command runs.
class StatisticsTest : public ReportTest {
 protected:
  void SetUp() override {
    // The base setup goes first, as binding the commands uses `form`.
    ReportTest::SetUp();
    BindReportCommands(form);
  }

  // One member cell of a row (the column counted from the right when
  // negative).
  void Member(TAdvStringGrid* g, int n, int col, const std::vector<std::string>& lines) {
    // `n` counts data rows from 0, so the fixed header rows are added. Each line of the cell
    // belongs to one crew member.
    SetCell(g, col, g->FixedRows() + n, CellOf(lines));
  }

  // The document the statistics dialog writes with the options `set`, with
  // its line ends as the program's own ("\n").
  std::string Document(const std::function<void(TPrintForm&)>& set = {}) {
    std::string html;
    // The answer is registered before the command and fills `html` from inside the dialog. If
    // writing or reading fails, ASSERT_TRUE leaves only the lambda and the test goes on with an
    // empty document.
    AnswerDialog([&](TPrintForm& dialog) {
      if (set) set(dialog);
      const std::string path = scratch.Path("статистика.html");
      ASSERT_TRUE(dialog.WriteHtmlReport(path));
      ASSERT_TRUE(ReadFileBytes(path, html, 1 << 20));
    });
    RunCommand(HtmlStatSlot);
    // Unifies the line ends, so the expected tables can be written with plain "\n".
    return ReplaceAll(html, "\r\n", "\n", false);
  }

  // The text between `from` and the next "</table>".
  static std::string TableOf(const std::string& html, const std::string& from) {
    // Starts at the marker itself and leaves out the closing tag. A missing marker gives a
    // readable "(no ...)" text, in which no name is found either, so a check that something is
    // absent needs a check for something present beside it.
    const size_t at = html.find(from);
    if (at == std::string::npos) return "(no " + from + ")";
    return html.substr(at, html.find("</table>", at) - at);
  }

  void ExpectHtml5(const std::string& html) {
    const std::optional<std::string> errors = Html5Errors(html, scratch.Root());
    // Without a verdict from the checker nothing is compared and the test goes on. An empty text
    // means the document has no errors.
    if (errors) {
      EXPECT_EQ(*errors, "") << html;
    }
  }

  // Sets these boxes alike, so a test can then switch the few it is about. GroupTable and
  // TextAboutMe are not among them and keep their state unless a test sets them.
  static void AllOptions(TPrintForm& dialog, bool on) {
    for (TCheckBox* box : {dialog.StatSailorsNum, dialog.StatSexNum, dialog.StatSportLevels, dialog.StatYachtLevels,
                           dialog.StatYoungMan, dialog.StatOldMan, dialog.StatCoachList, dialog.StatYachtsNum,
                           dialog.StatYachtTypes, dialog.StatFastYacht, dialog.StatTeamNum, dialog.StatTeamList,
                           dialog.StatTownNum, dialog.StatTownList, dialog.StatBySex, dialog.YachtNewPage,
                           dialog.WorldNewPage})
      box->SetChecked(on);
  }
};

TEST_F(StatisticsTest, SportRegattaCountsClassesCrewsCarriedValuesTeamsAndTowns) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* laser = AddClass("Лазер");
  // Three boats with one member each; the first boat then gets a crew of three. With the two of
  // the other class that makes 3 + 1 + 1 + 2 = 7 people and 5 yachts.
  for (int n = 0; n < 3; ++n) SetEntry(laser, n, "RUS", std::to_string(n + 1), "", "Гонщик " + std::to_string(n + 1));
  // Three members: the sex and rank of a blank line are those above it.
  Member(laser, 0, COL_FIO, {"Антонов", "Борисов", "Васильева"});
  Member(laser, 0, COL_SEX, {"м", "", "Ж"});
  Member(laser, 0, COL_RZR, {"КМС", "", "-"});
  // Two teams in one cell, split at the semicolon. The blank lines below carry both on, so all
  // three members count for each team.
  Member(laser, 0, COL_TEAM, {"динамо; Спартак", "", ""});
  Member(laser, 0, COL_TOWN, {"г. Москва", "", ""});
  Member(laser, 1, COL_SEX, {"X"});
  // Differs from the first boat's "динамо" in case only, so this member joins that team: 3 + 1 =
  // 4.
  Member(laser, 1, COL_TEAM, {"Динамо"});
  // Written without a blank after "г.", unlike the first boat's town. Both forms lose the prefix
  // in the table.
  Member(laser, 1, COL_TOWN, {"г.Тверь"});
  Member(laser, 2, COL_COACH, {"Орлов; Соколов"});
  TAdvStringGrid* finn = AddClass("Финн");
  for (int n = 0; n < 2; ++n) SetEntry(finn, n, "RUS", std::to_string(n + 10), "", "Финнист " + std::to_string(n + 1));
  // The same coach as on a boat of the other class, in small letters: the tally runs across
  // classes and gives 2 under the first spelling.
  Member(finn, 0, COL_COACH, {"орлов"});

  const std::string html = Document([](TPrintForm& dialog) {
    AllOptions(dialog, true);
    // The age tables have a test of their own, so they are left out here.
    dialog.StatYoungMan->SetChecked(false);
    dialog.StatOldMan->SetChecked(false);
    dialog.GroupTable->SetChecked(false);
  });
  EXPECT_NE(html.find("Статистическая информация"), std::string::npos);
  EXPECT_EQ(TableOf(html, "<tr><th>Участвующие классы"),
            "<tr><th>Участвующие классы (2) и число яхт</th><th>всего 5&nbsp;классов</th></tr>"
            "\n<tr><td class=rg>Лазер</td><td>3&nbsp;</td></tr>"
            "\n<tr><td class=rg>Финн</td><td>2&nbsp;</td></tr>\n");
  // The men are the first member and the second, who takes over the sex above him. An unknown
  // letter gets a row of its own, and the three boats with no sex given count in the total of 7
  // but in no row.
  EXPECT_EQ(TableOf(html, "<tr><th>Число участников"),
            "<tr><th>Число участников</th><th>всего 7&nbsp;чел.</th></tr>"
            "\n<tr><td class=rg>X</td><td>1&nbsp;чел.</td></tr>"
            "\n<tr><td class=rg>Женщины</td><td>1&nbsp;чел.</td></tr>"
            "\n<tr><td class=rg>Мужчины</td><td>2&nbsp;чел.</td></tr>\n");
  EXPECT_EQ(TableOf(html, "<tr><th>Спортивные разряды"),
            "<tr><th>Спортивные разряды</th><th>всего 2</th></tr>"
            "\n<tr><td class=ce>-</td><td>1&nbsp;чел.</td></tr>"
            "\n<tr><td class=ce>КМС</td><td>2&nbsp;чел.</td></tr>\n");
  EXPECT_EQ(TableOf(html, "<tr><th>Тренерский состав"),
            "<tr><th>Тренерский состав</th><th>всего 2&nbsp;чел.</th></tr>"
            "\n<tr><td class=lf>Орлов</td><td>2&nbsp;чел.</td></tr>"
            "\n<tr><td class=lf>Соколов</td><td>1&nbsp;чел.</td></tr>\n");
  // "динамо" first met small, "Динамо" later: one team, named as first met.
  EXPECT_EQ(TableOf(html, "<tr><th>Команды/спонсоры"),
            "<tr><th>Команды/спонсоры</th><th>Город</th><th>всего команд/спонсоров 2</th></tr>"
            "\n<tr><th>&nbsp;</th><th><tr><th>&nbsp;</th><th>число участников от каждой команды</th></tr>"
            "\n<tr><td class=lf>динамо</td><td class=lf>Москва&nbsp;</td><td class=ce>4&nbsp;чел.</td></tr>"
            "\n<tr><td class=lf>Спартак</td><td class=lf>Москва&nbsp;</td><td class=ce>3&nbsp;чел.</td></tr>\n");
  EXPECT_EQ(TableOf(html, "<tr><th>Города"),
            "<tr><th>Города,Области,Регионы,Страны</th><th>всего регионов 2</th></tr>"
            "\n<tr><th>&nbsp;</th><th>число участников от каждого региона</th></tr>"
            "\n<tr><td class=lf>Москва</td><td>3</td></tr>"
            "\n<tr><td class=lf>Тверь</td><td>1</td></tr>\n");
  EXPECT_EQ(html.find("Число участвующих яхт"), std::string::npos) << "no yacht block in a sport regatta";
  for (const char* absent : {"Класс:", "Гонщик 1</td>", "<table class=reztabl >\n  <tr>"})
    EXPECT_EQ(html.find(absent), std::string::npos) << "no class headings or result tables: " << absent;
  ExpectHtml5(html);
}

TEST_F(StatisticsTest, AgesKeepTheYoungestAndOldestWithTheirTies) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* g = AddClass("Лазер");
  int year = 0, month = 0, day = 0;
  // The birth years are worked out from today's date, so the ages stay 17 and 18 whatever year the
  // test runs in.
  DecodeDate(Now(), year, month, day);
  const std::string minor = std::to_string(year - 17), adult = std::to_string(year - 18);
  const struct {
    const char* name;
    std::string birth, sex;
  } members[] = {{"Юный", minor, "м"},        {"Взрослый", adult, "м"},      {"Анна", "1960", "Ж"},
                 {"Вера", "15.06.1960", "Ж"}, {"Старик", "01.02.1950", "м"}, {"Двойник", "01.02.1950", "м"}};
  int n = 0;
  // Each person is the sole member of a boat, so every birth and sex stands on the first line of
  // its own row.
  for (const auto& m : members) {
    SetEntry(g, n, "RUS", std::to_string(n + 1), "", m.name);
    Member(g, n, COL_BD, {m.birth});
    Member(g, n, COL_SEX, {m.sex});
    ++n;
  }
  const std::string html = Document([](TPrintForm& dialog) {
    AllOptions(dialog, false);
    // StatBySex makes separate youngest and oldest tallies for men and women, which the checks on
    // Анна and Вера rely on.
    for (TCheckBox* box : {dialog.StatSailorsNum, dialog.StatSexNum, dialog.StatYoungMan, dialog.StatOldMan,
                           dialog.StatBySex})
      box->SetChecked(true);
  });
  // The limit is strict: the member born 17 years back counts, the one born 18 years back does
  // not.
  EXPECT_NE(html.find("<tr><td class=rg>до 18-ти лет</td><td>1&nbsp;чел.</td></tr>"), std::string::npos)
      << "only the one born " << minor;
  const std::string youngest = TableOf(html, "Самые молодые");
  EXPECT_NE(youngest.find(">Юный</td><td class=ce>" + minor + "</td><td class=ce>17</td><td class=ce>М&nbsp;</td>"),
            std::string::npos)
      << youngest;
  // The women's tallies: a full date later in 1960 replaces the year alone
  // among the youngest; among the oldest the year alone stays.
  EXPECT_NE(youngest.find(">Вера</td>"), std::string::npos) << youngest;
  EXPECT_EQ(youngest.find(">Анна</td>"), std::string::npos) << youngest;
  const std::string oldest = TableOf(html, "Самые старшие");
  EXPECT_NE(oldest.find(">Старик</td><td class=ce>01.02.1950</td>"), std::string::npos) << oldest;
  // An equal full date does not join the list, so of the two men born on 01.02.1950 only the one
  // in the earlier row appears.
  EXPECT_EQ(oldest.find("Двойник"), std::string::npos) << "the same full date: the first read alone";
  EXPECT_NE(oldest.find(">Анна</td>"), std::string::npos) << oldest;
  EXPECT_EQ(oldest.find(">Вера</td>"), std::string::npos) << oldest;
  EXPECT_LT(oldest.find("Старик"), oldest.find("Анна")) << "men or all before women";
  ExpectHtml5(html);
}

// A birth that is no date is told of, once a document when the user ticks
// "do not ask again", and counts in no age table.
TEST_F(StatisticsTest, ABadBirthIsToldOnceADocumentAndLeftOutOfTheAges) {
  NewRegatta(REGATTA_KIND_SPORT);
  TAdvStringGrid* g = AddClass("Лазер");
  // The first two are refused as births and the third is valid, so the second bad one shows
  // whether the tick holds back a further message.
  const char* births[] = {"85", "1850", "1990"};
  for (int n = 0; n < 3; ++n) {
    SetEntry(g, n, "RUS", std::to_string(n + 1), "", "Член " + std::to_string(n + 1));
    Member(g, n, COL_BD, {births[n]});
  }
  // The dialog writes its document when shown, and the test once more.
  presenter.AnswerMessage(mrOk, true);
  presenter.AnswerMessage(mrOk, true);
  const std::string html = Document();
  // Two documents with two bad births each would give four messages. The tick cuts that to one a
  // document, and the second document asks anew.
  ASSERT_EQ(presenter.messages.size(), 2u) << "once a document";
  for (const MessageRequest& message : presenter.messages) {
    // rfind with position 0 can match only at the start, so this is a test for the beginning of
    // the text.
    EXPECT_EQ(message.text.rfind("Задана неверная дата рождения", 0), 0u) << message.text;
    EXPECT_NE(message.text.find("Член 1" + WRAPDELIMITER + "Год(дата) рождения<br><b>85<br>"), std::string::npos)
        << message.text;
    EXPECT_TRUE(message.showNoMore);
  }
  // Член 3 has the one usable birth and must appear, which shows the table was written and the
  // other two were left out of it.
  const std::string oldest = TableOf(html, "Самые старшие");
  EXPECT_NE(oldest.find(">Член 3</td>"), std::string::npos) << oldest;
  for (const char* bad : {">Член 1<", ">Член 2<"}) EXPECT_EQ(html.find(bad), std::string::npos) << bad;
}

TEST_F(StatisticsTest, CruisingRegattaCountsAYachtOnceAcrossGroupsWithTypesAndTimes) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  // Sail 7 is entered in both groups with the same yacht text and different times. Two more
  // entries take no part in the times, one with 0 and one blank, and the yacht without brackets
  // has no type to count.
  const struct {
    const char* group;
    const char* sail;
    const char* yacht;
    const char* time;
  } entries[] = {{"ORC", "7", "Ветер\r(J-24,1990,RUS)", "2,5"},
                 {"ORC", "8", "Шторм\r(Микро,2001,RUS)", "2,5"},
                 {"ORC", "9", "Штиль\rбез скобок", "0"},
                 {"Круиз", "7", "Ветер\r(J-24,1990,RUS)", "4"},
                 {"Круиз", "11", "Бриз\r(J-24,1985)", ""}};
  std::map<std::string, int> rows;
  for (const auto& e : entries) {
    // The class is added when its group is first met. This must come before rows[e.group] below,
    // which creates the entry itself.
    if (!rows.count(e.group)) AddClass(e.group, GroupParams(CALCTYPE_RPO));
    ASSERT_TRUE(SelectClass(e.group, false));
    TAdvStringGrid* g = ShownClassGrid();
    // Takes the group's next free row, counted from 0, and moves the counter on.
    const int n = rows[e.group]++;
    SetEntry(g, n, "RUS", e.sail, "", std::string("Экипаж ") + e.sail);
    g->SetCells(COL_YACHT, g->FixedRows() + n, e.yacht);
    g->SetCells(COL_SUMCTET, g->FixedRows() + n, e.time);
    Member(g, n, COL_KVAL, {"шкипер"});
  }
  const std::string html = Document([](TPrintForm& dialog) {
    AllOptions(dialog, true);
    dialog.YachtNewPage->SetChecked(false);
    dialog.WorldNewPage->SetChecked(false);
    dialog.StatYoungMan->SetChecked(false);
    dialog.StatOldMan->SetChecked(false);
  });
  // The line break in the yacht's cell becomes a fixed blank in the report.
  const std::string wind = "RUS 7 Ветер&nbsp;(J-24,1990,RUS)";
  // Five entries but four yachts, 7, 8, 9 and 11, since sail 7 is counted once. The group table
  // below still adds up to 3 + 2 = 5.
  EXPECT_NE(html.find("<tr><th>Число участвующих яхт</th><th>4</th></tr>"), std::string::npos);
  EXPECT_EQ(TableOf(html, "<tr><th>Группы яхт"),
            "<tr><th>Группы яхт</th><th>всего 2&nbsp;групп</th></tr>"
            "\n<tr><th>&nbsp;</th><th>количетсво яхт в каждой группе</th></tr>"
            "\n<tr><td class=rg>ORC</td><td>3&nbsp;</td></tr>"
            "\n<tr><td class=rg>Круиз</td><td>2&nbsp;</td></tr>\n");
  // J-24 counts 2, for sails 7 and 11, although three entries name it.
  EXPECT_EQ(TableOf(html, "<tr><th>Типы яхт"),
            "<tr><th>Типы яхт</th><th>всего 2&nbsp;типов яхт</th></tr>"
            "\n<tr><th>&nbsp;</th><th>количетсво яхт каждого типа</th></tr>"
            "\n<tr><td class=lf>J-24</td><td>2&nbsp;</td></tr>"
            "\n<tr><td class=lf>Микро</td><td>1&nbsp;</td></tr>\n");
  EXPECT_NE(html.find("<tr><th>Яхтенные квалификации</th><th>всего 1</th></tr>\n<tr><td class=ce>шкипер</td><td>4"),
            std::string::npos)
      << "the crew of a yacht met twice is read once";
  const std::string fastest = TableOf(html, "Самая быстрая");
  // Sail 7 has 2,5 in one group and 4 in the other. Both times are looked at, so the same yacht is
  // among the fastest here and is the slowest below.
  EXPECT_NE(fastest.find(">" + wind + "</td><td class=ce>ET=2,5<br>"), std::string::npos) << fastest;
  EXPECT_NE(fastest.find(">RUS 8 Шторм"), std::string::npos) << "an equal time joins: " << fastest;
  EXPECT_EQ(fastest.find("Штиль"), std::string::npos) << "a time of 0 takes no part";
  const std::string slowest = TableOf(html, "Самая медленная");
  EXPECT_NE(slowest.find(">" + wind + "</td><td class=ce>ЕТ=4<br>"), std::string::npos) << slowest;
  EXPECT_EQ(slowest.find("Шторм"), std::string::npos) << slowest;
  ExpectHtml5(html);
}

// With no table asked for, only the frame of the blocks stays: the people
// block's three cells and the geography's two, and the yachts' two in a
// cruising regatta.
TEST_F(StatisticsTest, NoTableAskedForLeavesTheBareFrame) {
  // Both kinds are run, because the yacht block with its cells exists in the cruising regatta
  // alone.
  for (const int kind : {REGATTA_KIND_SPORT, REGATTA_KIND_OFFSHORE}) {
    SCOPED_TRACE(kind);
    NewRegatta(kind);
    AddClass("Лазер", kind == REGATTA_KIND_OFFSHORE ? GroupParams(CALCTYPE_RPO) : std::string());
    const std::string html = Document([](TPrintForm& dialog) {
      AllOptions(dialog, false);
      // AllOptions leaves these two as they are, so they are switched off here to get the bare
      // frame.
      dialog.GroupTable->SetChecked(false);
      dialog.TextAboutMe->SetChecked(false);
    });
    std::string frame = "\n<div class=ce>\n";
    // Each empty cell leaves one break: 3 + 2 = 5 for a sport regatta, 3 + 2 + 2 = 7 for a
    // cruising one.
    for (int i = 0; i < (kind == REGATTA_KIND_SPORT ? 5 : 7); ++i) frame += "\n<br>";
    frame += "</div></body>";
    // The text is matched from the end of the paragraph before it up to the closing body tag, so
    // anything extra between the blocks makes the search fail.
    EXPECT_NE(html.find("</p>\n" + frame), std::string::npos) << html;
    ExpectHtml5(html);
  }
}

// Grouped side by side: one frame table a block; with only the coaches
// asked for, the people frame's first two cells stay empty.
TEST_F(StatisticsTest, GroupedTablesStandInTheCellsOfAFrameOnNewPagesWhenAsked) {
  NewRegatta(REGATTA_KIND_SPORT);
  SetEntry(AddClass("Лазер"), 0, "RUS", "1", "", "Иванов");
  Member(ShownClassGrid(), 0, COL_COACH, {"Орлов"});
  const std::string html = Document([](TPrintForm& dialog) {
    AllOptions(dialog, false);
    dialog.GroupTable->SetChecked(true);
    dialog.StatCoachList->SetChecked(true);
    dialog.WorldNewPage->SetChecked(true);
  });
  // The coaches' table stands in the third cell. The two before it are still written, so the
  // columns of the frame keep their positions.
  EXPECT_NE(html.find("\n<br><table class=hiddentabl  valign=top border=0 cellpadding=10>\n<tr valign=top>\n<td>"
                      "\n</td>\n<td>\n</td>\n<td>\n<table class=reztabl >\n<tr><th>Тренерский состав"),
            std::string::npos)
      << html;
  const size_t pageBreak = html.find("page-break-before:always");
  ASSERT_NE(pageBreak, std::string::npos);
  // The search starts at the page break, so the title at the top of the document can't satisfy it.
  EXPECT_NE(html.find("Статистическая информация", pageBreak), std::string::npos) << "the title again";
  EXPECT_NE(html.find(".hiddentabl { border:none #FFFFFF none; vertical-align:top}"), std::string::npos);
  ExpectHtml5(html);
}

// A user's text is counted as it stands and written as text.
TEST_F(StatisticsTest, TheUsersTextsAreWrittenAsText) {
  NewRegatta(REGATTA_KIND_SPORT);
  SetEntry(AddClass("Лазер"), 0, "RUS", "1", "", "<b>Иванов</b>");
  // The team must be split and counted before it is escaped: "A&amp;B" would fall apart at its
  // semicolon into "A&amp" and "B".
  Member(ShownClassGrid(), 0, COL_TEAM, {"A&B"});
  const std::string html = Document([](TPrintForm& dialog) { AllOptions(dialog, true); });
  EXPECT_EQ(html.find("<b>Иванов"), std::string::npos);
  EXPECT_NE(html.find(">A&amp;B</td>"), std::string::npos) << "one team, not split at the escape's \";\"";
  ExpectHtml5(html);
}

}  // namespace
