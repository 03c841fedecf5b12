// The statistics report: the tallies gathered over the class grids and the
// tables written from them. The grids' texts are the user's: they are kept
// as they are while counting and escaped only when written, and the few
// marks the report puts between them (a blank that does not break, a line
// break) stand in the tallies as control characters that no grid text may
// hold.
#include "reports/statistics_report.h"

#include <algorithm>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/datetime.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "platform/message_form.h"
#include "reports/print_form.h"
#include "reports/report_text.h"

namespace {

const std::string kNbsp = "\x01";
const std::string kBr = "\x02";
const std::string kMarks = kNbsp + kBr;

// A tallied text as HTML: the user's characters escaped, the report's own
// marks as mark-up.
std::string Html(const std::string& text) {
  // Escaping must come first; done last, it would escape the mark-up that replaces the marks.
  return ReplaceAll(ReplaceAll(EscapeHtml(text), kNbsp, "&nbsp;", false), kBr, "<br>", false);
}

int YearOf(TDateTime value) {
  int year = 0, month = 0, day = 0;
  DecodeDate(value, year, month, day);
  return year;
}

int CurrentYear() { return YearOf(Now()); }

// The type a yacht cell names on its second line: the first item in the
// brackets ("Кадет (Микро, 1998, RUS)" gives "Микро").
std::string YachtType(const std::string& yacht) {
  std::string inner = Trim(TextAfterDelim("(", ExtractField(yacht, WRAPDELIMITER, 2), 1));
  inner = Trim(TextBeforeDelim(")", inner, -1));
  return Trim(ExtractField(inner, ",", 1));
}

// The fastest (or slowest) yachts: a better time replaces them, an equal one
// joins them.
void TallyExtreme(StatList& list, const std::string& key, const std::string& time, bool fastest) {
  const double value = StrToFloatLenient(time);
  if (!list.Empty()) {
    // The held records share one time, so the first speaks for the list. With 5400 held as
    // fastest, 5300 clears the list, 5400 joins it and 5500 is dropped.
    const double held = StrToFloatLenient(StatRecordValue(list.records.front()));
    if (value == held) {
      StatTally(key, list, time, "", "", true);
      return;
    }
    if (fastest ? value > held : value < held) return;
    list.Clear();
  }
  StatTally(key, list, time, "", "", true);
}

// The youngest (or oldest) members: a later (or earlier) birth replaces
// them; a birth given by its year alone ties with every birth of that year.
void TallyAge(StatList& list, const std::string& member, const std::string& birth, TDateTime date,
              const std::string& info, const std::string& sex, bool youngest) {
  const std::string extra2 = sex + kNbsp;
  if (!list.Empty()) {
    // The first record stands for the list. A later date than the held one clears a youngest list,
    // an earlier one an oldest list; otherwise only a bare year equal to the held year, such as
    // "2001" beside a birth in 2001, is added, and anything else leaves the list as it is.
    const TDateTime held = ParseDateTime(StatRecordValue(list.records.front()), false);
    if (youngest ? date > held : date < held) {
      list.Clear();
    } else if (!(YearOf(date) == YearOf(held) && birth.size() == 4 && StrToIntLenient(birth) > 0)) {
      return;
    }
  }
  StatTally(member, list, birth, info, extra2, true);
}

// Reads the class grid of one class, row by row.
class StatisticsGatherer {
 public:
  StatisticsGatherer(TPrintForm& dialog, const std::string& entry, StatTallies& tallies)
      : d_(dialog), m_(dialog.Regatta), entry_(entry), t_(tallies) {}

