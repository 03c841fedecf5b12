/*
 * Finds and shows the program's help pages, vets documents before the desktop opens them, and
 * builds the about window and the Help menu. A help command names a page; ShowViewer resolves its
 * path, checks it without opening it, loads it into the window kept for that kind, and then calls
 * the installed display function or else the desktop. Print templates pass the same check but are
 * then opened for real. The windows and the display function are shared by the whole program, so
 * the function has to be installed before the first help command for that command to use it.
 */
#include "shell/help_viewers.h"
#include "shell/window_commands.h"

#include <array>
#include <filesystem>
#include <memory>

#include "core/constants.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/text.h"
#include "document/main_form.h"
#include "document/recovery_copy.h"
#include "document/regatta_file_keys.h"
#include "core/presenter.h"
#include "platform/message_form.h"
#include "settings/setup_form.h"
#include "platform/grid_table.h"
#include "platform/key_codes.h"

namespace {

// Owns the windows, one slot for each HelpViewerKind, empty until that kind is first shown. A
// further kind needs a larger array and another entry in the names table of ShowViewer.
std::array<std::unique_ptr<THelpForm>, 3> viewers;
// While this is empty, pages are handed to the desktop.
std::function<bool(THelpForm&)> viewerShow;

// Extensions of files that the desktop would run rather than show.
bool IsProgramExtension(const std::string& path) {
  const size_t dot = path.rfind('.');
  // A slash after the last dot means that the dot belongs to a folder, as in "/a.b/readme", so the
  // file has no extension.
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
  // Upper case makes the test blind to case: "start.Sh" is compared as "SH" and matches.
  const std::string ext = Cp1251UpperCase(path.substr(dot + 1));
  for (const char* program : {"DESKTOP", "SH", "BASH", "EXE", "COM", "BAT", "CMD", "MSI", "JAR", "APPIMAGE", "RUN",
                              "BIN", "PY", "PL", "RB"})
    if (ext == program) return true;
  return false;
}

void ShowViewer(TMainForm& form, HelpViewerKind kind, const std::string& fileName, const char* caption) {
  const std::string path = HelpFilePath(fileName);
  if (!FileExists(path)) {
    MessageForm().SayMessage("Не найден файл справки \n\n<b>" + EscapeHtml(path), "e", 0);
    return;
  }
  // The find-only call runs the document checks without opening anything. It reports a problem
  // itself, so no second message is given here.
  if (!form.OpenAnyFile(path, true, "")) return;
  // A reference, so that the window created below is stored in the array and found again by the
  // next call.
  auto& viewer = viewers[static_cast<size_t>(kind)];
  if (!viewer) {
    // The order must follow the values of HelpViewerKind, since the kind is used as the index.
    static const char* const names[] = {"HelpForm", "PPGForm", "PKGForm"};
    // The caption is taken when the window is made; later pages of the same kind keep it. The
    // guide and the FAQ share a window and pass the same caption.
    viewer = std::make_unique<THelpForm>(names[static_cast<size_t>(kind)], caption);
  }
  // The page is loaded before the display function is called, so the function receives a viewer
  // that already knows its page.
  viewer->WebBrowser->Navigate(path);
  // Without a viewer of its own the page goes to the user's browser.
  const bool shown = viewerShow ? viewerShow(*viewer) : CurrentPresenter().OpenExternal(path);
  if (!shown)
    MessageForm().SayMessage("Невозможно отобразить файл \n<b>" + EscapeHtml(path) + "\n\nПопробуйте открыть его самостоятельно",
                             "e", 0);
}

}  // namespace

THelpForm::THelpForm(std::string name, std::string caption) : TForm(std::move(name), "THelpForm") {
  Caption = std::move(caption);
  // The button bar over the page, which takes the rest of the window.
  Layout.Kind = TLayoutKind::Grid;
  // The bar's row does not stretch; the page's row takes all the spare height.
  Layout.RowStretch = {0, 1};
  auto* bar = Add<TPanel>("TopPanel");
  bar->Layout.Kind = TLayoutKind::Row;
  BackButton = bar->Add<TButton>("BackButton", "Назад");
  HomeButton = bar->Add<TButton>("HomeButton", "В начало");
  ForwardButton = bar->Add<TButton>("ForwardButton", "Вперед");
  ViewPrintButton = bar->Add<TButton>("ViewPrintButton", "Печать...");
  WebBrowser = Add<TWebBrowser>("WebBrowser");
  bar->PlaceAt(0, 0);
  WebBrowser->PlaceAt(1, 0);
  // The handlers keep this form's address, so it must not be moved once built. The viewers array
  // holds it by pointer, which keeps the address fixed.
  BackButton->OnClick = [this](TComponent&) { BackButtonClick(); };
  HomeButton->OnClick = [this](TComponent&) { HomeButtonClick(); };
  ForwardButton->OnClick = [this](TComponent&) { ForwardButtonClick(); };
  ViewPrintButton->OnClick = [this](TComponent&) { ViewPrintButtonClick(); };
  WebBrowser->OnDownloadComplete = [this] { WebBrowserDownloadComplete(); };
}

