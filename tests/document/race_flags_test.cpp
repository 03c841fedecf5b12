#include <gtest/gtest.h>

#include "core/races_columns.h"
#include "document/main_form.h"
#include "document/race_columns.h"
#include "document/race_record.h"
#include "regatta_document.h"

namespace {

using RaceFlagsTest = RacesDocumentTest;

// A race's flags read with its row found once are those the look-ups by
// name give one at a time: the first row of a name, a final's first place
// read leniently, a name the table lacks.
TEST_F(RaceFlagsTest, OneLookUpGivesWhatEachLookUpByNameGives) {
  SetKind(REGATTA_KIND_SPORT, 6);
  const char* names[] = {"R1", "R2", "R3", "R1", "R4", "R5"};
  const char* medal[] = {"Да", "5", "", "", "x", " 7"};
  const char* vibros[] = {"", "", "Да", "Да", "Нет", ""};
  for (int i = 0; i < 6; ++i) {
    SetRace(i + 1, COL_RACENAME, names[i]);
    SetRace(i + 1, COL_MEDALRACE, medal[i]);
    SetRace(i + 1, COL_VIBROS, vibros[i]);
  }
  const struct {
    const char* name;
    bool medal, keptWhole;
    int finalFirstPlace;
  } cases[] = {
      {"R1", true, true, 0},  // the first row of the name
      {"R2", false, false, 5},
      {"R3", false, true, 0},
      {"R4", false, false, 0},
      {"R5", false, false, 7},
      {"R", false, false, 0},
  };
  const TAdvStringGrid* races = form.RacesGrid;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TRaceFlags flags = RaceFlagsIn(races, c.name);
    EXPECT_EQ(flags.Medal, c.medal);
    EXPECT_EQ(flags.KeptWhole, c.keptWhole);
    EXPECT_EQ(flags.FinalFirstPlace, c.finalFirstPlace);
    EXPECT_EQ(flags.Medal, IsMedalRaceIn(races, c.name));
    EXPECT_EQ(flags.KeptWhole, IsKeptWholeRaceIn(races, c.name));
    EXPECT_EQ(flags.FinalFirstPlace, FinalRaceFirstPlaceIn(races, c.name));
  }
  const TRaceFlags none = RaceFlagsIn(nullptr, "R1");
  EXPECT_FALSE(none.Medal || none.KeptWhole || none.FinalFirstPlace != 0);
}

}  // namespace