  void Run() {
    if (!m_.SelectClassPage(entry_, "Не выбрать страницу")) return;
    grid_ = m_.ClassGrid();
    if (!grid_) return;
    d_.PrinterSetParams();
    offshore_ = m_.IsOffshore();
    // The value "0" only registers the class, so one without entries is still listed with 0; each
    // entry then raises the count by tallying a blank value.
    StatTally(entry_, t_.classes, "0", "", "", true);
    for (int r = grid_->FixedRows(); r <= grid_->LastDataRow(); ++r) {
      // A row that names no one is no entry.
      if (IsBlank(Cell(COL_COUNTRY, r) + Cell(COL_SAIL, r) + Cell(COL_YACHT, r) + Cell(COL_FIO, r))) continue;
      if (offshore_)
        CruisingRow(r);
      else
        OtherRow(r);
    }
  }

 private:
  // Strips the control characters from the user's text, so that Html() turns only marks the report
  // has set into mark-up.
  std::string Cell(int col, int row) const { return DeleteChars(kMarks, GetGridCell(grid_, col, row)); }
  static std::string Line(const std::string& cell, size_t index) {
    return Trim(ExtractField(cell, WRAPDELIMITER, static_cast<int>(index) + 1));
  }
  // The member's own line, or when blank the line above it.
  static std::string LineOrAbove(const std::string& cell, size_t index) {
    // Looks one line up at most, in the cell as typed, unlike the values ReadCrew carries down
    // over a run of blank lines.
    const std::string own = Line(cell, index);
    return IsBlank(own) || index == 0 ? own : Line(cell, index - 1);
  }

  void CruisingRow(int r) {
    const std::string yacht = Cell(COL_YACHT, r);
    // The key is both the identity of the yacht and the text printed for it; with only the first
    // line of the yacht cell in it, entries that differ just in the lines below count as one
    // yacht.
    std::string key = Cell(COL_COUNTRY, r) + " " + Cell(COL_SAIL, r) + " " +
                      (d_.OnlyNameInStat->Checked() ? ExtractField(yacht, WRAPDELIMITER, 1) : yacht);
    // An entry without country, sail and yacht is known by its crew.
    if (IsBlank(key)) key = Cell(COL_FIO, r);
    key = CleanCommaList(ReplaceAll(key, WRAPDELIMITER, kNbsp, false));
    if (IsBlank(key)) return;
    // A yacht entered in several groups gives its crew and type once.
    if (StatTally(key, t_.yachts, "", "", "", true)) {
      StatTally(YachtType(yacht), t_.yachtTypes, "", "", "", true);
      ReadCrew(r, key);
    }
    // Outside the test above: a yacht entered in two groups is one yacht in the yacht list but
    // counts in both groups.
    StatTally(entry_, t_.classes, "", "", "", true);
    const std::string time = m_.GetEt(Cell(COL_SUMCTET, r));
    // A time that is not above zero stays out, or it would win as the fastest.
    if (StrToFloatLenient(time) > 0) {
      TallyExtreme(t_.fastest, key, time, true);
      TallyExtreme(t_.slowest, key, time, false);
    }
  }

  void OtherRow(int r) {
    // The key starts with the class here, so AgeStep adds the class name to its info only for
    // offshore entries. These rows do not feed the yacht, type and time tallies.
    std::string key = entry_ + " " + Trim(Cell(COL_COUNTRY, r)) + " " + Trim(Cell(COL_SAIL, r));
    const std::string bow = Trim(Cell(COL_BOW, r));
    if (!IsBlank(bow)) key += " (" + bow + ")";
    StatTally(entry_, t_.classes, "", "", "", true);
    ReadCrew(r, key);
  }

