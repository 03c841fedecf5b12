// Start-up and shutdown of the main window: program folder and file paths,
// the command line, and the first activation that opens the recovery copy,
// the command-line file or the last regatta.
#include "shell/startup.h"

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/program_folders.h"
#include "core/decimal_point.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/ini_text.h"
#include "core/text.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/recovery_copy.h"
#include "document/regatta_file_state.h"
#include "platform/message_form.h"
#include "settings/setup_form.h"
#include "settings/skin.h"
#include "platform/window_layout.h"
#include "shell/grid_positions.h"
#include "platform/grid_table.h"

std::string LangFileName;
bool OpenFileAtStart = false;

namespace {

// A path that is empty or ends with "/" names no file.
bool HasFileNamePart(const std::string& path) { return !path.empty() && path.back() != '/'; }

bool HasFolder(const std::string& path) { return path.find('/') != std::string::npos; }

bool IsExistingFolder(const std::string& path) {
  // The overload with an error code does not throw; a path that cannot be examined counts as no
  // folder, so ReadCommandLine may take it for a file.
  std::error_code error;
  return std::filesystem::is_directory(NativePath(path), error);
}

}  // namespace

bool IsNoControlSwitch(const std::string& arg) {
  const std::string lower = Cp1251LowerCase(arg);
  return lower == "/nocontrol" || lower == "-nocontrol";
}

bool HasNoControlSwitch(const std::vector<std::string>& args) {
  // Looks at every argument, while ReadCommandLine stops at the first one that is not a switch.
  for (const std::string& arg : args)
    if (IsNoControlSwitch(arg)) return true;
  return false;
}

