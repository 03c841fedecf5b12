/*
 * Decides whether a typed class name may be used and builds the red message for a refused one. The
 * checks run in a fixed order and the first that fails sets the verdict, so a name with several
 * faults is reported for just one of them. Names are compared by a trimmed, upper-cased key, while
 * the search for separators looks at the name as typed.
 */
#include "participants/class_names.h"

#include "core/cell_marks.h"
#include "core/cp1251.h"
#include "core/text.h"

namespace {

std::string Key(const std::string& text) { return Cp1251UpperCase(Trim(text)); }

// Empty text is not a number, so the bare name "RACE_" stays free for a class.
bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The sections the regatta file writes besides the class sections: a class
// of such a name would be read back as the other section.
bool IsFileSectionName(const std::string& key) {
  for (const char* section : {"REGATTAPARAMS", "CLASSES", "FLEETS"})
    if (key == section) return true;
  if (key.starts_with("RACE_") && IsDigits(std::string_view(key).substr(5))) return true;
  // A prefix test, unlike the exact names above: "Printers" becomes "PRINTERS" and is reserved
  // too.
  return key.starts_with("PRINT");
}

bool HoldsSeparator(const std::string& name) {
  for (const std::string& bad : {std::string(";"), std::string("|"), PARDELIMITER, std::string("["),
                                 std::string("]"), WRAPDELIMITER, FILEWRAPDELIMITER, std::string("\n")})
    if (name.find(bad) != std::string::npos) return true;
  return false;
}

}  // namespace

TClassNameVerdict CheckClassName(const std::string& name, const std::string& oldName,
                                 const std::vector<std::string>& classNames) {
  if (IsBlank(name)) return TClassNameVerdict::Blank;
  const std::string key = Key(name);
  // The list may still hold the name being edited, so changing only its letter case, "Laser" to
  // "LASER", must not reach the loop.
  if (key != Key(oldName))
    for (const std::string& other : classNames)
      if (Key(other) == key) return TClassNameVerdict::Duplicate;
  if (HoldsSeparator(name)) return TClassNameVerdict::BadChars;
  if (IsFileSectionName(key)) return TClassNameVerdict::Reserved;
  return TClassNameVerdict::Accepted;
}

std::string ClassNameMessage(TClassNameVerdict verdict, const std::string& name, bool group) {
  const std::string quoted = "\"" + EscapeHtml(Trim(name)) + "\"";
  const std::string open = "<font color=\"#FF0000\"><b>";
  const std::string close = "</b></font>";
  switch (verdict) {
    case TClassNameVerdict::Duplicate:
      return open + (group ? "Группа " : "Класс ") + quoted + " уже существует" + close;
    case TClassNameVerdict::Reserved:
      return open + "Название " + quoted + " занято файлом регаты, задайте другое" + close;
    case TClassNameVerdict::BadChars:
      return open + "Название не может содержать символы ; | ¶ [ ] и перевод строки" + close;
    default:
      return {};
  }
}
