#pragma once
// The regatta file reader's checks, usable before anything is loaded.
#include <optional>
#include <string>

class IniText;

// Why the text cannot be a sound regatta file (binary data, a cut-off end,
// no parameters section, tables beyond any real regatta's size, a class
// section with fewer rows than it declares); empty when it can be loaded.
// `bytes` is the file as read, `ini` its lines.
std::string RegattaTextDefect(const std::string& bytes, const IniText& ini);

// Asks for a regatta file to read, starting in the folder of the open one;
// nothing when the choice is cancelled.
std::optional<std::string> ChooseRegattaToOpen();
