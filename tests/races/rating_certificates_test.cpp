/*
 * Checks the text form of three kinds of rating certificate, RS-2000, RPO and ORC. A grid is
 * written to one line of text, which is read back into a second grid or searched by a picker for
 * the values of one course, wind or scoring option. WRAPDELIMITER separates the parts of a text
 * and "; " the values within a part. Most picker tests use a text whose values are their own
 * positions, so an expected number tells which position was read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "core/certificate_columns.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "races/rating_certificates.h"

namespace {

// The presenter is declared before the scope that refers to it, so it is built first and outlives
// it.
class CertificatesTest : public ::testing::Test {
 protected:
  ScriptedPresenter presenter;
  ScopedPresenter scope{presenter};
};

// "v1; v2; ...; vN" from the numbers given.
std::string Joined(int from, int to, const std::string& separator = "; ") {
  // The last value gets no separator, so parts can be joined with WRAPDELIMITER alone: Joined(1,
  // 3) is "1; 2; 3".
  std::string text;
  for (int i = from; i <= to; ++i) text += std::to_string(i) + (i < to ? separator : "");
  return text;
}

// Columns 1 and 2 of `count` rows from `firstRow` hold the values.
void ExpectRows(const TAdvStringGrid& grid, int firstRow, const char* const first[], const char* const second[],
                int count) {
  // Both arrays need at least count entries. The row is added to the message because the loop
  // would otherwise hide which one failed.
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(grid.Cells(1, firstRow + i), first[i]) << "row " << firstRow + i;
    EXPECT_EQ(grid.Cells(2, firstRow + i), second[i]) << "row " << firstRow + i;
  }
}

// The values right-aligned to 5 characters, joined by "; ".
std::string Padded(const std::vector<std::string>& values) {
  std::string line;
  // No value may be longer than 5 characters, as the subtraction is unsigned. An empty value
  // becomes five blanks.
  for (size_t i = 0; i < values.size(); ++i)
    line += std::string(5 - values[i].size(), ' ') + values[i] + (i + 1 < values.size() ? "; " : "");
  return line;
}

// An ORC certificate of 35 values: value n is the number n; positions 22 to
// 35 are the two time-allowance curves.
std::string FullOrcText() {
  // The parts hold 10, 10, 1, 7 and 7 values: the two courses, GPH and the two curves.
  return Joined(1, 10) + WRAPDELIMITER + Joined(11, 20) + WRAPDELIMITER + "21" + WRAPDELIMITER + Joined(22, 28) +
         WRAPDELIMITER + Joined(29, 35);
}

// --- RS-2000

TEST_F(CertificatesTest, Rs2000TextPadsToTheWidestCellAndReadsBack) {
  TAdvStringGrid grid("RS2000Grid", 3, 6);
  grid.SetCells(COL_RS2000_A, 0, "A");  // captions stand in fixed cells: not counted
  const char* a[] = {"0.85", "0.9", "1.1", "12.50", "1"};
  const char* b[] = {"120", "130", "140", "150", "160"};
  // The B values are given blanks on both sides, which must not reach the text or count for the
  // width.
  for (int i = 0; i < 5; ++i) {
    grid.SetCells(COL_RS2000_A, ROW_RS2000_ROUND + i, a[i]);
    grid.SetCells(COL_RS2000_B, ROW_RS2000_ROUND + i, std::string(" ") + b[i] + " ");
  }
  const std::string text = rs2000_to_line(grid);
  // One width serves both columns: "12.50" has 5 characters, so "120" is padded to 5 as well,
  // although no B value is that long.
  EXPECT_EQ(text, " 0.85;   0.9;   1.1; 12.50;     1" + WRAPDELIMITER + "  120;   130;   140;   150;   160");

  float A = 0, B = 0;
  EXPECT_TRUE(rs2000_getkof("Петля", text, A, B));
  // "Петля" is the second course, so the second value of each part is taken, and the padding does
  // not disturb the conversion.
  EXPECT_FLOAT_EQ(A, 0.9f);
  EXPECT_FLOAT_EQ(B, 130);

  TAdvStringGrid back("RS2000Grid", 3, 6);
  rs2000_to_grid(text, back);
  // The cells come back without their padding, equal to the values first entered.
  ExpectRows(back, ROW_RS2000_ROUND, a, b, 5);
}

TEST_F(CertificatesTest, Rs2000PickerTakesTheCourseOfTheRace) {
  const std::string text = Joined(1, 5) + WRAPDELIMITER + Joined(6, 10);
  // Course number k must give k from the first part and k + 5 from the second. Russian and English
  // names are both accepted, and neither letter case nor blanks around the name matter.
  struct Case {
    const char* course;
    float a, b;
    bool found;
  } cases[] = {
      {"Круговая", 1, 6, true}, {"Round", 1, 6, true},       {"loop", 2, 7, true},
      {"Лавировка", 3, 8, true}, {" DownWind ", 4, 9, true}, {"Олимпийская", 5, 10, true},
      {"Треугольник", 1, 6, false},  // unknown course: the round course's values
  };
  for (const Case& c : cases) {
    // Starting from -1 shows that the picker sets both values even when it returns false.
    float a = -1, b = -1;
    EXPECT_EQ(rs2000_getkof(c.course, text, a, b), c.found) << c.course;
    EXPECT_FLOAT_EQ(a, c.a) << c.course;
    EXPECT_FLOAT_EQ(b, c.b) << c.course;
  }
}

TEST_F(CertificatesTest, ShortRs2000CertificateIsTheRoundCourse) {
  float a = 0, b = 0;
  // The text has no WRAPDELIMITER, so its two values are taken as the pair for the round course,
  // whatever course is asked for, and the result is false.
  EXPECT_FALSE(rs2000_getkof("Петля", "0,85; 1.5", a, b));
  EXPECT_FLOAT_EQ(a, 0.85f);  // a decimal comma reads like a point
  EXPECT_FLOAT_EQ(b, 1.5f);

  TAdvStringGrid grid("RS2000Grid", 3, 6);
  rs2000_to_grid("0,85; 1.5", grid);
  // The grid keeps the comma as it was typed; only the picker turns it into a number.
  EXPECT_EQ(grid.Cells(COL_RS2000_A, ROW_RS2000_ROUND), "0,85");
  EXPECT_EQ(grid.Cells(COL_RS2000_B, ROW_RS2000_ROUND), "1.5");
  EXPECT_EQ(grid.Cells(COL_RS2000_A, ROW_RS2000_LOOP), "");
}

// --- RPO

TEST_F(CertificatesTest, RpoTextEndsEveryValueWithASeparatorAndReadsBack) {
  TAdvStringGrid grid("RPOGrid", 3, 5);
  const char* up[] = {"5.1", "6.2", "6.9", "7.4"};
  const char* down[] = {"6.0", "7.5", "8.1", "8.8"};
  for (int i = 0; i < 4; ++i) {
    grid.SetCells(COL_RPO_VLAV, ROW_RPO_14 + i, up[i]);
    grid.SetCells(COL_RPO_VPOL, ROW_RPO_14 + i, down[i]);
  }
  const std::string text = rpo_to_line(grid);
  // Unlike the RS-2000 text, the values are not padded, and a separator also follows the last
  // value of each part.
  EXPECT_EQ(text, "5.1; 6.2; 6.9; 7.4; " + WRAPDELIMITER + "6.0; 7.5; 8.1; 8.8; ");

  TAdvStringGrid back("RPOGrid", 3, 5);
  rpo_to_grid(text, back);
  // The separators at the ends of the parts must not shift the second column.
  ExpectRows(back, ROW_RPO_14, up, down, 4);
}

TEST_F(CertificatesTest, RpoPickerTakesTheWindBand) {
  const std::string text = "1; 2; 3; 4; " + WRAPDELIMITER + "5; 6; 7; 8; ";
  // A band is named by its highest wind, which still belongs to it: 14 gives band 14 and 15 gives
  // band 20. Winds above 28 stay in the last band, so 40 gives 28.
  struct Case {
    int wind;
    int band;
    float up, down;
  } cases[] = {{0, 14, 1, 5},  {14, 14, 1, 5}, {15, 20, 2, 6}, {20, 20, 2, 6},
               {21, 24, 3, 7}, {24, 24, 3, 7}, {25, 28, 4, 8}, {40, 28, 4, 8}};
  for (const Case& c : cases) {
    float up = 0, down = 0;
    int band = 0;
    EXPECT_TRUE(rpo_getkof(c.wind, text, up, down, band)) << c.wind;
    EXPECT_EQ(band, c.band) << c.wind;
    EXPECT_FLOAT_EQ(up, c.up) << c.wind;
    EXPECT_FLOAT_EQ(down, c.down) << c.wind;
  }

  float up = 0, down = 0;
  int band = 0;
  // A wind of 25 would be band 28, but a text with a single pair gives that pair as band 14 and
  // returns false.
  EXPECT_FALSE(rpo_getkof(25, "5,5; 6,5", up, down, band));
  EXPECT_EQ(band, 14);
  EXPECT_FLOAT_EQ(up, 5.5f);
  EXPECT_FLOAT_EQ(down, 6.5f);
}

// --- ORC

TEST_F(CertificatesTest, OrcTextComposesBothCoursesAndGphOnlyWhenWanted) {
  TAdvStringGrid grid("ORCGrid", 22, 10);
  grid.SetCells(COL_ORC_OFFSHORE_PLT, ROW_ORC_PL - 1, "PLT");  // captions in data cells count for the width
  // The longest cell entered, with 5 characters, which sets the width for the whole text.
  grid.SetCells(COL_ORC_OFFSHORE_TOD, ROW_ORC_TOD, "600.1");
  grid.SetCells(COL_ORC_INSHORE_TOT, ROW_ORC_TOT, "1.02");
  grid.SetCells(COL_ORC_OFFSHORE_PLD, ROW_ORC_PL, "580");
  grid.SetCells(COL_ORC_INSHORE_HIGH, ROW_ORC_TN_TOT, "0.95");

  const std::string plain = orc_to_line(grid, false);
  // Ten values a course, each padded to the widest cell (5 characters).
  EXPECT_EQ(plain, Padded({"600.1", "", "", "580", "", "", "", "", "", ""}) + WRAPDELIMITER +
                       Padded({"", "1.02", "", "", "", "", "", "", "", "0.95"}) + WRAPDELIMITER);
  const std::string empty5 = "     ";
  // With the flag set, the GPH part is written even when its cell is empty, as five blanks.
  EXPECT_EQ(orc_to_line(grid, true), plain + empty5 + WRAPDELIMITER);
  grid.SetCells(COL_ORC_GPH, ROW_ORC_GPH, "655.2");
  // A filled GPH cell is written even without the flag; the flag matters only for an empty one.
  EXPECT_EQ(orc_to_line(grid, false), plain + "655.2" + WRAPDELIMITER);

  // A text without GPH (20 values) is still read in the current layout; PLT
  // and PLD are not put back.
  TAdvStringGrid back("ORCGrid", 22, 10);
  orc_to_grid(plain, back);
  EXPECT_EQ(back.Cells(COL_ORC_OFFSHORE_TOD, ROW_ORC_TOD), "600.1");
  EXPECT_EQ(back.Cells(COL_ORC_INSHORE_TOT, ROW_ORC_TOT), "1.02");
  EXPECT_EQ(back.Cells(COL_ORC_INSHORE_HIGH, ROW_ORC_TN_TOT), "0.95");
  EXPECT_EQ(back.Cells(COL_ORC_OFFSHORE_PLD, ROW_ORC_PL), "");
}

TEST_F(CertificatesTest, OrcReaderKnowsTheCurrentAndTheEarlierLayout) {
  struct Cell {
    int col, row;
  };
  // Current layout: 21 values.
  TAdvStringGrid grid("ORCGrid", 22, 10);
  orc_to_grid(Joined(1, 10) + WRAPDELIMITER + Joined(11, 20) + WRAPDELIMITER + "21", grid);
  // Each course takes ten values, so an inshore cell holds the number of its offshore counterpart
  // plus 10: time on distance is 1 and 11.
  const std::vector<std::pair<Cell, std::string>> current = {
      {{COL_ORC_OFFSHORE_TOD, ROW_ORC_TOD}, "1"},        {{COL_ORC_OFFSHORE_TOT, ROW_ORC_TOT}, "2"},
      {{COL_ORC_OFFSHORE_LOW, ROW_ORC_TN_TOD}, "5"},     {{COL_ORC_OFFSHORE_HIGH, ROW_ORC_TN_TOD}, "7"},
      {{COL_ORC_OFFSHORE_MEDIUM, ROW_ORC_TN_TOT}, "9"},  {{COL_ORC_INSHORE_TOD, ROW_ORC_TOD}, "11"},
      {{COL_ORC_INSHORE_MEDIUM, ROW_ORC_TN_TOD}, "16"},  {{COL_ORC_INSHORE_HIGH, ROW_ORC_TN_TOT}, "20"},
      {{COL_ORC_GPH, ROW_ORC_GPH}, "21"},
  };
  for (const auto& [cell, value] : current) EXPECT_EQ(grid.Cells(cell.col, cell.row), value) << value;

  // Earlier layout: 15 values, no triple number time on distance.
  TAdvStringGrid earlier("ORCGrid", 22, 10);
  // Seven values a course and then GPH make 15. Value 5 therefore belongs to the time on time row
  // here, while in the current layout it belongs to time on distance.
  orc_to_grid(Joined(1, 15), earlier);
  const std::vector<std::pair<Cell, std::string>> old = {
      {{COL_ORC_OFFSHORE_TOD, ROW_ORC_TOD}, "1"},       {{COL_ORC_OFFSHORE_TOT, ROW_ORC_TOT}, "2"},
      {{COL_ORC_OFFSHORE_LOW, ROW_ORC_TN_TOT}, "5"},    {{COL_ORC_OFFSHORE_HIGH, ROW_ORC_TN_TOT}, "7"},
      {{COL_ORC_INSHORE_TOD, ROW_ORC_TOD}, "8"},        {{COL_ORC_INSHORE_TOT, ROW_ORC_TOT}, "9"},
      {{COL_ORC_INSHORE_LOW, ROW_ORC_TN_TOT}, "12"},    {{COL_ORC_INSHORE_HIGH, ROW_ORC_TN_TOT}, "14"},
      {{COL_ORC_GPH, ROW_ORC_GPH}, "15"},               {{COL_ORC_OFFSHORE_LOW, ROW_ORC_TN_TOD}, ""},
  };
  for (const auto& [cell, value] : old) EXPECT_EQ(earlier.Cells(cell.col, cell.row), value) << value;
}

TEST_F(CertificatesTest, OrcPickerTakesTheValuesOfTheScoringOption) {
  const std::string text = FullOrcText();
  // Coastal options read positions 1 to 10 and Winward ones the same places 10 further on: Time On
  // Time is 2 and 12. Outputs an option does not need are set to 0, and so are all three for an
  // unknown option.
  struct Case {
    const char* method;
    bool found;
    float c1, c2, c3;
  } cases[] = {
      {"Coastal Time On Distance", true, 1, 0, 0},
      {"Coastal Time On Time", true, 2, 0, 0},
      {"Winward Time On Time", true, 12, 0, 0},
      {"Coastal Performance Line", true, 3, 4, 0},
      {"Winward Performance Line", true, 13, 14, 0},
      {"Coastal TN Time On Time Low", true, 8, 9, 10},
      {"Winward TN Time On Distance", true, 15, 16, 17},
      {"Winward Triple Number", true, 18, 19, 20},
      {"Круговая", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    float c1 = -1, c2 = -1, c3 = -1;
    EXPECT_EQ(orc_getkof(c.method, text, c1, c2, c3), c.found) << c.method;
    EXPECT_FLOAT_EQ(c1, c.c1) << c.method;
    EXPECT_FLOAT_EQ(c2, c.c2) << c.method;
    EXPECT_FLOAT_EQ(c3, c.c3) << c.method;
  }
}

TEST_F(CertificatesTest, OrcCurvePickerReadsGphAndTheTimeAllowanceCurves) {
  const std::string text = FullOrcText();
  // The picker fills all seven places whatever is asked for, so the caller's array must have that
  // many.
  float v[7];

  // The first curve is positions 22 to 28 and the second 29 to 35, seven values each.
  ASSERT_TRUE(orc_getkof_byplot("Круговая", text, v));
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(v[i], 22 + i);
  ASSERT_TRUE(orc_getkof_byplot("Петля", text, v));
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(v[i], 29 + i);
  ASSERT_TRUE(orc_getkof_byplot("GPH", text, v));
  EXPECT_FLOAT_EQ(v[0], 21);
  // A single value goes into the first place and the rest are cleared, so nothing of the curve
  // read before remains.
  EXPECT_FLOAT_EQ(v[1], 0);
  // Names of the scoring options work here as well: three values, then zeros.
  ASSERT_TRUE(orc_getkof_byplot("Winward TN Time On Time", text, v));
  EXPECT_FLOAT_EQ(v[0], 18);
  EXPECT_FLOAT_EQ(v[2], 20);
  EXPECT_FLOAT_EQ(v[3], 0);

  // The curve names are compared exactly; a certificate without curves gives zeros.
  EXPECT_FALSE(orc_getkof_byplot("gph", text, v));
  EXPECT_FLOAT_EQ(v[0], 0);
  // The text ends at value 21, yet the result is true: it tells that the name is known, not that
  // the certificate has the curve.
  ASSERT_TRUE(orc_getkof_byplot("Петля", Joined(1, 21), v));
  EXPECT_FLOAT_EQ(v[0], 0);
}

}  // namespace
