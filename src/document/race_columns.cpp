/*
 * Drives the races table's columns from one static table that gives each column variable its index
 * and caption in the sport, offshore and cup kinds. Laying out a grid writes those indices into
 * the global COL_ variables, which are shared state: RaceColumnFileKey reads them back through
 * RaceColKeys, so in a sport regatta its answer depends on the last layout. RaceColumnInKind and
 * RaceColumnOfFileKey go to the static table instead and so work for a kind that is not laid out.
 */
#include "document/race_columns.h"

#include <initializer_list>
#include <vector>

#include "core/cell_marks.h"
#include "core/races_columns.h"
#include "platform/grid_table.h"

namespace {

constexpr int kNone = -1;

std::string Caption(std::initializer_list<const char*> lines) {
  std::string caption;
  for (const char* line : lines) {
    if (!caption.empty()) caption += WRAPDELIMITER;
    caption += line;
  }
  return caption;
}

// One races-table column: its variable, its index in each kind (kNone: the
// kind lacks it) and its caption in each kind.
struct RaceColumnLayout {
  // Address of the global column variable: the layout writes through it, and RaceColumnInKind
  // compares it to recognise the column.
  int* col;
  int sport, offshore, kubok;
  std::string sportCaption, offshoreCaption, kubokCaption;
};

const std::vector<RaceColumnLayout>& Layouts() {
  // Built once, on the first call. Within one kind the indices must run from 0 without gaps or
  // repeats, or two columns would share a grid column.
  static const std::vector<RaceColumnLayout> layouts = [] {
    const std::string action = "Действие";
    const std::string date = "Дата";
    const std::string notes = "Комментарии";
    const std::string zone = Caption({"Список", "пришедших", "в зону старта"});
    const std::string start = Caption({"Стартовый", "протокол"});
    const std::string finish = Caption({"Финишный", "протокол"});
    const std::string umpair = Caption({"Протокол", "протестов и без", "места на финише"});
    const std::string weather = Caption({"Погодные", "условия"});
    return std::vector<RaceColumnLayout>{
        {&COL_RACEBUTTON, 0, 0, 0, action, action, action},
        {&COL_RACEGROUP, 1, kNone, kNone, Caption({"Гонка", "флотов", "(серия)"}), {}, {}},
        {&COL_RACENAME, 2, 1, 1, Caption({"Гонка", "(старт в серии)"}), "Гонка", "Этап"},
        {&COL_RACEDATE, 3, 2, 2, date, date, date},
        {&COL_CLASSES, 4, 3, 3, "Классы", Caption({"Группы и", "параметры", "проведения гонки"}), "Классы"},
        {&COL_ZONE, 5, 4, kNone, zone, zone, {}},
        {&COL_RESULTS, kNone, kNone, 4, {}, {}, "Результаты"},
        {&COL_START, 6, 5, kNone, start, start, {}},
        {&COL_FILE, kNone, kNone, 5, {}, {}, "Файл с результатми"},
        {&COL_FINISH, 7, 6, kNone, finish, finish, {}},
        {&COL_REGTYPE, kNone, kNone, 6, {}, {}, "Тип этапа"},
        {&COL_UMPAIR, 8, 7, kNone, umpair, umpair, {}},
        {&COL_WEATHER, 9, 8, kNone, weather, weather, {}},
        {&COL_NOTE, 10, 9, 7, notes, notes, notes},
        {&COL_VIBROS, 11, 10, 8, Caption({"Не может быть", "выброшена"}), Caption({"Не может быть", "выброшена"}),
         Caption({"Не может быть", "выброшен"})},
        {&COL_MEDALRACE, 12, 11, kNone, Caption({"Медальная или", "финальная гонка"}),
         Caption({"Медальная", "гонка"}), {}},
        {&COL_RACEFLEET, 13, kNone, kNone, "Участвующие флоты", {}, {}},
        {&COL_STATUS, 14, kNone, kNone, "Статус", {}, {}},
        {&COL_RACEFLEETVARIANT, 15, kNone, kNone, Caption({"Распределение", "по флотам"}), {}, {}},
    };
  }();
  return layouts;
}

int KindOrSport(int kind) {
  return kind == REGATTA_KIND_OFFSHORE || kind == REGATTA_KIND_KUBOK ? kind : REGATTA_KIND_SPORT;
}

const std::string kKeyPrefix = "RaceCol_";

}  // namespace

