/*
 * Checks how an ET and a CT share the text of one race cell: CreateEtCt composes it, and GetEt and
 * GetCt take it apart again. Both directions depend on the current scoring group, so a test calls
 * SetGroup before it composes or reads anything. The group's method and kind decide which time
 * stands on the first line and whether the CT is kept at all. GetOrcText reads an explanation line
 * that may follow the two times.
 */
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/rating_terms.h"
#include "cell_lines.h"
#include "core/text.h"
#include "regatta_document.h"

namespace {

class EtCtCellTest : public RacesDocumentTest {
 protected:
  // Makes `group` the current scoring group with that rating method and kind.
  void SetGroup(const std::string& calcType, const std::string& groupType = NORMAL_GROUP) {
    SetKind(REGATTA_KIND_OFFSHORE);
    SetScoringGroup("Группа", calcType, groupType);
  }
};

// For РПО the CT goes first, so "2.5" and "0.987" become the lines "0.987", "2.5", and the readers
// swap them back. A cell with one line answers both readers with that line. A "----" in either
// time replaces the whole cell.
TEST_F(EtCtCellTest, ComposesAndReadsByTheGroupsMethod) {
  const struct {
    const char* calcType;
    std::string groupType;
    const char* et;
    const char* ct;
    std::string cell, readEt, readCt;
  } cases[] = {
      {"TOD", NORMAL_GROUP, "2.5000", "2.3125", Lines({"2.5000", "2.3125"}), "2.5000", "2.3125"},
      {"РПО", NORMAL_GROUP, "2.5", "0.987", Lines({"0.987", "2.5"}), "2.5", "0.987"},
      {"РПО", NORMAL_GROUP, "2.5", "", "2.5", "2.5", "2.5"},  // no index yet
      {"По приходу", NORMAL_GROUP, "2.5", "2.1", "2.5", "2.5", "2.5"},
      {"CT=ET", NORMAL_GROUP, "2.5", "2.1", "2.5", "2.5", "2.5"},
      {"TOD", COMMON_GROUP, "2.5", "2.1", "2.5", "2.5", "2.5"},
      // A combined RPO group keeps its index.
      {"РПО", COMMON_GROUP, "2.5", "0.9", Lines({"0.9", "2.5"}), "2.5", "0.9"},
      // Only a group taking its ET from others drops the CT.
      {"TOD", COMMONCALC_GROUP, "2.5", "2.1", Lines({"2.5", "2.1"}), "2.5", "2.1"},
      {"TOD", NORMAL_GROUP, "----", "2.1", "----", "----", "----"},
      {"TOD", NORMAL_GROUP, "2.5", "----", "----", "----", "----"},
  };
  for (const auto& c : cases) {
    SetGroup(c.calcType, c.groupType);
    const std::string cell = CreateEtCt(c.et, c.ct);
    EXPECT_EQ(cell, c.cell) << c.calcType << " " << c.et << " " << c.ct;
    EXPECT_EQ(GetEt(cell), c.readEt) << c.calcType;
    EXPECT_EQ(GetCt(cell), c.readCt) << c.calcType;
  }
}

TEST_F(EtCtCellTest, CaptionOfTheSubColumn) {
  const std::pair<const char*, const char*> cases[] = {{"TOD", "ET/CT"}, {"РПО", "CT/ET"}, {"По приходу", "ET"}};
  for (const auto& [calcType, caption] : cases) {
    SetGroup(calcType);
    // Header words passed as times follow the same order rule, with "/" in place of the line
    // break.
    EXPECT_EQ(CreateEtCt(RACEETHEADER, RACECTHEADER, "/"), caption) << calcType;
  }
}

TEST_F(EtCtCellTest, ExplanationLineAndTypedMark) {
  SetGroup("ORC");
  const std::string orc = Lines({"2.5", "2.25", "ToD 600 с/миля"});
  // The explanation comes back with its leading line break, and as an empty string when the cell
  // has fewer than three lines.
  EXPECT_EQ(GetOrcText(orc), WRAPDELIMITER + "ToD 600 с/миля");
  EXPECT_EQ(GetCt(orc), "2.25");
  EXPECT_EQ(GetOrcText(Lines({"2.5", "2.25"})), "");
  EXPECT_EQ(GetOrcText("2.5"), "");

  // Times given in the protest protocol carry the typed mark after the CT.
  const std::string typed = CreateEtCt("2.5000", "2.3125") + OWN_SMB;
  EXPECT_EQ(GetEt(typed), "2.5000");
  // GetCt leaves the mark on, so a numeric reading has to tolerate the trailing "!".
  EXPECT_EQ(GetCt(typed), "2.3125!");
  EXPECT_DOUBLE_EQ(StrToFloatLenient(GetCt(typed)), 2.3125);
}

}  // namespace
