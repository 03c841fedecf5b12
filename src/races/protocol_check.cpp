// Who sails a race and the cross-check of its protocols. The check changes
// no cell: it only lists findings, each with the counter it raises and the
// protocol cell it leads to.
#include "races/protocol_check.h"

#include <algorithm>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/participant_index.h"
#include "document/yacht.h"
#include "platform/check_list.h"
#include "platform/grid_table.h"
#include "races/race_class_grid.h"

namespace {

// Columns of the group grid that BuildRaceParticipants leaves out when it asks whether a group has
// parameters.
constexpr int kGroupLimitCol = 8, kGroupStartGroupCol = 9;

bool IsAuto(const std::string& text) { return text == AUTO_TEXT; }
// AUTO_TEXT leaves the value to the program, so neither it nor a blank cell counts as typed by
// hand.
bool Given(const std::string& text) { return !IsBlank(text) && !IsAuto(text); }

// The class list says which classes sail: those of the unticked items do not.
TYachtList YachtsOfTickedClasses(const TParticipantIndex& index, const TCheckListBox& classes) {
  TYachtList yachts = index.IndexYachts;
  // Item 0 is not looked at, so its tick removes no yacht.
  for (int i = 1; i < classes.Count(); ++i) {
    if (classes.Item(i).Checked) continue;
    const std::string& name = classes.Item(i).Text;
    yachts.erase(std::remove_if(yachts.begin(), yachts.end(),
                                [&name](const clYacht* y) { return y && y->ClassName == name; }),
                 yachts.end());
  }
  return yachts;
}

// A yacht of a ticked row of the fleet grid whose fleet sails with it.
bool SailsInFleetRow(const TAdvStringGrid& grid, int row, int col, const clYacht& yacht) {
  bool ticked = false;
  // Columns go in pairs: the ticked class name stands in `col` and its fleets in the column after
  // it.
  if (!grid.GetCheckBoxState(col, row, ticked) || !ticked || grid.Cells(col, row) != yacht.ClassName) return false;
  // A yacht without a fleet sails with any ticked row of its class, whatever fleets that row
  // lists.
  if (IsBlank(yacht.Fleet)) return true;
  const std::vector<std::string> on = FleetsOn(col + 1 < grid.ColCount() ? grid.Cells(col + 1, row) : std::string());
  return std::find(on.begin(), on.end(), yacht.Fleet) != on.end();
}

// The fleet grid's yachts, walked from the last index record to the first;
// `once` lists each yacht once, else once for every row that takes it.
TYachtList YachtsOfFleetGrid(const TParticipantIndex& index, const TAdvStringGrid& grid, bool once) {
  TYachtList yachts;
  const TYachtList& all = index.IndexYachts;
  if (once) {
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      if (!*it) continue;
      for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
        if (SailsInFleetRow(grid, r, 0, **it)) {
          yachts.push_back(*it);
          break;
        }
    }
    return yachts;
  }
  // Rows lead here and yachts follow, so a yacht taken by two rows stands twice in the list, in
  // the order of the rows.
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); c += 2)
      for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (*it && SailsInFleetRow(grid, r, c, **it)) yachts.push_back(*it);
  return yachts;
}

// Which of the four protocols a finding names, and what it is.
struct Writer {
  std::vector<TProtocolFinding>& out;
  void operator()(int protocol, int stat, int counter, int row, int col, std::string message) const {
    TProtocolFinding f;
    f.Protocol = protocol;
    f.Stat = stat;
    f.Counter = counter;
    f.Row = row;
    f.Col = col;
    f.Message = std::move(message);
    out.push_back(std::move(f));
  }
};

// The tail of the findings about values typed by hand; the line break is
// the one of a grid cell.
std::string ByHand(const std::string& what) {
  return ", " + what + " автоматически," + WRAPDELIMITER +
         "используйте эту возможность только если это действительно необходимо";
}

