// The File commands: the save question, New, Open, Add, Save and Save As.
// Saving never destroys the old file (the writer renames a finished file
// over it); a failed save keeps the file name, the changed mark and the
// recovery copy, and the recent-files list changes only after a success.
#include "core/races_columns.h"
#include "core/file_write.h"
#include "core/paths.h"
#include "core/ini_text.h"
#include "core/text.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/recovery_copy.h"
#include "document/regatta_file_keys.h"
#include "document/regatta_file_state.h"
#include "document/regatta_reader.h"
#include "document/subsystem_hooks.h"
#include "core/presenter.h"
#include "platform/message_form.h"
#include "platform/write_queue.h"
#include "document/regatta_kind_form.h"

namespace {

const std::string kRegattaFilter = "Регаты|*.rgd";

// The folder the open and save dialogs start in: that of the open regatta;
// none for an unnamed one (the chooser then starts where the user last was,
// not in the program's own folder).
std::string StartFolder() {
  return PathFileName(RegattaFileName).empty() ? std::string() : PathFolder(RegattaFileName);
}

// Whether an existing regatta file carries the lock.
bool IsLockedFile(const std::string& path) {
  std::string bytes;
  if (!FileExists(path) || !ReadFileBytes(path, bytes, std::size_t{1} << 30)) return false;
  IniText text;
  text.SetText(bytes);
  return IniReadBool(text, SECTION_PARAMS, "IsReadonly", false);
}

}  // namespace

// A copy still queued would come back after the removal.
void TMainForm::DropRecoveryCopy() {
  FileWrites().Forget(TempFileName);
  DeleteRecoveryCopy(TempFileName);
}

std::optional<std::string> ChooseRegattaToOpen() {
  FileChoice choice;
  choice.filter = kRegattaFilter;
  choice.initialDir = StartFolder();
  std::optional<std::string> chosen = CurrentPresenter().ChooseOpenFile(choice);
  if (chosen && chosen->empty()) chosen.reset();
  return chosen;
}

bool TMainForm::SaveTemp() {
  // Marked first, so that the copy carries the mark too.
  IsChanged->SetChecked(true);
  // Without a program folder the copy would land in whatever folder the
  // program was started from: none is written, the change is still marked.
  bool saved = false;
  if (!ProgramFolder().empty()) {
    if (TempFileName.empty()) TempFileName = ProgramFolder() + UNNAMED_RECOVERY_COPY;
    saved = SaveRegatta(TempFileName);
  }
  // The copy holds every change so far: left due (marking the regatta
  // makes it due), it would be written again and again with nothing new.
  if (saved) RecoveryCopyDue = false;
  return saved;
}

int TMainForm::SaveJob(TComponent* sender, const std::string& prefix) {
  int result = mrYes;
  if (RegattaPageControl->Visible && (IsChanged->Checked() || ReportsIsChanged->Checked())) {
    if (IsReadonly->Checked()) {
      result = MessageForm().SayMessage(
          "Файл регаты заблокирован и измененные данные не могут быть в нем сохранены.<br><br>"
          "Хотите сохранить текущие изменения регаты под другим именем ?",
          "w", 4);
      if (result == mrYes) {
        // The caller stops even after a successful save: the data now live
        // in another file than the one the user was working with.
        RegFileSaveAs();
        result = mrCancel;
      } else {
        DropRecoveryCopy();
      }
    } else {
      std::string text = prefix + EscapeHtml(JoinList(RegName->Lines(), "\n")) + "\n\n<b>Были внесены изменения:";
      if (IsChanged->Checked()) text += "\n\n<b>   - в данные регаты";
      if (ReportsIsChanged->Checked()) text += "\n\n<b>   - в настройки отчетов";
      text += "\n\n<b>Сохранить изменения в файле ?\n\n" + EscapeHtml(RegattaFileName);
      result = MessageForm().SayMessage(text, "", 3);
      if (result == mrYes) {
        if (MakeRecalc->Enabled) MakeRecalcClick(sender);
        if (MakeParams->Enabled) MakeParamsClick(sender);
        if (!RegFileSave()) result = mrCancel;
      }
      if (result != mrCancel) {
        DropRecoveryCopy();
        IsChanged->SetChecked(false);
        UpdateMainCaption();
      }
    }
  } else {
    DropRecoveryCopy();
  }
  SaveSetup();
  return result;
}