  // Each member counts with their own values; a blank rank, sex, coach,
  // town or team takes the value of the member above who had one.
  void ReadCrew(int r, const std::string& key) {
    // Line i of each cell belongs to member i of the crew. Coaches are read only outside offshore
    // regattas, qualifications only in them; the other text stays empty.
    const std::string fio = Cell(COL_FIO, r), births = Cell(COL_BD, r), ranks = Cell(COL_RZR, r),
                      sexes = Cell(COL_SEX, r), towns = Cell(COL_TOWN, r), teams = Cell(COL_TEAM, r),
                      coaches = offshore_ ? std::string() : Cell(COL_COACH, r),
                      qualifications = offshore_ ? Cell(COL_KVAL, r) : std::string();
    std::vector<std::string> members, items;
    SplitToList(fio, members, 0, "", false, true);
    // Declared per row, so nothing is carried from one crew to the next.
    std::string rank, sexWord, coach, town, team;
    for (size_t i = 0; i < members.size(); ++i) {
      const std::string& member = members[i];
      // Not unique: two members of the same name are two records, and the number of participants
      // is the number of records. The value "0" is not blank, so nothing is counted up.
      StatTally(member, t_.participants, "0", "0", "0", false);
      const std::string birth = Line(births, i), ownRank = Line(ranks, i), sex = Cp1251UpperCase(Line(sexes, i));
      const std::string ownCoach = LineOrAbove(coaches, i);
      std::string ownTown = LineOrAbove(towns, i);
      const std::string ownTeam = LineOrAbove(teams, i);
      const std::string word = sex == "М"   ? "Мужчины"
                               : sex == "Ж" ? "Женщины"
                               : sex == "Ю" ? "Юноши"
                               : sex == "Д" ? "Девушки"
                                            : sex;
      // Own values overwrite the carried ones only when not blank. With sexes "М", blank, "Ж" the
      // first two members count as men and the third as a woman.
      for (auto [carried, own] : {std::pair{&rank, &ownRank}, {&sexWord, &word}, {&coach, &ownCoach},
                                  {&town, static_cast<const std::string*>(&ownTown)}, {&team, &ownTeam}})
        if (!IsBlank(*own)) *carried = *own;
      StatTally(rank, t_.ranks, "", "", "", true);
      StatTally(sexWord, t_.sexes, "", "", "", true);
      if (offshore_) {
        // Not carried down: a member with a blank line counts for no qualification.
        StatTally(Line(qualifications, i), t_.qualifications, "", "", "", true);
      } else {
        // One line may name several coaches, parted by ";", and the member counts for each.
        SplitToList(coach, items, 0, ";", false, true);
        for (const std::string& item : items) StatTally(item, t_.coaches, "", "", "", true);
      }
      SplitToList(team, items, 0, ";", false, true);
      for (const std::string& item : items) {
        ownTown = CleanTown(ownTown);
        // The town is stored only when this call adds the team; later members raise the count and
        // leave the first town standing.
        StatTally(item, t_.teams, "", ownTown + kNbsp, "", true);
      }
      SplitToList(town, items, 0, ";", false, true);
      for (const std::string& item : items) StatTally(CleanTown(item), t_.towns, "", "", "", true);
      // The carried values are not used here: the age tables show the member's own lines, or for
      // town, team and coach the one directly above. A blank birth is passed over without a
      // message.
      if (!IsBlank(birth)) AgeStep(member, Line(fio, i), birth, sex, key, ownTown, ownTeam, ownCoach);
    }
  }

  static std::string CleanTown(const std::string& town) {
    return Trim(ReplaceAll(ReplaceAll(town, "г.", "", false), "г ", "", false));
  }

