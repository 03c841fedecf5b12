/*
 * Holds the open regatta's file state; paths start empty.
 */
#include "document/regatta_file_state.h"

std::string RegattaFileName;
std::string TempFileName;
bool ReportSettingsFromFile = false;
std::string SetupFileName;
