#include "qt/form_view.h"

#include <algorithm>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QSpinBox>
#include <QLayout>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/check_list.h"
#include "platform/controls.h"
#include "platform/grid_editing.h"
#include "platform/grid_table.h"
#include "platform/image.h"
#include "platform/split_panel.h"
#include "platform/status_bar.h"
#include "platform/web_browser.h"
#include "core/presenter.h"
#include "core/text.h"
#include "qt/check_list_view.h"
#include "qt/edit_lookup.h"
#include "qt/form_captions.h"
#include "qt/grid_view.h"
#include "qt/image_view.h"
#include "qt/mini_html.h"
#include "qt/page_width.h"
#include "qt/popup_menu_view.h"
#include "qt/qt_look.h"
#include "qt/qtext.h"
#include "qt/tool_icons.h"
#include "qt/size_hints.h"
#include "qt/status_bar_view.h"
#include "qt/web_view.h"

namespace {

// Tells each focus-in of the watched widget, with its reason.
class FocusInWatch : public QObject {
 public:
  FocusInWatch(QWidget* widget, std::function<void(Qt::FocusReason)> entered)
      : QObject(widget), entered_(std::move(entered)) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) entered_(static_cast<QFocusEvent*>(event)->reason());
    return false;
  }

 private:
  std::function<void(Qt::FocusReason)> entered_;
};

// A button that Enter presses while it has the focus, as Space does: the
// buttons are no "auto default" ones (a dialog would otherwise make its
// first button the default and Enter in a field would press it), so left
// alone Qt would pass Enter on to the dialog's default button, or to none.
class FocusedEnterButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      event->accept();
      // A held key presses once: its repeats would add row after row.
      if (isEnabled() && !event->isAutoRepeat()) click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

// A label that answers a double click and a right click when its model
// asks for them.
class ActiveLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<bool()> onDoubleClick;
  std::function<bool(const QPoint& global)> onMenu;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (!onDoubleClick || !onDoubleClick()) QLabel::mouseDoubleClickEvent(event);
  }
  void contextMenuEvent(QContextMenuEvent* event) override {
    if (!onMenu || !onMenu(event->globalPos())) QLabel::contextMenuEvent(event);
  }
};

// Day 0 of the stored date-times.
const QDateTime kEpoch(QDate(1899, 12, 30), QTime(0, 0));

QDateTime ToQDateTime(TDateTime value) {
  return kEpoch.addMSecs(static_cast<qint64>(value * 86400000.0 + (value >= 0 ? 0.5 : -0.5)));
}

TDateTime FromQDateTime(const QDateTime& value) { return kEpoch.msecsTo(value) / 86400000.0; }

std::vector<std::string> SplitLines(const QString& text) {
  std::vector<std::string> lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(FromQ(line));
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

QString JoinLines(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined << ToQ(line);
  return joined.join(QLatin1Char('\n'));
}

void ShowColour(QPushButton* button, TColor colour) {
  const QColor q = ToQColor(colour);
  button->setStyleSheet(QStringLiteral("background-color: %1;").arg(q.name()));
  button->setText(q.name().toUpper());
}

// The most a page of a page control asks for: with the tabs above and the
// buttons below, a dialog then fits a 1024x700 screen.
constexpr QSize kLargestPage(960, 540);
constexpr QSize kSmallestPage(400, 240);

// A page asks for its whole size up to that, and scrolls its controls
// beyond it.
// A page made only when first turned to (`unbuilt`) asks until then for the
// width reckoned from its controls, so its page control is as wide from the
// start as it will be.
class PageScroll : public QScrollArea {
 public:
  explicit PageScroll(QWidget* parent, const TComponent* unbuilt = nullptr) : QScrollArea(parent), unbuilt_(unbuilt) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
  }
  QSize sizeHint() const override {
    if (!widget() && !unbuilt_) return QScrollArea::sizeHint();
    // Made, the page still asks for at least what was reckoned for it: a
    // narrower page would move what stands beside it as much as a wider one.
    QSize size = widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint())
                          : QSize(ReckonedWidth(), QScrollArea::sizeHint().height());
    size.setWidth(std::max(size.width(), reckoned_));
    // Room for the scroll bar a page taller than the room left, or one whose
    // wrapped captions grow it, shows beside it; a scroll bar below takes
    // room from the height.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    size.rwidth() += bar;
    if (size.width() > kLargestPage.width()) size.rheight() += bar;
    return size.boundedTo(kLargestPage);
  }
  // Short of room (a page beside other panels) the page gives way and
  // scrolls rather than push its window off the screen.
  QSize minimumSizeHint() const override {
    return widget() ? widget()->minimumSizeHint().boundedTo(kSmallestPage) : QScrollArea::minimumSizeHint();
  }

 private:
  int ReckonedWidth() const {
    // Reckoned again only in another font (the skin's font comes after the
    // page control is made) or when the regatta's kind showed or hid some
    // of the page's controls.
    std::vector<bool> shown;
    AppendShownControls(*unbuilt_, shown);
    if (reckonedFont_ != font().key() || reckonedShown_ != shown) {
      reckonedFont_ = font().key();
      reckonedShown_ = std::move(shown);
      reckoned_ = PageWidthFromModel(*unbuilt_, *this);
    }
    return reckoned_;
  }

  const TComponent* unbuilt_;
  mutable QString reckonedFont_;
  mutable std::vector<bool> reckonedShown_;
  mutable int reckoned_ = 0;
};

