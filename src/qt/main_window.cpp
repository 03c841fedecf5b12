#include "qt/main_window.h"

#include "document/error_mark.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QPointer>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "document/main_form.h"
#include "platform/grid_table.h"
#include "platform/write_queue.h"
#include "qt/form_view.h"
#include "qt/grid_view.h"
#include "qt/popup_menu_view.h"
#include "qt/qt_timer.h"
#include "qt/qtext.h"
#include "qt/time_calculator_band.h"
#include "qt/menu_bar_letters.h"
#include "qt/tool_icons.h"
#include "qt/window_layouts.h"
#include "settings/skin.h"
#include "shell/grid_positions.h"
#include "shell/startup.h"
#include "shell/window_commands.h"

MainWindow::MainWindow(TMainForm& form, QWidget* parent, const TimerFactory& timers)
    : QMainWindow(parent), form_(form), pages_(new QTabWidget(this)) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(ToQ(APPLICATION_TITLE));
  pages_->setObjectName(QStringLiteral("RegattaPageControl"));
  setCentralWidget(pages_);
  resize(1024, 700);
  PrepareForm(*this);

  commands_ = MainWindowCommands(form_);
  BuildMenus();
  BuildToolBar();
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    if (syncing_ || index < 0) return;
    // A page's views are made by the window's update that ends the command,
    // once the page's grid is in line: made before, a first visit would
    // read its grid twice, once as it was and once as the command left it.
    RunCommand([this, index] { form_.SelectPage(index, nullptr, true); });
  });

  recoveryTimer_ = (timers ? timers : QtTimers())(kRecoveryDelayMs, true);
  // Not into a command that pumps events: the copy would be half-done.
  recoveryTimer_->OnTimeout = [this] {
    WhenNoCommandRuns(this, [this] {
      form_.WriteDueRecoveryCopy();
      // The copy changes the caption's mark at most, never a cell: a
      // repaint of every grid shown would hold up typing for nothing.
      Sync(false);
    });
  };

  // A copy that could not be written is said on the window's thread, once
  // no command runs; the worker only leaves a note.
  form_.FileWrites().SetOnWritten([this] {
    QMetaObject::invokeMethod(
        this, [this] { WhenNoCommandRuns(this, [this] { form_.ReportFileWrites(); }); }, Qt::QueuedConnection);
  });

  // Whatever marks the regatta changed (typing, a dialog, a popup command)
  // reaches the recovery copy once the changes pause.
  changeMarked_ = form_.IsChanged->Marked.Connect([this] {
    form_.NoteUserEdit();
    if (form_.RecoveryCopyDue) recoveryTimer_->Start();
  });

  // A dialog that a command opened (find and replace) changes the document
  // while it is up: what it found or rewrote shows behind it at once.
  connect(&DialogActions::Instance(), &DialogActions::Acted, this, [this] {
    if (commandDepth_ > 0 && !syncing_) Sync();
  });

  form_.CloseMainWindow = [this] { close(); };
  form_.MainFormRegistry = [this](bool restore) { Layout(restore); };
  Sync();
}

MainWindow::~MainWindow() {
  // From here on the worker leaves no note for a window that is going.
  form_.FileWrites().SetOnWritten(nullptr);
  form_.CloseMainWindow = nullptr;
  form_.MainFormRegistry = nullptr;
  // Focus leaving the views while they go must not reach a window that is
  // half gone.
  for (const QPointer<GridView>& view : gridViews_)
    if (view) view->SetRunner(nullptr);
  if (paramsView_) {
    paramsView_->Freeze();
    paramsView_->SetRunner(nullptr);
  }
}

QAction* MainWindow::ActionOf(const TComponent* model) const {
  for (const Binding& binding : bindings_)
    if (binding.model == model) return binding.action;
  return nullptr;
}

