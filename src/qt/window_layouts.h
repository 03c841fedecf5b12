#pragma once
// Window layouts kept in QSettings under the application's name, one group
// per window, and the common set-up of every window.
#include <string>
#include <vector>

#include "platform/window_layout.h"

class QWidget;

class QtLayoutStore : public LayoutStore {
 public:
  bool HasSection(const std::string& section) const override;
  std::optional<int> Read(const std::string& section, const std::string& name) const override;
  void Write(const std::string& section, const std::string& name, int value) override;
  void Flush() override;
  void EraseAll() override;
};

TBounds WidgetBounds(const QWidget& window);
void SetWidgetBounds(QWidget& window, const TBounds& bounds);

// Saves or restores a window's size and the widths of its grids.
void WindowLayout(QWidget& window, bool restore, const std::vector<TAdvStringGrid*>& grids = {});

// A dialog's stored size, never smaller than its contents need nor larger
// than the screen, centred there (a stored place may lie off the screen).
void RestoreDialogLayout(QWidget& window, const std::vector<TAdvStringGrid*>& grids);

// Common set-up of a window when it is built: centred on the screen.
void PrepareForm(QWidget& window);
