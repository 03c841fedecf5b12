// The regatta's parameters page on the smallest screen the program is used
// on, 1024x700.
#include "main_window_fixture.h"
#include "small_screen.h"

#include <QScrollArea>
#include <QScrollBar>


namespace {

struct ParametersPageTest : MainWindowTest {};

TEST_F(ParametersPageTest, FitsTheSmallScreenWithoutScrollingSidewaysForEveryKind) {
  window->resize(kScreenWidth, kScreenHeight - kTitleBar);
  for (int kind : {1, 2, 3}) {
    SCOPED_TRACE(kind);
    NewRegatta(kind);
    window->pages()->setCurrentIndex(0);
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    EXPECT_LE(window->width(), kScreenWidth);
    auto* scroll = qobject_cast<QScrollArea*>(window->pages()->widget(0));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
        << "page needs " << scroll->widget()->minimumSizeHint().width() << ", has " << scroll->viewport()->width();
    // Nor do the parameters scroll sideways beside the class list.
    auto* params = window->findChild<QTabWidget*>(QStringLiteral("ParamsPages"));
    ASSERT_NE(params, nullptr);
    for (QScrollArea* page : params->findChildren<QScrollArea*>()) {
      if (page->isVisible()) {
        EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << page->widget()->objectName().toStdString();
      }
    }
  }
}

}  // namespace
