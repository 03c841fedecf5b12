#pragma once
// The presenter of the running program: real message boxes, dialogs, file
// choosers and the hand-off to the user's programs.
#include <memory>

#include "core/presenter.h"

class ModelessWindows;
class QWidget;

class QtPresenter : public Presenter {
 public:
  QtPresenter();
  ~QtPresenter() override;
  MessageAnswer ShowMessage(const MessageRequest& request) override;
  void ShowPlainMessage(const std::string& text) override;
  int ShowModal(TForm& form) override;
  std::optional<std::string> ChooseOpenFile(const FileChoice& choice) override;
  std::optional<std::string> ChooseSaveFile(const FileChoice& choice) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initialDir) override;
  bool OpenExternal(const std::string& pathOrUrl) override;
  bool Print(const PrintRequest& request) override;
  std::optional<Picture> MeasurePicture(const PrintRequest& request) override;
  std::optional<Picture> PaintPicture(const PrintRequest& request, int width, int height) override;
  void ShowModeless(TForm& form) override;
  void CloseModeless(TForm& form) override;
  std::optional<TColor> ChooseColour(TColor initial) override;
  bool ChooseFont(TFont& font) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;

  // The windows shown beside the main window (made at the first).
  ModelessWindows& Modeless();

 private:
  // The window the modal ones are centred over: the active one, else none.
  static QWidget* Owner();

  std::unique_ptr<ModelessWindows> modeless_;
};
