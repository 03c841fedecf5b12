#include "qt/page_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The page set the keys turn: the innermost one around the focus, else the
// first one shown.
QTabWidget* PagesToTurn(QWidget& window) {
  for (QWidget* at = QApplication::focusWidget(); at && at != &window; at = at->parentWidget())
    if (auto* pages = qobject_cast<QTabWidget*>(at); pages && pages->window() == &window) return pages;
  for (QTabWidget* pages : window.findChildren<QTabWidget*>())
    if (pages->isVisible() && pages->count() > 1) return pages;
  return nullptr;
}

void Turn(QWidget& window, int step) {
  QTabWidget* pages = PagesToTurn(window);
  if (!pages || pages->count() < 2) return;
  int page = pages->currentIndex();
  for (int tried = 0; tried < pages->count(); ++tried) {
    page = (page + step + pages->count()) % pages->count();
    if (pages->isTabEnabled(page) && pages->isTabVisible(page)) break;
  }
  if (page == pages->currentIndex()) return;
  pages->setCurrentIndex(page);
  // The first control of the page takes the keys; a page with none leaves
  // them on its tab.
  QWidget* shown = pages->currentWidget();
  for (QWidget* next = shown->nextInFocusChain(); next && next != shown; next = next->nextInFocusChain()) {
    if (!shown->isAncestorOf(next)) break;
    if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(shown) && next->isEnabled()) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  pages->tabBar()->setFocus(Qt::TabFocusReason);
}

}  // namespace

void InstallPageKeys(QWidget& window) {
  const struct {
    QKeyCombination key;
    int step;
  } keys[] = {{Qt::CTRL | Qt::Key_PageDown, 1}, {Qt::CTRL | Qt::Key_PageUp, -1}};
  for (const auto& k : keys) {
    auto* shortcut = new QShortcut(QKeySequence(k.key), &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, [&window, step = k.step] { Turn(window, step); });
  }
}