  void AgeStep(const std::string& member, const std::string& fioLine, const std::string& birth,
               const std::string& sex, const std::string& key, const std::string& town, const std::string& team,
               const std::string& coach) {
    const TDateTime date = ParseDateTime(birth, false);
    const int year = YearOf(date);
    // At least four characters and a year from 1900 to 2100; a birth of just four characters must
    // itself be such a number, whatever date it was parsed into.
    const bool valid = birth.size() >= 4 && year >= 1900 && year <= 2100 &&
                       (birth.size() != 4 || (StrToIntLenient(birth) >= 1900 && StrToIntLenient(birth) <= 2100));
    if (!valid) {
      // The flag lives in the shared tallies, so once the user asks for no more messages they stay
      // off for later classes gathered into them.
      if (t_.birthMessages) {
        TMessageForm& box = MessageForm();
        box.NoMore = false;
        std::string text = "Задана неверная дата рождения" + WRAPDELIMITER;
        // The message is HTML: the user's texts are escaped, and the key goes through Html()
        // because it may hold kNbsp marks.
        text += EscapeHtml(entry_) + WRAPDELIMITER + Html(key) + WRAPDELIMITER + EscapeHtml(fioLine);
        text += WRAPDELIMITER + "Год(дата) рождения<br><b>" + EscapeHtml(birth);
        text += "<br><br>Не будет учтена с статистике";
        box.SayMessage(text, "em", 0);
        if (box.NoMore) t_.birthMessages = false;
      }
      return;
    }
    // Counts calendar years, not birthdays: in 2024 a birth in 2007 gives 17 and counts, one in
    // 2006 gives 18 and does not, whatever the month. The row stands in the table of sexes, on top
    // of the count for the member's own sex.
    if (CurrentYear() - year < 18) StatTally("до 18-ти лет", t_.sexes, "", "", "", true);
    std::string info = offshore_ ? entry_ + kBr + key : key;
    for (const std::string* line : {&town, &team, &coach})
      if (!IsBlank(*line)) info += kBr + *line;
    // The women's lists fill only when the split by sex is asked for. A blank sex stays in the
    // general lists; a value other than "М" and "Ю" goes to the women's.
    const bool women = d_.StatBySex->Checked() && !IsBlank(sex) && sex != "М" && sex != "Ю";
    TallyAge(women ? t_.youngestWomen : t_.youngest, member, birth, date, info, sex, true);
    TallyAge(women ? t_.oldestWomen : t_.oldest, member, birth, date, info, sex, false);
  }

  TPrintForm& d_;
  const TReportRegatta& m_;
  const std::string& entry_;
  StatTallies& t_;
  const TAdvStringGrid* grid_ = nullptr;
  bool offshore_ = false;
};

// Writes the tables of the report into one buffer.
class StatisticsWriter {
 public:
  // Chooses once how cells are styled, by class names when CSS is used and by plain attributes
  // otherwise, so the methods below just append the strings.
  StatisticsWriter(const TPrintForm& dialog, StatTallies& tallies, const std::string& titleParagraph)
      : d_(dialog), t_(tallies), title_(titleParagraph) {
    const bool css = d_.UseCss->Checked();
    lf_ = css ? " class=lf" : " align=\"left\"";
    rg_ = css ? " class=rg" : " align=\"right\"";
    ce_ = css ? " class=ce" : " align=\"center\"";
    table_ = d_.HtmlTableAttributes();
    hidden_ = css ? " class=hiddentabl " : "  bordercolor=\"#FFFFFF\"";
    group_ = d_.GroupTable->Checked();
  }

  std::string Run() {
    // Sorting moves the records but not the positions kept in `first`, so nothing may be tallied
    // into these lists afterwards.
    for (StatList* list : {&t_.classes, &t_.yachts, &t_.yachtTypes, &t_.fastest, &t_.slowest, &t_.participants,
                           &t_.sexes, &t_.ranks, &t_.qualifications, &t_.coaches, &t_.teams, &t_.towns,
                           &t_.youngest, &t_.youngestWomen, &t_.oldest, &t_.oldestWomen})
      SortMemoLines(list->records);
    // The blocks stand in divisions: a paragraph cannot hold a table.
    out_ = "\n<div" + ce_ + ">\n";
    // When grouped, this opens a frame table with its first cell. The blocks in between rely on
    // that cell and the division being open, and the lines after Geography() close them.
    out_ += group_ ? "\n<br><table" + hidden_ + " valign=top border=0 cellpadding=10>" + "\n<tr valign=top>" + "\n<td>"
                   : "\n<br>";
    People();
    if (d_.GroupBoxYacht->Visible) Yachts();
    Geography();
    out_ += group_ ? "\n</td></tr>\n</table>" : "\n<br>";
    return out_ + "</div>";
  }

