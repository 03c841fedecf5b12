// The stored form of the protocols, their participant keys and the elapsed
// time of a cruising finish line.
#include "races/protocol_cells.h"

#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/datetime.h"
#include "core/fixed_words.h"
#include "document/race_record.h"
#include "races/protocol_elapsed.h"

namespace {

// The last line gets its break too, as in a composed cell, which is why splitting such a cell
// leaves an empty text at the end.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + WRAPDELIMITER;
  return text;
}

TEST(ProtocolCellTest, EmptyProtocolKeepsItsMarkerAndFillers) {
  // Both rows count as blank: one holds blanks alone, the other a cell with nothing but the field
  // delimiter. Neither may be stored as a line.
  const std::vector<ProtocolRow> blankRows{{"", " ", ""}, {PARDELIMITER, ""}};
  const std::string cell = ComposeProtocolCell(blankRows, 2);
  // With no row to keep the marker is NET_TEXT, and the two fillers asked for follow as lines of
  // one blank each.
  EXPECT_EQ(cell, Joined({NET_TEXT + " ", " ", " "}));
  EXPECT_TRUE(ProtocolGridRows(cell).empty());
}

TEST(ProtocolCellTest, RowsAreTrimmedStoredInOrderAndComeBack) {
  // The four rows cover a row to be trimmed, a blank one to be dropped, one with a place alone,
  // and one whose last field holds NET_TEXT, which must come back as plain data and not be taken
  // for the marker.
  const std::vector<ProtocolRow> rows{{" Laser ", "RUS", " 12 ", "", "", ""},
                                      {"", "", "", "", "", ""},
                                      {"", "", "", "4", "", ""},
                                      {"Laser", "GER", "7", "", "+2", NET_TEXT}};
  const std::string p = PARDELIMITER;
  const std::string cell = ComposeProtocolCell(rows, 1);
  // Each stored field ends in a delimiter, empty ones included, so a row of six fields has six
  // delimiters whatever it holds. The blank second row leaves no line behind.
  EXPECT_EQ(cell, Joined({EST_TEXT + " ", " ", "Laser" + p + "RUS" + p + "12" + p + p + p + p,
                          p + p + p + "4" + p + p + p, "Laser" + p + "GER" + p + "7" + p + p + "+2" + p + NET_TEXT + p}));
  // A row holding only a place is kept: it names nobody, processing drops it.
  const std::vector<ProtocolRow> back = ProtocolGridRows(cell);
  // The test stops here on a wrong count, since the checks below index the first three rows.
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0], (ProtocolRow{"Laser", "RUS", "12", "", "", ""}));
  EXPECT_EQ(back[1], (ProtocolRow{"", "", "", "4", "", ""}));
  EXPECT_EQ(back[2], rows[3]);
  // Composing what came back gives the same cell.
  EXPECT_EQ(ComposeProtocolCell(back, 1), cell);

  const std::vector<ProtocolLine> lines = ProtocolCellLines(cell);
  ASSERT_EQ(lines.size(), 6u);  // marker, filler, three lines, the empty text after the last break
  // Six delimiters cut the line into seven pieces, the seventh being the empty text after the last
  // delimiter.
  EXPECT_EQ(lines[2].PieceCount(), 7);
  // Fields are numbered from 1, so 3 is the sail. A number past the last piece, such as 9, reads
  // as empty text.
  EXPECT_EQ(lines[2].Field(3), "12");
  EXPECT_EQ(lines[2].Field(9), "");
}

