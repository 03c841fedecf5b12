#pragma once
// The statistics report: tallies of participants, sexes, ages, ranks,
// qualifications, coaches, yachts, types, elapsed times, teams and towns,
// gathered from the class grids of the chosen classes and written as small
// HTML tables.
#include <string>
#include <unordered_map>
#include <vector>

class TPrintForm;

// One tally: its records (name, value, extra1 and extra2 joined by
// PARDELIMITER) and, in step with them, the upper-cased names they are
// looked up by.
struct StatList {
  std::vector<std::string> keys;
  std::vector<std::string> records;
  // The first position of every key, so a look-up is not a walk.
  std::unordered_map<std::string, size_t> first;
  void Clear() { keys.clear(), records.clear(), first.clear(); }
  bool Empty() const { return records.empty(); }
};

// Adds `key` to the tally or finds it: a blank key does nothing. A new
// record is made when the key is absent or `unique` is off (true is
// returned then). A blank value counts: the current record's count goes up
// by one; a value given never changes a record already there.
bool StatTally(const std::string& key, StatList& list, const std::string& value, const std::string& extra1,
               const std::string& extra2, bool unique);

// The fields of a record; a missing one is empty.
std::string StatRecordName(const std::string& record);
std::string StatRecordValue(const std::string& record);
int StatRecordCount(const std::string& record);
std::string StatRecordExtra1(const std::string& record);
std::string StatRecordExtra2(const std::string& record);

// Every tally of one document, empty at its start.
struct StatTallies {
  StatList classes, yachts, yachtTypes, fastest, slowest, participants, sexes, ranks, qualifications, coaches,
      teams, towns, youngest, youngestWomen, oldest, oldestWomen;
  // An invalid birth text is told of until the user asks for no more.
  bool birthMessages = true;
};

// Gathers the tallies of the class of the list entry `entry` (nothing when
// its page is not found).
void GatherStatistics(TPrintForm& dialog, const std::string& entry, StatTallies& tallies);

// The tables the dialog's statistics options ask for, in one piece; the
// title paragraph is written again before a block on a new page.
std::string StatisticsReport(const TPrintForm& dialog, StatTallies& tallies, const std::string& titleParagraph);
