#pragma once
// Text for a web address or a "mailto:" link.
#include <string>

// The text's UTF-8 form with every byte but the unreserved characters
// (letters, digits, "-", ".", "_", "~") written as %XX, so no character of
// it can end a path segment, start a query or break a line.
std::string PercentEncoded(const std::string& cp1251);
