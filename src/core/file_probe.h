#pragma once
#include <string>

// True when a file of that name (cp1251) can be created for writing. An
// existing file of that name is deleted first; on success the new empty
// file stays, and the caller removes it when done.
bool CanCreateFile(const std::string& path);
