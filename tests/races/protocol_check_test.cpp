// The cross-check of a race's protocols: every finding with its severity,
// the counter it raises and the cell it leads to, in sport and cruising
// regattas.
#include "races/protocol_check.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "document/yacht.h"
#include "platform/grid_table.h"

namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// A finding in a form that can be written as a list and compared. The protocols are numbered from
// 1 in the order zone, start, finish, protests; 0 stands for a finding that belongs to none of
// them. Row and col are grid cells with the first data row at 1. The sail is expected empty except
// for a yacht in no protocol.
struct Expected {
  int protocol, stat, counter, row, col;
  std::string message;
  std::string sail = {};
  bool operator==(const Expected&) const = default;
};

// Lets googletest print the findings themselves when two lists differ; without it a failure would
// show raw bytes.
std::ostream& operator<<(std::ostream& out, const Expected& e) {
  return out << "{" << e.protocol << "," << e.stat << "," << e.counter << "," << e.row << "," << e.col << ",\""
             << e.message << "\",\"" << e.sail << "\"}";
}

class ProtocolCheckTest : public ::testing::Test {
 protected:
  // Holds the yachts that the three lists point to. Each is allocated on its own, so the pointers
  // stay good while this vector grows.
  std::vector<std::unique_ptr<clYacht>> owned;
  TYachtList index, participants, non;
  // The check's input takes bare pointers to the grids, so they are kept here; each call of Check
  // replaces all four.
  std::unique_ptr<TAdvStringGrid> grids[4];

  // Whatever list the caller puts the yacht in, it also goes into the index, which so covers both
  // those who sail and those who do not. The sail serves as the fourth constructor argument as
  // well.
  clYacht* Yacht(const std::string& cls, const std::string& country, const std::string& sail) {
    owned.push_back(std::make_unique<clYacht>(cls, country, sail, sail, "", "", ""));
    index.push_back(owned.back().get());
    return owned.back().get();
  }
  // Sport: three Lasers sail, a 470 does not. Cruising: group А sails,
  // group Б has no parameters.
  void Regatta(bool cruising) {
    // In a cruising regatta the yacht's class argument carries its group. The boats in the second
    // list are known but do not sail here, and their findings differ from those about a boat in
    // neither list.
    if (cruising) {
      participants = {Yacht("А", "RUS", "1"), Yacht("А", "RUS", "2")};
      non = {Yacht("Б", "RUS", "7")};
    } else {
      participants = {Yacht("Laser", "RUS", "1"), Yacht("Laser", "RUS", "2"), Yacht("Laser", "RUS", "3")};
      non = {Yacht("470", "RUS", "9")};
    }
  }
  // Builds the grids anew from one case and returns the findings in the order the check made them.
  // The yachts must have been set by Regatta before; they stay the same from case to case.
  std::vector<Expected> Check(bool cruising, const Rows (&protocols)[4]) {
    TProtocolCheckInput in;
    // The second flag is off, so boats are matched by their sails and not by bow numbers.
    in.Matching = {cruising, false};
    // The first set of widths is for cruising and the second for sport, which the index below
    // picks.
    const int widths[2][4] = {{7, 7, 10, 9}, {4, 4, 7, 9}};
    for (int p = 0; p < 4; ++p) {
      const Rows& rows = protocols[p];
      // One header row and at least one data row, so that an empty protocol still has a blank row.
      // A protocol with rows gets no spare one: a blank row has to be written as {} in the case.
      grids[p] = std::make_unique<TAdvStringGrid>("p", widths[cruising ? 0 : 1][p], 1 + std::max<int>(1, static_cast<int>(rows.size())));
      for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
          grids[p]->SetCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1, rows[r][c]);
      in.Grids[p] = grids[p].get();
    }
    in.Participants = &participants;
    in.NonParticipants = &non;
    in.IndexYachts = &index;
    std::vector<Expected> found;
    for (const TProtocolFinding& f : CheckProtocolGrids(in))
      found.push_back({f.Protocol, f.Stat, f.Counter, f.Row, f.Col, f.Message, f.Sail});
    return found;
  }
};

// One table row: the four protocols and what the check finds in them.
struct Case {
  const char* what;
  Rows protocols[4];
  std::vector<Expected> expected;
};

// The ending shared by the messages about values typed by hand.
const std::string kHand = WRAPDELIMITER + "используйте эту возможность только если это действительно необходимо";

