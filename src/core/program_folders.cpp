/*
 * Defines the two shared folder paths, both empty at first.
 */
#include "core/program_folders.h"

std::string MainPath;
std::string UserProgramPath;