// One check over the four grids, numbered 1 zone, 2 start, 3 finish and 4 protests. Run takes them
// in that order because later rows rely on what earlier grids left behind: hasData_ tells whether
// a protocol holds any yacht, firstBlank_ where a missing one could be entered. Start and finish
// rows look back at 1 and 2, cruising protest rows at 3, so another order would make those tests
// read unfilled state. The members are not reset, hence one object for one Run.
class Checker {
 public:
  explicit Checker(const TProtocolCheckInput& in) : in_(in) {}

  std::vector<TProtocolFinding> Run() {
    std::vector<TProtocolFinding> findings;
    Writer write{findings};
    TYachtList unseen;
    if (in_.Participants) {
      if (in_.Matching.Cruising) {
        // A yacht repeated among the cruising participants is kept once, so a single protocol row
        // is enough to strike it off. The sport list is taken as it stands, repeats included.
        for (clYacht* y : *in_.Participants)
          if (y && in_.Matching.Find(unseen, *y) < 0) unseen.push_back(y);
      } else {
        unseen = *in_.Participants;
      }
    }
    for (int n = 1; n <= 4; ++n) {
      const TAdvStringGrid* grid = Grid(n);
      if (!grid) continue;
      for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
        const clYacht key = ProtocolRowYacht(*grid, r, in_.Matching.Cruising);
        if (IsBlankYacht(key)) {
          // Zero means that no blank row has been met yet, so later blank rows do not overwrite
          // the first.
          if (firstBlank_[n] == 0) firstBlank_[n] = r;
          continue;
        }
        hasData_[n] = true;
        const std::string yacht = "<" + YachtText(key, in_.Matching.BowNumbers) + ">";
        bool identity = false;
        // The order of the two tests matters: a yacht that is in the index but does not sail this
        // race is reported as a non-participant, not as unknown. Without an index list, a yacht
        // that passes the first test is reported as unknown.
        if (in_.NonParticipants && in_.Matching.Find(*in_.NonParticipants, key) >= 0) {
          write(n, 3, 3, r, 2,
                yacht + (in_.Matching.Cruising ? " из группы не участвующей в гонке"
                                               : " не должна участвовать в этой гонке, будет игнорирована"));
          identity = true;
        } else if (!in_.IndexYachts || in_.Matching.Find(*in_.IndexYachts, key) < 0) {
          write(n, 5, 5, r, 2, yacht + " нет в списке участников");
          identity = true;
        }
        // This comes before the `identity` exit, so a row reported above still strikes its yacht
        // off the list of those found in no protocol. One row strikes off one entry.
        const int seen = in_.Matching.Find(unseen, key);
        if (seen >= 0) unseen.erase(unseen.begin() + seen);
        // A row whose yacht does not belong here gets that one finding and no checks of its place,
        // points or penalty.
        if (identity) continue;
        if (in_.Matching.Cruising)
          CruisingRow(write, n, r, key, yacht);
        else
          SportRow(write, n, r, key, yacht);
      }
    }
    // Four empty protocols give no finding; otherwise every participant would be listed before
    // anything has been entered.
    if (hasData_[1] || hasData_[2] || hasData_[3] || hasData_[4]) {
      for (const clYacht* y : unseen) {
        // Protocol 0 with row and column 0 marks a finding that leads to none of the four grids;
        // ProtocolShortName gives it an empty name.
        write(0, 3, 3, 0, 0, "<" + YachtText(*y, in_.Matching.BowNumbers) + "> нет ни в одном протоколе");
        // Writer takes no sail, so it is added to the finding just written and must follow that
        // call directly.
        findings.back().Sail = in_.Matching.BowNumbers ? y->Bow : y->Sail;
      }
    }
    return findings;
  }

 private:
  // Protocols count from 1 and in_.Grids from 0. The grid may be null, which Run and InProtocol
  // treat as a protocol that is not there.
  const TAdvStringGrid* Grid(int n) const { return in_.Grids[n - 1]; }

  // Whether protocol p holds the key in any row (`from` on).
  bool InProtocol(int p, const clYacht& key, int from = 0) const {
    const TAdvStringGrid* grid = Grid(p);
    if (!grid) return false;
    // The search for duplicates starts at the row after the asking one: of three equal finish rows
    // the first two are reported and the last is not.
    for (int r = std::max(from, grid->FixedRows()); r < grid->RowCount(); ++r) {
      if (in_.Matching.Cruising) {
        // As typed: the key's fields are trimmed, the row's cells are not.
        if (grid->Cells(1, r) == key.Country && grid->Cells(2, r) == key.Sail) return true;
      } else if (in_.Matching.Same(ProtocolRowYacht(*grid, r, false), key)) {
        return true;
      }
    }
    return false;
  }

  // Start and finish rows whose yacht is missing from the zone or start list.
  void Missing(const Writer& write, int n, const clYacht& key, const std::string& yacht) const {
    if (n == 2 || n == 3) {
      // An empty zone list is not compared, or every boat that started would be reported. The
      // finding names protocol 1 and its first blank row, because the yacht is lacking there and
      // not in the row being checked.
      if (hasData_[1] && !InProtocol(1, key))
        write(1, 4, 4, firstBlank_[1], 2,
              yacht + " нет среди зарегистрировавшихся, но есть в " +
                  (n == 2 ? "стартовом протоколе" : "финишном протоколе"));
    }
    if (n == 3 && hasData_[2] && !InProtocol(2, key))
      write(2, 4, 4, firstBlank_[2], 2, yacht + " нет в стартовом, но есть в финишном протоколе");
  }

  void CruisingRow(const Writer& write, int n, int r, const clYacht& key, const std::string& yacht) const {
    Missing(write, n, key, yacht);
    if (n == 3 && InProtocol(3, key, r + 1)) write(3, 3, 3, r, 2, yacht + " дублирована в финишном протоколе");
    if (n != 4) return;
    const TAdvStringGrid& g = *Grid(4);
    const std::string code = g.Cells(3, r);
    const std::string& shown = code;
    const std::string label = "<" + YachtLabel(key, in_.Matching.BowNumbers, false, false) + ">";
    // AUTO_TEXT is taken out first, so a time left to the program counts as blank in the tests
    // below.
    const std::string et = ReplaceIfFound(g.Cells(5, r), AUTO_TEXT, "");
    const std::string ct = ReplaceIfFound(g.Cells(6, r), AUTO_TEXT, "");
    const bool rdga = IsResultCodeRDGA(code), rdgb = IsResultCodeRDGB(code), rdgc = IsResultCodeRDGC(code);
    // A cruising redress (A) or (B) takes its ET and CT from the other races:
    // no standard penalty of the protocol.
    const bool given = !IsBlank(code), percent = IsPercentValue(code),
               protocolCode = IsProtocolCode(code) && !rdga && !rdgb;
    const bool etOrCt = !IsBlank(et) || !IsBlank(ct);
    // This waits until the finish protocol holds a yacht, so a protest list entered before the
    // finish raises nothing here.
    if (hasData_[3] && !InProtocol(3, key) && percent)
      write(4, 4, 4, r, 2, yacht + " нет в финишном протоколе, но задан процентный штраф");
    if (!given) write(4, 4, 3, r, 4, "Не задан тип штрафа");
    // Redress C is the opposite of A and B: it needs a place and both times typed in, while for A
    // and B a typed time is what gets reported.
    if (given && rdgc && IsBlank(g.Cells(4, r))) write(4, 4, 3, r, 4, "Необходимо задать место для RDG(C) " + shown);
    if (given && (rdga || rdgb) && etOrCt)
      write(4, 4, 3, r, 4, "Для яхты " + label + " вручную задано ET или CT для штрафа " + shown + ByHand("которое обычно расчитывается"));
    if (given && rdgc && (IsBlank(et) || IsBlank(ct)))
      write(4, 4, 4, r, 4, "Для яхты " + label + " не заданы ET и/или CT для штрафа " + shown);
    // What is left is a code that is no redress, percentage or protocol code. Nothing else
    // supplies its time, so ET or CT must be typed; either one alone is enough to pass.
    if (given && !rdga && !rdgb && !rdgc && !percent && !protocolCode && IsBlank(et) && IsBlank(ct))
      write(4, 3, 3, r, 4, "Необходимо задать ET и СТ для штрафа " + shown);
    // Times for a percentage and for a standard code are normally computed, so a single typed
    // value, ET or CT, is enough for a finding here and in the next test.
    if (percent && etOrCt)
      write(4, 3, 3, r, 4,
            "Для яхты " + label + " вручную задано ET и/или CT для процентного штрафа" +
                ByHand("которое обычно расчитывается"));
    if (protocolCode && etOrCt)
      write(4, 3, 3, r, 4,
            "Для яхты " + label + " вручную задано ET и/или СТ для стандартного штрафа" +
                ByHand("которое обычно расчитывается"));
  }

  void SportRow(const Writer& write, int n, int r, const clYacht& key, const std::string& yacht) const {
    Missing(write, n, key, yacht);
    if (n == 3) {
      const TAdvStringGrid& g = *Grid(3);
      // Place and points are tested apart, so a row with both typed in gives two findings, and a
      // row with AUTO_TEXT in both gives none.
      if (Given(g.Cells(4, r)))
        write(3, 3, 3, r, 4,
              "Для яхты " + yacht + " вручную задано место на финише" +
                  ByHand("хотя обычно место расчитывается"));
      if (Given(g.Cells(5, r)))
        write(3, 3, 3, r, 5,
              "Для яхты " + yacht + " вручную заданы очки в гонке" + ByHand("хотя обычно очки расчитываются"));
      if (InProtocol(3, key, r + 1)) write(3, 3, 3, r, 2, yacht + " дублирована в финишном протоколе");
    }
    if (n != 4) return;
    const TAdvStringGrid& g = *Grid(4);
    const std::string code = g.Cells(4, r), points = g.Cells(5, r);
    const std::string& shown = code;
    const bool given = !IsBlank(code), protocolCode = IsProtocolCode(code);
    // These penalties depend on the finish place, so a boat that is not in the finish protocol has
    // nothing to apply them to.
    if ((IsResultCodeZFP(code) || IsResultCodeZPF(code) || IsResultCodeCNF(code) || IsResultCodeSCP(code) ||
         IsResultCodeDPI(code)) &&
        !InProtocol(3, key))
      write(4, 5, 4, r, 4, yacht + " нет в финишном протоколе, а задан штраф " + shown + " зависящий от места ");
    // A code outside the protocol codes needs points, and AUTO_TEXT does not count as points. The
    // last test below is its mirror: a protocol code with typed points is reported. A code outside
    // them with 7 points passes both.
    if (given && !protocolCode && !Given(points)) write(4, 4, 4, r, 4, "Не заданы очки для " + shown);
    if (!given) write(4, 4, 3, r, 4, "Не задан тип штрафа");
    if (IsResultCodeRDGC(code) && !Given(points))
      write(4, 4, 3, r, 4, "Необходимо задать очки для RDG(C) " + shown);
    if (given && protocolCode && Given(points))
      write(4, 3, 3, r, 4,
            "Для яхты " + yacht + " вручную заданы очки для стандартного штрафа" +
                ByHand("которые обычно расчитываются"));
  }

  // A reference, not a copy: the input has to live until Run returns, as it does in
  // CheckProtocolGrids.
  const TProtocolCheckInput& in_;
  // Both arrays are indexed by protocol number, so five places serve 1 to 4 and place 0 stays
  // unused.
  bool hasData_[5] = {};
  int firstBlank_[5] = {};
};

}  // namespace

