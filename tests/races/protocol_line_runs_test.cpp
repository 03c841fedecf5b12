// A race's lines kept as runs of one class's lines and split in the scan
// that finds each line's end: the same lines, fields and rows as splitting
// every line on its own and filtering the protocol by class.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "core/cp1251.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "races/protocol_fixture.h"
#include "races/protocol_lines.h"

namespace {

using Strings = std::vector<std::string>;

// Each line of `text` split by SplitFirstLine reads as ProtocolLine::Parse
// reads it alone: its text, its piece count and every field it keeps.
void ExpectSplitAsParsed(const std::string& text) {
  const std::vector<std::string_view> expected = SplitCharMode(text, WRAPDELIMITER);
  std::string_view rest = text;
  ProtocolLineView view;
  for (size_t n = 0; n < expected.size(); ++n) {
    SCOPED_TRACE("line " + std::to_string(n));
    const std::string_view line = view.SplitFirstLine(rest);
    EXPECT_EQ(line, expected[n]);
    const ProtocolLine parsed = ProtocolLine::Parse(expected[n]);
    EXPECT_EQ(view.PieceCount(), parsed.PieceCount());
    for (int f = 0; f <= ProtocolLineView::kKeptPieces + 1; ++f) {
      const std::string want = f <= ProtocolLineView::kKeptPieces ? parsed.Field(f) : std::string();
      EXPECT_EQ(view.Field(f), want) << "field " << f;
    }
    // A line split alone reads the same.
    ProtocolLineView alone;
    alone.Split(expected[n]);
    EXPECT_EQ(alone.PieceCount(), view.PieceCount());
    EXPECT_EQ(alone.Field(3), view.Field(3));
  }
  EXPECT_TRUE(rest.empty());
}

TEST(ProtocolLineViewTest, LinesSplitInOneScanReadAsEachLineParsedAlone) {
  const std::string p = PARDELIMITER, r = WRAPDELIMITER;
  const std::string sixteen = "0123456789abcdef";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"an empty text is one empty line", ""},
      {"a line without delimiters", "(Есть) " + r + " "},
      {"a protocol's lines", "Лазер" + p + " rus " + p + "12" + p + "1" + p + r + "Лазер" + p + "RUS" + p + "3" + p},
      {"empty lines between and after", "a" + p + r + r + "b" + p + "c" + r},
      {"delimiters on both sides of a block edge",
       sixteen.substr(0, 15) + p + p + sixteen + p + r + sixteen.substr(0, 14) + r + p},
      {"a line break first in a block", sixteen + r + "x" + p + "y"},
      {"more pieces than are kept", "1" + p + "2" + p + "3" + p + "4" + p + "5" + p + "6" + p + "7" + p + "8" + p +
                                        "9" + p + "10" + p + r + "next" + p},
      {"fields of blanks and control bytes", " \t" + p + "\x01 x \x02" + p + "   " + r + "\xFF\xB5" + p},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSplitAsParsed(c.text);
  }

  // Texts of every length over bytes that matter here, the delimiters,
  // blanks and bytes of the upper half among them.
  const std::string alphabet = p + r + " a1\xC0\xFF\xB5\x0C";
  std::mt19937 random(7);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    const int length = round % 80;
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    SCOPED_TRACE(round);
    ExpectSplitAsParsed(text);
  }
}

