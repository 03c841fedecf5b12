/*
 * While a menu of the bar is open, Alt with a letter shared by several top-level menus opens the
 * next of them, through one event filter on those menus.
 */
#include "qt/menu_bar_letters.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace {

bool HasLetter(const QAction& action, QChar letter) {
  const QKeySequence mnemonic = QKeySequence::mnemonic(action.text());
  return !mnemonic.isEmpty() && QChar(mnemonic[0].key()) == letter;
}

// Watches the open menus of the bar for Alt and a letter of the bar.
class SharedLetters : public QObject {
 public:
  // The bar owns the filter as its child, so `bar_` stays valid while events arrive.
  explicit SharedLetters(QMenuBar& bar) : QObject(&bar), bar_(bar) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* open = qobject_cast<QMenu*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!open || !(key->modifiers() & Qt::AltModifier) || key->text().isEmpty()) return false;
    // Upper case, to match the key code `HasLetter` reads from the mnemonic.
    const QChar letter = key->text().at(0).toUpper();
    // A letter of the open menu's own items is the menu's to take.
    for (const QAction* item : open->actions())
      if (item->isVisible() && HasLetter(*item, letter)) return false;
    std::vector<QAction*> sharing;
    for (QAction* top : bar_.actions())
      if (top->menu() && top->isVisible() && top->isEnabled() && HasLetter(*top, letter)) sharing.push_back(top);
    if (sharing.size() < 2) return false;
    // With two sharing menus and the second open, (1 + 1) % 2 gives 0, the first again; an open
    // menu not among them also leads to the first.
    size_t next = 0;
    for (size_t i = 0; i < sharing.size(); ++i)
      if (sharing[i]->menu() == open) next = (i + 1) % sharing.size();
    bar_.setActiveAction(sharing[next]);
    return true;
  }

 private:
  QMenuBar& bar_;
};

}  // namespace

// Call once the top-level menus are in place: one added later gets no filter.
void CycleSharedMenuLetters(QMenuBar& bar) {
  auto* letters = new SharedLetters(bar);
  for (QAction* top : bar.actions())
    if (top->menu()) top->menu()->installEventFilter(letters);
}
