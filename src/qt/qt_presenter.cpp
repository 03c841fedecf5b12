/*
 * Answers the program's requests for messages, dialogs, files, printing and colours by handing
 * them to the Qt-side functions that do the work. Blocking windows open over Owner(), worked out
 * anew for each call. Windows that stay open beside the others go through one ModelessWindows
 * object, made on first use and kept for later calls.
 */
#include "qt/qt_presenter.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/form.h"
#include "qt/choosers.h"
#include "qt/file_dialogs.h"
#include "qt/form_dialog.h"
#include "qt/message_dialog.h"
#include "qt/modeless_windows.h"
#include "qt/print_output.h"
#include "qt/program_start.h"
#include "qt/qtext.h"

QtPresenter::QtPresenter() = default;
// Defined here because the unique_ptr needs the complete ModelessWindows type to delete it.
QtPresenter::~QtPresenter() = default;

QWidget* QtPresenter::Owner() {
  // The modal window comes first, so a message raised from a dialog opens over that dialog. The
  // result is null when no window of the program is active.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

MessageAnswer QtPresenter::ShowMessage(const MessageRequest& request) {
  MessageDialog dialog(request, Owner());
  return dialog.Run();
}

void QtPresenter::ShowPlainMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), ToQ(text), QMessageBox::Ok, Owner());
  // Left to itself, Qt guesses the format, and text that looks like mark-up would lose its tags.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

int QtPresenter::ShowModal(TForm& form) { return RunFormDialog(form, Owner()); }

std::optional<std::string> QtPresenter::ChooseOpenFile(const FileChoice& choice) {
  return ChooseFileToOpen(Owner(), choice);
}

std::optional<std::string> QtPresenter::ChooseSaveFile(const FileChoice& choice) {
  return ChooseFileToSave(Owner(), choice);
}

std::optional<std::string> QtPresenter::ChooseFolder(const std::string& title, const std::string& initialDir) {
  return ChooseDirectory(Owner(), title, initialDir);
}

bool QtPresenter::OpenExternal(const std::string& pathOrUrl) { return OpenInUserProgram(pathOrUrl); }

bool QtPresenter::Print(const PrintRequest& request) { return RunPrintRequest(request, Owner()); }

std::optional<Picture> QtPresenter::MeasurePicture(const PrintRequest& request) {
  return PaintRequestPicture(request, 0, 0);
}

std::optional<Picture> QtPresenter::PaintPicture(const PrintRequest& request, int width, int height) {
  // Zero by zero is what MeasurePicture passes to the same function, so a painting request must
  // not get through with such a size.
  if (width <= 0 || height <= 0) return std::nullopt;
  return PaintRequestPicture(request, width, height);
}

ModelessWindows& QtPresenter::Modeless() {
  if (!modeless_) modeless_ = std::make_unique<ModelessWindows>();
  return *modeless_;
}

void QtPresenter::ShowModeless(TForm& form) { Modeless().Show(form); }

void QtPresenter::CloseModeless(TForm& form) {
  // Closing does not create the object: if nothing was ever shown, there is nothing to close.
  if (modeless_) modeless_->Close(form);
}

std::optional<TColor> QtPresenter::ChooseColour(TColor initial) { return ChooseColourIn(Owner(), initial); }

bool QtPresenter::ChooseFont(TFont& font) { return ChooseFontIn(Owner(), font); }

bool QtPresenter::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  return StartDetachedProgram(program, arguments);
}