TEST(ProtocolLineViewTest, AClassPassKeysLinesAndRowsWithoutTheirClassAlike) {
  // Whether a line names a row does not change when the class, the same
  // for both, is left out of the keys.
  const std::string p = PARDELIMITER;
  const ParticipantKeyMode withClass{false, false, false}, withoutClass{false, false, true};
  const struct {
    std::string line;
    const char *country, *sail;
    bool names;
  } cases[] = {
      {"Laser" + p + "RUS" + p + "12" + p, "RUS", "12", true},
      {" laser " + p + " rus" + p + "12 " + p, "Rus", "12", true},
      {"LASER" + p + "RUS1" + p + "2" + p, "RUS", "12", true},
      {"Laser" + p + "RUS" + p + "12" + p, "RUS", "1", false},
      {"Laser" + p + "" + p + "12" + p, "", "12", true},
      {"Laser" + p + " " + p + "" + p, "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProtocolLineView view;
    view.Split(c.line);
    for (const ParticipantKeyMode mode : {withClass, withoutClass}) {
      std::string lineKey;
      LineParticipantKeyInto(view, mode, lineKey);
      const std::string rowKey = RowParticipantKey("Laser", c.country, c.sail, "", mode);
      EXPECT_EQ(!lineKey.empty() && lineKey == rowKey, c.names) << mode.classLeftOut;
    }
  }
}

class ProtocolLineRunsTest : public ProtocolTest {
 protected:
  // A protocol cell of the lines as they stand, untrimmed, after the marker
  // and a filler line.
  static std::string CellOf(const Strings& lines) {
    std::string cell = EST_TEXT + " " + WRAPDELIMITER + " " + WRAPDELIMITER;
    for (const std::string& line : lines) cell += line + WRAPDELIMITER;
    return cell;
  }
  static std::string LineOf(const Strings& fields) {
    std::string line;
    for (const std::string& field : fields) line += field + PARDELIMITER;
    return line;
  }
};

TEST_F(ProtocolLineRunsTest, ClassLinesAreTheProtocolsLinesThatNameTheClass) {
  NewRegatta(REGATTA_KIND_SPORT);
  // Names one of which begins another, spelled in several ways, in runs
  // and alone, with lines of no class and of a blank class among them.
  const Strings spellings = {"Laser", " laser", "LASER ", "Laser Radial", "laser radial ", "Laser2", "",
                             " ",     "Финн",   "финн",   "ФИНН"};
  std::mt19937 random(11);
  const auto protocol = [&](int lines) {
    Strings rows;
    std::string spelling = spellings[0];
    for (int n = 0; n < lines; ++n) {
      if (random() % 3 == 0) spelling = spellings[random() % spellings.size()];
      rows.push_back(LineOf({spelling, "RUS", std::to_string(n % 5 + 1)}));
    }
    return rows;
  };
  const int race = AddRace("Гонка 1", "Laser;Laser Radial;Laser2;Финн", {});
  SetCell(RacesGrid(), COL_ZONE, race, CellOf(protocol(40)));
  SetCell(RacesGrid(), COL_FINISH, race, CellOf(protocol(60)));
  SetCell(RacesGrid(), COL_UMPAIR, race, CellOf({LineOf({"Laser", "RUS", "1", "DSQ"})}));
  const RaceProtocolLines lines(*RacesGrid(), race);
  for (const std::string name : {"Laser", "LASER", "Laser Radial", "Laser2", "Финн", "", "Optimist"}) {
    for (int index = 0; index < kProtocolCount; ++index) {
      SCOPED_TRACE(name + " in protocol " + std::to_string(index));
      Strings expected;
      for (const std::string_view line : LinesOfRuns(lines.AllLines(index))) {
        const std::string_view head = line.substr(0, line.find(PARDELIMITER[0]));
        if (Cp1251UpperCase(Trim(head)) == Cp1251UpperCase(name)) expected.emplace_back(line);
      }
      const ProtocolLineRuns& runs = lines.ClassLines(index, name);
      const std::vector<std::string_view> got = LinesOfRuns(runs);
      EXPECT_EQ(Strings(got.begin(), got.end()), expected);
      EXPECT_EQ(LineCount(runs), expected.size());
    }
  }
}

TEST_F(ProtocolLineRunsTest, ClassesWhoseNamesBeginAlikeTakeOnlyTheirOwnLines) {
  NewRegatta(REGATTA_KIND_SPORT);
  SportClass("Laser", 3);
  SportClass("Laser Radial", 3);
  const int race = AddRace("Гонка 1", "Laser;Laser Radial", {});
  SetCell(RacesGrid(), COL_FINISH, race,
          CellOf({LineOf({"Laser", "RUS", "2"}), LineOf({"Laser Radial", "RUS", "3"}),
                  LineOf({"Laser Radial", "RUS", "1"}), LineOf({" laser", "RUS", "3"}),
                  LineOf({"LASER RADIAL ", " rus", "2"}), LineOf({"Laser", "RUS", "1 "})}));
  Process("Laser", race);
  EXPECT_EQ(Places(race), (Strings{"3", "1", "2"}));
  Process("Laser Radial", race);
  EXPECT_EQ(Places(race), (Strings{"2", "3", "1"}));
}

}  // namespace