// Two layouts of a protest line have to be read: eight fields, and six without place and group.
// From the short one the place reads as empty and the group as INALL_TEXT, while the grid row made
// from it leaves the group cell empty.
TEST(ProtocolCellTest, CruisingProtestLayouts) {
  const std::string p = PARDELIMITER;
  struct Case {
    std::string line;
    CruisingProtest expected;
  };
  const Case cases[] = {
      {"RUS" + p + "7" + p + "10%" + p + "3" + p + "2.5" + p + "2.1" + p + "Группа А" + p + "ППС 42" + p,
       {"10%", "3", "2.5", "2.1", "Группа А", "ППС 42"}},
      {"RUS" + p + "7" + p + "DSQ" + p + "2.5" + p + "2.1" + p + "ППС 42" + p,
       {"DSQ", "", "2.5", "2.1", INALL_TEXT, "ППС 42"}},
  };
  for (const Case& c : cases) {
    const CruisingProtest got = ReadCruisingProtest(ProtocolLine::Parse(c.line));
    EXPECT_EQ(got.code, c.expected.code);
    EXPECT_EQ(got.place, c.expected.place);
    EXPECT_EQ(got.elapsed, c.expected.elapsed);
    EXPECT_EQ(got.corrected, c.expected.corrected);
    EXPECT_EQ(got.group, c.expected.group);
    EXPECT_EQ(got.reference, c.expected.reference);
  }
  // An earlier-layout row gains empty place and group columns in the grid.
  EXPECT_EQ(CurrentCruisingProtestRow({"RUS", "7", "DSQ", "2.5", "2.1", "ППС 42"}),
            (ProtocolRow{"RUS", "7", "DSQ", "", "2.5", "2.1", "", "ППС 42"}));
}

