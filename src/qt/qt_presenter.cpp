#include "qt/qt_presenter.h"

#include <QApplication>
#include <QMessageBox>

#include "qt/file_dialogs.h"
#include "qt/form_dialog.h"
#include "qt/message_dialog.h"
#include "qt/qtext.h"

QWidget* QtPresenter::Owner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

MessageAnswer QtPresenter::ShowMessage(const MessageRequest& request) {
  MessageDialog dialog(request, Owner());
  return dialog.Run();
}

void QtPresenter::ShowPlainMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), ToQ(text), QMessageBox::Ok, Owner());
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

// Filled in by the print, window and chooser layer of the face.
bool QtPresenter::Print(const PrintRequest&) { return false; }
void QtPresenter::ShowModeless(TForm&) {}
void QtPresenter::CloseModeless(TForm&) {}
std::optional<TColor> QtPresenter::ChooseColour(TColor) { return std::nullopt; }
bool QtPresenter::ChooseFont(TFont&) { return false; }
bool QtPresenter::StartProgram(const std::string&, const std::vector<std::string>&) { return false; }