void MainWindow::RunCommand(const std::function<void()>& command) {
  // A command started by another (a focus change inside a dialog, a
  // pumped event) or by bringing the window in line is part of that one.
  if (commandDepth_ > 0 || syncing_) {
    command();
    return;
  }
  struct Resume {
    MainWindow* window;
    bool wasChanged;
    QPointer<QWidget> focus;
    int page;
    int documentPage;
    ~Resume() {
      // A command that turned the pages (a tab, a page key, the "Страница"
      // menu, an include that shows its class) gives the keys to the new
      // page's own control, unless it put them somewhere itself: left alone
      // they stay on the tabs, on a page not yet laid out, or on a hidden
      // grid whose keys would still run its commands.
      TMainForm& form = window->form_;
      const int nowPage = form.RegattaPageControl->ActivePageIndex();
      if (nowPage != documentPage && !form.FocusRequest) form.FocusRequest = PageKeysControl(form, nowPage);
      // Saved, or replaced after the save question: the recovery copy still
      // due from the last keystrokes would come back stale and mark the
      // saved regatta as changed again.
      if (wasChanged && !window->form_.IsChanged->Checked()) {
        window->recoveryTimer_->Stop();
        window->form_.RecoveryCopyDue = false;
      }
      // The values may have changed (a load, an edit, a recalculation).
      NoteClassGridErrors(window->form_);
      // What bringing the window in line sets off (a focus change) is part
      // of this command.
      window->Sync();
      window->KeepFocus(focus, page);
      --window->commandDepth_;
    }
  } resume{this, form_.IsChanged->Checked(), QApplication::focusWidget(), pages_ ? pages_->currentIndex() : -1,
           form_.RegattaPageControl->ActivePageIndex()};
  ++commandDepth_;
  CommandScope running;
  command();
}

void MainWindow::KeepFocus(QWidget* before, int page) {
  // A command that ends on the page it started on leaves the keys where the
  // scorer had them: a question answered or the pages turned on the way
  // (a recalculation goes through the class pages) do not move them.
  if (!before || before->window() != this || !pages_ || pages_->currentIndex() != page) return;
  if (QApplication::activeModalWidget() || !before->isVisible() || !before->isEnabled()) return;
  // A command that gave the keys to a place of its own (a band it opened)
  // keeps it that way.
  QWidget* now = QApplication::focusWidget();
  if (now == before) return;
  const bool lost = !now || !now->isVisible() || now == pages_->tabBar() ||
                    (pages_->isAncestorOf(now) && !(pages_->currentWidget() && pages_->currentWidget()->isAncestorOf(now)));
  if (lost) before->setFocus(Qt::OtherFocusReason);
}

ActionRunner MainWindow::Runner() {
  return [this](const UserAction& action) { RunCommand(action); };
}

QAction* MainWindow::BindMenuItem(QMenu* menu, TMenuItem* item, bool dynamic) {
  QAction* action;
  if (item->Count() > 0 || dynamic) {
    action = DynamicMenu(item, menu)->menuAction();
    menu->addAction(action);
  } else {
    action = menu->addAction(ToQ(item->Caption));
    connect(action, &QAction::triggered, this, [this, item] { RunCommand([item] { item->Click(); }); });
  }
  action->setObjectName(ToQ(item->Name));
  bindings_.push_back({action, item, {}});
  return action;
}

QAction* MainWindow::BindButton(TSpeedButton* button, const CommandDecl& decl) {
  auto* action = new QAction(this);
  action->setObjectName(ToQ(button->Name));
  action->setIcon(ToolIcon(decl.Icon));
  action->setCheckable(decl.Checkable);
  connect(action, &QAction::triggered, this, [this, button, action] {
    // A check-style button has changed its state before its handler runs.
    if (action->isCheckable()) button->Down = action->isChecked();
    RunCommand([button] {
      if (button->OnClick) button->OnClick(*button);
    });
  });
  bindings_.push_back({action, button, decl.Caption});
  return action;
}

