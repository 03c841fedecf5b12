#pragma once
// What the common window set-up needs of the screen: its size, text
// measuring and the busy cursor. The Qt face fills the hooks at start-up;
// headless runs keep the defaults (a 1024 by 768 screen, 7 pixels a
// character, no cursor).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TAdvStringGrid;

struct ScreenHooks {
  std::function<int()> ScreenWidth;
  std::function<int()> ScreenHeight;
  // Width in pixels of a cp1251 text in the main font, bold or not.
  std::function<int(const std::string& text, bool bold)> TextWidth;
  std::function<void(bool on)> BusyCursor;
};

ScreenHooks& Screen();

int ScreenWidth();
int ScreenHeight();
int MeasureText(const std::string& text, bool bold);

// Hourglass on or off. Calls do not nest: one off ends any number of ons.
void SetBusyCursor(bool on);
bool BusyCursorOn();

// --- window layouts ("the registry")
// Window sizes, the bounds of one panel and one control, and grid column
// widths are kept between runs in one section per window, named after the
// window. Values are whole pixels.

class LayoutStore {
 public:
  virtual ~LayoutStore() = default;
  virtual bool HasSection(const std::string& section) const = 0;
  virtual std::optional<int> Read(const std::string& section, const std::string& name) const = 0;
  virtual void Write(const std::string& section, const std::string& name, int value) = 0;
  virtual void Flush() = 0;
  // Removes every section of the program.
  virtual void EraseAll() = 0;
};

// Keeps the layouts in memory only (tests, and runs without a display).
class MemoryLayoutStore : public LayoutStore {
 public:
  bool HasSection(const std::string& section) const override;
  std::optional<int> Read(const std::string& section, const std::string& name) const override;
  void Write(const std::string& section, const std::string& name, int value) override;
  void Flush() override {}
  void EraseAll() override { sections_.clear(); }

 private:
  std::map<std::string, std::map<std::string, int>> sections_;
};

// The store in use: a memory store until the Qt face installs its own.
LayoutStore& LayoutRegistry();
void SetLayoutRegistry(LayoutStore* store);

struct TBounds {
  int Top = 0;
  int Left = 0;
  int Width = 0;
  int Height = 0;
};

// A panel or a further control whose bounds a window keeps.
struct LayoutPart {
  std::string Name;
  TBounds* Bounds = nullptr;
};

// Number of monitors (the Qt face fills it; 1 by default).
int MonitorCount();
void SetMonitorCountSource(std::function<int()> source);

// Centres a window on the screen; with more than two monitors and `keep`
// it stays where it is.
void CenterOnScreen(TBounds& form, bool keep);

// The value prefix of a grid's column widths: its name, but every class
// grid shares "classgrid".
std::string GridLayoutPrefix(const std::string& gridName);

// Saves (restore false) or restores a window's layout in the section named
// after the window. Restored sizes are cut to the screen and the window is
// centred, since stored positions may lie on a screen that is gone; column
// widths of all grids but the first are kept to 500 pixels at most.
void FormLayoutRegistry(const std::string& formName, TBounds& form, bool restore, const LayoutPart& panel = {},
                        const LayoutPart& control = {}, const std::vector<TAdvStringGrid*>& grids = {});
