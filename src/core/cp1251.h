#pragma once
// Code page 1251 is the program's text: every std::string inside the program
// holds cp1251 bytes. These conversions are used only at the edges (file
// names for the operating system, XML libraries, the Qt face).
#include <array>
#include <string>
#include <string_view>

// The Unicode code point of one cp1251 byte (0x98, unassigned, maps to U+0098).
char32_t Cp1251ToUnicode(unsigned char byte);
// The cp1251 byte of a code point, or '?' when cp1251 has no such character.
char UnicodeToCp1251(char32_t code);

std::string Cp1251ToUtf8(std::string_view text);
// Malformed UTF-8 sequences and characters outside cp1251 become '?'.
std::string Utf8ToCp1251(std::string_view text);

// Case of one cp1251 character, Cyrillic included (Ё/ё and the other
// Cyrillic letters of the upper half).
char Cp1251Upper(char c);
char Cp1251Lower(char c);
// The upper case of every byte, for loops over many characters: fetched
// once, it saves a call a character.
const std::array<unsigned char, 256>& Cp1251UpperTable();
std::string Cp1251UpperCase(std::string_view text);
std::string Cp1251LowerCase(std::string_view text);