QAction* MainWindow::DeclaredAction(const CommandDecl& decl) {
  auto* action = new QAction(ToQ(decl.Caption), this);
  if (!decl.Name.empty()) action->setObjectName(ToQ(decl.Name));
  action->setIcon(ToolIcon(decl.Icon));
  if (decl.Run) {
    connect(action, &QAction::triggered, this, [this, run = decl.Run] { RunCommand(run); });
    if (decl.IsEnabled) declared_.push_back({action, decl.IsEnabled});
  } else {
    action->setEnabled(false);  // the place of a command still to come
  }
  return action;
}

void MainWindow::AddMenuEntry(QMenu* menu, const CommandDecl& decl) {
  if (decl.Separator) {
    menu->addSeparator();
    return;
  }
  QAction* action;
  if (auto* item = dynamic_cast<TMenuItem*>(decl.Model)) {
    action = BindMenuItem(menu, item, decl.Dynamic != nullptr);
  } else {
    action = DeclaredAction(decl);
    menu->addAction(action);
  }
  if (!decl.Shortcut.empty()) action->setShortcut(QKeySequence(QString::fromLatin1(decl.Shortcut.c_str())));
  // Shown in the menu, taken only while the menu itself has the keyboard.
  if (decl.KeyOfGrid) action->setShortcutContext(Qt::WidgetShortcut);
}

QMenu* MainWindow::DynamicMenu(TMenuItem* item, QWidget* parent) {
  auto* menu = new QMenu(ToQ(item->Caption), parent);
  connect(menu, &QMenu::aboutToShow, this, [this, menu, item] {
    menu->clear();
    for (int i = 0; i < item->Count(); ++i) {
      TMenuItem* entry = item->Items(i);
      if (!entry->Visible) continue;
      // Recent paths are shown as they are, not as accelerator marks.
      QString text = ToQ(entry->Caption);
      text.replace(QLatin1Char('&'), QStringLiteral("&&"));
      QAction* action = menu->addAction(text);
      action->setObjectName(ToQ(entry->Name));
      action->setEnabled(entry->Enabled && entry->Runnable());
      action->setCheckable(entry->RadioItem);
      action->setChecked(entry->Checked);
      connect(action, &QAction::triggered, this, [this, entry] { RunCommand([entry] { entry->Click(); }); });
    }
  });
  return menu;
}

void MainWindow::BuildMenus() {
  for (const MenuDecl& decl : commands_.Menus) {
    QMenu* menu;
    if (decl.Model && decl.Dynamic) {
      menu = DynamicMenu(decl.Model, menuBar());
      menuBar()->addMenu(menu);
    } else {
      menu = menuBar()->addMenu(ToQ(decl.Model ? decl.Model->Caption : decl.Caption));
      if (decl.Model && decl.Items.empty()) BindModelItems(menu, decl.Model);
      for (const CommandDecl& item : decl.Items) AddMenuEntry(menu, item);
    }
    if (!decl.Name.empty()) menu->setObjectName(ToQ(decl.Name));
    if (decl.Model) bindings_.push_back({menu->menuAction(), decl.Model, {}});
  }
  CycleSharedMenuLetters(*menuBar());
}

void MainWindow::BuildToolBar() {
  QToolBar* bar = addToolBar(ToQ("Кнопки"));
  bar->setObjectName(QStringLiteral("ButtonsBar"));
  // Pictures with their texts as tool tips, so the whole bar fits a narrow
  // screen.
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->setMovable(false);
  for (const CommandDecl& decl : commands_.ToolBar) {
    if (decl.Separator) {
      bar->addSeparator();
      continue;
    }
    auto* button = dynamic_cast<TSpeedButton*>(decl.Model);
    QAction* action = button ? BindButton(button, decl) : DeclaredAction(decl);
    if (!decl.Dynamic) {
      bar->addAction(action);
      continue;
    }
    // A button with the list of its model beside it.
    auto* tool = new QToolButton(bar);
    tool->setDefaultAction(action);
    tool->setMenu(DynamicMenu(decl.Dynamic, tool));
    tool->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addWidget(tool);
  }
  // The bar is worked by the mouse or through the menus' keys: Tab goes
  // from the pages' tabs into the page, not through every button.
  for (QToolButton* button : bar->findChildren<QToolButton*>()) button->setFocusPolicy(Qt::NoFocus);
}

