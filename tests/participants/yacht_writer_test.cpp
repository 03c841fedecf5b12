// Writing a cruising yacht into its scoring groups: the rating in each
// group's form, the key carried into the protocols, finding and removing it.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "participants/yacht_entry.h"
#include "platform/grid_table.h"
#include "sailor_command_fixture.h"

namespace {

// Each test starts from an offshore regatta with three groups of different calculation types and
// one yacht carrying ratings for two of them. The stray blanks and lower-case names in the entry
// matter: the expected cells are trimmed and capitalised.
class YachtWriterTest : public ClassCommandTest {
 protected:
  YachtEntry entry;
  void SetUp() override {
    ClassCommandTest::SetUp();
    NewRegatta(REGATTA_KIND_OFFSHORE);
    AddClass("ORC-1", GroupParams(CALCTYPE_TOTD));
    AddClass("TMF-1", GroupParams(CALCTYPE_TMF));
    AddClass("Приход", GroupParams(CALCTYPE_CTET));
    regatta.ClassListChanged();
    entry.Name = "  чайка ";
    entry.Sail = " 101 ";
    entry.Country = "RUS";
    entry.Year = "2005";
    entry.Names = "иванов" + WRAPDELIMITER + "петров";
    entry.TotdA = " 1.1 ";
    entry.TotdB = "2.2";
    entry.TmfA = "0.9";
    entry.TmfR = "5";
    entry.TmfR0 = "6";
  }
  // The group has to be selected before the read, because the cell comes from the regatta's one
  // class grid. `n` counts yachts from zero below the fixed rows. EXPECT_TRUE is used since a
  // fatal ASSERT cannot stand in a function that returns a value.
  std::string GroupCell(const std::string& group, int col, int n = 0) {
    EXPECT_TRUE(SelectClass(group, false));
    return Cell(regatta.ClassGrid(), col, regatta.ClassGrid()->FixedRows() + n);
  }
};

TEST_F(YachtWriterTest, EachGroupGetsTheRatingOfItsMethod) {
  for (const char* group : {"ORC-1", "TMF-1", "Приход"}) ASSERT_TRUE(AddYacht(form, entry, group, -1));
  EXPECT_EQ(GroupCell("ORC-1", COL_KOF), "1.1" + WRAPDELIMITER + "2.2");
  EXPECT_EQ(GroupCell("TMF-1", COL_KOF), "0.9" + WRAPDELIMITER + "5" + WRAPDELIMITER + "6");
  EXPECT_EQ(GroupCell("Приход", COL_KOF), "");
  // The year takes the second of four comma-separated places; the other three come out empty but
  // keep their commas.
  EXPECT_EQ(GroupCell("ORC-1", COL_YACHT), "Чайка" + WRAPDELIMITER + "(,2005,,)");
  EXPECT_EQ(GroupCell("ORC-1", COL_SAIL), "101");
  EXPECT_EQ(GroupCell("ORC-1", COL_FIO), "Иванов" + WRAPDELIMITER + "Петров");
  EXPECT_EQ(GroupCell("ORC-1", COL_PLACE), "0");
  presenter.AnswerMessage(mrOk);
  EXPECT_FALSE(AddYacht(form, entry, "Нет такой", -1));
}

TEST_F(YachtWriterTest, ANewSailNumberFollowsIntoTheProtocols) {
  ASSERT_TRUE(AddYacht(form, entry, "ORC-1", -1));
  TAdvStringGrid* races = RacesGrid();
  const int race = races->RowCount();
  races->SetRowCount(race + 1);
  const std::string protocol = "Есть " + WRAPDELIMITER + "RUS" + PARDELIMITER + "101" + PARDELIMITER + "1" + WRAPDELIMITER;
  races->SetCells(COL_FINISH, race, protocol);
  entry.Sail = "111";
  ASSERT_TRUE(SelectClass("ORC-1", false));
  // A row index in place of -1 rewrites the yacht already standing there, which is how the old
  // sail number 101 can be matched with the new 111.
  ASSERT_TRUE(AddYacht(form, entry, "ORC-1", regatta.ClassGrid()->FixedRows()));
  EXPECT_EQ(races->Cells(COL_FINISH, race), ReplaceAll(protocol, "101", "111"));
  // A new rating alone leaves the protocols as they are.
  entry.TotdA = "1.5";
  ASSERT_TRUE(AddYacht(form, entry, "ORC-1", regatta.ClassGrid()->FixedRows()));
  EXPECT_EQ(races->Cells(COL_FINISH, race), ReplaceAll(protocol, "101", "111"));
}

TEST_F(YachtWriterTest, AYachtIsFoundFieldByFieldAndRemovedToOneEmptyRow) {
  ASSERT_TRUE(AddYacht(form, entry, "ORC-1", -1));
  YachtEntry other = entry;
  other.Country = "RU";
  other.Sail = "S101";
  ASSERT_TRUE(AddYacht(form, other, "ORC-1", -1));
  ASSERT_TRUE(SelectClass("ORC-1", false));
  // Both yachts share this text, as `other` copies the entry's name and year, so only country and
  // sail number can tell their rows apart.
  const std::string yacht = GroupCell("ORC-1", COL_YACHT);
  // "RU" + "S101" joins to the same text as "RUS" + "101": still another yacht.
  EXPECT_EQ(FindYachtRow(form, "RUS", "101", yacht), regatta.ClassGrid()->FixedRows());
  EXPECT_EQ(FindYachtRow(form, "RU", "S101", yacht), regatta.ClassGrid()->FixedRows() + 1);
  // These two also join to "RUS101", yet no row has them as its separate fields.
  EXPECT_EQ(FindYachtRow(form, "RUS1", "01", yacht), -1);
  RemoveYachtRow(form, regatta.ClassGrid()->FixedRows());
  EXPECT_EQ(regatta.ClassGrid()->LastDataRow(), regatta.ClassGrid()->FixedRows());
  // The first removal moved the second yacht up into this row. Removing it too leaves a blank row,
  // so LastDataRow stays the same and only the empty name shows that the yacht is gone.
  RemoveYachtRow(form, regatta.ClassGrid()->FixedRows());
  EXPECT_EQ(regatta.ClassGrid()->LastDataRow(), regatta.ClassGrid()->FixedRows());
  EXPECT_EQ(GroupCell("ORC-1", COL_YACHT), "");
}

}  // namespace
