/*
 * Stands in for the user: each request is recorded first and then answered from a queue or a
 * preset flag, without any window. Message, form, file, colour and font requests that find their
 * queue empty go through Unscripted and get a default answer. Files and folders share one queue,
 * so their answers must be queued in the order the program asks. ScopedPresenter swaps a presenter
 * in and puts the former one back.
 */
#include "platform/scripted_presenter.h"

#include "platform/form.h"
#include "platform/grid_table.h"

MessageAnswer ScriptedPresenter::ShowMessage(const MessageRequest& request) {
  messages.push_back(request);
  if (messageAnswers.empty()) {
    Unscripted("message \"" + request.text + "\"");
    return {mrOk, false};
  }
  MessageAnswer answer = messageAnswers.front();
  messageAnswers.pop_front();
  return answer;
}

void ScriptedPresenter::ShowPlainMessage(const std::string& text) { plainMessages.push_back(text); }

int ScriptedPresenter::ShowModal(TForm& form) {
  modalForms.push_back(form.Name);
  if (modalAnswers.empty()) {
    Unscripted("form " + form.Name);
    return mrCancel;
  }
  // Taken off the queue before it runs, so a form opened from within the answer gets the next one.
  auto fill = std::move(modalAnswers.front());
  modalAnswers.pop_front();
  // The handlers run before the answer, which therefore sees the form as they set it up. With no
  // answer queued they do not run at all.
  if (form.OnShow) form.OnShow();
  // A window shown becomes the active one.
  if (form.OnActivate) form.OnActivate();
  return fill(form);
}

void ScriptedPresenter::Unscripted(const std::string& what) {
  // Without strict mode a missing answer leaves no trace here; the caller just returns its
  // default.
  if (!onUnscripted_) return;
  unscripted.push_back(what);
  onUnscripted_(what);
}

std::optional<std::string> ScriptedPresenter::NextFile(const std::string& title) {
  if (fileAnswers.empty()) {
    Unscripted("file choice \"" + title + "\"");
    return std::nullopt;
  }
  // A queued nullopt is a scripted cancel: the program sees the same as with an empty queue, but
  // nothing is reported.
  auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedPresenter::ChooseOpenFile(const FileChoice& choice) {
  fileChoices.push_back(choice);
  return NextFile(choice.title);
}

std::optional<std::string> ScriptedPresenter::ChooseSaveFile(const FileChoice& choice) {
  fileChoices.push_back(choice);
  return NextFile(choice.title);
}

std::optional<std::string> ScriptedPresenter::ChooseFolder(const std::string& title, const std::string& initialDir) {
  fileChoices.push_back({title, "", initialDir, "", ""});
  return NextFile(title);
}

bool ScriptedPresenter::OpenExternal(const std::string& pathOrUrl) {
  opened.push_back(pathOrUrl);
  return openSucceeds;
}

bool ScriptedPresenter::Print(const PrintRequest& request) {
  PrintedRequest copy{request, {}};
  for (const TAdvStringGrid* grid : request.grids) {
    std::vector<std::vector<std::string>> rows;
    // A null grid still adds an empty entry, so the copies keep the positions of the requested
    // grids.
    if (grid) {
      for (int r = 0; r < grid->RowCount(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < grid->ColCount(); ++c) cells.push_back(grid->Cells(c, r));
        rows.push_back(std::move(cells));
      }
    }
    copy.grids.push_back(std::move(rows));
  }
  // The record outlives the call, so it must not keep pointers to grids that may be destroyed.
  copy.request.grids.clear();
  printed.push_back(std::move(copy));
  return printSucceeds;
}

std::optional<Picture> ScriptedPresenter::MeasurePicture(const PrintRequest& request) {
  // Zero width and height ask the painter for the natural size.
  if (paintPicture) return paintPicture(request, 0, 0);
  return Picture{pictureWidth, pictureHeight, {}};
}

std::optional<Picture> ScriptedPresenter::PaintPicture(const PrintRequest& request, int width, int height) {
  // Noted before the size check, so refused sizes are listed as well.
  pictures.emplace_back(width, height);
  if (width <= 0 || height <= 0) return std::nullopt;
  if (paintPicture) return paintPicture(request, width, height);
  // Three bytes a pixel: 640 by 480 takes 921600. The cast comes first so that the product is
  // worked out in size_t rather than int.
  return Picture{width, height, std::vector<unsigned char>(static_cast<size_t>(width) * height * 3, 0xC0)};
}

void ScriptedPresenter::ShowModeless(TForm& form) { modelessShown.push_back(form.Name); }

void ScriptedPresenter::CloseModeless(TForm& form) { modelessClosed.push_back(form.Name); }

std::optional<TColor> ScriptedPresenter::ChooseColour(TColor initial) {
  colourChoices.push_back(initial);
  if (colourAnswers.empty()) {
    Unscripted("colour choice");
    return std::nullopt;
  }
  auto answer = colourAnswers.front();
  colourAnswers.pop_front();
  return answer;
}

bool ScriptedPresenter::ChooseFont(TFont& font) {
  // Copied now, because an answer overwrites the font below.
  fontChoices.push_back(font);
  if (fontAnswers.empty()) {
    Unscripted("font choice");
    return false;
  }
  auto answer = fontAnswers.front();
  fontAnswers.pop_front();
  // A queued empty answer means cancelled and leaves the caller's font as it was.
  if (!answer) return false;
  font = *answer;
  return true;
}

bool ScriptedPresenter::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  started.push_back({program, arguments});
  return startSucceeds;
}

// The current presenter is remembered before the new one replaces it.
ScopedPresenter::ScopedPresenter(Presenter& presenter) : previous_(CurrentPresenter()) { SetPresenter(&presenter); }

// Nested scopes must end in reverse order, and the former presenter must still be alive here.
ScopedPresenter::~ScopedPresenter() { SetPresenter(&previous_); }