std::string SecondCopyQuestion() {
  const std::string lines[] = {
      "Программа " + APPLICATION_TITLE + " уже запущена",
      "",
      "Вы пытаетесь запустить ещё одну копию",
      "",
      "Cохранение данных в одном и том же файле регаты",
      "из нескольких копий программы может привести к",
      "потере информации",
      "",
      "Кроме этого будет использован один и тот же файл",
      "настроек с, возможно, разными данными, что может",
      "привести к несоответствиям в отображении информации.",
      "",
      "Нажмите \"Да\" если Вы готовы к этому и еще одна",
      "копия программы будет запущена",
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string ProgramRelativeFile(const std::string& path, const std::string& programFolder) {
  // With the program folder "/p/", "cup" gives "/p/cup", "/d/cup" stays as it is and "/d/" gives
  // an empty text. The folder is simply put in front, so it must already end with "/".
  if (!HasFileNamePart(Trim(path))) return {};
  return HasFolder(path) ? path : programFolder + path;
}

CommandLineTarget ReadCommandLine(const std::vector<std::string>& args, const std::string& programFolder) {
  CommandLineTarget target;
  // Starts at 1 because the first argument is the program path. Switches are passed over; the
  // first other argument decides and later ones are ignored.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (IsNoControlSwitch(arg)) continue;
    // A blank argument ends the search with both fields empty, so the defaults stay.
    if (IsBlank(arg)) break;
    // A folder is the program folder whether or not it ends with "/".
    if (HasFileNamePart(arg) && !IsExistingFolder(arg))
      target.regattaFile = ProgramRelativeFile(arg, programFolder);
    else
      target.programFolder = arg;
    break;
  }
  return target;
}

void SetProgramFolder(const std::string& folder) {
  // The closing "/" is needed because the file paths are made by plain joining: "/opt/ts" gives
  // "/opt/ts/TillerScores.ini". An empty folder stays empty, which leaves the bare file names.
  MainPath = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  SetupFileName = MainPath + SETUP_FILE_NAME;
  LangFileName = MainPath + LANG_FILE_NAME;
  TempFileName = MainPath + UNNAMED_RECOVERY_COPY;
}

// --- the main window's start-up

void TMainForm::CreateShellCommands() {
  FileExitItem = Window->Add<TMenuItem>("FileExit", "В&ыход");
  // The handlers hold this form's pointer, so the form must live as long as the menu items can be
  // clicked.
  FileExitItem->OnClick = [this](TMenuItem&) { FileExit(); };
  EraseRegistry = Window->Add<TMenuItem>("EraseRegistry", "Удалить настройки окон из реестра");
  EraseRegistry->OnClick = [this](TMenuItem&) { EraseRegistryClick(); };
  // Only an empty caption is filled in; one that a menu already has is kept.
  for (auto [menu, caption] : {std::pair{ResultsMenu, "&Расчеты"}, std::pair{FleetsMenu, "Флоты"},
                                std::pair{ReportMenu, "&Документы"}})
    if (menu->Caption.empty()) menu->Caption = caption;
  BindParamHandlers();
  CreateTimeCalculator();
}

void TMainForm::FormCreate(const std::vector<std::string>& args, const std::string& programFolder) {
  SetRecalcNeeded(false);
  SetApplyNeeded(false);
  while (OpenLastFile->Count() > 0) OpenLastFile->RemoveChild(OpenLastFile->Items(0));
  // Comes before the command line is read, because a regatta name without a folder is completed
  // with MainPath.
  SetProgramFolder(programFolder);
  // Keeps the folder passed in, even when the command line then moves MainPath elsewhere.
  UserProgramPath = programFolder;
  RegattaFileName.clear();
  OpenFileAtStart = false;

  const CommandLineTarget target = ReadCommandLine(args, MainPath);
  if (!target.programFolder.empty()) SetProgramFolder(target.programFolder);
  // The name is only noted here; FormActivate does the loading, after the settings have been read.
  if (!target.regattaFile.empty()) {
    RegattaFileName = target.regattaFile;
    OpenFileAtStart = true;
  }

  RegattaPageControl->Visible = false;
  RegattaReady = false;
  DecimalPoint = LocaleDecimalPoint();
  ReportMenu->Enabled = false;
  ResultsMenu->Enabled = false;
  FleetsMenu->Enabled = false;
}

void TMainForm::ReadStartupSettings() {
  std::string bytes;
  if (!FileExists(SetupFileName) || !ReadFileBytes(SetupFileName, bytes, std::size_t{64} << 20)) {
    // Reports translate, and the report-language list offers its languages,
    // from the first start on, settings file or not.
    LoadLang();
    return;
  }
  IniText ini;
  ini.SetText(bytes);
  // Precedes the question about automatic reload below, which is asked of the loaded settings.
  LoadSetup(ini.Lines());
  SetFonts();

  // A regatta from the command line has already filled the name, so it wins over the last one and
  // no saved position is read for it.
  if (IsBlank(RegattaFileName) && Settings().IsTicked("AutoReload")) {
    std::string last = IniReadString(ini, "LastRegatta", "FileName", "");
    // The section may hold the name under a second key, tried when "FileName" is missing or blank.
    if (IsBlank(last)) last = IniReadString(ini, "LastRegatta", "LastRegatta", "");
    RegattaFileName = ProgramRelativeFile(last, MainPath);
    TGridPositions& saved = State<TGridPositions>();
    // A missing value becomes -1, which RestoreStartPosition treats as no saved position.
    saved.SavedPage = IniReadInt(ini, "LastRegatta", "PageNum", -1);
    saved.SavedClassRow = IniReadInt(ini, "LastRegatta", "ClassRow", -1);
    saved.SavedClassCol = IniReadInt(ini, "LastRegatta", "ClassCol", -1);
    saved.SavedRacesRow = IniReadInt(ini, "LastRegatta", "RacesRow", -1);
    saved.SavedRacesCol = IniReadInt(ini, "LastRegatta", "RacesCol", -1);
    // Set even when the name came out empty; FormActivate checks the name as well before it loads.
    OpenFileAtStart = true;
  }

  // At least 15 keys are tried: a history length of 5 still reads 15, one of 30 reads 30. Gaps in
  // the numbering are passed over.
  const int keys = std::max(15, Settings().HistoryLength());
  for (int n = 1; n <= keys; ++n) {
    const std::string file = IniReadString(ini, "History", "LastFile" + std::to_string(n), "");
    // A name without a folder is taken to lie in the program folder.
    if (!IsBlank(file)) AddNewHistory(HasFolder(file) ? file : MainPath + file, -1);
  }
}

void TMainForm::FormActivate() {
  // The window can be activated many times in a run; the start-up work belongs to the first one
  // alone.
  if (StartupDone) return;
  StartupDone = true;

  ClearAllData(true, true, true);
  RegTypeSet(1);
  ApplyGridSkin(*RegClasses);
  ApplyGridSkin(*RacesGrid);

  if (ScreenWidth() < 800) {
    MessageForm().MessageTimer = 7;
    MessageForm().SayMessage(
        "Для удобства работы с программой\n"
        "рекомендуется установить размер экрана не менее 800х600\n"
        "иначе некоторые элементы окон ввода будут недоступны\n",
        "Размер экрана мал", 0);
  }

  TGridPositions& saved = State<TGridPositions>();
  // Reset before the settings are read, since ReadStartupSettings fills these only when it takes
  // up the last regatta.
  saved.SavedPage = saved.SavedClassRow = saved.SavedClassCol = saved.SavedRacesRow = saved.SavedRacesCol = -1;
  while (HistoryMenu->Count() > 0) HistoryMenu->RemoveChild(HistoryMenu->Items(0));
  ReadStartupSettings();

  // The work of a run that ended abnormally comes first.
  const std::string unnamedCopy = MainPath + UNNAMED_RECOVERY_COPY;
  TempFileName = unnamedCopy;
  if (FileExists(unnamedCopy)) {
    // The copy is deleted only after it has loaded. If loading fails, the file stays on disk and
    // the start goes on to the command-line file or the last regatta.
    if (LoadRegatta(unnamedCopy, 0, false)) {
      DeleteRecoveryCopy(unnamedCopy);
      // Keeps the load below from replacing the recovered data.
      OpenFileAtStart = false;
      // Recovered work is marked as changed, as it comes from the recovery copy and not from a
      // saved regatta file.
      IsChanged->SetChecked(true);
      UpdateMainCaption();
    }
  }

  if (OpenFileAtStart && !IsBlank(RegattaFileName)) {
    // The path is copied because the global name is cleared before the load.
    const std::string path = RegattaFileName;
    RegattaFileName.clear();  // stays empty when the load fails
    if (LoadRegatta(path, saved.SavedPage, false)) RestoreStartPosition();
  }
  // Without a regatta to go back to, the keys start where a file opened on
  // its regatta page would put them.
  if (!FocusRequest && RegattaPageControl->ActivePageIndex() == 0) FocusRequest = PageKeysControl(*this, 0);
  ShowRegattaControls(true);
  UpdateMainCaption();
}

void TMainForm::RestoreStartPosition() {
  const TGridPositions& saved = State<TGridPositions>();
  // Page 0 is the regatta page, 1 the races and 2 upwards the classes.
  const int page = RegattaPageControl->ActivePageIndex();
  if (page >= 2) {
    const TTabSheet* active = RegattaPageControl->ActivePage();
    // SelectClassPage must run before CurClassGrid is tested and used. The footer rows are no
    // valid target: with 10 rows and one footer, the highest saved row accepted is 8.
    if (SelectClassPage(active->Caption, true, "") && CurClassGrid && saved.SavedClassRow >= 0 && saved.SavedClassCol >= 0 &&
        saved.SavedClassRow < CurClassGrid->RowCount() - CurClassGrid->FixedFooters() &&
        saved.SavedClassCol < CurClassGrid->ColCount()) {
      // The lower limit keeps the cursor out of the fixed cells: a saved row 0 with one fixed row
      // becomes 1.
      CurClassGrid->SetRow(std::max(CurClassGrid->FixedRows(), saved.SavedClassRow));
      CurClassGrid->SetCol(std::max(CurClassGrid->FixedCols(), saved.SavedClassCol));
    }
  } else if (page == 1) {
    if (saved.SavedRacesRow >= 0 && saved.SavedRacesCol >= 0 && saved.SavedRacesRow < RacesGrid->RowCount() &&
        saved.SavedRacesCol < RacesGrid->ColCount()) {
      // The races grid may have changed since the position was saved, so the position was checked
      // against its present size; here it is also kept off the fixed cells.
      RacesGrid->SetRow(std::max(RacesGrid->FixedRows(), saved.SavedRacesRow));
      RacesGrid->SetCol(std::max(RacesGrid->FixedCols(), saved.SavedRacesCol));
    }
  }
  // A null result leaves an earlier focus request in place.
  if (TComponent* keys = PageKeysControl(*this, page)) FocusRequest = keys;
}

TComponent* PageKeysControl(TMainForm& form, int page) {
  // While the regatta has no name the keys go to the name field, afterwards to the class list.
  if (page == 0) return form.RegName->Lines().empty() ? static_cast<TComponent*>(form.RegName) : form.RegClasses;
  if (page == 1) return form.RacesGrid;
  // Pages from 2 on are looked up by index; one outside the page control gives null.
  if (page < 0 || page >= form.RegattaPageControl->PageCount()) return nullptr;
  return TMainForm::PageClassGrid(form.RegattaPageControl->Page(page));
}

void TMainForm::FileExit() {
  // Without a close callback the command does nothing.
  if (CloseMainWindow) CloseMainWindow();
}

void TMainForm::FormClose() {
  // A write still under way is finished, and its failure said, while the
  // window can still say it.
  FinishFileWrites();
  // Called while MainFormClosing is still unset; that flag is raised last.
  if (MainFormRegistry) MainFormRegistry(false);
  MainFormClosing = true;
}

void TMainForm::EraseRegistryClick() {
  // The stored layouts are erased first, and the callback runs afterwards with true, where closing
  // passes false.
  LayoutRegistry().EraseAll();
  if (MainFormRegistry) MainFormRegistry(true);
}