// A row of the renderer's table: makes the control's widget when the
// control is of the row's kind, else gives nullptr.
struct WidgetKind {
  std::function<QWidget*(FormView& view, TComponent& control, QWidget* parent)> make;
  bool labelled;
};

template <class T>
WidgetKind Kind(QWidget* (FormView::*make)(T*, QWidget*), bool labelled) {
  return {[make](FormView& view, TComponent& control, QWidget* parent) -> QWidget* {
            auto* typed = dynamic_cast<T*>(&control);
            return typed ? (view.*make)(typed, parent) : nullptr;
          },
          labelled};
}

}  // namespace

FormView::FormView(TComponent& root, QWidget* parent, bool hiddenPagesWhenShown)
    : QWidget(parent), root_(root), hiddenPagesWhenShown_(hiddenPagesWhenShown) {
  setObjectName(ToQ(root.Name));
  Build(root, this);
  FinishBuilding(*this, 0);
}

void FormView::FinishBuilding(QWidget& host, std::size_t firstBinding) {
  // Tab leaves a text of several lines as it leaves any field: no name,
  // title or note holds a tab character.
  for (QPlainTextEdit* memo : host.findChildren<QPlainTextEdit*>()) memo->setTabChangesFocus(true);
  for (std::size_t i = firstBinding; i < bindings_.size(); ++i) {
    const Binding& binding = bindings_[i];
    if (binding.widget->objectName() == ToQ(binding.component->Name)) ApplySizeHint(*binding.component, *binding.widget);
  }
  // Built while the bindings are pulled, the new ones are pulled in the
  // same pass.
  PullAll();
  // The size hints and hidden controls above changed widgets that are not
  // shown yet, which tells no layout: a layout inside another one would
  // keep the sizes it read while the page was built, and the dialog would
  // ask for room its controls no longer want.
  for (QLayout* layout : host.findChildren<QLayout*>()) layout->invalidate();
}

void FormView::BuildShownPage(QWidget* tab) {
  const auto unbuilt = std::find_if(unbuiltPages_.begin(), unbuiltPages_.end(),
                                    [tab](const UnbuiltPage& page) { return tab && page.scroll == tab; });
  if (unbuilt == unbuiltPages_.end()) return;
  const UnbuiltPage shown = *unbuilt;
  unbuiltPages_.erase(unbuilt);
  auto* page = new QWidget(shown.scroll);
  page->setObjectName(ToQ(shown.sheet->Name));
  const std::size_t first = bindings_.size();
  Build(*shown.sheet, page);
  if (runner_)
    for (GridView* view : page->findChildren<GridView*>()) view->SetRunner(runner_);
  FinishBuilding(*page, first);
  shown.scroll->setWidget(page);
  if (OnPageBuilt) OnPageBuilt(*page);
}

// The connections go with the view: controls that outlive it call into no
// view that is gone.
FormView::~FormView() = default;

void FormView::SetRunner(ActionRunner runner) {
  runner_ = runner;
  for (GridView* view : findChildren<GridView*>()) view->SetRunner(runner);
}

void FormView::Bind(TComponent& control, QWidget* widget, std::function<void()> pull) {
  widget->setObjectName(ToQ(control.Name));
  const bool listening = std::any_of(bindings_.begin(), bindings_.end(),
                                     [&control](const Binding& b) { return b.component == &control; });
  bindings_.push_back({&control, widget, std::move(pull)});
  if (listening) return;
  // Whatever the program changes while the dialog is up shows at once.
  listening_.push_back(control.OnViewUpdate.Connect([this](TComponent&) { PullAll(); }));
  listening_.push_back(control.Destroyed.Connect([this, &control] { Forget(&control); }));
}

void FormView::Forget(const TComponent* control) {
  for (Binding& binding : bindings_) {
    if (binding.component != control) continue;
    binding.component = nullptr;
    binding.pull = nullptr;
    binding.widget->hide();
  }
}

