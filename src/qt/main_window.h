#pragma once
// The main window on screen: menus, tool bar and pages of the document held
// by TMainForm. Every command runs through the document and the window then
// follows the document's state (pages, captions, enabled commands, marks).
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/timer.h"

class FormView;
class GridView;
class QAction;
class QMenu;
class QTabWidget;
class QToolButton;
class TAdvStringGrid;
class TComponent;
class TMainForm;
class TMenuItem;
class TSpeedButton;
class TTabSheet;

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

  // Runs a command of the document and then brings the window in line.
  void RunCommand(const std::function<void()>& command);
  // Brings the window in line with the document.
  void Sync();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Binding {
    QAction* action;
    TComponent* model;
  };

  QAction* BindMenuItem(QMenu* menu, TMenuItem* item);
  QAction* BindButton(TSpeedButton* button);
  // An always-enabled action that runs a document command.
  QAction* Command(const std::string& caption, std::function<void()> command);
  QAction* Placeholder(const std::string& caption);
  // A submenu whose entries are the model item's children, made anew each
  // time it opens.
  QMenu* DynamicMenu(TMenuItem* item, QWidget* parent);
  void BuildMenus();
  void BuildToolBar();
  void SyncPages();
  void ClearClassPages();
  GridView* AddGridView(TAdvStringGrid& grid, QWidget* parent);
  void ApplyFocusRequest();
  void Layout(bool restore);
  void UserEdited();

  TMainForm& form_;
  QTabWidget* pages_;
  FormView* paramsView_ = nullptr;
  std::vector<Binding> bindings_;
  std::vector<GridView*> gridViews_;
  // The pages shown, by component name (class page names are never reused).
  std::vector<std::string> shownPages_;
  // Typing is written to the recovery copy once it pauses this long.
  static constexpr int kRecoveryDelayMs = 1500;
  std::unique_ptr<Timer> recoveryTimer_;
  bool activated_ = false;
  bool syncing_ = false;
};
