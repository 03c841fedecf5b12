#pragma once
// The participant index of the open regatta: the entries of every class grid
// as clYacht records, the distinct yachts among them and the auto-completion
// lists of the participant dialogs. TMainForm::CreateYachtsList rebuilds it
// (document/participant_index.cpp); the main form owns it and hands it out
// through TMainForm::ParticipantIndex().
#include <memory>
#include <string>
#include <vector>

#include "document/yacht.h"

struct TParticipantIndex {
  // IndexAllEntries owns the records; the other lists point into it until
  // the next rebuild.
  std::vector<std::unique_ptr<clYacht>> IndexAllEntries;
  TYachtList IndexAllYachts, IndexEntries, IndexYachts;
  std::vector<std::string> LookupCountries, LookupBirthYears, LookupTowns, LookupTeams, LookupCoaches, LookupRanks,
      LookupRoles;

  void Clear();
};
