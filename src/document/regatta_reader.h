#pragma once
// The regatta file reader's checks, usable before anything is loaded.
#include <optional>
#include <string>

class IniText;
class IniView;

// Why the text cannot be a sound regatta file (binary data, a cut-off end,
// no parameters section, tables beyond any real regatta's size, a class
// section with fewer rows than it declares); empty when it can be loaded.
// `ini` is the file, `top` its parameters as IniView::SectionText gives them.
std::string RegattaTextDefect(const IniView& ini, const IniText& top);

// Asks for a regatta file to read, starting in the folder of the open one;
// nothing when the choice is cancelled.
std::optional<std::string> ChooseRegattaToOpen();