void FormView::PullAll() {
  if (pulling_) return;
  pulling_ = true;
  // By index: a pull that turns a page control to a page not built yet
  // builds it, and its bindings join the end of the pass.
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Binding& binding = bindings_[i];
    if (!binding.component) continue;
    if (binding.pull) binding.pull();
    binding.widget->setVisible(binding.component->Visible);
    // Hints follow the model too (a regatta kind renames its commands). A
    // tool tip would take any text with a tag for mark-up: only the
    // program's own tags are drawn.
    const std::string& hint = binding.component->Hint;
    binding.widget->setToolTip(IsMiniHtml(hint) ? QStringLiteral("<qt>") + MiniHtmlToRich(hint) : ToQ(hint));
    // A button that would do nothing (its command is not there yet) is
    // never offered.
    const auto* button = dynamic_cast<const TButton*>(binding.component);
    const bool silent = button && !button->OnClick && button->ModalResult == 0;
    binding.widget->setEnabled(binding.component->Enabled && !silent);
    ShowFontMarks(*binding.component, *binding.widget);
  }
  pulling_ = false;
}

void FormView::ShowFontMarks(const TComponent& control, QWidget& widget) {
  // A label or button whose model marks it (a red or bold font: a step
  // still to take, a message) shows the mark; one whose mark went back to
  // the plain font looks as it was built.
  if (!qobject_cast<QLabel*>(&widget) && !qobject_cast<QPushButton*>(&widget)) return;
  const bool coloured = control.Font.Color != clWindowText && control.Font.Color != clBtnText;
  const bool bold = (control.Font.Style & fsBold) != 0;
  const bool marked = widget.property("tillerFontMark").toBool();
  if (!coloured && !bold && !marked) return;
  widget.setProperty("tillerFontMark", coloured || bold);
  QPalette palette = widget.parentWidget() ? widget.parentWidget()->palette() : widget.palette();
  if (coloured) {
    palette.setColor(QPalette::WindowText, ToQColor(control.Font.Color));
    palette.setColor(QPalette::ButtonText, ToQColor(control.Font.Color));
  }
  widget.setPalette(palette);
  QFont font = widget.font();
  font.setBold(bold);
  widget.setFont(font);
}

void FormView::Build(TComponent& container, QWidget* host) {
  // Panels that a frame of the same container shows inside itself are not
  // laid out again beside it.
  std::vector<const TComponent*> framed;
  for (const auto& child : container.Children())
    if (auto* frame = dynamic_cast<const TRadioGroup*>(child.get()); frame && frame->ButtonsPanel)
      framed.push_back(frame->ButtonsPanel);
  std::vector<TComponent*> shown;
  for (const auto& child : container.Children())
    if (std::find(framed.begin(), framed.end(), child.get()) == framed.end()) shown.push_back(child.get());

  switch (container.Layout.Kind) {
    case TLayoutKind::Column: BuildColumn(container, host, shown); break;
    case TLayoutKind::Row: BuildLine(container, host, shown); break;
    case TLayoutKind::Grid: BuildGrid(container, host, shown); break;
    case TLayoutKind::Splitter:
    case TLayoutKind::VSplitter: BuildSplitter(container, host, shown); break;
  }
}

QLabel* FormView::MakeLabel(TComponent& control, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(MiniHtmlToRich(control.Caption), parent);
  label->setBuddy(buddy);
  // A long caption breaks into lines rather than widening the page.
  label->setWordWrap(ToQ(control.Caption).size() > kCaptionLine);
  // The label comes and goes with its control.
  Bind(control, label, nullptr);
  label->setObjectName(ToQ(control.Name) + QStringLiteral("_label"));
  return label;
}

QWidget* FormView::MakeCaptioned(TComponent& control, QWidget* parent) {
  bool labelled = false;
  QWidget* widget = MakeWidget(control, parent, labelled);
  if (!widget || !labelled || control.Caption.empty()) return widget;
  auto* pair = new QWidget(parent);
  auto* line = new QHBoxLayout(pair);
  line->setContentsMargins(0, 0, 0, 0);
  widget->setParent(pair);
  line->addWidget(MakeLabel(control, widget, pair));
  // A field of fixed width (a number) stands right after its label; others
  // take the rest of the line.
  if (widget->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed) {
    line->addWidget(widget);
    line->addStretch(1);
  } else {
    line->addWidget(widget, 1);
  }
  return pair;
}

