#pragma once
// One competition of the federation's calendar as its service describes it
// in XML: the parameters, the boat classes and the entries with their
// crews. The whole answer is read and checked here, before anything of the
// open regatta changes; texts come out in the program's code page.
#include <cstddef>
#include <string>
#include <vector>

struct TVfpsMember {
  std::string Name, Sex, BirthDate, SportsRank, Location, Role, UserId, Trainer, RepresentsOrg;
};

struct TVfpsEntry {
  std::string Class, Code, Number;
  std::vector<TVfpsMember> Members;
};

struct TVfpsCompetition {
  std::string Id, Location, Title, StartDate, EndDate;
  std::vector<std::string> Classes;
  // Entries with a yacht, in document order (those without are left out).
  std::vector<TVfpsEntry> Entries;
};

// The largest answer taken; a competition's entries are a few hundred
// kilobytes at most.
inline constexpr std::size_t kVfpsMaxAnswerBytes = std::size_t{8} << 20;

// The answer as UTF-8 for the XML parser: a document declaring
// windows-1251 is converted from the program's code page, one without a
// declaration or declaring UTF-8 is taken as it is. False, with the reason,
// for an encoding the program does not read.
bool VfpsAnswerToUtf8(const std::string& body, std::string& utf8, std::string& error);

// Reads the whole answer. False, with the reason in the program's code
// page, for an empty or malformed document; `competition` is then left
// untouched.
bool ReadVfpsCompetition(const std::string& body, TVfpsCompetition& competition, std::string& error);

// A "year-month-day" text as "day-month-year" (characters 9-10, 6-7, 1-4);
// anything after the tenth character is ignored, and a missing date gives
// "--".
std::string VfpsDayMonthYear(const std::string& date);

// The sex as the class grid writes it: "male" "м", "female" "ж", any other
// text unchanged.
std::string VfpsSex(const std::string& sex);
