#pragma once
// Renaming a class (or a participant's key) inside the lists and records the
// races table keeps. Every replacement is case-sensitive and replaces whole
// items only: "Лазер" in "Лазер;Лазер-радиал" becomes "Лазер 4.7;Лазер-радиал".
#include <string>

// The ";"-separated list with item oldName renamed (the text is trimmed),
// and the stored records that name the class after PARDELIMITER or a line
// break. `cup`: the record forms of a cup regatta's result lists.
std::string ReplaceListItem(const std::string& text, const std::string& oldName, const std::string& newName,
                            bool cup);
// The key that opens a line of a stored race protocol (line break + key +
// PARDELIMITER) renamed.
std::string ReplaceProtocolKey(const std::string& text, const std::string& oldKey, const std::string& newKey);
// The ";"-separated list with item oldName renamed, blanks kept as they are
// (fleet lists of the races table).
std::string ReplaceSemicolonItem(const std::string& text, const std::string& oldName, const std::string& newName);
