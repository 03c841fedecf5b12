// The participant key a protocol line and a class-grid row are matched by:
// the fields trimmed, joined as they stand and upper-cased in the code page,
// empty when no boat is named. Lines and rows that name one boat key alike.
#include <gtest/gtest.h>

#include <string>

#include "core/cell_marks.h"
#include "races/protocol_cells.h"

namespace {

TEST(ParticipantKeyTest, LinesAndRowsOfOneBoatKeyAlike) {
  const std::string p = PARDELIMITER;
  const ParticipantKeyMode sport{false, false}, sportBow{false, true}, cruising{true, false}, cruisingBow{true, true};
  struct Case {
    const char* what;
    ParticipantKeyMode mode;
    std::string line;                             // the protocol line as stored
    const char *className, *country, *sail, *bow;  // the row's cells
    const char* key;
  };
  const Case cases[] = {
      {"sport: class, country and sail", sport, " laser " + p + " rus " + p + " 12 " + p + "1" + p, "Laser ",
       " RUS", "12 ", "7", "LASERRUS12"},
      {"sport: Cyrillic letters upper-cased", sport, "Лазер" + p + "рос" + p + "12" + p, "лазер", "РОС", "12", "",
       "ЛАЗЕРРОС12"},
      // Joined without a separator, as the keys have always been.
      {"sport: country and sail run together", sport, "Laser" + p + "RUS1" + p + "2" + p, "Laser", "RUS", "12", "",
       "LASERRUS12"},
      {"sport: a sail without a country", sport, "Laser" + p + "" + p + "12" + p, "Laser", " ", "12", "",
       "LASER12"},
      {"sport: no boat, no key", sport, "Laser" + p + " " + p + "" + p + "1" + p, "Laser", "", " ", "7", ""},
      {"sport with bow numbers: the bow alone", sportBow, "Laser" + p + "RUS" + p + " 7b " + p, "Laser", "RUS",
       "12", "7B", "7B"},
      {"sport with bow numbers: no bow, no key", sportBow, "Laser" + p + "RUS" + p + "" + p, "Laser", "RUS", "12",
       "", ""},
      {"cruising: country and sail", cruising, " rus " + p + "12" + p, "ORC", "RUS", " 12", "", "RUS12"},
      {"cruising: no boat, no key", cruising, " " + p + "" + p + "3" + p, "ORC", "", "", "5", ""},
      {"cruising with bow numbers", cruisingBow, "RUS" + p + " 5a" + p, "ORC", "RUS", "12", "5A ", "5A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LineParticipantKey(ProtocolLine::Parse(c.line), c.mode), c.key);
    EXPECT_EQ(RowParticipantKey(c.className, c.country, c.sail, c.bow, c.mode), c.key);
    // The room of a longer key before leaves nothing behind.
    std::string key = "LEFT OVER FROM A LONGER KEY";
    ProtocolLineView view;
    view.Split(c.line);
    LineParticipantKeyInto(view, c.mode, key);
    EXPECT_EQ(key, c.key);
    key = "LEFT OVER FROM A LONGER KEY";
    RowParticipantKeyInto(c.className, c.country, c.sail, c.bow, c.mode, key);
    EXPECT_EQ(key, c.key);
  }
}

}  // namespace
