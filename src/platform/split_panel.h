#pragma once
// A panel that lays out its two panes with a border the user drags, whose
// direction and first pane's size the program also sets while the form is
// shown (a dialog that places its grids side by side or one above the
// other, and keeps the size the user left).
#include <functional>
#include <string>

#include "platform/controls.h"

class TSplitPanel : public TPanel {
 public:
  explicit TSplitPanel(std::string name, bool sideBySide = false) : TPanel(std::move(name)) {
    SetSideBySide(sideBySide);
  }
  bool SideBySide() const { return Layout.Kind == TLayoutKind::Splitter; }
  // The view turns the splitter when told through Changed().
  void SetSideBySide(bool on) { Layout.Kind = on ? TLayoutKind::Splitter : TLayoutKind::VSplitter; }

  // The first pane's size in pixels (0: as the layout gives it). The view
  // gives the pane that size along the splitter when the program sets it
  // and calls Changed() (each pane keeps 100 pixels where there is room);
  // when the user drags the border, the view writes the pane's size back
  // and calls OnSplitterMoved.
  int FirstPaneWidth = 0;
  int FirstPaneHeight = 0;
  std::function<void()> OnSplitterMoved;
};