void FormView::BuildColumn(TComponent& container, QWidget* host, const std::vector<TComponent*>& shown) {
  auto* layout = new QVBoxLayout(host);
  // A plain panel only groups its controls; it adds no frame of its own.
  if (container.ClassName() == "TPanel") layout->setContentsMargins(0, 0, 0, 0);
  auto* fields = new QFormLayout;
  layout->addLayout(fields);
  QHBoxLayout* buttons = nullptr;
  bool anyStretch = false;
  for (TComponent* child : shown) {
    TComponent& control = *child;
    // A control that asks for the spare height (a document view, a
    // picture) takes it; the fields after it go on below.
    if (control.Place.Stretch > 0 && !dynamic_cast<TButton*>(&control)) {
      QWidget* widget = MakeCaptioned(control, host);
      if (!widget) continue;
      layout->addWidget(widget, control.Place.Stretch);
      anyStretch = true;
      fields = new QFormLayout;
      layout->addLayout(fields);
      continue;
    }
    if (dynamic_cast<TButton*>(&control)) {
      if (!buttons) {
        buttons = new QHBoxLayout;
        buttons->addStretch(1);
      }
      bool unused = false;
      buttons->addWidget(MakeWidget(control, host, unused));
      continue;
    }
    bool labelled = false;
    QWidget* widget = MakeWidget(control, host, labelled);
    if (!widget) continue;
    if (labelled && !control.Caption.empty())
      fields->addRow(MakeLabel(control, widget, host), widget);
    else
      fields->addRow(widget);
  }
  if (buttons) layout->addLayout(buttons);
  // Pages of one page control share the height of the tallest; a shorter
  // page keeps its controls at the top instead of stretching them.
  if (container.ClassName() == "TTabSheet" && &container != &root_ && !anyStretch) layout->addStretch(1);
  if (&container == &root_) layout->addStretch(0);
}

void FormView::BuildLine(TComponent& container, QWidget* host, const std::vector<TComponent*>& shown) {
  auto* layout = new QHBoxLayout(host);
  if (container.ClassName() == "TPanel") layout->setContentsMargins(0, 0, 0, 0);
  bool anyStretch = false;
  for (TComponent* child : shown) {
    QWidget* widget = MakeCaptioned(*child, host);
    if (!widget) continue;
    layout->addWidget(widget, child->Place.Stretch, Qt::AlignTop);
    anyStretch = anyStretch || child->Place.Stretch > 0;
  }
  // Nothing asks for the spare room: the controls keep to the left.
  if (!anyStretch) layout->addStretch(1);
}

void FormView::BuildGrid(TComponent& container, QWidget* host, const std::vector<TComponent*>& shown) {
  auto* layout = new QGridLayout(host);
  if (container.ClassName() == "TPanel") layout->setContentsMargins(0, 0, 0, 0);
  for (TComponent* child : shown) {
    QWidget* widget = MakeCaptioned(*child, host);
    if (!widget) continue;
    const TPlacement& at = child->Place;
    const int row = at.Row >= 0 ? at.Row : layout->rowCount();
    layout->addWidget(widget, row, at.Col, std::max(1, at.RowSpan), std::max(1, at.ColSpan));
  }
  for (size_t i = 0; i < container.Layout.RowStretch.size(); ++i)
    layout->setRowStretch(static_cast<int>(i), container.Layout.RowStretch[i]);
  for (size_t i = 0; i < container.Layout.ColStretch.size(); ++i)
    layout->setColumnStretch(static_cast<int>(i), container.Layout.ColStretch[i]);
}

void FormView::BuildSplitter(TComponent& container, QWidget* host, const std::vector<TComponent*>& shown) {
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* split = new QSplitter(container.Layout.Kind == TLayoutKind::VSplitter ? Qt::Vertical : Qt::Horizontal, host);
  split->setChildrenCollapsible(false);
  layout->addWidget(split);
  for (TComponent* child : shown) {
    QWidget* widget = MakeCaptioned(*child, split);
    if (!widget) continue;
    split->addWidget(widget);
    split->setStretchFactor(split->count() - 1, child->Place.Stretch);
  }
  if (auto* steered = dynamic_cast<TSplitPanel*>(&container)) SteerSplitter(*steered, split);
}

