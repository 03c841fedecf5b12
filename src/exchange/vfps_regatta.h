#pragma once
// A competition of the federation's service turned into a new regatta with
// the document's own means: the regatta cleared, its parameters set, a
// class page per class and a participant row per entry, as the class and
// sailor commands make them.
#include <string>
#include <vector>

#include "exchange/vfps_competition.h"

class TMainForm;

// Replaces the open regatta by a new unnamed sport regatta (so that a save
// never overwrites the file that was open) holding the competition, and
// writes its recovery copy. A class listed twice, in any case, gets one
// page. Entries without a class, or naming a class not listed, are left out
// and named together in one message.
void BuildVfpsRegatta(TMainForm& form, const TVfpsCompetition& competition);

// A crew column from the members' values in crew order: one line a member,
// a blank value before a filled one written "-" so that every later member
// keeps their own line, blank values at the end leaving no line.
std::string MemberColumn(const std::vector<std::string>& values);
