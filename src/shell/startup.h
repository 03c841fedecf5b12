#pragma once
// Start-up values of the whole run and the command-line rules.
#include <string>
#include <vector>

#include "core/decimal_point.h"

// Names the single-instance lock, the layouts' store and the caption of the
// second-copy question.
inline const std::string APPLICATION_TITLE = "TillerScores";
inline const std::string SETUP_FILE_NAME = "TillerScores.ini";
inline const std::string LANG_FILE_NAME = "languages.ini";

// The language file in the program folder.
extern std::string LangFileName;
// A regatta is to be opened at the first activation.
extern bool OpenFileAtStart;

// "/nocontrol" or "-nocontrol" in any letter case anywhere in the arguments
// (the program path included).
bool IsNoControlSwitch(const std::string& arg);
bool HasNoControlSwitch(const std::vector<std::string>& args);

// The question asked when another copy of the program is running.
std::string SecondCopyQuestion();

// What the first argument after the program path asks for. An existing
// folder (with or without a closing "/") or a text whose file-name part is
// blank is the program folder; any other names the regatta file, taken
// relative to the program folder when it has no folder. The two switches
// are never taken for a file.
struct CommandLineTarget {
  std::string programFolder;  // empty: keep the default
  std::string regattaFile;    // empty: none
};
CommandLineTarget ReadCommandLine(const std::vector<std::string>& args, const std::string& programFolder);

// A path as the settings file and the command line give it: empty when its
// file-name part is blank, relative to the program folder when it has no
// folder.
std::string ProgramRelativeFile(const std::string& path, const std::string& programFolder);

// Sets MainPath (ending with "/") and the settings, language and unnamed
// recovery-copy paths from it.
void SetProgramFolder(const std::string& folder);