 private:
  bool On(const TCheckBox* box) const { return box->Checked(); }
  void NextCell() { out_ += group_ ? "\n</td>\n<td>" : "\n<br>"; }
  void Open(const std::string& heading) { out_ += "\n<table" + table_ + ">" + heading; }
  // The number of records, not the sum of the counts in them.
  static std::string Count(const StatList& list) { return std::to_string(list.records.size()); }

  // "name | count" rows with the name aligned by `align`.
  void CountRows(const StatList& list, const std::string& align, const std::string& unit) {
    // `unit` goes out unescaped, so it must be ready HTML.
    for (const std::string& record : list.records)
      out_ += "\n<tr><td" + align + ">" + Html(StatRecordName(record)) + "</td><td>" +
              std::to_string(StatRecordCount(record)) + unit + "</td></tr>";
  }

  void AgeRows(const StatList& list) {
    for (const std::string& record : list.records) {
      const std::string birth = StatRecordValue(record);
      out_ += "\n<tr><td" + lf_ + ">" + Html(StatRecordName(record)) + "</td>";
      out_ += "<td" + ce_ + ">" + Html(ExtractField(birth, " ", 1)) + "</td>";
      out_ += "<td" + ce_ + ">" + std::to_string(CurrentYear() - YearOf(ParseDateTime(birth, false))) + "</td>";
      out_ += "<td" + ce_ + ">" + Html(StatRecordExtra2(record)) + "</td>";
      out_ += "<td" + lf_ + ">" + Html(StatRecordExtra1(record)) + "</td></tr>";
    }
  }

  void AgeTable(const std::string& heading, const StatList& all, const StatList& women) {
    Open("\n<tr><th colspan=5>" + heading + "</th></tr>");
    out_ += "\n<tr><th>Участник</th><th>Дата рождения</th><th>Возраст</th><th>Пол</th><th>Яхта,Город,Команда,Тренер</th></tr>";
    // Both lists share one table; the women's is empty unless the split by sex was on while
    // gathering.
    AgeRows(all);
    AgeRows(women);
    out_ += "\n</table><br>";
  }

  void People() {
    if (On(d_.StatSailorsNum)) {
      Open("\n<tr><th>Число участников</th><th>всего " + Count(t_.participants) + "&nbsp;чел.</th></tr>");
      if (On(d_.StatSexNum)) CountRows(t_.sexes, rg_, "&nbsp;чел.");
      out_ += "\n</table><br>";
      if (d_.Regatta.IsSport()) {
        int sum = 0;
        for (const std::string& record : t_.classes.records) sum += StatRecordCount(record);
        Open("\n<tr><th>Участвующие классы (" + Count(t_.classes) + ") и число яхт</th><th>всего " +
             std::to_string(sum) + "&nbsp;классов</th></tr>");
        CountRows(t_.classes, rg_, "&nbsp;");
        out_ += "\n</table><br>";
      }
    }
    if (On(d_.StatYoungMan)) AgeTable("Самые молодые участники", t_.youngest, t_.youngestWomen);
    if (On(d_.StatOldMan)) AgeTable("Самые старшие участники", t_.oldest, t_.oldestWomen);
    NextCell();
    if (On(d_.StatSportLevels)) {
      Open("\n<tr><th>Спортивные разряды</th><th>всего " + Count(t_.ranks) + "</th></tr>");
      CountRows(t_.ranks, ce_, "&nbsp;чел.");
      out_ += "\n</table><br>";
    }
    if (On(d_.StatYachtLevels)) {
      Open("\n<tr><th>Яхтенные квалификации</th><th>всего " + Count(t_.qualifications) + "</th></tr>");
      CountRows(t_.qualifications, ce_, "&nbsp;чел.");
      out_ += "\n</table>";
    }
    if (On(d_.StatCoachList)) {
      NextCell();
      Open("\n<tr><th>Тренерский состав</th><th>всего " + Count(t_.coaches) + "&nbsp;чел.</th></tr>");
      CountRows(t_.coaches, lf_, "&nbsp;чел.");
      out_ += "\n</table><br>";
    }
  }

