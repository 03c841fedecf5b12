#pragma once
// A cup class as the merge and the totals see it: its participants, each
// with identity cells and a place and points cell per included stage, and
// the stages with what the totals need of them. The class grid is read into
// this table and written back from it.
#include <string>
#include <string_view>
#include <vector>

#include "cup/identity_key.h"
#include "cup/merge_keys.h"

class StageLines;

struct CupStage {
  std::string name;             // the first line of the stage's header
  bool neverDiscarded = false;  // "Да" in the stage's discard column
  float coefficient = 0;        // decides ties
};

struct CupEntry {
  std::string country, sail, fio, birth, rank, sex, crew, coach, town, team;
  std::string total, place;
  std::vector<std::string> places, points;  // one per stage
  int number = 0;  // the running number before a recalculation
};

struct CupTable {
  std::vector<CupStage> stages;
  std::vector<CupEntry> entries;

  // Adds a stage column group at `at` (empty cells in every entry).
  void InsertStage(size_t at, CupStage stage);
};

struct StageMergeOptions {
  IdentityRule rule = IdentityRule::SportName;
  bool cruising = false;    // the stage was a cruising regatta
  bool commonCrew = false;  // crews of the stages are joined
  bool namesUpper = false;  // helmsmen's surnames in capitals
};

// Writes the stored result lines of cup class `cupClass` into stage group
// `stage`: its cells are cleared first (typed ones stay); each line finds
// its participant by its key, else the first entry without a name, else a
// new entry. Keys are hashed, so the merge costs no search per line; the
// stage's lines come grouped by class, so other classes' lines cost
// nothing; the class's keys come from `keys`, folded again only for rows
// whose cells changed since they were kept.
void MergeStage(CupTable& table, size_t stage, const std::string& cupClass, const StageLines& lines,
                const StageMergeOptions& options, MergeKeys& keys);
// The same from the stage's stored cell, grouped and keyed for this merge
// alone.
void MergeStage(CupTable& table, size_t stage, const std::string& cupClass, std::string_view protocolCell,
                const StageMergeOptions& options);

// A sport helmsman's name as the cup shows it: each word capitalised, the
// surnames wholly in capitals when the cup's option asks for it.
std::string RecasedHelmName(const std::string& name, bool surnamesUpper);

// Whether the cell was typed by the user: such cells are never overwritten.
bool IsTypedCell(const std::string& cell);