void LayoutRacesGridColumns(TAdvStringGrid& grid, int kind) {
  kind = KindOrSport(kind);
  // Each count is the kind's highest index in the table plus one (15, 11 and 8), so a column added
  // there needs a larger count here.
  const int colCount = kind == REGATTA_KIND_SPORT ? 16 : kind == REGATTA_KIND_OFFSHORE ? 12 : 9;
  grid.SetColCount(colCount);
  grid.SetFixedRows(1);
  grid.SetFixedCols(kind == REGATTA_KIND_SPORT ? 3 : 2);
  for (const RaceColumnLayout& layout : Layouts()) {
    const int index = kind == REGATTA_KIND_SPORT ? layout.sport
                      : kind == REGATTA_KIND_OFFSHORE ? layout.offshore
                                                      : layout.kubok;
    // Without this reset the variable would keep its index from the previous kind: COL_ZONE is 5
    // in a sport table, but column 5 of a cup table is COL_FILE.
    if (index == kNone) {
      *layout.col = RACE_COL_NONE;
      continue;
    }
    *layout.col = index;
    grid.SetCells(index, 0,
                  kind == REGATTA_KIND_SPORT     ? layout.sportCaption
                  : kind == REGATTA_KIND_OFFSHORE ? layout.offshoreCaption
                                                  : layout.kubokCaption);
  }
}

std::string RaceColumnFileKey(int kind, int col) {
  if (KindOrSport(kind) != REGATTA_KIND_SPORT) return kKeyPrefix + std::to_string(col);
  // Compares the variables' current values, so the sport layout must be in place when a sport key
  // is asked for.
  for (const TRaceColKey& key : RaceColKeys)
    if (*key.Col == col) return key.Key;
  return kKeyPrefix + std::to_string(col - 1);
}

int RaceColumnInKind(const int& variable, int kind) {
  kind = KindOrSport(kind);
  for (const RaceColumnLayout& layout : Layouts()) {
    // The variable is recognised by address, not by value; a copy of COL_RACENAME passed here
    // would match nothing and give -1.
    if (layout.col != &variable) continue;
    const int index = kind == REGATTA_KIND_SPORT ? layout.sport
                      : kind == REGATTA_KIND_OFFSHORE ? layout.offshore
                                                      : layout.kubok;
    return index == kNone ? -1 : index;
  }
  return -1;
}

int RaceColumnOfFileKey(int kind, const std::string& key) {
  const bool sport = KindOrSport(kind) == REGATTA_KIND_SPORT;
  // A file is read ahead before its kind becomes the open regatta's: the
  // named columns are placed by the file's kind, not by the layout in use.
  if (sport)
    for (const TRaceColKey& named : RaceColKeys)
      if (key == named.Key) return RaceColumnInKind(*named.Col, REGATTA_KIND_SPORT);
  if (key.compare(0, kKeyPrefix.size(), kKeyPrefix) != 0) return -1;
  const std::string number = key.substr(kKeyPrefix.size());
  // With one to four digits and nothing else, std::stoi can neither throw nor overflow.
  if (number.empty() || number.size() > 4 || number.find_first_not_of("0123456789") != std::string::npos) return -1;
  int col = std::stoi(number);
  // Stored 4 becomes 5; stored 5 becomes 6 and then, being above 5, 7. The button column 0 stays
  // where it is.
  if (sport && col > 0) {
    ++col;
    if (col > 5) ++col;
  }
  return col;
}
