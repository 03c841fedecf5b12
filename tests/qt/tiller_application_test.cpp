/*
 * Checks that an exception thrown in an event handler does not leave Qt's event delivery but ends
 * as an error message, both for an event sent directly and for one the loop takes from the queue.
 */
#include "qt/tiller_application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <stdexcept>

#include "platform/scripted_presenter.h"
#include "qt_app.h"

namespace {

class Throwing : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("Нет места на диске");
    return QObject::event(e);
  }
};

}  // namespace

TEST(TillerApplication, ErrorEscapingAHandlerIsShownAndTheLoopGoesOn) {
  TestApp();
  ScriptedPresenter presenter;
  ScopedPresenter scope(presenter);
  Throwing target;
  QEvent event(QEvent::User);
  // The handler throws before it returns, so false is the result given in its place.
  EXPECT_FALSE(QApplication::sendEvent(&target, &event));
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_EQ(presenter.messages[0].text, "Нет места на диске");
  EXPECT_EQ(presenter.messages[0].picture, "ERROR");

  // Posted events go through the loop the same way.
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  EXPECT_EQ(presenter.messages.size(), 2u);
}
