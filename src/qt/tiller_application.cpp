/*
 * Catches exceptions where Qt delivers events, reports them and returns false for the event.
 */
#include "qt/tiller_application.h"

#include <exception>
#include <string>

#include "platform/message_form.h"

// QApplication keeps the reference to argc, so the variable must outlive this object.
TillerApplication::TillerApplication(int& argc, char** argv) : QApplication(argc, argv) {}

namespace {

void ReportEscapedError(const std::string& what) {
  // A second error while the first is being shown must not recurse.
  static bool reporting = false;
  if (reporting) return;
  reporting = true;
  try {
    MessageForm().SayMessage(what, "E", 0);
  } catch (...) {
  }
  // Reached even when showing the message throws, since the catch above swallows that; otherwise
  // later errors would go unreported.
  reporting = false;
}

}  // namespace

bool TillerApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportEscapedError(error.what());
  } catch (...) {
    ReportEscapedError("Неизвестная ошибка");
  }
  return false;
}