void FormView::SteerSplitter(TSplitPanel& panel, QSplitter* split) {
  // The pane size last given or read: the program's own value is applied
  // once, not again at every refresh over what the user dragged since.
  auto shown = std::make_shared<QSize>();
  auto along = [split](const QSize& size) { return split->orientation() == Qt::Horizontal ? size.width() : size.height(); };
  Bind(panel, split, [&panel, split, shown, along] {
    const Qt::Orientation orientation = panel.SideBySide() ? Qt::Horizontal : Qt::Vertical;
    const QSize wanted(panel.FirstPaneWidth, panel.FirstPaneHeight);
    if (split->orientation() == orientation && wanted == *shown) return;
    split->setOrientation(orientation);
    const int first = along(wanted);
    // Not on screen yet: the size is given at the first refresh once shown.
    if (first > 0 && !split->isVisible()) return;
    *shown = wanted;
    QList<int> sizes = split->sizes();
    if (first <= 0 || sizes.size() < 2) return;
    const int total = along(split->contentsRect().size()) - (split->count() - 1) * split->handleWidth();
    const int size = total > 200 ? std::clamp(first, 100, total - 100) : first;
    sizes[0] = size;
    sizes[1] = std::max(0, total - size);
    for (int i = 2; i < sizes.size(); ++i) sizes[i] = 0;
    split->setSizes(sizes);
  });
  connect(split, &QSplitter::splitterMoved, this, [this, &panel, split, shown] {
    if (pulling_ || !split->widget(0)) return;
    const QSize size = split->widget(0)->size();
    panel.FirstPaneWidth = size.width();
    panel.FirstPaneHeight = size.height();
    *shown = size;
    if (panel.OnSplitterMoved) RunThrough(runner_, [&panel] { panel.OnSplitterMoved(); });
  });
}

QWidget* FormView::MakeWidget(TComponent& control, QWidget* parent, bool& labelled) {
  // Each kind of control with the function that makes its widget, tried in
  // this order: a kind comes before the kinds it is derived from. Fields
  // (`labelled`) show their caption as a label before them; the others
  // draw their own. A new kind of control is one row here.
  static const std::vector<WidgetKind> kinds = {
      Kind(&FormView::MakePages, false),
      Kind(&FormView::MakeRadioGroup, false),
      Kind(&FormView::MakeGrid, false),
      {[](FormView& view, TComponent& c, QWidget* parent) {
         return IsContainer(c) ? view.MakeContainer(c, parent) : nullptr;
       },
       false},
      Kind(&FormView::MakeLabelControl, false),
      Kind(&FormView::MakeButton, false),
      Kind(&FormView::MakeGrayCheckBox, false),
      Kind(&FormView::MakeCheckBox, false),
      Kind(&FormView::MakeRadioButton, false),
      Kind(&FormView::MakeCheckList, false),
      Kind(&FormView::MakeEdit, true),
      Kind(&FormView::MakeMemo, true),
      Kind(&FormView::MakeSpinEdit, true),
      Kind(&FormView::MakeUpDown, true),
      Kind(&FormView::MakeDateTimePicker, true),
      Kind(&FormView::MakeColourBox, true),
      Kind(&FormView::MakeStatusBar, true),
      Kind(&FormView::MakeImage, true),
      Kind(&FormView::MakeBrowser, true),
      Kind(&FormView::MakeComboBox, true),
  };
  for (const WidgetKind& kind : kinds) {
    if (QWidget* widget = kind.make(*this, control, parent)) {
      labelled = kind.labelled;
      return widget;
    }
  }
  labelled = false;
  return nullptr;  // a control with nothing to show (timers, hidden stores)
}

QWidget* FormView::MakePages(TPageControl* pages, QWidget* parent) {
  auto* tabs = new QTabWidget(parent);
  // Many tabs scroll rather than widen the window.
  tabs->setUsesScrollButtons(true);
  const int shownFirst = std::max(pages->ActivePageIndex(), 0);
  for (int i = 0; i < pages->PageCount(); ++i) {
    TTabSheet* sheet = pages->Page(i);
    const bool later = hiddenPagesWhenShown_ && i != shownFirst;
    auto* scroll = new PageScroll(tabs, later ? sheet : nullptr);
    if (later) {
      unbuiltPages_.push_back({scroll, sheet});
    } else {
      auto* page = new QWidget(scroll);
      page->setObjectName(ToQ(sheet->Name));
      Build(*sheet, page);
      scroll->setWidget(page);
    }
    tabs->addTab(scroll, ToQ(sheet->Caption));
  }
  // Turning to another page is looking, not an edit: the page control's
  // own handler runs, but nothing is marked as changed. A page not built
  // yet is built first, whoever turned to it.
  connect(tabs, &QTabWidget::currentChanged, this, [this, pages, tabs](int index) {
    BuildShownPage(tabs->widget(index));
    if (pulling_ || frozen_) return;
    RunThrough(runner_, [pages, index] { pages->SetActivePageIndex(index); });
    PullAll();
  });
  Bind(*pages, tabs, [tabs, pages] {
    for (int i = 0; i < pages->PageCount(); ++i) tabs->setTabVisible(i, pages->Page(i)->TabVisible);
    if (pages->ActivePageIndex() >= 0) tabs->setCurrentIndex(pages->ActivePageIndex());
  });
  return tabs;
}