  // A block of its own: a new frame table, on a new page when asked.
  void OpenBlock(bool newPage) {
    // What was opened before must be closed first, since the page break and the repeated title
    // stand between two divisions. Grouped, that means cell, row, table and division; otherwise
    // the division alone, and only for a new page.
    if (group_) {
      out_ += "\n</td></tr>\n</table><hr>\n</div>\n";
      if (newPage) out_ += kHtmlPageBreak + title_;
      out_ += "\n<div" + ce_ + ">\n";
      out_ += "\n<br><table" + hidden_ + " valign=top border=0 cellpadding=10>" + "\n<tr valign=top><td>";
    } else if (newPage) {
      out_ += "\n</div>" + std::string(kHtmlPageBreak) + title_ + "\n<div" + ce_ + ">\n";
    } else {
      out_ += "\n<br>";
    }
  }

  void TimeRows(const StatList& list, const std::string& label) {
    for (const std::string& record : list.records) {
      const std::string time = StatRecordValue(record);
      out_ += "\n<tr><td" + lf_ + ">" + Html(StatRecordName(record)) + "</td>" + "<td" + ce_ + ">" + label +
              Html(time) + "<br>" + DurationText(StrToFloatLenient(time)) + "</td></tr>";
    }
  }

  void Yachts() {
    OpenBlock(On(d_.YachtNewPage));
    if (On(d_.StatYachtsNum)) {
      Open("\n<tr><th>Число участвующих яхт</th><th>" + Count(t_.yachts) + "</th></tr>");
      out_ += "\n</table><br>";
      if (d_.Regatta.IsOffshore()) {
        Open("\n<tr><th>Группы яхт</th><th>всего " + Count(t_.classes) + "&nbsp;групп</th></tr>");
        out_ += "\n<tr><th>&nbsp;</th><th>количетсво яхт в каждой группе</th></tr>";
        CountRows(t_.classes, rg_, "&nbsp;");
        out_ += "\n</table><br>";
      }
    }
    if (On(d_.StatFastYacht)) {
      Open("\n<tr><th colspan=3>Самая быстрая яхта<br>по абсолютному времени</th></tr>");
      TimeRows(t_.fastest, "ET=");
      out_ += "\n</table><br>";
      Open("\n<tr><th colspan=3>Самая медленная яхта<br>по абсолютному времени</th></tr>");
      TimeRows(t_.slowest, "ЕТ=");  // Cyrillic "ЕТ", as the slowest label has always been printed
      out_ += "\n</table><br>";
    }
    NextCell();
    if (On(d_.StatYachtTypes)) {
      Open("\n<tr><th>Типы яхт</th><th>всего " + Count(t_.yachtTypes) + "&nbsp;типов яхт</th></tr>");
      out_ += "\n<tr><th>&nbsp;</th><th>количетсво яхт каждого типа</th></tr>";
      CountRows(t_.yachtTypes, lf_, "&nbsp;");
      out_ += "\n</table>";
    }
  }

