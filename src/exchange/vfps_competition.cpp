/*
 * Turns the service's XML answer into a TVfpsCompetition and its dates and sexes into the forms
 * used here. VfpsAnswerToUtf8 settles the encoding from the byte order mark and the XML
 * declaration; ReadVfpsCompetition walks the parsed tree for the heading, classes and entries.
 * Failures are reported by a false result with an error text.
 */
#include "exchange/vfps_competition.h"

#include <pugixml.hpp>

#include "core/cp1251.h"
#include "core/text.h"
#include "exchange/xml_text.h"

namespace {

// The encoding named in the XML declaration, lower-cased; empty when none.
std::string DeclaredEncoding(const std::string& body) {
  if (body.rfind("<?xml", 0) != 0) return {};
  const std::size_t end = body.find("?>");
  if (end == std::string::npos) return {};
  // The search is limited to the declaration, so the word "encoding" further down in the data
  // cannot match.
  const std::string prolog = Cp1251LowerCase(std::string_view(body).substr(0, end));
  const std::size_t at = prolog.find("encoding");
  if (at == std::string::npos) return {};
  const std::size_t open = prolog.find_first_of("\"'", at);
  if (open == std::string::npos) return {};
  // Looks for the same quote character that opened the value, as XML allows either kind. From
  // encoding="Windows-1251" the result is windows-1251, lower-cased above.
  const std::size_t close = prolog.find(prolog[open], open + 1);
  if (close == std::string::npos) return {};
  return Trim(prolog.substr(open + 1, close - open - 1));
}

TVfpsMember ReadMember(const pugi::xml_node& member) {
  TVfpsMember m;
  m.Name = XmlChildText(member, "name");
  m.Sex = XmlChildText(member, "sex");
  m.BirthDate = XmlChildText(member, "birth_date");
  m.SportsRank = XmlChildText(member, "sports_rank");
  m.Location = XmlChildText(member, "location");
  m.Role = XmlChildText(member, "role");
  m.UserId = XmlChildText(member, "user_id");
  m.Trainer = XmlChildText(member, "trainer");
  m.RepresentsOrg = XmlChildText(member, "represents_org");
  return m;
}

}  // namespace

bool VfpsAnswerToUtf8(const std::string& body, std::string& utf8, std::string& error) {
  static const std::string kUtf8Mark = "\xEF\xBB\xBF";
  // The mark is removed first, because DeclaredEncoding expects the declaration at the very start
  // of the text.
  const std::string text = body.rfind(kUtf8Mark, 0) == 0 ? body.substr(kUtf8Mark.size()) : body;
  const std::string encoding = DeclaredEncoding(text);
  if (encoding == "windows-1251" || encoding == "cp1251" || encoding == "win-1251") {
    utf8 = Cp1251ToUtf8(text);
    return true;
  }
  // UTF-8 is XML's default when nothing is declared, and ASCII is a subset of it, so the text
  // passes unchanged.
  if (encoding.empty() || encoding == "utf-8" || encoding == "utf8" || encoding == "us-ascii") {
    utf8 = text;
    return true;
  }
  error = "ответ сайта в неизвестной кодировке " + encoding;
  return false;
}

bool ReadVfpsCompetition(const std::string& body, TVfpsCompetition& competition, std::string& error) {
  pugi::xml_document document;
  if (!LoadXmlAnswer(body, document, error)) return false;
  const pugi::xml_node root = document.document_element();
  // Filled locally and moved out at the end, so an answer that fails to load leaves the caller's
  // competition untouched.
  TVfpsCompetition c;
  c.Id = XmlChildText(root, "id");
  c.Location = XmlChildText(root, "location");
  c.Title = XmlChildText(root, "title");
  c.StartDate = XmlChildText(root, "start_date");
  c.EndDate = XmlChildText(root, "end_date");
  for (const pugi::xml_node& node : root.child("yacht_classes").children("yacht_class")) {
    // A class is a text element; anything else in its place is no class.
    const pugi::xml_node text = node.first_child();
    // Exactly one text or CDATA child is accepted. An empty element, a nested element or mixed
    // content adds no class.
    if (text && (text.type() == pugi::node_pcdata || text.type() == pugi::node_cdata) && !text.next_sibling())
      c.Classes.push_back(XmlText(text.value()));
  }
  for (const pugi::xml_node& request : root.child("requests").children("request")) {
    const pugi::xml_node yacht = request.child("yacht");
    // A request without a yacht is dropped together with its members.
    if (!yacht) continue;
    TVfpsEntry entry;
    entry.Class = XmlChildText(yacht, "class");
    entry.Code = XmlChildText(yacht, "code");
    entry.Number = XmlChildText(yacht, "number");
    for (const pugi::xml_node& member : request.child("members").children("member"))
      entry.Members.push_back(ReadMember(member));
    c.Entries.push_back(std::move(entry));
  }
  competition = std::move(c);
  return true;
}

std::string VfpsDayMonthYear(const std::string& date) {
  // Copy takes positions counted from 1, so 2024-05-17 gives 17-05-2024.
  return Copy(date, 9, 2) + "-" + Copy(date, 6, 2) + "-" + Copy(date, 1, 4);
}

// Values other than the two known words pass through unchanged.
std::string VfpsSex(const std::string& sex) {
  if (sex == "male") return "м";
  if (sex == "female") return "ж";
  return sex;
}
