// An edit's look-up list is made when the edit is first used, and then
// offers the list as one made with the edit did.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/grid_editing.h"
#include "qt/form_view.h"
#include "qt_app.h"
#include "sailor_lookup_form.h"

namespace {

enum class FirstUse { Focus, KeyWithoutFocus };

TEST(EditLookupFirstUse, TheListIsMadeByTheFirstFocusOrKeyAndOffersTheEntries) {
  TestApp();
  for (const FirstUse use : {FirstUse::Focus, FirstUse::KeyWithoutFocus}) {
    SCOPED_TRACE(use == FirstUse::Focus ? "focus" : "key without focus");
    // The keys start on another field.
    SailorLookupForm f(true);
    QLineEdit* line = f.line;
    ASSERT_NE(line, nullptr);
    // Shown but not used yet: nothing made.
    ASSERT_NE(QApplication::focusWidget(), line);
    QApplication::processEvents();
    EXPECT_EQ(line->completer(), nullptr);

    if (use == FirstUse::Focus) {
      QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
      QApplication::sendEvent(line, &in);
      EXPECT_NE(line->completer(), nullptr);
    }
    // The first keystroke is completed already.
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("П"));
    QApplication::sendEvent(line, &key);
    QCompleter* completer = line->completer();
    ASSERT_NE(completer, nullptr);
    EXPECT_EQ(completer->completionCount(), 1);
    EXPECT_EQ(completer->currentCompletion(), QStringLiteral("Петров (, 1985):1"));
    // Made once: a later focus keeps the same one.
    QFocusEvent again(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(line, &again);
    EXPECT_EQ(line->completer(), completer);

    emit completer->activated(completer->completionModel()->index(0, 0));
    QApplication::processEvents();
    EXPECT_EQ(f.chosen, (std::vector<int>{1}));
    EXPECT_EQ(f.name->Text(), "Петров");
  }
}

}  // namespace
