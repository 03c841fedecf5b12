#pragma once
// The check of a class (scoring group) name typed into the class dialog.
#include <string>
#include <vector>

enum class TClassNameVerdict {
  Accepted,
  Blank,      // nothing typed: refused without a message
  Duplicate,  // another class of the regatta has it (letter case ignored)
  Reserved,   // the regatta file would take it for one of its own sections
  BadChars,   // holds a character the document uses to separate its texts
};

// `oldName` is the name the edited class had (empty when adding): a name
// equal to it is the class's own and no duplicate.
TClassNameVerdict CheckClassName(const std::string& name, const std::string& oldName,
                                 const std::vector<std::string>& classNames);

// The message ErrorLabel shows for a refused name (mini-HTML, the name
// escaped); empty for Accepted and Blank. `group` names a scoring group.
std::string ClassNameMessage(TClassNameVerdict verdict, const std::string& name, bool group);