QWidget* FormView::MakeRadioGroup(TRadioGroup* group, QWidget* parent) {
  auto* box = new QGroupBox(ToQ(group->Caption), parent);
  auto* grid = new QGridLayout(box);
  auto buttons = std::make_shared<std::vector<QRadioButton*>>();
  for (int i = 0; i < static_cast<int>(group->Items.size()); ++i) {
    auto* radio = new QRadioButton(WrappedCaption(group->Items[i]), box);
    grid->addWidget(radio, i, 0);
    buttons->push_back(radio);
    connect(radio, &QRadioButton::toggled, this, UserChange([group, i](bool on) {
              if (on) group->SetItemIndex(i);
            }));
  }
  if (group->ButtonsPanel) {
    bool unused = false;
    grid->addWidget(MakeWidget(*group->ButtonsPanel, box, unused), static_cast<int>(group->Items.size()), 0);
  }
  Bind(*group, box, [group, buttons] {
    for (int i = 0; i < static_cast<int>(buttons->size()); ++i) (*buttons)[i]->setChecked(i == group->ItemIndex());
  });
  return box;
}

QWidget* FormView::MakeGrid(TAdvStringGrid* grid, QWidget* parent) {
  auto* view = new GridView(*grid, parent);
  // Its popup menu's items run through the dialog's command path.
  AttachPopupMenu(*view);
  Bind(*grid, view, nullptr);
  return view;
}

QWidget* FormView::MakeContainer(TComponent& control, QWidget* parent) {
  QWidget* host;
  std::function<void()> pull;
  if (control.ClassName() == "TGroupBox") {
    auto* box = new QGroupBox(ToQ(control.Caption), parent);
    // The program retitles a box as its contents change (the findings
    // panel says whether there is anything to find).
    pull = [box, &control] {
      const QString title = ToQ(control.Caption);
      if (box->title() != title) box->setTitle(title);
    };
    host = box;
  } else {
    host = new QWidget(parent);
  }
  Build(control, host);
  Bind(control, host, std::move(pull));
  return host;
}

QWidget* FormView::MakeLabelControl(TLabel* label, QWidget* parent) {
  auto* widget = new ActiveLabel(parent);
  widget->setTextFormat(Qt::RichText);
  // A label with a handler is a link of the program's own: the handler
  // decides where it leads, never the text.
  connect(widget, &QLabel::linkActivated, this, UserChange([label](const QString&) { label->Click(); }));
  // The label's double click and menu, while its model is shown here.
  auto shown = [this, label] {
    return std::any_of(bindings_.begin(), bindings_.end(), [label](const Binding& b) { return b.component == label; });
  };
  widget->onDoubleClick = [this, label, shown] {
    if (!shown() || !label->OnDblClick) return false;
    RunThrough(runner_, [label] { label->OnDblClick(*label); });
    PullAll();
    if (OnUserChange) OnUserChange();
    return true;
  };
  widget->onMenu = [this, label, widget, shown](const QPoint& at) {
    if (!shown() || !label->PopupMenu) return false;
    MakePopupMenu(*label->PopupMenu, widget, runner_)->popup(at);
    return true;
  };
  Bind(*label, widget, [widget, label] {
    const QString text = MiniHtmlToRich(label->Caption);
    const bool link = static_cast<bool>(label->OnClick);
    widget->setTextInteractionFlags(link ? Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard
                                         : Qt::TextInteractionFlags(Qt::NoTextInteraction));
    widget->setFocusPolicy(link ? Qt::StrongFocus : Qt::NoFocus);
    widget->setText(link ? QStringLiteral("<a href=\"#\">") + text + QStringLiteral("</a>") : text);
  });
  return widget;
}

QWidget* FormView::MakeButton(TButton* button, QWidget* parent) {
  // A mini-HTML caption (several lines, bold parts) is drawn by a label
  // laid over the button.
  const bool rich = button->Caption.find('<') != std::string::npos;
  // A button drawn with a picture alone in the class library shows its
  // hint as its text.
  auto text = [button] { return ToQ(button->Caption.empty() ? button->Hint : button->Caption); };
  auto* widget = new FocusedEnterButton(rich ? QString() : text(), parent);
  QLabel* face = nullptr;
  if (rich) {
    face = new QLabel(widget);
    face->setAlignment(Qt::AlignCenter);
    // The caption breaks its own lines; the button fits the longest.
    face->setWordWrap(false);
    face->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* faceLayout = new QHBoxLayout(widget);
    faceLayout->setContentsMargins(6, 6, 6, 6);
    faceLayout->addWidget(face);
  }
  widget->setAutoDefault(false);
  if (!button->ImageName.empty()) widget->setIcon(ToolIcon(button->ImageName));
  connect(widget, &QPushButton::clicked, this, [this, button] {
    if (OnButton) {
      OnButton(*button);
    } else {
      RunThrough(runner_, [button] { button->Click(); });
      PullAll();
    }
    if (OnUserChange) OnUserChange();
  });
  Bind(*button, widget, [widget, button, face, text] {
    // The form may make a button the default and take that back again.
    widget->setDefault(button->Default || button->ModalResult == mrOk || button->ModalResult == mrYes);
    if (face) {
      face->setText(MiniHtmlToRich(button->Caption));
      widget->setMinimumSize(face->sizeHint() + QSize(16, 16));
    } else {
      widget->setText(text());
    }
  });
  return widget;
}

