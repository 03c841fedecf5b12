/*
 * Converts texts between the service's XML and the program's code page in both directions.
 * LoadXmlAnswer turns an answer into UTF-8 and parses it, XmlText and XmlChildText bring its texts
 * back as single lines, and XmlValue escapes cell texts for documents the program writes.
 */
#include "exchange/xml_text.h"

#include "core/cell_marks.h"
#include "core/cp1251.h"
#include "exchange/vfps_competition.h"

bool LoadXmlAnswer(const std::string& body, pugi::xml_document& document, std::string& error) {
  if (body.find_first_not_of(" \t\r\n") == std::string::npos) {
    error = "пустой ответ сайта";
    return false;
  }
  std::string utf8;
  if (!VfpsAnswerToUtf8(body, utf8, error)) return false;
  // The encoding is given explicitly because the text is already UTF-8, even where its declaration
  // still names windows-1251.
  const pugi::xml_parse_result parsed =
      document.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    error = "ответ сайта не является документом XML: ";
    error += parsed.description();
    error += " (позиция " + std::to_string(parsed.offset) + ")";
    return false;
  }
  if (!document.document_element()) {
    error = "в ответе сайта нет корневого элемента XML";
    return false;
  }
  return true;
}

std::string XmlText(const char* utf8) {
  std::string text = Utf8ToCp1251(utf8 ? utf8 : "");
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == PARDELIMITER[0]) c = ' ';
  return text;
}

std::string XmlChildText(const pugi::xml_node& parent, const char* name) {
  // A missing element gives a null node, whose first child is null too, so no separate check is
  // needed.
  const pugi::xml_node first = parent.child(name).first_child();
  return first ? XmlText(first.value()) : std::string();
}

std::string XmlValue(std::string_view cell) {
  // Without the delimiter, find returns npos and the whole cell is kept.
  cell = cell.substr(0, cell.find(HIDEDELIMITER[0]));
  std::string value;
  value.reserve(cell.size());
  for (const char c : cell) {
    switch (c) {
      case '&': value += "&amp;"; break;
      case '<': value += "&lt;"; break;
      case '>': value += "&gt;"; break;
      case '\r':
      case '\n':
      case '\x13': value += "&#13;"; break;
      case '\t': value += c; break;
      default:
        // The cast keeps Cyrillic letters, which are negative where char is signed.
        if (static_cast<unsigned char>(c) >= 0x20) value += c;
    }
  }
  return value;
}
