#include "qt/tool_icons.h"

#include <utility>

#include "qt/png_picture.h"

namespace {

// Picture names of the declarations and the freedesktop names a theme knows
// them by.
constexpr std::pair<const char*, const char*> kThemeNames[] = {
    {"new", "document-new"},
    {"open", "document-open"},
    {"save", "document-save"},
    {"save-as", "document-save-as"},
    {"add", "list-add"},
    {"edit", "document-properties"},
    {"delete", "edit-delete"},
    {"find", "edit-find"},
    {"replace", "edit-find-replace"},
    {"short-lines", "format-justify-fill"},
    {"columns", "view-column"},
    {"places", "view-sort-ascending"},
    {"protocols", "view-list-text"},
    {"all-classes", "view-refresh"},
    {"results", "x-office-spreadsheet"},
    {"official", "x-office-document"},
    {"document", "x-office-document"},
    {"sailors", "system-users"},
    {"yachts", "applications-boats"},
    {"recalc", "view-refresh"},
    {"apply", "dialog-ok-apply"},
    {"lock", "system-lock-screen"},
};

}  // namespace

// The pictures are compiled into the library; a static library's resources
// are registered by hand (and outside any namespace).
static void LoadOwnPictures() {
  static const bool loaded = [] {
    Q_INIT_RESOURCE(tiller_icons);
    return true;
  }();
  (void)loaded;
}

QString ThemeIconName(const std::string& name) {
  for (const auto& [own, theme] : kThemeNames)
    if (name == own) return QString::fromLatin1(theme);
  return {};
}

QIcon ToolIcon(const std::string& name) {
  const QString theme = ThemeIconName(name);
  if (theme.isEmpty()) return {};
  LoadOwnPictures();
  const QString own = QStringLiteral(":/icons/") + QString::fromLatin1(name.c_str()) + QStringLiteral(".png");
  return QIcon::fromTheme(theme, PngIcon({own}));
}