void THelpForm::ViewPrintButtonClick() {
  // Without an installed print preview the button does nothing.
  if (WebBrowser->OnPrintPreview) WebBrowser->OnPrintPreview();
}

void THelpForm::WebBrowserDownloadComplete() {
  // The first page that finishes loading becomes the home page, and later downloads leave it
  // alone. In the shared window this may be either the guide or the FAQ, whichever was opened
  // first.
  if (HomePage.empty()) HomePage = WebBrowser->LocationURL();
}

void THelpForm::FormKeyDown(int key) {
  // Escape hides the window but does not destroy it, so its home page is still there when it is
  // shown again.
  if (key == kKeyEscape) Visible = false;
}

// Null until a page of that kind has been shown. The array keeps ownership, so callers must not
// delete the result.
THelpForm* HelpViewer(HelpViewerKind kind) { return viewers[static_cast<size_t>(kind)].get(); }

void SetHelpViewerShow(std::function<bool(THelpForm&)> show) { viewerShow = std::move(show); }

// Returns the reason for refusing a document, as text for the user, or an empty string when there
// is none.
std::string DocumentOpenProblem(const std::string& path) {
  std::error_code error;
  // The overload with an error code reports failures without throwing. It follows symbolic links,
  // so the tests below concern the file a link points to.
  const auto status = std::filesystem::status(NativePath(path), error);
  if (error || !std::filesystem::exists(status)) return "Файл не найден (код ошибки 2)";
  // Folders, devices and pipes exist too but are not documents, hence a test apart from the one
  // for existence.
  if (!std::filesystem::is_regular_file(status)) return "Это не файл документа";
  using std::filesystem::perms;
  const perms exec = perms::owner_exec | perms::group_exec | perms::others_exec;
  // Either sign is enough: an execute bit for anyone, or a program's extension on a file without
  // such a bit. A document whose execute bit is set is therefore refused as well.
  if ((status.permissions() & exec) != perms::none || IsProgramExtension(path))
    return "Файл является программой; программы из TillerScores не запускаются";
  return {};
}

namespace {

// The folder of the running executable, where a build keeps the files the
// program ships; empty when the system does not tell.
std::string ExecutableFolder() {
  std::error_code error;
  // This link exists on Linux. Elsewhere the call reports an error and the empty result makes
  // HelpFilePath skip the shipped copies.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // The path is converted to the program's own encoding and ends in a slash, so a file name can be
  // appended directly.
  return Utf8ToCp1251(exe.parent_path().string()) + "/";
}

}  // namespace

std::string HelpFilePath(const std::string& fileName) {
  // The user's own copy in the program folder wins over the shipped one,
  // which lies beside the executable in a build and in the share folder
  // once installed.
  const std::string inProgramFolder = ProgramFolder() + fileName;
  if (FileExists(inProgramFolder)) return inProgramFolder;
  const std::string exeFolder = ExecutableFolder();
  if (exeFolder.empty()) return inProgramFolder;
  // Tried in order. For an executable in /usr/bin/ the second candidate is
  // /usr/bin/../share/tillerscores/ plus the file name.
  for (const std::string& candidate : {exeFolder + fileName, exeFolder + "../share/tillerscores/" + fileName})
    if (FileExists(candidate)) return candidate;
  // When no copy exists the path in the program folder is returned, so the message about the
  // missing file names a place where the user can put one.
  return inProgramFolder;
}

