/*
 * Defines two program-wide path strings, both empty until something assigns them.
 */
#include "core/constants.h"

std::string MainPath;
std::string UserProgramPath;
