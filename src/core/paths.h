#pragma once
// The parts of a cp1251 path, split at its last "/".
#include <string>

// The file name: the text after the last "/", or the whole path.
std::string PathFileName(const std::string& path);
// A file name without its extension; a name that starts with its only dot
// (".ini") is kept whole.
std::string PathStem(const std::string& name);
// The folder with its closing "/"; empty for a bare file name.
std::string PathFolder(const std::string& path);
