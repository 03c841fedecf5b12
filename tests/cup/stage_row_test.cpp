// A cup stage as a races-table row: the cells the row writer gives, the
// stored results read back as they were written, and the row kept byte for
// byte through saving and loading the cup.
#include "cup/stage_row.h"

#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "cup/cup_regatta.h"
#include "cup_document.h"
#include "document/race_columns.h"
#include "document/race_record.h"
#include "platform/grid_table.h"

namespace {

// Supplies one stage input that touches the awkward cases at once: padded texts, an unused class,
// a blank result and a crew cell of two lines. The tests pass it through WriteStageRow into the
// races table and read the cells back, directly or after saving and loading the cup.
class StageRowTest : public CupFileTest {
 protected:
  StageRowInput Stage() {
    StageRowInput in;
    in.name = "  Этап 1 ";
    in.date = "05.06.2024";
    in.note = " заметка ";
    in.file = " stage1.rgd ";
    in.type = REG_TYPE_SPORT;
    in.neverDiscarded = true;
    // The second cell is the used flag, and "Оптимист" is the one class left unused. That decides
    // which form the classes cell takes.
    in.classRows = {{"Лазер", "1", "Laser", "ж", "12", "2", kFormula, ""},
                    {"Оптимист", "0", "", "", "", "", "", ""},
                    {"Финн", "1", "Finn", "", "8", "=points*2", "", "Финал"}};
    // Each result has 13 cells, from the cup class to the stage points. The last cell of the first
    // row is padded so that trimming can be seen.
    in.results = {
        {"Лазер", "RUS 101", "Иванова Анна", "1", "24", "2001", "КМС", "Ж", "Петрова" + WRAPDELIMITER + "Сидорова",
         "Тренер", "Город", "Команда", " 3 "},
        {"", "", "", "", "", "", "", "", "", "", "", "", ""},
        {"Финн", "UKR 7", "Шевченко", "DNF", "0", "", "", "М", "", "", "", "", "12"},
    };
    return in;
  }
  // inline allows the string to be initialised inside the class. Stage above may use it because
  // member function bodies are compiled as if after the whole class.
  static inline const std::string kFormula = "К*<полученное место>";
};

TEST_F(StageRowTest, WriterFillsTheRowAndTheStoredResultsReadBack) {
  NewRegatta(REGATTA_KIND_KUBOK);
  const StageRowInput in = Stage();
  // Row -1 appends; the function returns the row it wrote, here the first below the header.
  const int row = WriteStageRow(TCupRegatta(form), -1, in);
  TAdvStringGrid* races = RacesGrid();
  EXPECT_EQ(row, races->FixedRows());
  EXPECT_EQ(races->Cells(COL_RACENAME, row), "Этап 1");
  EXPECT_EQ(races->Cells(COL_NOTE, row), "заметка");
  EXPECT_EQ(races->Cells(COL_FILE, row), "stage1.rgd");
  EXPECT_EQ(races->Cells(COL_REGTYPE, row), REG_TYPE_SPORT);
  EXPECT_EQ(races->Cells(COL_VIBROS, row), "Да");
  // The button cell is the stage name followed by a state mark. A new stage starts outside the cup
  // results.
  EXPECT_EQ(races->Cells(COL_RACEBUTTON, row), "Этап 1" + NOTACTIVE_RACE);

  // Two of three classes used: the plain list form.
  const std::string classes = races->Cells(COL_CLASSES, row);
  // The list at the head names used classes only, so "Оптимист" is absent and its lookup below
  // fails.
  EXPECT_EQ(classes.substr(0, classes.find(WRAPDELIMITER)), "Лазер;Финн;");
  StageClassParams finn;
  ASSERT_TRUE(GetStageClassParams(classes, "Финн", finn));
  EXPECT_EQ(finn.coefficient, "=points*2");
  EXPECT_EQ(finn.sourceRace, "Финал");
  EXPECT_FALSE(GetStageClassParams(classes, "Оптимист", finn));

  // The blank result is left out; cells come back trimmed with their line breaks.
  const std::string results = races->Cells(COL_RESULTS, row);
  // The 2 stands for the space and the delimiter, which holds only while WRAPDELIMITER is one byte
  // long.
  EXPECT_EQ(results.substr(0, EST_TEXT.size() + 2), EST_TEXT + " " + WRAPDELIMITER);
  // A line break ends a stored result, so one inside a cell is written as "|" and turned back on
  // reading.
  EXPECT_NE(results.find("Петрова|Сидорова"), std::string::npos);
  const auto back = ReadStageProtocol(results);
  ASSERT_EQ(back.size(), 2u);
  std::vector<std::string> first = in.results[0];
  first.back() = "3";
  EXPECT_EQ(back[0], first);
  // Input row 2 comes back as row 1, because the blank result between them was not stored.
  EXPECT_EQ(back[1], in.results[2]);

  // A second stage goes below; rewriting the first in place keeps its state.
  EXPECT_EQ(WriteStageRow(TCupRegatta(form), -1, in), row + 1);
  // The mark is set by hand to stand for a stage already included; rewriting the row must change
  // the name and keep this mark.
  races->SetCells(COL_RACEBUTTON, row, "Этап 1" + ACTIVE_RACE);
  StageRowInput all = in;
  all.name = "Этап первый";
  for (auto& cells : all.classRows) cells[1] = "1";
  all.results.clear();
  EXPECT_EQ(WriteStageRow(TCupRegatta(form), row, all), row);
  EXPECT_EQ(races->Cells(COL_RACEBUTTON, row), "Этап первый" + ACTIVE_RACE) << "renamed, still in the results";
  EXPECT_EQ(races->Cells(COL_RESULTS, row), NET_TEXT + " " + WRAPDELIMITER);
  // rfind from position 0 can match only at the start, so this asks whether the cell begins with
  // the marker.
  EXPECT_EQ(races->Cells(COL_CLASSES, row).rfind(ALL_TEXT, 0), 0u) << "every class used: the full form";
  StageClassParams optimist;
  // The same lookup failed while the class was unused; it must also work on the full form.
  EXPECT_TRUE(GetStageClassParams(races->Cells(COL_CLASSES, row), "Оптимист", optimist));
}

TEST_F(StageRowTest, StageRowsSurviveSaveAndLoadByteForByte) {
  NewRegatta(REGATTA_KIND_KUBOK);
  AddClass("Лазер");
  const int row = WriteStageRow(TCupRegatta(form), -1, Stage());
  std::vector<std::string> before;
  // The whole row is copied before saving, so a column that no other test looks at is compared
  // too.
  for (int col = 0; col < RacesGrid()->ColCount(); ++col) before.push_back(RacesGrid()->Cells(col, row));
  const std::string file = Path("cup.rgd");
  ASSERT_TRUE(SaveRegatta(file));
  ASSERT_TRUE(LoadRegatta(file));
  ASSERT_TRUE(IsKubok());
  for (int col = 0; col < RacesGrid()->ColCount(); ++col)
    EXPECT_EQ(RacesGrid()->Cells(col, row), before[static_cast<size_t>(col)]) << "column " << col;
}

TEST(StageProtocol, MarkersBlankLinesAndColumnLimit) {
  // The marker lines, in front or in the middle, and the lines that are empty or blank give no
  // rows; two results remain.
  const std::string cell = NET_TEXT + " " + WRAPDELIMITER + WRAPDELIMITER + "  " + WRAPDELIMITER + "a¶b¶c¶" +
                           WRAPDELIMITER + EST_TEXT + WRAPDELIMITER + "x|y¶" + WRAPDELIMITER;
  // The limit of 2 cuts "c" from the first result. The second has one cell and is not padded up to
  // the limit.
  const auto rows = ReadStageProtocol(cell, 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"x" + WRAPDELIMITER + "y"}));
  // A result of blank cells and one with no cells are both dropped, which leaves the marker for no
  // results.
  EXPECT_EQ(StageProtocolText({{" ", ""}, {}}), NET_TEXT + " " + WRAPDELIMITER);
}

}  // namespace
