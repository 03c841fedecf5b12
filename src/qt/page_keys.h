#pragma once
// Ctrl+PgDn and Ctrl+PgUp turn the pages of a window from wherever its
// focus is, as Ctrl+Tab and Ctrl+Shift+Tab do: those of the page set that
// holds the focus, or else of the window's first shown page set. The focus
// moves onto the page shown.
class QWidget;

void InstallPageKeys(QWidget& window);
