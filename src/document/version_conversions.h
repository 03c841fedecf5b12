#pragma once
// Regatta files written by older versions of the program: the notes the
// user is warned with and the changes made to each class grid on loading.
#include <string>

#include "document/regatta_file_keys.h"

class TMainForm;

struct VersionConversions {
  // Notes for the warning, one "\n"-led paragraph each; empty for a file of
  // a version that needs none.
  std::string notes;
  bool sexColumn = false;
  bool crewColumns = false;   // cruising: crew texts split into their own columns
  bool oldCrewOrder = false;  // cruising: birth year and qualification swapped in the crew text
  bool bowColumn = false;
  bool fleetColumn = false;
  bool roleColumn = false;
  bool idColumn = false;
};

VersionConversions VersionConversionsFor(FileVersion version, bool sport, bool offshore);
// Whether the conversions change anything at all.
bool ConvertsAnything(const VersionConversions& conversions);

// The warning shown before a converted file is loaded.
std::string VersionWarningText(const std::string& fileVersion, const std::string& notes);

// The most columns the conversions put into a class grid (one may be left
// out when the grid already has it).
int ColumnsAddedAtMost(const VersionConversions& conversions, bool offshore);

// Applies the column conversions to the current class grid, in their fixed
// order. `groupRecord` is the class's record (rating method, group kind and
// start group) for the rebuilt headers of the crew conversion.
void ApplyClassGridConversions(TMainForm& form, const VersionConversions& conversions,
                               const std::string& groupRecord);