// Same and Find must hand over the same options, or a yacht found in a list could fail the direct
// comparison with its own row.
bool TYachtMatching::Same(const clYacht& a, const clYacht& b) const {
  return IsSameYacht(a, b, BowNumbers, Cruising, false);
}

// Callers read a negative result as not found and any other as a position in `list`.
int TYachtMatching::Find(const TYachtList& list, const clYacht& key) const {
  return IndexOfYacht(key, list, BowNumbers, Cruising, false);
}

// Picks those who sail from the index, then puts into NonParticipants the index yachts that the
// chosen list does not match. A sport race with neither a class list nor a fleet grid gets no
// participants, so its yachts land among the others.
TRaceParticipants BuildRaceParticipants(const TParticipantIndex& index, const TYachtMatching& matching,
                                        const TRaceSelection& selection) {
  TRaceParticipants result;
  TYachtList& list = result.Participants;
  if (matching.Cruising) {
    list = index.IndexEntries;
    if (const TAdvStringGrid* g = selection.Groups) {
      for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
        std::string params;
        // Column 0 is the group's name, and text in columns 8, 9 or the last one does not make a
        // group sail. In a grid of 12 columns, 1 to 7 and 10 are read.
        for (int c = 1; c < g->ColCount() - 1; ++c)
          if (c != kGroupLimitCol && c != kGroupStartGroupCol) params += g->Cells(c, r);
        if (!IsBlank(params)) continue;
        // A group with no parameters does not sail this race.
        const std::string group = g->Cells(0, r);
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&group](const clYacht* y) { return y && y->ClassName == group; }),
                   list.end());
      }
    }
  } else if (selection.Classes) {
    list = YachtsOfTickedClasses(index, *selection.Classes);
  } else if (selection.ClassesGrid) {
    list = YachtsOfFleetGrid(index, *selection.ClassesGrid, false);
  }
  for (clYacht* y : matching.Cruising ? index.IndexEntries : index.IndexYachts)
    if (y && matching.Find(list, *y) < 0) result.NonParticipants.push_back(y);
  return result;
}