QWidget* FormView::MakeGrayCheckBox(TGrayCheckBox* gray, QWidget* parent) {
  // Shows the greyed state; only a click of the user's runs its OnClick.
  auto* widget = new QCheckBox(WrappedCaption(gray->Caption), parent);
  connect(widget, &QCheckBox::clicked, this, UserChange([gray](bool) { gray->Click(); }));
  Bind(*gray, widget, [widget, gray] {
    widget->setCheckState(gray->State() == cbGrayed    ? Qt::PartiallyChecked
                          : gray->State() == cbChecked ? Qt::Checked
                                                       : Qt::Unchecked);
  });
  return widget;
}

QWidget* FormView::MakeCheckBox(TCustomCheckBox* check, QWidget* parent) {
  auto* widget = new QCheckBox(CheckCaption(*check), parent);
  connect(widget, &QCheckBox::toggled, this, UserChange([check](bool on) {
    check->SetChecked(on);
  }));
  Bind(*check, widget, [widget, check] { widget->setChecked(check->Checked()); });
  return widget;
}

QWidget* FormView::MakeRadioButton(TCustomRadioButton* radio, QWidget* parent) {
  auto* widget = new QRadioButton(CheckCaption(*radio), parent);
  widget->setAutoExclusive(false);  // the model unchecks the others
  connect(widget, &QRadioButton::toggled, this, UserChange([radio](bool on) {
    radio->SetChecked(on);
  }));
  Bind(*radio, widget, [widget, radio] { widget->setChecked(radio->Checked()); });
  return widget;
}

QWidget* FormView::MakeCheckList(TCheckListBox* list, QWidget* parent) {
  auto* widget = new CheckListView(*list, parent);
  widget->OnClickCheck = UserChange([list](int index) { list->ClickCheck(index); });
  Bind(*list, widget, [widget] { widget->Pull(); });
  return widget;
}

QWidget* FormView::MakeEdit(TCustomEdit* edit, QWidget* parent) {
  auto* widget = new QLineEdit(parent);
  if (edit->PasswordChar) widget->setEchoMode(QLineEdit::Password);
  widget->setReadOnly(edit->ReadOnly);
  connect(widget, &QLineEdit::textEdited, this, UserChange([edit](const QString& text) {
    edit->SetText(FromQ(text));
  }));
  connect(widget, &QLineEdit::editingFinished, this, [edit, leave = UserChange([edit] { edit->OnExit(*edit); })] {
    if (edit->OnExit) leave();
  });
  // Entering the field, not the focus coming back from its own list.
  new FocusInWatch(widget, [edit, enter = UserChange([edit] { edit->OnEnter(*edit); })](Qt::FocusReason reason) {
    if (edit->OnEnter && reason != Qt::PopupFocusReason) enter();
  });
  Bind(*edit, widget, [widget, edit] {
    const QString text = ToQ(edit->Text());
    if (widget->text() != text) widget->setText(text);
  });
  if (auto* adv = dynamic_cast<TAdvEdit*>(edit))
    AttachEditLookup(*widget, *adv, UserChange([adv](int index) { ChooseEditLookup(*adv, index); }));
  return widget;
}

QWidget* FormView::MakeMemo(TMemo* memo, QWidget* parent) {
  auto* widget = new QPlainTextEdit(parent);
  widget->setReadOnly(memo->ReadOnly);
  connect(widget, &QPlainTextEdit::textChanged, this,
          UserChange([widget, memo] { memo->SetLines(SplitLines(widget->toPlainText())); }));
  Bind(*memo, widget, [widget, memo] {
    if (SplitLines(widget->toPlainText()) != memo->Lines()) widget->setPlainText(JoinLines(memo->Lines()));
  });
  return widget;
}

