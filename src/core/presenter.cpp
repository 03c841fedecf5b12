/*
 * Keeps one process-wide pointer to the presenter in use and falls back to a silent one that
 * answers at once while none is set. The pointer is read on each call, so a reference kept from
 * before SetPresenter still leads to the earlier presenter.
 */
#include "core/presenter.h"

namespace {

// Answers without showing anything, as a run without a face must.
class QuietPresenter : public Presenter {
 public:
  MessageAnswer ShowMessage(const MessageRequest&) override { return {mrOk, false}; }
  void ShowPlainMessage(const std::string&) override {}
  int ShowModal(TForm&) override { return mrCancel; }
  std::optional<std::string> ChooseOpenFile(const FileChoice&) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const FileChoice&) override { return std::nullopt; }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override { return std::nullopt; }
  // Reports success although nothing opens, unlike Print and StartProgram.
  bool OpenExternal(const std::string&) override { return true; }
  bool Print(const PrintRequest&) override { return false; }
  void ShowModeless(TForm&) override {}
  void CloseModeless(TForm&) override {}
  std::optional<TColor> ChooseColour(TColor) override { return std::nullopt; }
  bool ChooseFont(TFont&) override { return false; }
  bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }
};

// Not owned: the installed object must outlive its use here.
Presenter* g_presenter = nullptr;

}  // namespace

Presenter& CurrentPresenter() {
  static QuietPresenter quiet;
  return g_presenter ? *g_presenter : quiet;
}

// Null brings the quiet presenter back.
void SetPresenter(Presenter* presenter) { g_presenter = presenter; }