  void Geography() {
    OpenBlock(On(d_.WorldNewPage));
    if (On(d_.StatTeamNum)) {
      Open("\n<tr><th>Команды/спонсоры</th><th>Город</th><th>всего команд/спонсоров " + Count(t_.teams) + "</th></tr>");
      out_ += "\n<tr><th>&nbsp;</th><th><tr><th>&nbsp;</th><th>число участников от каждой команды</th></tr>";
      // The heading's total is printed in any case; the rows need their own option, as with the
      // towns below.
      if (On(d_.StatTeamList))
        for (const std::string& record : t_.teams.records)
          out_ += "\n<tr><td" + lf_ + ">" + Html(StatRecordName(record)) + "</td><td" + lf_ + ">" +
                  Html(StatRecordExtra1(record)) + "</td><td" + ce_ + ">" + std::to_string(StatRecordCount(record)) +
                  "&nbsp;чел.</td></tr>";
      out_ += "\n</table>";
    }
    NextCell();
    if (On(d_.StatTownNum)) {
      Open("\n<tr><th>Города,Области,Регионы,Страны</th><th>всего регионов " + Count(t_.towns) + "</th></tr>");
      out_ += "\n<tr><th>&nbsp;</th><th>число участников от каждого региона</th></tr>";
      if (On(d_.StatTownList)) CountRows(t_.towns, lf_, "");
      out_ += "\n</table>";
    }
  }

  const TPrintForm& d_;
  StatTallies& t_;
  const std::string& title_;
  std::string lf_, rg_, ce_, table_, hidden_, out_;
  bool group_ = false;
};

}  // namespace

// Finds or adds the record of `key` and returns whether one was added. A blank value counts: a new
// "Казань" starts at 0 and is raised to 1, a later "КАЗАНЬ" makes it 2 under the first spelling.
// Another value is stored only in a new record and leaves a found one untouched. A blank key is
// ignored. With `unique` false each call with a key adds a record.
bool StatTally(const std::string& key, StatList& list, const std::string& value, const std::string& extra1,
               const std::string& extra2, bool unique) {
  if (IsBlank(key)) return false;
  const std::string upper = Cp1251UpperCase(key);
  const auto found = list.first.find(upper);
  size_t current = 0;
  const bool added = found == list.first.end() || !unique;
  if (added) {
    current = list.records.size();
    // emplace keeps an existing entry, so among records of one name the first remains the one
    // found.
    list.first.emplace(upper, current);
    list.keys.push_back(upper);
    // Four fields in a fixed order, read back by the StatRecord functions; the texts must not hold
    // PARDELIMITER, or the fields would shift. A blank value becomes "0" so that the count below
    // starts from it.
    list.records.push_back(key + PARDELIMITER + (IsBlank(value) ? std::string("0") : value) + PARDELIMITER +
                           (IsBlank(extra1) ? std::string() : extra1) + PARDELIMITER +
                           (IsBlank(extra2) ? std::string() : extra2));
  } else {
    current = found->second;
  }
  if (IsBlank(value)) {
    std::string& record = list.records[current];
    record = StatRecordName(record) + PARDELIMITER + std::to_string(StatRecordCount(record) + 1) + PARDELIMITER +
             StatRecordExtra1(record) + PARDELIMITER + StatRecordExtra2(record);
  }
  return added;
}

std::string StatRecordName(const std::string& record) { return ExtractField(record, PARDELIMITER, 1); }
std::string StatRecordValue(const std::string& record) { return ExtractField(record, PARDELIMITER, 2); }
// Meaningful for counted lists only; the fastest, slowest and age lists keep a time or a birth in
// this field.
int StatRecordCount(const std::string& record) { return StrToIntLenient(StatRecordValue(record)); }
std::string StatRecordExtra1(const std::string& record) { return ExtractField(record, PARDELIMITER, 3); }
std::string StatRecordExtra2(const std::string& record) { return ExtractField(record, PARDELIMITER, 4); }

// Call it once per class with the same tallies, and before StatisticsReport, which sorts the
// lists.
void GatherStatistics(TPrintForm& dialog, const std::string& entry, StatTallies& tallies) {
  StatisticsGatherer(dialog, entry, tallies).Run();
}

std::string StatisticsReport(const TPrintForm& dialog, StatTallies& tallies, const std::string& titleParagraph) {
  return StatisticsWriter(dialog, tallies, titleParagraph).Run();
}