TAboutForm::TAboutForm() : TForm("AboutForm", "TAboutForm") {
  Caption = "Программа подсчета результатов парусных гонок";
  auto* name = Add<TGroupBox>("ProgramGroup", "Программа");
  name->Add<TLabel>("ProgramName", "TillerScores");
  auto* version = Add<TGroupBox>("VersionGroup", "Версия программы");
  Version = version->Add<TLabel>("Version", TMainForm::ProgramVersion());
  auto* thanks = Add<TButton>("ThanksButton", "Спасибо");
  // A button with a modal result ends ShowModal, so no click handler is needed.
  thanks->ModalResult = mrOk;
}

// --- the main window's commands

std::string TMainForm::ProgramVersion() { return REGATTA_FILE_VERSION; }

bool TMainForm::OpenAnyFile(const std::string& path, bool findOnly, const std::string& /*parameters*/) {
  // The desktop opens documents without command-line parameters.
  const std::string full = path.find('/') == std::string::npos ? ProgramFolder() + path : path;
  // Also checked in find-only mode. A bare file name has been placed in the program folder before
  // this; a path with a slash is taken as given.
  std::string problem = DocumentOpenProblem(full);
  // The conditions run from left to right, so the desktop is asked only when the document passed
  // the checks and opening was requested.
  if (problem.empty() && !findOnly && !CurrentPresenter().OpenExternal(full))
    problem = "На вашем компьютере нет программы для работы с файлами данного типа";
  if (problem.empty()) return true;
  MessageForm().SayMessage("Невозможно открыть файл\n\n<b>" + EscapeHtml(full) + "\n\n" + problem, "e", 0);
  return false;
}

void TMainForm::PrintTemplate(TMenuItem& item) {
  const TAdvStringGrid& grid = *Settings().TemplatesGrid;
  // The menu text carries "&" marks for its shortcut letters, which the settings table need not
  // have, so they are removed before the names are compared.
  const std::string caption = Trim(DeleteChars("&", item.Caption));
  const int nameCol = grid.FixedCols();
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    if (!SameText(Trim(grid.Cells(nameCol, r)), caption)) continue;
    const std::string file = Trim(grid.Cells(nameCol + 1, r));
    // A row with the right name but no file is passed over, and the search goes on to a later row
    // of the same name.
    if (IsBlank(file)) continue;
    // The first usable row settles it: if its file cannot be opened, the message is shown and no
    // other row is tried. If no row matches, nothing happens.
    OpenAnyFile(file, false, "");
    return;
  }
}

void TMainForm::SetTemplatesClick() {
  // The templates page is chosen first, so that it is the active one when the settings command
  // runs.
  Settings().SetupPages->SetActivePage(Settings().TemplatesSheet);
  SetupItemClick();
}

void TMainForm::HelpContents() {
  ShowViewer(*this, HelpViewerKind::Help, "TillerScores.htm", "Как работать с программой");
}

void TMainForm::HelpFaqClick() {
  ShowViewer(*this, HelpViewerKind::Help, "TillerScoresFAQ.htm", "Как работать с программой");
}

void TMainForm::HelpPpgClick() {
  ShowViewer(*this, HelpViewerKind::Ppg, "TillerScoresPpg.htm",
             "ППГ 2001-2004 : приложение А. Подведение результатов соревнований");
}

void TMainForm::HelpPkgClick() {
  ShowViewer(*this, HelpViewerKind::Pkg, "TillerScoresPkg.htm", "ПКГ-2001 : правила крейсерских гонок ");
}

void TMainForm::HelpWWWClick() { CurrentPresenter().OpenExternal(MY_URL); }

void TMainForm::HelpAbout() {
  TAboutForm about;
  // The regatta's controls are hidden while the about window is up. ShowModal returns when it is
  // closed, and the call after it brings them back, so the two calls must stay paired.
  ShowRegattaControls(false);
  about.ShowModal();
  ShowRegattaControls(true);
}

MenuDecl HelpMenu(TMainForm& f) {
  // Each command keeps a reference to the main form, so the menu must not be used after the form
  // is gone.
  return {"",
          "Помо&щь",
          {Command("&Как работать с программой", [&f] { f.HelpContents(); }, "F1"),
           Command("Вопросы и ответы (FAQ)", [&f] { f.HelpFaqClick(); }),
           Command("Выписка из ППГ 2009-2012", [&f] { f.HelpPpgClick(); }),
           Command("Правила крейсерских гонок (ПКГ-2005)", [&f] { f.HelpPkgClick(); }), Separator(),
           Command("&О программе...", [&f] { f.HelpAbout(); })},
          nullptr,
          false};
}
