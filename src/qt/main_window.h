#pragma once
// The main window on screen: menus, tool bar and pages of the document held
// by TMainForm. Every command runs through the document and the window then
// follows the document's state (pages, captions, enabled commands, marks).
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/command_decl.h"
#include "platform/signal.h"
#include "platform/timer.h"
#include "qt/command_path.h"

class FormView;
class GridView;
class QAction;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolButton;
class TAdvStringGrid;
class TComponent;
class TMainForm;
class TMenuItem;
class TSpeedButton;
class TTabSheet;
class TimeCalculatorBand;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `timers` makes the window's timers (the recovery copy's delay); tests
  // hand in timers they fire themselves.
  explicit MainWindow(TMainForm& form, QWidget* parent = nullptr, const TimerFactory& timers = {});
  ~MainWindow() override;

  TMainForm& form() const { return form_; }
  QTabWidget* pages() const { return pages_; }
  // The action of a menu item or tool button of the document (nullptr when
  // it is not shown).
  QAction* ActionOf(const TComponent* model) const;

  // The dispatcher: runs a command of the document and then brings the
  // window in line. Every user action comes through here (menus, tool bar,
  // keys, clicks and popup items of the grids, the parameters page); one
  // started while another runs is part of it.
  void RunCommand(const std::function<void()>& command);
  // The dispatcher as a runner for the views.
  ActionRunner Runner();
  // Brings the window in line with the document. After work that changed
  // no cell's look (the recovery copy), `repaintGrids` false leaves the
  // grid views alone unless their grids announced a change.
  void Sync(bool repaintGrids = true);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Gives the keys back to the widget that had them when a command began,
  // once it ends on the same page with the keys lost or gone elsewhere.
  void KeepFocus(QWidget* before, int page);
  struct Binding {
    QAction* action;
    TComponent* model;
    std::string shortText;  // a tool button's text while its model has no caption
  };
  // A declared command whose enabled state is asked at every resync.
  struct Declared {
    QAction* action;
    std::function<bool()> isEnabled;
  };

  QAction* BindMenuItem(QMenu* menu, TMenuItem* item, bool dynamic);
  QAction* BindButton(TSpeedButton* button, const CommandDecl& decl);
  // The action of a declared command (disabled while it has none to run).
  QAction* DeclaredAction(const CommandDecl& decl);
  void AddMenuEntry(QMenu* menu, const CommandDecl& decl);
  // A submenu whose entries are the model item's children, made anew each
  // time it opens.
  QMenu* DynamicMenu(TMenuItem* item, QWidget* parent);
  void BuildMenus();
  // Binds every item of a model menu; the menu brings them in line with
  // their models each time it opens.
  void BindModelItems(QMenu* menu, TMenuItem* model);
  // The action shows its model's caption and state.
  void SyncBinding(const Binding& binding);
  void BuildToolBar();
  void KeepToolBarWhole();
  void SyncPages();
  void ClearClassPages();
  // A class page of the document is going: its views let go of its grids
  // at once and the tab goes (the widgets later, outside any event of theirs).
  void DropPage(QWidget* page, const std::string& name);
  void ForgetGridViews(QWidget* page);
  // Gives a class page, or the races page, its grid views the first time it
  // is shown.
  void BuildPageViews(QWidget* page);
  GridView* AddGridView(TAdvStringGrid& grid, QWidget* parent);
  void ApplyFocusRequest();
  void Layout(bool restore);
  void UserEdited();

  TMainForm& form_;
  QTabWidget* pages_;
  FormView* paramsView_ = nullptr;
  WindowCommands commands_;
  std::vector<Binding> bindings_;
  std::vector<Declared> declared_;
  std::vector<QPointer<GridView>> gridViews_;
  std::vector<Connection> pageWatch_;
  // The pages shown, by component name (class page names are never reused).
  std::vector<std::string> shownPages_;
  // Class pages shown as tabs whose grid views are not made yet.
  struct UnbuiltPage {
    QPointer<QSplitter> page;
    TTabSheet* sheet;
  };
  std::vector<UnbuiltPage> unbuiltPages_;
  // The races page, whose table is made when the page is first shown.
  QPointer<QSplitter> racesPage_;
  // Typing is written to the recovery copy once it pauses this long.
  static constexpr int kRecoveryDelayMs = 1500;
  std::unique_ptr<Timer> recoveryTimer_;
  Connection changeMarked_;
  TimeCalculatorBand* timeCalculator_ = nullptr;
  bool activated_ = false;
  bool syncing_ = false;
  int commandDepth_ = 0;
};
