#pragma once
// A container of a form model (a form, a page, a panel) as a widget, kept in
// step with the model: what the user changes goes into the controls' models
// at once (so the form's handlers run), and what the handlers change shows
// on screen. Dialogs and the main window's pages are both made of it.
#include <QWidget>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/signal.h"
#include "qt/command_path.h"

class QLabel;
class QScrollArea;
class QSplitter;
class TAdvSpinEdit;
class TAdvStringGrid;
class TButton;
class TCheckListBox;
class TColorBox;
class TComboBox;
class TComponent;
class TSplitPanel;
class TCustomCheckBox;
class TCustomEdit;
class TCustomRadioButton;
class TDateTimePicker;
class TGrayCheckBox;
class TImage;
class TLabel;
class TMemo;
class TPageControl;
class TRadioGroup;
class TStatusBar;
class TTabSheet;
class TUpDown;
class TWebBrowser;

class FormView : public QWidget {
  Q_OBJECT
 public:
  // With `hiddenPagesWhenShown`, a page control shows its current page at
  // once and builds each other page when it is first turned to: for a view
  // that is up all the time (the main window's parameters), whose pages'
  // sizes do not size a dialog.
  explicit FormView(TComponent& root, QWidget* parent = nullptr, bool hiddenPagesWhenShown = false);
  ~FormView() override;

  // A page built when it was first turned to, its widgets in line with
  // their models.
  std::function<void(QWidget& page)> OnPageBuilt;

  // Brings every widget in line with its model (values, visibility, state).
  void PullAll();

  // A button of the model was pressed.
  std::function<void(TButton& button)> OnButton;
  // The user changed a control (after its model and handlers have run).
  std::function<void()> OnUserChange;
  // The dispatcher that runs the user's changes and button presses (and
  // those in the grids shown); none runs them at once.
  void SetRunner(ActionRunner runner);
  // Takes no more changes from the widgets: the window is going, and the
  // focus leaving a field then is no edit of the user's.
  void Freeze() { frozen_ = true; }

 private:
  struct Binding {
    TComponent* component;
    QWidget* widget;
    std::function<void()> pull;  // model -> widget
  };

  // Lays the container's children out on the host as the container's
  // layout says.
  void Build(TComponent& container, QWidget* host);
  // What a widget built for the models needs before it is shown: the
  // bindings from `firstBinding` on are those the build made.
  void FinishBuilding(QWidget& host, std::size_t firstBinding);
  // Builds the page a page control turned to, when it is not yet.
  void BuildShownPage(QWidget* tab);
  void BuildColumn(TComponent& container, QWidget* host, const std::vector<TComponent*>& shown);
  void BuildLine(TComponent& container, QWidget* host, const std::vector<TComponent*>& shown);
  void BuildGrid(TComponent& container, QWidget* host, const std::vector<TComponent*>& shown);
  void BuildSplitter(TComponent& container, QWidget* host, const std::vector<TComponent*>& shown);
  // A red or bold font the model gives a label or a button.
  static void ShowFontMarks(const TComponent& control, QWidget& widget);
  // A splitter the program turns and sizes while the form is shown.
  void SteerSplitter(TSplitPanel& panel, QSplitter* split);
  // The control's widget, with its caption as a label before it when the
  // control has none of its own; nullptr for a control with nothing to show.
  QWidget* MakeCaptioned(TComponent& control, QWidget* parent);
  QLabel* MakeLabel(TComponent& control, QWidget* buddy, QWidget* parent);
  // The control's widget, made by the function of its kind (the table in
  // MakeWidget); `labelled` tells a field that wants its caption beside it.
  QWidget* MakeWidget(TComponent& control, QWidget* parent, bool& labelled);
  QWidget* MakePages(TPageControl* pages, QWidget* parent);
  QWidget* MakeRadioGroup(TRadioGroup* group, QWidget* parent);
  QWidget* MakeGrid(TAdvStringGrid* grid, QWidget* parent);
  QWidget* MakeContainer(TComponent& control, QWidget* parent);
  QWidget* MakeLabelControl(TLabel* label, QWidget* parent);
  QWidget* MakeButton(TButton* button, QWidget* parent);
  QWidget* MakeGrayCheckBox(TGrayCheckBox* gray, QWidget* parent);
  QWidget* MakeCheckBox(TCustomCheckBox* check, QWidget* parent);
  QWidget* MakeRadioButton(TCustomRadioButton* radio, QWidget* parent);
  QWidget* MakeCheckList(TCheckListBox* list, QWidget* parent);
  QWidget* MakeEdit(TCustomEdit* edit, QWidget* parent);
  QWidget* MakeMemo(TMemo* memo, QWidget* parent);
  QWidget* MakeSpinEdit(TAdvSpinEdit* spin, QWidget* parent);
  QWidget* MakeUpDown(TUpDown* updown, QWidget* parent);
  QWidget* MakeDateTimePicker(TDateTimePicker* picker, QWidget* parent);
  QWidget* MakeColourBox(TColorBox* colour, QWidget* parent);
  QWidget* MakeStatusBar(TStatusBar* bar, QWidget* parent);
  QWidget* MakeImage(TImage* image, QWidget* parent);
  QWidget* MakeBrowser(TWebBrowser* browser, QWidget* parent);
  QWidget* MakeComboBox(TComboBox* combo, QWidget* parent);
  void Bind(TComponent& control, QWidget* widget, std::function<void()> pull);
  // Wraps the handler of a widget's signal: ignored while the view is being
  // brought in line with the model; afterwards the whole view follows the
  // model, which the form's own handlers may have changed.
  template <class F>
  auto UserChange(F apply) {
    return [this, apply](auto&&... args) {
      if (pulling_ || frozen_) return;
      RunThrough(runner_, [&] { apply(args...); });
      PullAll();
      if (OnUserChange) OnUserChange();
    };
  }
  // A control that goes takes its bindings with it.
  void Forget(const TComponent* control);

  struct UnbuiltPage {
    QScrollArea* scroll;
    TTabSheet* sheet;
  };

  TComponent& root_;
  const bool hiddenPagesWhenShown_;
  std::vector<UnbuiltPage> unbuiltPages_;
  // A deque: a page built while the bindings are pulled (the program turned
  // to it) adds its own at the end, and the one being pulled stays put.
  std::deque<Binding> bindings_;
  std::vector<Connection> listening_;
  ActionRunner runner_;
  bool pulling_ = false;
  bool frozen_ = false;
};
