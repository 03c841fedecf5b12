// Window layouts: sizes cut to the screen, centring, shared class-grid
// widths and the 500-pixel limit of all grids but the first.
#include <gtest/gtest.h>

#include "platform/grid_table.h"
#include "platform/window_layout.h"

namespace {

class WindowLayoutTest : public ::testing::Test {
 protected:
  MemoryLayoutStore store;
  void SetUp() override {
    SetLayoutRegistry(&store);
    Screen().ScreenWidth = [] { return 1280; };
    Screen().ScreenHeight = [] { return 1024; };
  }
  void TearDown() override {
    SetLayoutRegistry(nullptr);
    Screen().ScreenWidth = nullptr;
    Screen().ScreenHeight = nullptr;
    SetMonitorCountSource(nullptr);
  }
};

TEST_F(WindowLayoutTest, RestoredSizeIsCutToTheScreenAndTheWindowCentred) {
  store.Write("RaceForm", "FormWidth", 3000);
  store.Write("RaceForm", "FormHeight", 600);
  store.Write("RaceForm", "FormLeft", 5000);  // a screen that is gone
  TBounds form{10, 10, 400, 300};
  FormLayoutRegistry("RaceForm", form, true);
  EXPECT_EQ(form.Width, 1280);
  EXPECT_EQ(form.Height, 600);
  EXPECT_EQ(form.Left, 0);
  EXPECT_EQ(form.Top, 1024 / 2 - 600 / 2);

  // No section: the size stays and the window is centred all the same.
  TBounds other{0, 0, 401, 301};
  FormLayoutRegistry("SailorForm", other, true);
  EXPECT_EQ(other.Width, 401);
  EXPECT_EQ(other.Left, 640 - 200);
}

TEST_F(WindowLayoutTest, SavedLayoutComesBackWithGridWidths) {
  TAdvStringGrid first("classgrid_7", 3, 2), second("ZoneProtocol", 2, 2);
  first.SetColWidths(1, 800);
  second.SetColWidths(0, 800);
  TBounds panelBounds{5, 6, 70, 80};
  TBounds form{0, 0, 900, 700};
  FormLayoutRegistry("RaceForm", form, false, {"PanelTop", &panelBounds}, {}, {&first, &second});
  EXPECT_EQ(store.Read("RaceForm", "classgrid_col_1"), 800);
  EXPECT_EQ(store.Read("RaceForm", "PanelTop_FormWidth"), 70);

  TAdvStringGrid otherClass("CLASSGRID_12", 3, 2), zone("ZoneProtocol", 2, 2);
  TBounds panel{};
  TBounds restored{0, 0, 100, 100};
  FormLayoutRegistry("RaceForm", restored, true, {"PanelTop", &panel}, {}, {&otherClass, &zone});
  EXPECT_EQ(restored.Width, 900);
  EXPECT_EQ(otherClass.ColWidths(1), 800);  // all class grids share one set
  EXPECT_EQ(zone.ColWidths(0), 500);        // later grids are kept to 500
  EXPECT_EQ(panel.Width, 70);
  EXPECT_EQ(panel.Top, 5);

  store.EraseAll();
  EXPECT_FALSE(store.HasSection("RaceForm"));
}

TEST_F(WindowLayoutTest, WithThreeMonitorsAKeptWindowStaysPut) {
  SetMonitorCountSource([] { return 3; });
  TBounds form{7, 9, 200, 100};
  CenterOnScreen(form, true);
  EXPECT_EQ(form.Left, 9);
  CenterOnScreen(form, false);
  EXPECT_EQ(form.Left, 540);
}

}  // namespace