// Wider than BuildRaceParticipants: cruising groups without parameters stay in, a yacht of the
// fleet grid is listed once, and a sport race with neither selection offers the whole index.
TYachtList BuildLookupCandidates(const TParticipantIndex& index, const TYachtMatching& matching,
                                 const TRaceSelection& selection) {
  if (matching.Cruising) return index.IndexEntries;
  if (selection.Classes) return YachtsOfTickedClasses(index, *selection.Classes);
  if (selection.ClassesGrid) return YachtsOfFleetGrid(index, *selection.ClassesGrid, true);
  return index.IndexYachts;
}

std::string ProtocolShortName(int protocol) {
  switch (protocol) {
    case 1: return "Пришедшие в зону";
    case 2: return "Стартовый";
    case 3: return "Финишный";
    case 4: return "Протестовый";
    default: return "";
  }
}

std::vector<TProtocolFinding> CheckProtocolGrids(const TProtocolCheckInput& in) { return Checker(in).Run(); }

// The trim drops the blank that joins label and fleet when the yacht has no fleet.
std::string YachtText(const clYacht& yacht, bool bowNumbers) {
  return Trim(YachtLabel(yacht, bowNumbers, false, false) + " " + yacht.Fleet);
}

// Cruising rows name no class, so it stays empty. In sport the third cell is passed twice because
// it holds the sail or, with bow numbers, the bow number; the options of TYachtMatching decide how
// the yachts are compared.
clYacht ProtocolRowYacht(const TAdvStringGrid& grid, int row, bool cruising) {
  if (cruising) return clYacht("", grid.Cells(1, row), grid.Cells(2, row));
  return clYacht(grid.Cells(1, row), grid.Cells(2, row), grid.Cells(3, row), grid.Cells(3, row));
}
