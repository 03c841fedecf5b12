#pragma once
// Texts between the program's code page and XML: reading an answer of the
// federation's service into a document, the texts of its elements, and the
// values the program writes into its own XML lines.
#include <string>
#include <string_view>

#include <pugixml.hpp>

// Parses the answer with the library's defaults (no DTD, no entities but
// the predefined ones and character references). False, with the reason in
// the program's code page, for an empty answer, an unknown encoding, a
// malformed document or one without a root element.
bool LoadXmlAnswer(const std::string& body, pugi::xml_document& document, std::string& error);

// The parser's UTF-8 text in the program's code page, on one line: line
// breaks, other control characters and the file's cell separator become
// blanks, so no value can split a row or a crew line.
std::string XmlText(const char* utf8);

// The text of the first child node of the parent's first element of that
// name; empty when there is no such element or it has no child node.
std::string XmlChildText(const pugi::xml_node& parent, const char* name);

// A cell text as an XML value: the hidden tail dropped, & < > escaped, a
// line break written as "&#13;", other characters XML 1.0 forbids left out.
std::string XmlValue(std::string_view cell);