TEST_F(ProtocolCheckTest, SportFindings) {
  Regatta(false);
  const Row l1{"Laser", "RUS", "1"}, l2{"Laser", "RUS", "2"}, l3{"Laser", "RUS", "3"};
  // A zone or start protocol without rows raises no findings about missing boats. In the fourth
  // case the {} entries leave row 2 of the zone and row 3 of the start blank, and the findings
  // lead there; Laser 2 is reported twice for the zone, once for the start and once for the
  // finish. Of three equal finish rows the third goes unreported. With AUTO_TEXT for points RDG(C)
  // counts as having none, which gives two findings for one row.
  const Case cases[] = {
      {"no rows at all: nothing, not even the yachts in no protocol", {}, {}},
      {"everyone finished and started",
       {{}, {l1, l2, l3}, {l1, l2, l3}, {}},
       {}},
      {"a stranger, a boat of a class not sailing, a boat in no protocol",
       {{}, {}, {{"Laser", "RUS", "5"}, {"470", "RUS", "9"}, l1, l2}, {}},
       {{3, 5, 5, 1, 2, "<Laser RUS 5> нет в списке участников"},
        {3, 3, 3, 2, 2, "<470 RUS 9> не должна участвовать в этой гонке, будет игнорирована"},
        {0, 3, 3, 0, 0, "<Laser RUS 3> нет ни в одном протоколе", "3"}}},
      {"missing from the zone and the start lists, pointing at their first blank rows",
       {{l1, {}}, {l1, l2, {}}, {l1, l2, l3}, {}},
       {{1, 4, 4, 2, 2, "<Laser RUS 2> нет среди зарегистрировавшихся, но есть в стартовом протоколе"},
        {1, 4, 4, 2, 2, "<Laser RUS 2> нет среди зарегистрировавшихся, но есть в финишном протоколе"},
        {1, 4, 4, 2, 2, "<Laser RUS 3> нет среди зарегистрировавшихся, но есть в финишном протоколе"},
        {2, 4, 4, 3, 2, "<Laser RUS 3> нет в стартовом, но есть в финишном протоколе"}}},
      {"three times in the finish: the first two rows are duplicates",
       {{}, {}, {l1, l1, l1, l2, l3}, {}},
       {{3, 3, 3, 1, 2, "<Laser RUS 1> дублирована в финишном протоколе"},
        {3, 3, 3, 2, 2, "<Laser RUS 1> дублирована в финишном протоколе"}}},
      {"a place and points typed by hand; (авто) is no value",
       {{}, {}, {{"Laser", "RUS", "1", "2", "5"}, {"Laser", "RUS", "2", AUTO_TEXT, AUTO_TEXT}, l3}, {}},
       {{3, 3, 3, 1, 4, "Для яхты <Laser RUS 1> вручную задано место на финише, хотя обычно место расчитывается автоматически," + kHand},
        {3, 3, 3, 1, 5, "Для яхты <Laser RUS 1> вручную заданы очки в гонке, хотя обычно очки расчитываются автоматически," + kHand}}},
      {"penalties",
       {{},
        {},
        {l1, l2},
        {{"Laser", "RUS", "3", "ZFP"}, {"Laser", "RUS", "1", ""}, {"Laser", "RUS", "2", "RDG(C)", AUTO_TEXT},
         {"Laser", "RUS", "1", "DSQ", "7"}}},
       {{4, 5, 4, 1, 4, "<Laser RUS 3> нет в финишном протоколе, а задан штраф ZFP зависящий от места "},
        {4, 4, 3, 2, 4, "Не задан тип штрафа"},
        {4, 4, 4, 3, 4, "Не заданы очки для RDG(C)"},
        {4, 4, 3, 3, 4, "Необходимо задать очки для RDG(C) RDG(C)"},
        {4, 3, 3, 4, 4, "Для яхты <Laser RUS 1> вручную заданы очки для стандартного штрафа, которые обычно расчитываются автоматически," + kHand}}},
  };
  // The lists are compared whole, so a finding too many, one missing or a change of order fails
  // the case.
  for (const Case& c : cases) EXPECT_EQ(Check(false, c.protocols), c.expected) << c.what;
}

TEST_F(ProtocolCheckTest, CruisingFindings) {
  Regatta(true);
  // A cruising row has no class: country and sail come first, and the penalty code follows in the
  // third column.
  const Row r1{"RUS", "1"}, r2{"RUS", "2"};
  const std::string hand = ", которое обычно расчитывается автоматически," + kHand;
  // The zone grid of the second and third case is full, so there is no blank row to lead to and
  // the row is 0. Among the penalty rows, RDG(C) with one time of the two is reported both for its
  // missing place and for the missing time; RDG(A) is reported although just one of its times is
  // typed; DSQ with AUTO_TEXT in both gives nothing.
  const Case cases[] = {
      {"a boat of a group without parameters is not in the race, nor reported as in no protocol",
       {{}, {}, {{"RUS", "7"}, r1, r2}, {}},
       {{3, 3, 3, 1, 2, "<RUS 7> из группы не участвующей в гонке"}}},
      {"letters compared as typed: a lower-case row is not the zone's row",
       {{r1, r2}, {}, {{"rus", "1"}, r2}, {}},
       {{1, 4, 4, 0, 2, "<rus 1> нет среди зарегистрировавшихся, но есть в финишном протоколе"}}},
      {"a zone list without a blank row points at row 0",
       {{r1}, {r1, r2}, {}, {}},
       {{1, 4, 4, 0, 2, "<RUS 2> нет среди зарегистрировавшихся, но есть в стартовом протоколе"}}},
      {"penalty rows",
       {{},
        {},
        {r1},
        {{"RUS", "2", "10%"},
         {"RUS", "1", ""},
         {"RUS", "1", "RDG(C)", "", "5"},
         {"RUS", "1", "RDG(A)", "", "5", AUTO_TEXT},
         {"RUS", "1", "DSQ", "", AUTO_TEXT, AUTO_TEXT},
         {"RUS", "1", "20%", "", "3,5"},
         {"RUS", "1", "XYZ"}}},
       {{4, 4, 4, 1, 2, "<RUS 2> нет в финишном протоколе, но задан процентный штраф"},
        {4, 4, 3, 2, 4, "Не задан тип штрафа"},
        {4, 4, 3, 3, 4, "Необходимо задать место для RDG(C) RDG(C)"},
        {4, 4, 4, 3, 4, "Для яхты <RUS 1> не заданы ET и/или CT для штрафа RDG(C)"},
        {4, 4, 3, 4, 4, "Для яхты <RUS 1> вручную задано ET или CT для штрафа RDG(A)" + hand},
        {4, 3, 3, 6, 4, "Для яхты <RUS 1> вручную задано ET и/или CT для процентного штрафа" + hand},
        {4, 3, 3, 7, 4, "Необходимо задать ET и СТ для штрафа XYZ"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(true, c.protocols), c.expected) << c.what;
}

}  // namespace