void MainWindow::KeepToolBarWhole() {
  // The window is never narrower than the tool bar, so no button (the lock
  // least of all) goes behind the overflow arrow. The width follows the
  // captions that come and go.
  QToolBar* bar = findChild<QToolBar*>(QStringLiteral("ButtonsBar"));
  if (!bar) return;
  const int width = bar->sizeHint().width();
  if (bar->minimumWidth() != width) bar->setMinimumWidth(width);
}

GridView* MainWindow::AddGridView(TAdvStringGrid& grid, QWidget* parent) {
  auto* view = new GridView(grid, parent);
  view->SetRunner(Runner());
  connect(view->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this] { UserEdited(); });
  gridViews_.push_back(view);
  return view;
}

void MainWindow::ForgetGridViews(QWidget* page) {
  for (GridView* view : page->findChildren<GridView*>()) {
    view->Detach();
    gridViews_.erase(std::remove(gridViews_.begin(), gridViews_.end(), view), gridViews_.end());
  }
}

void MainWindow::ClearClassPages() {
  pageWatch_.clear();
  unbuiltPages_.clear();
  const bool wasSyncing = std::exchange(syncing_, true);
  while (pages_->count() > 2) {
    QWidget* page = pages_->widget(2);
    pages_->removeTab(2);
    ForgetGridViews(page);
    page->hide();
    // A command run from inside this page's views may still be on the stack.
    page->deleteLater();
  }
  syncing_ = wasSyncing;
}

void MainWindow::DropPage(QWidget* page, const std::string& name) {
  if (!page) return;
  std::erase_if(unbuiltPages_, [page](const UnbuiltPage& unbuilt) { return unbuilt.page == page; });
  ForgetGridViews(page);
  const bool wasSyncing = std::exchange(syncing_, true);
  const int index = pages_->indexOf(page);
  if (index >= 0) pages_->removeTab(index);
  syncing_ = wasSyncing;
  page->hide();
  page->deleteLater();
  const auto shown = std::find(shownPages_.begin(), shownPages_.end(), name);
  if (shown != shownPages_.end()) shownPages_.erase(shown);
}

void MainWindow::SyncPages() {
  TPageControl* control = form_.RegattaPageControl;
  std::vector<std::string> names;
  for (int i = 0; i < control->PageCount(); ++i) names.push_back(control->Page(i)->Name);

  if (names != shownPages_) {
    if (!paramsView_) {
      auto* scroll = new QScrollArea(pages_);
      scroll->setWidgetResizable(true);
      // The parameters' other pages are made when first turned to: most
      // runs never look at them, and every start would pay for them.
      paramsView_ = new FormView(*form_.Params, scroll, true);
      paramsView_->OnUserChange = [this] { UserEdited(); };
      paramsView_->SetRunner(Runner());
      const auto followGrids = [this](QWidget& page) {
        for (GridView* view : page.findChildren<GridView*>()) {
          connect(view->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this] { UserEdited(); });
          gridViews_.push_back(view);
        }
      };
      followGrids(*paramsView_);
      paramsView_->OnPageBuilt = followGrids;
      scroll->setWidget(paramsView_);
      pages_->addTab(scroll, ToQ(form_.Params->Caption));
      // So is the races table: a start shows the parameters.
      racesPage_ = new QSplitter(Qt::Vertical, pages_);
      racesPage_->setObjectName(ToQ(form_.Races->Name));
      pages_->addTab(racesPage_, ToQ(form_.Races->Caption));
    }
    ClearClassPages();
    for (int i = 2; i < control->PageCount(); ++i) {
      TTabSheet* sheet = control->Page(i);
      auto* split = new QSplitter(Qt::Vertical, pages_);
      split->setObjectName(ToQ(sheet->Name));
      // A class page's grids get their views when the page is first shown:
      // a regatta of many classes opens without laying out every grid.
      unbuiltPages_.push_back({split, sheet});
      pages_->addTab(split, ToQ(sheet->Caption));
      pageWatch_.push_back(sheet->Destroyed.Connect(
          [this, page = QPointer<QWidget>(split), name = sheet->Name] { DropPage(page, name); }));
    }
    AttachPopupMenus(*pages_);
    shownPages_ = names;
  }
  // Setting a tab's text lays the whole tab bar out again, even for the
  // same text: only what changed is set.
  for (int i = 0; i < control->PageCount() && i < pages_->count(); ++i) {
    const QString caption = ToQ(control->Page(i)->Caption);
    if (pages_->tabText(i) != caption) pages_->setTabText(i, caption);
    if (pages_->isTabVisible(i) != control->Page(i)->TabVisible) pages_->setTabVisible(i, control->Page(i)->TabVisible);
  }
  if (control->ActivePageIndex() >= 0) pages_->setCurrentIndex(control->ActivePageIndex());
  // The page shown, and the current class's page, which commands work on.
  BuildPageViews(pages_->currentWidget());
  for (int i = 2; i < control->PageCount() && i < pages_->count(); ++i)
    if (control->Page(i) == form_.CurClassPage) BuildPageViews(pages_->widget(i));
}

