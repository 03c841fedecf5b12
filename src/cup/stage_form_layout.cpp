// The stage dialog's two arrangements (the grids side by side or one above
// the other) and the layout kept between uses: the arrangement and the
// mapping panel's size, in the dialog's section beside its place and size.
#include <optional>

#include "cup/stage_form.h"
#include "platform/split_panel.h"
#include "platform/window_layout.h"

namespace {

// The panel's width and height are kept apart for each arrangement.
struct PanelKeys {
  const char* width;
  const char* height;
  int horizontal;
};

PanelKeys KeysOf(bool sideBySide) {
  return sideBySide ? PanelKeys{"PanelClassesWidthV", "PanelClassesHeightV", 0}
                    : PanelKeys{"PanelClassesWidthH", "PanelClassesHeightH", 1};
}

}  // namespace

bool TRegatsForm::SideBySide() const { return PanelBottom->SideBySide(); }

void TRegatsForm::Arrange(bool sideBySide) {
  TSplitPanel* split = PanelBottom;
  HDesignButton->Visible = sideBySide;
  VDesignButton->Visible = !sideBySide;
  HDesignButton->Changed();
  VDesignButton->Changed();
  split->SetSideBySide(sideBySide);
  // Side by side the panel keeps its width, one above the other its height.
  const LayoutStore& store = LayoutRegistry();
  if (sideBySide) {
    split->FirstPaneWidth = store.Read(Name, "PanelClassesWidthV").value_or(split->FirstPaneWidth);
  } else {
    split->FirstPaneHeight = store.Read(Name, "PanelClassesHeightH").value_or(split->FirstPaneHeight);
  }
  split->Changed();
  RegataClasses->AutoSizeColumns(false, 4);
  FinishProtocol->AutoSizeColumns(false, 4);
}

void TRegatsForm::HDesignButtonClick() { Arrange(!SideBySide()); }

void TRegatsForm::HSplitterMoved() {
  const TSplitPanel* split = PanelBottom;
  const PanelKeys keys = KeysOf(split->SideBySide());
  LayoutStore& store = LayoutRegistry();
  store.Write(Name, keys.width, split->FirstPaneWidth);
  store.Write(Name, keys.height, split->FirstPaneHeight);
  store.Write(Name, "Horizontal", keys.horizontal);
  store.Flush();
}

void TRegatsForm::FormRegistry(bool restore) {
  if (!restore) {
    HSplitterMoved();
    return;
  }
  // The place and size come back with the window itself; a dialog never
  // kept opens in the arrangement of its design.
  const LayoutStore& store = LayoutRegistry();
  if (!store.HasSection(Name)) return;
  Arrange(store.Read(Name, "Horizontal").value_or(1) == 0);
}
