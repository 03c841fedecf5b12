/*
 * Renames items in delimited text by searching for a name together with the delimiters on both its
 * sides, which keeps longer names that contain it intact. The semicolon list is handled first,
 * then each record form by its own delimiter pair.
 */
#include "participants/class_renames.h"

#include "core/cell_marks.h"
#include "core/text.h"

std::string ReplaceSemicolonItem(const std::string& text, const std::string& oldName, const std::string& newName) {
  // The added outer ";" let the first and last items match too: "A;B" is searched as ";A;B;",
  // turns into ";C;B;" and is cut back to "C;B".
  std::string wrapped = ReplaceAll(";" + text + ";", ";" + oldName + ";", ";" + newName + ";");
  // A list "A;A" holds A twice, and the two share their middle ";": the
  // first pass skips the second one.
  wrapped = ReplaceAll(wrapped, ";" + oldName + ";", ";" + newName + ";");
  return wrapped.substr(1, wrapped.size() - 2);
}

std::string ReplaceListItem(const std::string& text, const std::string& oldName, const std::string& newName,
                            bool cup) {
  // An empty name would match adjacent delimiters and put the new name between them.
  if (oldName.empty()) return Trim(text);
  std::string result = ReplaceSemicolonItem(Trim(text), oldName, newName);
  const auto rename = [&](const std::string& before, const std::string& after) {
    result = ReplaceAll(result, before + oldName + after, before + newName + after);
  };
  if (cup) {
    rename(PARDELIMITER + PARDELIMITER, PARDELIMITER);
    rename(PARDELIMITER + WRAPDELIMITER, PARDELIMITER);
    return result;
  }
  rename(PARDELIMITER, ";");
  rename(WRAPDELIMITER, ";");
  rename(PARDELIMITER, WRAPDELIMITER);
  rename(PARDELIMITER, FILEWRAPDELIMITER);
  rename(WRAPDELIMITER, PARDELIMITER);
  rename(PARDELIMITER, PARDELIMITER);
  return result;
}

std::string ReplaceProtocolKey(const std::string& text, const std::string& oldKey, const std::string& newKey) {
  return ReplaceAll(text, WRAPDELIMITER + oldKey + PARDELIMITER, WRAPDELIMITER + newKey + PARDELIMITER);
}