QWidget* FormView::MakeSpinEdit(TAdvSpinEdit* spin, QWidget* parent) {
  auto* widget = NumberBox(parent);
  if (spin->MinValue != 0 || spin->MaxValue != 0)
    widget->setRange(spin->MinValue, spin->MaxValue);
  else
    widget->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  widget->setReadOnly(spin->ReadOnly);
  connect(widget, &QSpinBox::valueChanged, this, UserChange([spin](int value) {
    spin->SetValue(value);
  }));
  Bind(*spin, widget, [widget, spin] { widget->setValue(spin->Value()); });
  return widget;
}

QWidget* FormView::MakeUpDown(TUpDown* updown, QWidget* parent) {
  auto* widget = NumberBox(parent);
  widget->setRange(updown->Min, updown->Max);
  connect(widget, &QSpinBox::valueChanged, this, UserChange([updown](int value) {
    updown->SetPosition(value);
  }));
  Bind(*updown, widget, [widget, updown] { widget->setValue(updown->Position()); });
  return widget;
}

QWidget* FormView::MakeDateTimePicker(TDateTimePicker* picker, QWidget* parent) {
  auto* widget = new QDateTimeEdit(parent);
  widget->setDisplayFormat(picker->Kind == dtkTime ? QStringLiteral("HH:mm:ss") : QStringLiteral("dd.MM.yyyy"));
  widget->setCalendarPopup(picker->Kind == dtkDate);
  connect(widget, &QDateTimeEdit::dateTimeChanged, this, UserChange([picker](const QDateTime& value) {
    picker->SetDateTime(FromQDateTime(value));
  }));
  Bind(*picker, widget, [widget, picker] { widget->setDateTime(ToQDateTime(picker->DateTime())); });
  return widget;
}

QWidget* FormView::MakeColourBox(TColorBox* colour, QWidget* parent) {
  auto* widget = new FocusedEnterButton(parent);
  connect(widget, &QPushButton::clicked, this, UserChange([this, colour](bool) {
            const QColor chosen = QColorDialog::getColor(ToQColor(colour->Selected()), this);
            if (chosen.isValid()) colour->SetSelected(FromQColor(chosen));
          }));
  Bind(*colour, widget, [widget, colour] { ShowColour(widget, colour->Selected()); });
  return widget;
}

QWidget* FormView::MakeStatusBar(TStatusBar* bar, QWidget* parent) {
  auto* widget = new StatusBarView(*bar, parent);
  Bind(*bar, widget, [widget] { widget->Pull(); });
  return widget;
}

QWidget* FormView::MakeImage(TImage* image, QWidget* parent) {
  if (image->Scrolls) {
    auto* area = new QScrollArea(parent);
    area->setAlignment(Qt::AlignCenter);
    auto* widget = new ImageView(*image);
    widget->ScrollIn(area);
    area->setWidget(widget);
    widget->Pull();
    Bind(*image, area, [widget] { widget->Pull(); });
    return area;
  }
  auto* widget = new ImageView(*image, parent);
  Bind(*image, widget, [widget] { widget->Pull(); });
  return widget;
}

QWidget* FormView::MakeBrowser(TWebBrowser* browser, QWidget* parent) {
  auto* widget = new WebView(*browser, parent);
  widget->OnLinkClicked = UserChange([widget](const QUrl& link) { widget->FollowLink(link); });
  Bind(*browser, widget, [widget] { widget->Pull(); });
  return widget;
}

QWidget* FormView::MakeComboBox(TComboBox* combo, QWidget* parent) {
  auto* widget = new QComboBox(parent);
  widget->setEditable(combo->Style != csDropDownList);
  widget->setInsertPolicy(QComboBox::NoInsert);
  connect(widget, &QComboBox::activated, this, UserChange([combo](int index) {
    combo->SetItemIndex(index);
  }));
  if (widget->isEditable())
    connect(widget, &QComboBox::editTextChanged, this, UserChange([combo](const QString& text) {
      combo->SetText(FromQ(text));
    }));
  Bind(*combo, widget, [widget, combo] {
    QStringList items;
    for (const std::string& item : combo->Items) items << ToQ(item);
    QStringList shown;
    for (int i = 0; i < widget->count(); ++i) shown << widget->itemText(i);
    if (shown != items) {
      widget->clear();
      widget->addItems(items);
    }
    // Setting the index rewrites an editable field's text even when the
    // index stays, which would drop the caret and the selection at every
    // pull (each key the dialog sees): only a change is passed on.
    if (widget->currentIndex() != combo->ItemIndex()) widget->setCurrentIndex(combo->ItemIndex());
    if (widget->isEditable() && widget->currentText() != ToQ(combo->Text())) widget->setEditText(ToQ(combo->Text()));
  });
  return widget;
}
