#pragma once
// Text inside a quoted mark-up attribute.
#include <string>
#include <string_view>

// The text with "&", "<", ">" and both quotes written as character
// entities, so a name read from a file can neither end the attribute nor
// open a tag.
std::string EscapeHtmlAttribute(std::string_view text);
