/*
 * Launches a separate process that lives on after the caller exits.
 */
#include "qt/program_start.h"

#include <QProcess>
#include <QStringList>

#include "qt/qtext.h"

bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments) {
  if (program.empty()) return false;
  QStringList list;
  for (const std::string& argument : arguments) list.append(ToQ(argument));
  // True means only that it started, not that it succeeded.
  return QProcess::startDetached(ToQ(program), list);
}
