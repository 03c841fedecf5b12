#pragma once
// The menu "Прочие документы": the documents the user listed in the settings'
// templates grid, each opened with its own program.

// A document item's ImageName: this prefix and the document's path; the
// view shows the icon that the desktop gives for that file.
inline const char* const DOCUMENT_ICON_PREFIX = "file:";
// Items the menu is designed with before its document items: "Настроить
// это меню..." and a separator; then eight reusable placeholders.
inline constexpr int DOCS_MENU_FIRST_DOCUMENT = 2;
inline constexpr int DOCS_MENU_PLACEHOLDERS = 8;
