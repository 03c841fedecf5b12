#pragma once
// The regatta file writer: the whole document as the text of a *.rgd file.
#include <cstddef>
#include <string>
#include <vector>

#include "core/ini_text.h"

class TMainForm;

// The file's text: the parameters, the class list, one section per class,
// one per race, the fleet distributions (sport) and the report sections of
// `settingsLines` (the settings file's lines) that fit the regatta's kind.
// The current class and the active page are restored afterwards; the
// document is not changed. The text is made as bytes and split into lines,
// for readers of single values.
IniText RegattaFileText(TMainForm& form, bool recoveryCopy, const std::vector<std::string>& settingsLines);

// The bytes of the regatta file (or of its recovery copy, which names the
// file it belongs to), made in memory in one buffer (the file worker's
// spare one, when it has one); writing them is the caller's. This is what a save and a recovery copy run on the window's
// thread.
std::string RegattaFileBytes(TMainForm& form, bool recoveryCopy);

// Plans room for the regatta's next bytes: a quarter more than `size`, the
// size of its bytes now, so that it grows a while before a copy needs
// fresh memory. The file worker makes it, off the window's thread, when
// ReserveFileRoom asks (after a save, and when an edit makes a recovery
// copy due); the room is then held while the program runs. The bytes are
// made in memory touched before, which on a virtual machine is many times
// quicker than memory the process never used. A regatta only looked at
// costs no room.
void PlanFileRoom(TMainForm& form, std::size_t size);
void ReserveFileRoom(TMainForm& form);

// Appends the report-settings sections of the settings file that belong to
// a regatta of that kind.
void CopyReportSections(const std::vector<std::string>& settingsLines, bool offshore, IniText& file);

// The number of races the file can hold ("Race_1" to "Race_199").
int MaxStoredRaces();
