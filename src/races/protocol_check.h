#pragma once
// Who sails a race, and the cross-check of its four protocols: against the
// entries of the race, against each other, and the completeness of the
// penalty rows. Plain functions over the race dialog's grids and the
// participant index; the dialog shows what they find (race_form_findings.cpp).
#include <string>
#include <vector>

#include "document/yacht_list.h"

class TAdvStringGrid;
class TCheckListBox;
class clYacht;
struct TParticipantIndex;

// How two records name the same yacht in this regatta.
struct TYachtMatching {
  bool Cruising = false;
  bool BowNumbers = false;
  bool Same(const clYacht& a, const clYacht& b) const;
  // The first record of the list that is the same yacht; -1 when none is.
  int Find(const TYachtList& list, const clYacht& key) const;
};

// What the dialog's upper half says takes part; the one shown is set.
struct TRaceSelection {
  const TAdvStringGrid* Groups = nullptr;       // cruising: groups with their race parameters
  const TCheckListBox* Classes = nullptr;       // sport: the class list
  const TAdvStringGrid* ClassesGrid = nullptr;  // sport with fleets: classes and their fleets
};

struct TRaceParticipants {
  TYachtList Participants;     // the entries that sail the race
  TYachtList NonParticipants;  // the index's other entries
};

// Cruising: every entry but those of groups without race parameters; sport:
// the yachts of the ticked classes (and, with fleets, of the ticked fleets).
TRaceParticipants BuildRaceParticipants(const TParticipantIndex& index, const TYachtMatching& matching,
                                        const TRaceSelection& selection);
// The yachts a typed number is looked for among: in a cruising regatta every
// entry whatever its group's parameters.
TYachtList BuildLookupCandidates(const TParticipantIndex& index, const TYachtMatching& matching,
                                 const TRaceSelection& selection);

// One finding of the check.
struct TProtocolFinding {
  int Protocol = 0;  // 1 zone, 2 start, 3 finish, 4 penalties; 0 for a yacht in no protocol
  int Stat = 3;      // severity 3, 4 or 5
  int Counter = 3;   // the counter it adds to: 3 warnings, 4 and 5 errors
  int Row = 0;
  int Col = 0;
  std::string Message;  // plain text, shown as text (yacht names may hold anything)
  std::string Sail;     // a yacht in no protocol: the number that enters it
};

// The short name of a protocol in the findings ("" for 0).
std::string ProtocolShortName(int protocol);

struct TProtocolCheckInput {
  TYachtMatching Matching;
  // Zone, start, finish and penalties, in that order.
  const TAdvStringGrid* Grids[4] = {};
  const TYachtList* Participants = nullptr;
  const TYachtList* NonParticipants = nullptr;
  const TYachtList* IndexYachts = nullptr;
};

std::vector<TProtocolFinding> CheckProtocolGrids(const TProtocolCheckInput& in);

// The text naming a yacht in the findings: its label and its fleet.
std::string YachtText(const clYacht& yacht, bool bowNumbers);
// The record a protocol row names (class, letters and number cells).
clYacht ProtocolRowYacht(const TAdvStringGrid& grid, int row, bool cruising);