void MainWindow::BuildPageViews(QWidget* page) {
  if (page && page == racesPage_) {
    if (racesPage_->count() == 0) {
      racesPage_->addWidget(AddGridView(*form_.RacesGrid, racesPage_));
      AttachPopupMenus(*racesPage_);
    }
    return;
  }
  const auto unbuilt = std::find_if(unbuiltPages_.begin(), unbuiltPages_.end(),
                                    [page](const UnbuiltPage& candidate) { return page && candidate.page == page; });
  if (unbuilt == unbuiltPages_.end()) return;
  QSplitter* split = unbuilt->page;
  TTabSheet* sheet = unbuilt->sheet;
  unbuiltPages_.erase(unbuilt);
  TAdvStringGrid* fleet = TMainForm::PageFleetGrid(sheet);
  if (fleet && fleet->Visible) split->addWidget(AddGridView(*fleet, split));
  if (TAdvStringGrid* grid = TMainForm::PageClassGrid(sheet)) split->addWidget(AddGridView(*grid, split));
  split->setStretchFactor(split->count() - 1, 4);
  AttachPopupMenus(*split);
  // The new views change what the page asks of the layouts above it, and
  // each layout asks the one above it a turn of the event loop later: the
  // tabs and frames were painted a second time after the page. Brought in
  // line now, the page shows in one paint (a page holds two levels of
  // layout under the window's).
  for (int level = 0; level < 4; ++level) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void MainWindow::Sync(bool repaintGrids) {
  syncing_ = true;
  form_.UpdateMainCaption();
  const std::string& caption = form_.Window->Caption;
  setWindowTitle(ToQ(caption.empty() ? APPLICATION_TITLE : caption));
  SyncPages();
  const bool shown = form_.RegattaPageControl->Visible;
  pages_->setVisible(shown);
  if (QToolBar* bar = findChild<QToolBar*>(QStringLiteral("ButtonsBar"))) bar->setVisible(shown);

  for (const Binding& b : bindings_) SyncBinding(b);
  for (const Declared& d : declared_) d.action->setEnabled(d.isEnabled());
  KeepToolBarWhole();
  for (const QPointer<GridView>& view : gridViews_)
    if (view) view->CatchUp(repaintGrids);
  if (paramsView_) paramsView_->PullAll();
  // The time calculator band is made when it is first shown: most runs
  // never show it, and its fields cost the start of every one.
  if (!timeCalculator_ && form_.PanelTimeCalculator && form_.PanelTimeCalculator->Visible)
    timeCalculator_ = AddTimeCalculatorBand(*this, form_, Runner());
  if (timeCalculator_) timeCalculator_->Sync();
  syncing_ = false;
  if (timeCalculator_) timeCalculator_->TakeFocusRequest();
  ApplyFocusRequest();
}

void MainWindow::BindModelItems(QMenu* menu, TMenuItem* model) {
  // Every item is bound, also one without a caption yet: the regatta's kind
  // names the items later. A menu shows what its items say when it opens.
  for (int i = 0; i < model->Count(); ++i) BindMenuItem(menu, model->Items(i), false);
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    for (const Binding& b : bindings_)
      if (b.action->associatedObjects().contains(menu)) SyncBinding(b);
  });
}

