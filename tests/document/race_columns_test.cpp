/*
 * Checks how choosing a regatta kind lays out the races grid. SetKind rewrites the shared COL_
 * variables along with the grid's size and captions, so the expectations read them after that
 * call, and a value kept from one kind is wrong for another. On top of the layout the tests cover
 * the quiet handling of columns a kind lacks, the list the column chooser works from, and the keys
 * that stand for columns in files, older numbering included.
 */
#include "document/race_columns.h"

#include <gtest/gtest.h>

#include "core/races_columns.h"
#include "cell_lines.h"
#include "regatta_document.h"
#include "platform/grid_table.h"
#include "strict_presenter.h"

namespace {

using RaceColumnsTest = RacesDocumentTest;

struct KindLayout {
  int kind;
  int colCount, fixedCols;
  // Column of each variable, in the order of the races-grid column table
  // with the state column first; -1: the kind lacks it.
  int cols[19];
};

// A kind's columns run without gaps, so lacking one shifts the later ones: the date is column 3
// for sport, which has the group column, and 2 for the other kinds.
const KindLayout kLayouts[] = {
    {REGATTA_KIND_SPORT, 16, 3, {0, 1, 2, 3, 4, 5, -1, 6, -1, 7, -1, 8, 9, 10, 11, 12, 13, 14, 15}},
    {REGATTA_KIND_OFFSHORE, 12, 2, {0, -1, 1, 2, 3, 4, -1, 5, -1, 6, -1, 7, 8, 9, 10, 11, -1, -1, -1}},
    {REGATTA_KIND_KUBOK, 9, 2, {0, -1, 1, 2, 3, -1, 4, -1, 5, -1, 6, -1, -1, 7, 8, -1, -1, -1, -1}},
};

// Pointers, because SetKind changes the values behind them. The order must match the cols arrays
// entry for entry, as the test pairs the two by index.
int* const kVariables[19] = {&COL_RACEBUTTON, &COL_RACEGROUP, &COL_RACENAME, &COL_RACEDATE,  &COL_CLASSES,
                             &COL_ZONE,       &COL_RESULTS,   &COL_START,   &COL_FILE,      &COL_FINISH,
                             &COL_REGTYPE,    &COL_UMPAIR,    &COL_WEATHER, &COL_NOTE,      &COL_VIBROS,
                             &COL_MEDALRACE,  &COL_RACEFLEET, &COL_STATUS,  &COL_RACEFLEETVARIANT};

TEST_F(RaceColumnsTest, EachKindPlacesItsColumnsAndNoOther) {
  for (const KindLayout& layout : kLayouts) {
    // Switch from every other kind first: nothing of the previous kind survives.
    for (const KindLayout& before : kLayouts) {
      // The loops give nine pairs, a kind chosen again after itself included.
      SetKind(before.kind);
      SetKind(layout.kind);
      EXPECT_EQ(RacesGrid()->ColCount(), layout.colCount);
      EXPECT_EQ(RacesGrid()->FixedCols(), layout.fixedCols);
      EXPECT_EQ(RacesGrid()->FixedRows(), 1);
      for (int i = 0; i < 19; ++i)
        EXPECT_EQ(*kVariables[i], layout.cols[i] < 0 ? RACE_COL_NONE : layout.cols[i])
            << "kind " << layout.kind << " after " << before.kind << " variable " << i;
    }
  }
}

TEST_F(RaceColumnsTest, CaptionsFollowTheKind) {
  SetKind(REGATTA_KIND_SPORT);
  EXPECT_EQ(Race(0, COL_RACEBUTTON), "Действие");
  EXPECT_EQ(Race(0, COL_RACEGROUP), Lines({"Гонка", "флотов", "(серия)"}));
  EXPECT_EQ(Race(0, COL_RACENAME), Lines({"Гонка", "(старт в серии)"}));
  EXPECT_EQ(Race(0, COL_MEDALRACE), Lines({"Медальная или", "финальная гонка"}));
  EXPECT_EQ(Race(0, COL_RACEFLEETVARIANT), Lines({"Распределение", "по флотам"}));

  SetKind(REGATTA_KIND_OFFSHORE);
  EXPECT_EQ(Race(0, COL_RACENAME), "Гонка");
  EXPECT_EQ(Race(0, COL_CLASSES), Lines({"Группы и", "параметры", "проведения гонки"}));
  EXPECT_EQ(Race(0, COL_UMPAIR), Lines({"Протокол", "протестов и без", "места на финише"}));
  EXPECT_EQ(Race(0, COL_MEDALRACE), Lines({"Медальная", "гонка"}));

  SetKind(REGATTA_KIND_KUBOK);
  EXPECT_EQ(Race(0, COL_RACENAME), "Этап");
  EXPECT_EQ(Race(0, COL_CLASSES), "Классы");
  EXPECT_EQ(Race(0, COL_FILE), "Файл с результатми");
  EXPECT_EQ(Race(0, COL_REGTYPE), "Тип этапа");
  EXPECT_EQ(Race(0, COL_VIBROS), Lines({"Не может быть", "выброшен"}));
}

TEST_F(RaceColumnsTest, ColumnsTheKindLacksReadEmptyAndWriteNothing) {
  SetKind(REGATTA_KIND_OFFSHORE, 2);
  FailOnUnscripted(presenter);
  // Each cell holds its own column number, so a write through an absent column that landed
  // anywhere in this row would show in the last loop.
  for (int col = 0; col < RacesGrid()->ColCount(); ++col) SetRace(1, col, "cell " + std::to_string(col));

  for (int* absent : {&COL_RACEGROUP, &COL_RESULTS, &COL_FILE, &COL_REGTYPE, &COL_RACEFLEET, &COL_STATUS,
                      &COL_RACEFLEETVARIANT}) {
    EXPECT_EQ(GetGridCell(RacesGrid(), *absent, 1), "");
    SetGridCell(RacesGrid(), *absent, 1, "written", false);
  }
  for (int col = 0; col < RacesGrid()->ColCount(); ++col) EXPECT_EQ(Race(1, col), "cell " + std::to_string(col));
  // Quietly: an absent column is no error of the caller.
  EXPECT_TRUE(presenter.plainMessages.empty());
}

TEST_F(RaceColumnsTest, ChooserEntriesNameEachColumnOnce) {
  // A cup's results column must not share an index with a sport table's
  // start-area list: hiding one would hide the other.
  for (const KindLayout& layout : kLayouts) {
    SetKind(layout.kind);
    // The button column 0 is left out of this check. Each matching entry adds one, so 0 means a
    // column the chooser cannot name and 2 an index shared by two entries.
    for (int col = 1; col < RacesGrid()->ColCount(); ++col) {
      int named = 0;
      for (const TRacesGridColumn& column : RacesGridColumns) named += *column.Col == col;
      EXPECT_EQ(named, 1) << "kind " << layout.kind << " column " << col;
    }
  }
}

TEST_F(RaceColumnsTest, FileKeysPerKind) {
  SetKind(REGATTA_KIND_SPORT);
  const std::pair<int*, const char*> sport[] = {
      {&COL_RACEBUTTON, "RaceCol_Button"}, {&COL_RACEGROUP, "RaceCol_Group"}, {&COL_RACENAME, "RaceCol_Name"},
      {&COL_CLASSES, "RaceCol_Class"},     {&COL_UMPAIR, "RaceCol_Umpair"},   {&COL_MEDALRACE, "RaceCol_Medal"},
      {&COL_STATUS, "RaceCol_Status"},     {&COL_RACEFLEETVARIANT, "RaceCol_Variant"}};
  for (const auto& [col, key] : sport) {
    EXPECT_EQ(RaceColumnFileKey(REGATTA_KIND_SPORT, *col), key);
    EXPECT_EQ(RaceColumnOfFileKey(REGATTA_KIND_SPORT, key), *col) << key;
  }
  // A column beyond the named ones (an older file had more).
  EXPECT_EQ(RaceColumnFileKey(REGATTA_KIND_SPORT, 16), "RaceCol_15");

  SetKind(REGATTA_KIND_OFFSHORE);
  // For this kind the number is the column index itself, 11 for the medal race as in kLayouts. A
  // sport key such as RaceCol_Name is unknown and gives -1.
  EXPECT_EQ(RaceColumnFileKey(REGATTA_KIND_OFFSHORE, COL_RACEBUTTON), "RaceCol_0");
  EXPECT_EQ(RaceColumnFileKey(REGATTA_KIND_OFFSHORE, COL_MEDALRACE), "RaceCol_11");
  EXPECT_EQ(RaceColumnOfFileKey(REGATTA_KIND_OFFSHORE, "RaceCol_7"), COL_UMPAIR);
  EXPECT_EQ(RaceColumnOfFileKey(REGATTA_KIND_OFFSHORE, "RaceCol_Name"), -1);

  SetKind(REGATTA_KIND_KUBOK);
  EXPECT_EQ(RaceColumnFileKey(REGATTA_KIND_KUBOK, COL_FILE), "RaceCol_5");
  EXPECT_EQ(RaceColumnOfFileKey(REGATTA_KIND_KUBOK, "RaceCol_8"), COL_VIBROS);
}

TEST_F(RaceColumnsTest, OlderSportFileNumbersMoveToTheirColumns) {
  SetKind(REGATTA_KIND_SPORT);
  // The shift is not constant: numbers 1 and 4 move up by one, past the group column, while 5 and
  // 9 move up by two, past the start column at 6 as well. A key without a number or with another
  // prefix gives -1.
  const std::pair<const char*, int> cases[] = {
      {"RaceCol_0", 0}, {"RaceCol_1", 2}, {"RaceCol_4", 5}, {"RaceCol_5", 7}, {"RaceCol_9", 11},
      {"RaceCol_", -1}, {"RaceCol_x", -1}, {"Race_1", -1},
  };
  for (const auto& [key, col] : cases) EXPECT_EQ(RaceColumnOfFileKey(REGATTA_KIND_SPORT, key), col) << key;
}

}  // namespace
