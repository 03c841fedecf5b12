/*
 * Turns a text, a kind code and a button set into one request for the current presenter and
 * returns its result. MessageTimer feeds into the request, and NoMore holds the answer until the
 * next message overwrites it.
 */
#include "platform/message_form.h"

#include "core/presenter.h"

namespace {

const char* const kTitle = "TillerScores";

bool IsBlankKind(const std::string& kind) {
  // The cast keeps cp1251 letters, negative where char is signed, from passing as blanks.
  for (char c : kind)
    if (static_cast<unsigned char>(c) > ' ') return false;
  return true;
}

char LatinUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace

int TMessageForm::SayMessage(const std::string& text, const std::string& kind, int buttons) {
  MessageRequest request;
  request.text = text;
  request.buttons = buttons;
  request.picture = "WARNING";
  request.caption = kTitle;
  if (!IsBlankKind(kind)) {
    const char first = LatinUpper(kind[0]);
    if (first == 'E') {
      request.caption += ": Ошибка";
      request.picture = "ERROR";
    } else if (first == 'W') {
      request.caption += ": Внимание";
    } else {
      request.caption += ": " + kind;
    }
  }
  // "wm" gives the warning caption with the box; a lone "E" has no second letter to read.
  request.showNoMore = kind.size() > 1 && LatinUpper(kind[1]) == 'M';
  request.autoCloseSeconds = MessageTimer;
  // Cleared before showing, so a message raised meanwhile does not inherit the time.
  MessageTimer = 0;
  const MessageAnswer answer = CurrentPresenter().ShowMessage(request);
  NoMore = request.showNoMore && answer.noMore;
  return answer.result;
}

TMessageForm& MessageForm() {
  static TMessageForm form;
  return form;
}