void MainWindow::SyncBinding(const Binding& b) {
  const TComponent* m = b.model;
  b.action->setVisible(m->Visible);
  b.action->setEnabled(m->Enabled && HasRunnableCommand(m));
  if (auto* item = dynamic_cast<const TMenuItem*>(m)) {
    // An item the regatta's kind leaves without a caption is not offered:
    // an empty row would only puzzle.
    if (item->Caption.empty()) b.action->setVisible(false);
    b.action->setSeparator(item->Caption == "-");
    b.action->setText(ToQ(item->Caption));
    if (item->Checked) b.action->setCheckable(true);
    b.action->setChecked(item->Checked);
  } else if (auto* button = dynamic_cast<const TSpeedButton*>(m)) {
    b.action->setText(ToQ(!button->Caption.empty() ? button->Caption
                          : !b.shortText.empty()   ? b.shortText
                                                   : button->Hint));
    if (b.action->isCheckable()) b.action->setChecked(button->Down);
    QFont font = b.action->font();
    font.setBold(button->Font.Style & fsBold);
    b.action->setFont(font);
  }
  b.action->setToolTip(ToQ(!m->Hint.empty() ? m->Hint : !m->Caption.empty() ? m->Caption : b.shortText));
}

void MainWindow::ApplyFocusRequest() {
  TComponent* wanted = form_.FocusRequest;
  if (!wanted) return;
  form_.FocusRequest = nullptr;
  for (const QPointer<GridView>& view : gridViews_)
    if (view && view->HasGrid() && &view->grid() == wanted) {
      view->setFocus();
      return;
    }
  if (paramsView_)
    if (QWidget* widget = paramsView_->findChild<QWidget*>(ToQ(wanted->Name))) widget->setFocus();
}

void MainWindow::UserEdited() {
  form_.NoteUserEdit();
  NoteClassGridErrors(form_);
  recoveryTimer_->Start();
  syncing_ = true;
  form_.UpdateMainCaption();
  setWindowTitle(ToQ(form_.Window->Caption));
  syncing_ = false;
}

void MainWindow::Layout(bool restore) {
  WindowLayout(*this, restore);
  LayoutStore& store = LayoutRegistry();
  if (restore) {
    if (store.HasSection("MainForm") && store.Read("MainForm", "MainWindowState").value_or(0) == 2)
      setWindowState(windowState() | Qt::WindowMaximized);
    else
      setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  } else {
    store.Write("MainForm", "MainWindowState", isMaximized() ? 2 : isMinimized() ? 1 : 0);
    store.Flush();
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (activated_) return;
  activated_ = true;
  ApplySkinFont(*form_.Window);
  Layout(true);
  QTimer::singleShot(0, this, [this] { RunCommand([this] { form_.FormActivate(); }); });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The caption ends with the window's size, which only the screen knows.
  form_.WindowWidth = width();
  form_.WindowHeight = height();
  form_.UpdateMainCaption();
  setWindowTitle(ToQ(form_.Window->Caption));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Typing not yet in the recovery copy is now asked about by the close
  // question, so the copy is left to it.
  recoveryTimer_->Stop();
  bool close = false;
  RunCommand([this, &close] { close = form_.FormCloseQuery(); });
  if (!close) {
    if (form_.RecoveryCopyDue) recoveryTimer_->Start();
    event->ignore();
    return;
  }
  form_.FormClose();
  event->accept();
}