bool TMainForm::FormCloseQuery() {
  if (SaveJob(nullptr, "") == mrCancel) return false;
  return !Subsystems().MayQuit || Subsystems().MayQuit(*this);
}

// The columns one regatta hid never leak into the next one.
void TMainForm::ResetHiddenColumns() {
  AutoHiddenColumns.clear();
  for (TRacesGridColumn& column : RacesGridColumns) column.Hidden = false;
}

bool TMainForm::LoadNewFile(const std::string& path) {
  if (SaveJob(nullptr, "") == mrCancel) return false;
  // The automatic rules rebuild the set for every class as it is laid out.
  AutoHiddenColumns.clear();
  return LoadRegatta(path, 0, false);
}

void TMainForm::FileNew() {
  if (SaveJob(nullptr, "") == mrCancel) return;
  ClearAllData(true, true, true);
  ResetHiddenColumns();
  RegattaFileName.clear();

  RegTypeSet(AskRegattaKind());

  ShowRegattaControls(true);
  RegattaReady = true;
  SelectMenu->Enabled = true;
  SelectPage(0, nullptr, true);
  // The scorer types the new regatta's name first, not blind through the tabs.
  FocusRequest = RegName;

  TempFileName = ProgramFolder() + UNNAMED_RECOVERY_COPY;
  DropRecoveryCopy();
  IsChanged->SetChecked(true);
  UpdateMainCaption();
}

void TMainForm::FileOpen() {
  if (const std::optional<std::string> chosen = ChooseRegattaToOpen()) LoadNewFile(*chosen);
}

bool TMainForm::FileSave() {
  if (IsReadonly->Checked()) {
    MessageForm().SayMessage(
        "Файл регаты заблокирован от изменения. <br>Текущие данные не могут быть в нем сохранены<br><br>"
        "При необходимости сохраните данные регаты под другим именем файла",
        "e", 0);
    return false;
  }
  return RegFileSave();
}

bool TMainForm::FileSaveAs() { return RegFileSaveAs(); }

bool TMainForm::RegFileSave() {
  if (!RegattaPageControl->Visible) return false;
  if (PathFileName(RegattaFileName).empty()) return RegFileSaveAs();
  if (!SaveRegatta(RegattaFileName)) return false;
  AddNewHistory(RegattaFileName, 1);
  DropRecoveryCopy();
  UpdateMainCaption();
  return true;
}

bool TMainForm::RegFileSaveAs() {
  if (!RegattaPageControl->Visible) return false;
  FileChoice choice;
  choice.title = "Сохранение данных";
  choice.filter = kRegattaFilter;
  choice.defaultExt = "rgd";
  choice.initialDir = StartFolder();
  choice.fileName =
      PathFileName(RegattaFileName).empty() ? SafeFileName(JoinList(RegName->Lines(), " ")) : RegattaFileName;
  const std::optional<std::string> chosen = CurrentPresenter().ChooseSaveFile(choice);
  if (!chosen || chosen->empty()) return false;

  if (IsLockedFile(*chosen)) {
    MessageForm().SayMessage("Выбранный для сохранения файл регаты <br><br><b>" + EscapeHtml(*chosen) +
                                 "</b><br><br>уже существует и заблокирован от изменения.<br><br>"
                                 "Сохраните данные регаты под другим именем файла",
                             "e", 0);
    return false;
  }
  // The document takes the new name only once it is safely in that file.
  if (!SaveRegatta(*chosen)) return false;
  RegattaFileName = *chosen;
  AddNewHistory(RegattaFileName, 1);
  DropRecoveryCopy();
  TempFileName = ProgramFolder() + RecoveryCopyName(RegattaFileName);
  UpdateMainCaption();
  return true;
}
