/*
 * Holds the file side of the dictionaries: their folder, reading and saving them as CSV, and the
 * question asked before certificate data is merged. ReadDictionaryFile reports how the read went,
 * and the caller hands that state on to SaveDictionaryFile, which uses it to avoid writing over a
 * file whose contents never reached the grid.
 */
#include "dictionaries/dictionary_file.h"

#include <filesystem>
#include <system_error>

#include "core/file_write.h"
#include "core/presenter.h"
#include "core/program_folders.h"
#include "core/text.h"
#include "document/recovery_copy.h"
#include "platform/grid_table.h"
#include "platform/message_form.h"

namespace {

// Far larger than any dictionary of many thousand yachts or sailors.
constexpr std::size_t kMaxDictionaryBytes = std::size_t{256} << 20;

}  // namespace

std::string DictionaryFolder() {
  // The empty case must go first, as back() needs at least one character. The user path is
  // returned with a closing slash because callers append a bare file name to it: "/home/u/app"
  // becomes "/home/u/app/".
  if (UserProgramPath.empty()) return ProgramFolder();
  return UserProgramPath.back() == '/' ? UserProgramPath : UserProgramPath + "/";
}

DictionaryFileState ReadDictionaryFile(const std::string& path, TAdvStringGrid& grid) {
  // Anything standing at the path (a folder, a link to nowhere) is not a
  // missing file: it is not read, and a save never replaces it unasked.
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(NativePath(path), error))) return DictionaryFileState::Missing;
  std::string bytes;
  // A file over the size limit and one that is no CSV both count as Unread, which later makes a
  // save ask first.
  if (!ReadFileBytes(path, bytes, kMaxDictionaryBytes) || !grid.LoadFromCSVText(bytes))
    return DictionaryFileState::Unread;
  return DictionaryFileState::Read;
}

std::string DictionaryBackupName(const std::string& path) {
  std::string name = path + ".bak";
  // For yachts.csv the names tried are yachts.csv.bak, yachts.csv.1.bak, yachts.csv.2.bak and so
  // on. A link counts as taken even when its target is gone.
  for (int n = 1; FileExists(name) || std::filesystem::is_symlink(NativePath(name)); ++n)
    name = path + "." + std::to_string(n) + ".bak";
  return name;
}

// The state must be the one ReadDictionaryFile gave for this same path. It is changed after a
// successful write and at no other point.
bool SaveDictionaryFile(const TAdvStringGrid& grid, const std::string& path, DictionaryFileState& state) {
  std::error_code missing;
  // The path is looked at again, since the unread file may have been removed in the meantime; then
  // there is nothing to keep and no question.
  if (state == DictionaryFileState::Unread &&
      std::filesystem::exists(std::filesystem::symlink_status(NativePath(path), missing))) {
    const std::string backup = DictionaryBackupName(path);
    const int answer = MessageForm().SayMessage(
        "Файл справочника<br><b>" + EscapeHtml(path) + "</b><br>не удалось прочитать.<br><br>" +
            "Записать справочник, сохранив прежний файл как<br><b>" + EscapeHtml(backup) + "</b> ?",
        "Запись справочника", 1);
    if (answer != mrYes) return false;
    std::error_code error;
    // The old file is moved away before the new one is written, and a failed move ends the save
    // with that file still in its place.
    std::filesystem::rename(NativePath(path), NativePath(backup), error);
    if (error) {
      MessageForm().SayMessage("Не удалось сохранить прежний файл справочника как<br><b>" + EscapeHtml(backup) +
                                   "</b><br>" + EscapeHtml(error.message()),
                               "e", 0);
      return false;
    }
  }
  std::string error;
  if (!WriteFileAtomically(path, grid.SaveToCSVText(), &error)) {
    MessageForm().SayMessage("Не удалось записать справочник<br><b>" + EscapeHtml(path) + "</b><br>" + EscapeHtml(error),
                             "e", 0);
    return false;
  }
  // The file now matches the grid, so the next save goes through without the question.
  state = DictionaryFileState::Read;
  return true;
}

// Gives a path after the user has chosen a file that exists and answered Yes; nothing is loaded
// here. Giving up in the file dialog is silent, and a missing file is reported.
std::optional<std::string> ChooseCertificateData(const std::string& filter, const std::string& kind,
                                                 const std::string& replaced) {
  FileChoice choice;
  choice.filter = filter;
  choice.initialDir = DictionaryFolder();
  const std::optional<std::string> chosen = CurrentPresenter().ChooseOpenFile(choice);
  if (!chosen) return std::nullopt;
  if (!FileExists(*chosen)) {
    CurrentPresenter().ShowPlainMessage("Не найден файл с данными " + kind + "\n\n" + *chosen);
    return std::nullopt;
  }
  // The message is markup, so the path is escaped. The kind and the replaced text go in as given
  // and must be fit for markup.
  if (MessageForm().SayMessage("При загрузке данных <b>" + kind + "</b> из файла<br><br><b>" + EscapeHtml(*chosen) +
                                   "</b><br><br>в справочнике будут заменены " + replaced +
                                   " для всех тех яхт,<br><br>"
                                   "которые уже есть в справочнике<br><br>"
                                   "все ранее отсутствующие яхты будут добавлены в справочник",
                               "Загрузка данных " + kind, 4) != mrYes)
    return std::nullopt;
  return chosen;
}
