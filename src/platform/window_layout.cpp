/*
 * Answers questions about the screen through replaceable hooks, with fixed values where a hook is
 * empty, and saves or restores window layouts as named whole numbers in a store. The hooks, the
 * busy flag, the store's address and the monitor source are shared by the whole program.
 * FormLayoutRegistry joins the two halves: it reads the store, then uses the screen size to cut
 * and centre the window.
 */
#include "platform/window_layout.h"

#include <algorithm>

#include "core/cp1251.h"
#include "core/text.h"
#include "platform/grid_table.h"

namespace {

bool g_busy = false;

}  // namespace

ScreenHooks& Screen() {
  static ScreenHooks hooks;
  return hooks;
}

int ScreenWidth() { return Screen().ScreenWidth ? Screen().ScreenWidth() : 1024; }

int ScreenHeight() { return Screen().ScreenHeight ? Screen().ScreenHeight() : 768; }

int MeasureText(const std::string& text, bool bold) {
  if (Screen().TextWidth) return Screen().TextWidth(text, bold);
  // Counts bytes, which are characters in cp1251: ten take 70 pixels, or 80 in bold.
  return static_cast<int>(text.size()) * (bold ? 8 : 7);
}

void SetBusyCursor(bool on) {
  // The hook hears changes only, so repeated calls cannot pile up cursors in it.
  if (on == g_busy) return;
  g_busy = on;
  if (Screen().BusyCursor) Screen().BusyCursor(on);
}

bool BusyCursorOn() { return g_busy; }

// --- window layouts

bool MemoryLayoutStore::HasSection(const std::string& section) const { return sections_.count(section) > 0; }

std::optional<int> MemoryLayoutStore::Read(const std::string& section, const std::string& name) const {
  const auto s = sections_.find(section);
  if (s == sections_.end()) return std::nullopt;
  const auto v = s->second.find(name);
  if (v == s->second.end()) return std::nullopt;
  return v->second;
}

void MemoryLayoutStore::Write(const std::string& section, const std::string& name, int value) {
  sections_[section][name] = value;
}

namespace {

LayoutStore* g_layoutStore = nullptr;
std::function<int()> g_monitors;

// In the order of BoundField's pointers, which share the index. These are also the stored names:
// changing one orphans the values saved under it.
const char* const kBoundNames[] = {"FormTop", "FormLeft", "FormWidth", "FormHeight"};

int* BoundField(TBounds& b, int i) {
  int* fields[] = {&b.Top, &b.Left, &b.Width, &b.Height};
  return fields[i];
}

void SaveBounds(LayoutStore& store, const std::string& section, const std::string& prefix, TBounds& b) {
  for (int i = 0; i < 4; ++i) store.Write(section, prefix + kBoundNames[i], *BoundField(b, i));
}

void RestoreBounds(const LayoutStore& store, const std::string& section, const std::string& prefix, TBounds& b) {
  // A value not in the store leaves its field as the caller set it.
  for (int i = 0; i < 4; ++i)
    if (std::optional<int> v = store.Read(section, prefix + kBoundNames[i])) *BoundField(b, i) = *v;
}

// A blank name is refused because such grids would all share the same value names.
bool GridKeepsWidths(const TAdvStringGrid* grid) { return grid && grid->ColCount() > 0 && !IsBlank(grid->Name); }

}  // namespace

LayoutStore& LayoutRegistry() {
  static MemoryLayoutStore memory;
  // After SetLayoutRegistry(nullptr) the memory store serves again, with whatever it held before.
  return g_layoutStore ? *g_layoutStore : memory;
}

void SetLayoutRegistry(LayoutStore* store) { g_layoutStore = store; }

int MonitorCount() { return g_monitors ? g_monitors() : 1; }

void SetMonitorCountSource(std::function<int()> source) { g_monitors = std::move(source); }

void CenterOnScreen(TBounds& form, bool keep) {
  if (MonitorCount() > 2 && keep) return;
  // A window 800 wide on a screen of 1024 gets 512 - 400 = 112; one 1200 wide would get -88 and is
  // put at 0, so its left edge stays visible.
  form.Left = std::max(0, ScreenWidth() / 2 - form.Width / 2);
  form.Top = std::max(0, ScreenHeight() / 2 - form.Height / 2);
}

std::string GridLayoutPrefix(const std::string& gridName) {
  return Cp1251UpperCase(gridName).find("CLASSGRID") != std::string::npos ? "classgrid" : gridName;
}

void FormLayoutRegistry(const std::string& formName, TBounds& form, bool restore, const LayoutPart& panel,
                        const LayoutPart& control, const std::vector<TAdvStringGrid*>& grids) {
  LayoutStore& store = LayoutRegistry();
  if (!restore) {
    SaveBounds(store, formName, "", form);
    for (const LayoutPart* part : {&panel, &control})
      if (part->Bounds) SaveBounds(store, formName, part->Name + "_", *part->Bounds);
    for (TAdvStringGrid* grid : grids) {
      if (!GridKeepsWidths(grid)) continue;
      const std::string prefix = GridLayoutPrefix(grid->Name) + "_col_";
      for (int c = 0; c < grid->ColCount(); ++c) store.Write(formName, prefix + std::to_string(c), grid->ColWidths(c));
    }
    store.Flush();
    return;
  }
  if (store.HasSection(formName)) {
    // The limit also holds for the size the window came with when none is stored. Top and Left are
    // not read, as the centring below sets them.
    form.Width = std::min(ScreenWidth(), store.Read(formName, "FormWidth").value_or(form.Width));
    form.Height = std::min(ScreenHeight(), store.Read(formName, "FormHeight").value_or(form.Height));
    for (const LayoutPart* part : {&panel, &control})
      if (part->Bounds) RestoreBounds(store, formName, part->Name + "_", *part->Bounds);
    for (size_t g = 0; g < grids.size(); ++g) {
      TAdvStringGrid* grid = grids[g];
      if (!GridKeepsWidths(grid)) continue;
      const std::string prefix = GridLayoutPrefix(grid->Name) + "_col_";
      for (int c = 0; c < grid->ColCount(); ++c) {
        int width = store.Read(formName, prefix + std::to_string(c)).value_or(grid->ColWidths(c));
        // The index, not the name, exempts the first grid: 700 stays 700 there and becomes 500 in
        // the others.
        if (g > 0) width = std::min(width, 500);
        grid->SetColWidths(c, width);
      }
    }
  }
  // Runs without a stored section too, so a window opened for the first time is centred as well.
  CenterOnScreen(form, false);
}