TEST(ProtocolCellTest, ParticipantKeysOfLinesAndRows) {
  const std::string p = PARDELIMITER;
  const ParticipantKeyMode sport{false, false}, sportBow{false, true}, cruising{true, false}, cruisingBow{true, true};
  struct Case {
    const char* what;
    std::string line;
    // The mode decides which fields of the line make the key, so the same second piece is a sail
    // in one case and a bow number in another.
    ParticipantKeyMode mode;
    std::string rowKey;  // of class "Laser", country "rus", sail "12", bow "7"
    bool matches;
  };
  const Case cases[] = {
      {"sport: class, country and sail, any case", " laser " + p + "RUS" + p + "12" + p, sport, "", true},
      {"sport: another class", "Optimist" + p + "RUS" + p + "12" + p, sport, "", false},
      {"sport with bow numbers: the bow alone", "?" + p + "?" + p + "7" + p, sportBow, "", true},
      {"cruising: country and sail", "Rus" + p + "12" + p, cruising, "", true},
      {"cruising with bow numbers", "" + p + "7" + p, cruisingBow, "", true},
      {"cruising with bow numbers, another bow", "rus" + p + "12" + p, cruisingBow, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string lineKey = LineParticipantKey(ProtocolLine::Parse(c.line), c.mode);
    // The row stays the same throughout; only the mode changes its key, so a mismatch comes from
    // the line of the case.
    const std::string rowKey = RowParticipantKey("Laser", "rus", "12", "7", c.mode);
    // Two empty keys would compare equal and pass for a match, so the row's key must first be
    // shown to hold something.
    EXPECT_FALSE(rowKey.empty());
    EXPECT_EQ(lineKey == rowKey, c.matches);
  }
  // Nobody named: no key, on either side.
  EXPECT_EQ(LineParticipantKey(ProtocolLine::Parse("Laser" + p + " " + p + "" + p + "1" + p), sport), "");
  // A class and a bow number name no boat when bow numbers are not the key.
  EXPECT_EQ(RowParticipantKey("Laser", "", " ", "7", sport), "");
  // With bow numbers as the key a blank bow gives no key; the country and sail are not used in its
  // place.
  EXPECT_EQ(RowParticipantKey("Laser", "RUS", "12", "", sportBow), "");
}

TEST(ProtocolCellTest, EveryLayoutHasAHeaderForEachOfItsFields) {
  using namespace protocol_field;
  const struct {
    ProtocolKind kind;
    bool cruising;
    // Fields are numbered from 1, so the constant of a layout's last field is also the number of
    // its fields and can be compared with the number of headers. The count has to hold with and
    // without bow numbers.
    size_t fields;
  } cases[] = {{ProtocolKind::Zone, false, SportSail},
               {ProtocolKind::Finish, false, SportFinishDiscard},
               {ProtocolKind::Protests, false, SportProtestAverageRaces},
               {ProtocolKind::Start, true, CruisingSail},
               {ProtocolKind::Finish, true, CruisingFinishShownEt},
               {ProtocolKind::Protests, true, 8}};
  for (const auto& c : cases)
    for (bool bow : {false, true}) EXPECT_EQ(ProtocolHeaders(c.kind, c.cruising, bow, true).size(), c.fields);
  EXPECT_EQ(ProtocolHeaders(ProtocolKind::Start, false, false, true)[1], "ФИО");
  EXPECT_EQ(ProtocolHeaders(ProtocolKind::Start, false, true, true)[2], "Борт.№");
  EXPECT_EQ(ProtocolHeaders(ProtocolKind::Start, true, false, true)[0], "Название");
}

TEST(ProtocolCellTest, RotationItemOfTheRace) {
  // Items are counted from 1 and trimmed: the second of "11, 12,13" is "12" without its blank. A
  // number past the end, or 0, gives empty text.
  EXPECT_EQ(RotationItem("11, 12,13", 2), "12");
  EXPECT_EQ(RotationItem("11,12", 3), "");
  EXPECT_EQ(RotationItem("11,12", 0), "");
}

TEST(ProtocolCellTest, ElapsedTimeOfAFinishLine) {
  const std::string p = PARDELIMITER;
  // Country and sail come first, so the date and time given by a case fill the third to the eighth
  // field of the line.
  auto line = [&p](const std::vector<std::string>& fields) {
    std::string text = "RUS" + p + "7" + p;
    for (const std::string& f : fields) text += f + p;
    return ProtocolLine::Parse(text);
  };
  RaceGroupParams params;
  // The group starts at 22:00 on 12 June, so a finish at 01:30 on the 13th is 2 hours to midnight
  // plus 1.5, the 3.5 hours of the first case.
  params.startHour = "22";
  params.startMinute = "00";
  const std::optional<TDateTime> start = GroupStartTime("12.06.2026", params);
  // Without a start the dated cases below would be testing the missing start instead of their own
  // outcome.
  ASSERT_TRUE(start.has_value());

  struct Case {
    const char* what;
    std::vector<std::string> fields;  // day, month, year, hour, minute, second
    // Empty when the group has no start time. A line without a date does not need one, a dated
    // line does.
    std::optional<TDateTime> start;
    ElapsedOutcome outcome;
    // Stays 0 for each outcome other than Elapsed.
    double hours;
  };
  // Without a date the time fields are a duration: blank hours and 90 minutes make 0 + 90 / 60 =
  // 1.5 hours, so minutes may exceed 59. With a date the hours are counted from the start, and
  // 21:00 on the day of a 22:00 start is refused as earlier than it.
  const Case cases[] = {
      {"finish on the next day", {"13", "06", "2026", "01", "30", "00"}, start, ElapsedOutcome::Elapsed, 3.5},
      {"no date: the time is the elapsed time", {"", "", "", "3", "30", "0"}, std::nullopt, ElapsedOutcome::Elapsed,
       3.5},
      {"no date, blank hours", {"", "", "", "", "90", ""}, std::nullopt, ElapsedOutcome::Elapsed, 1.5},
      {"no finish time", {"13", "06", "2026", "", "", ""}, start, ElapsedOutcome::NoTime, 0},
      {"a day that does not exist", {"31", "02", "2026", "1", "0", "0"}, start, ElapsedOutcome::BadDate, 0},
      {"before the start", {"12", "06", "2026", "21", "0", "0"}, start, ElapsedOutcome::BeforeStart, 0},
      {"no start of the group", {"13", "06", "2026", "1", "0", "0"}, std::nullopt, ElapsedOutcome::NoStart, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ElapsedTime got = FinishElapsedTime(line(c.fields), c.start);
    EXPECT_EQ(got.outcome, c.outcome);
    EXPECT_NEAR(got.hours, c.hours, 1e-6);
  }
  // The hour and minute are set, but without the race's date they give no start time.
  EXPECT_FALSE(GroupStartTime("", params).has_value());
}

}  // namespace
