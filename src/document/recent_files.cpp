// The recent-files list: the entries of OpenLastFile, newest first, with
// their copy in the open button's drop-down HistoryMenu.
#include "core/cp1251.h"
#include "core/text.h"
#include "document/main_form.h"
#include "settings/setup_form.h"

namespace {

// Menus may put accelerator marks into captions.
std::string PathOfCaption(const std::string& caption) { return DeleteChars("&", caption); }

// Items are kept and renamed in place rather than made anew, so the item
// whose click is being handled is not destroyed under it.
void RefillMenu(TMenuItem* menu, const std::vector<std::string>& captions, const std::string& prefix,
                const std::function<void(TMenuItem&)>& onClick) {
  const int count = static_cast<int>(captions.size());
  while (menu->Count() > count) menu->RemoveChild(menu->Items(menu->Count() - 1));
  for (int i = 0; i < count; ++i) {
    TMenuItem* item = i < menu->Count() ? menu->Items(i) : menu->Add<TMenuItem>(prefix + std::to_string(i));
    item->Caption = captions[static_cast<size_t>(i)];
    item->Tag = i;
    if (!item->OnClick) item->OnClick = onClick;
  }
}

// The captions without the path's entries (compared ignoring case).
std::vector<std::string> WithoutPath(const std::vector<std::string>& captions, const std::string& path) {
  const std::string wanted = Cp1251UpperCase(PathOfCaption(path));
  std::vector<std::string> kept;
  for (const std::string& caption : captions)
    if (Cp1251UpperCase(PathOfCaption(caption)) != wanted) kept.push_back(caption);
  return kept;
}

}  // namespace

std::vector<std::string> TMainForm::RecentFiles() const {
  std::vector<std::string> paths;
  for (int i = 0; i < OpenLastFile->Count(); ++i) paths.push_back(OpenLastFile->Items(i)->Caption);
  return paths;
}

void TMainForm::DeleteFromHistory(const std::string& path) {
  RefillMenu(OpenLastFile, WithoutPath(RecentFiles(), path), "LastFile_",
             [this](TMenuItem& item) { SelectLastFileMenu(item); });
  CreateHistory();
  SaveHistory();
}

void TMainForm::AddNewHistory(const std::string& path, int position) {
  std::vector<std::string> paths = WithoutPath(RecentFiles(), path);
  if (position >= 0)
    paths.insert(paths.begin(), path);
  else
    paths.push_back(path);
  RefillMenu(OpenLastFile, paths, "LastFile_", [this](TMenuItem& item) { SelectLastFileMenu(item); });
  CreateHistory();
  if (position >= 0) SaveHistory();
}

void TMainForm::CreateHistory() {
  // The list keeps the length the settings give now (0: no limit).
  std::vector<std::string> paths = RecentFiles();
  const int length = Settings().HistoryLength();
  if (length > 0 && static_cast<int>(paths.size()) > length) {
    paths.resize(static_cast<size_t>(length));
    RefillMenu(OpenLastFile, paths, "LastFile_", [this](TMenuItem& item) { SelectLastFileMenu(item); });
  }
  RefillMenu(HistoryMenu, paths, "HistoryMenuItem_", [this](TMenuItem& item) { SelectHistoryMenu(item); });
}

void TMainForm::SelectLastFileMenu(TMenuItem& item) { LoadNewFile(PathOfCaption(item.Caption)); }

void TMainForm::SelectHistoryMenu(TMenuItem& item) { LoadNewFile(PathOfCaption(item.Caption)); }
