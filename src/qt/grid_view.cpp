#include "qt/grid_view.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include "qt/grid_delegate.h"
#include "qt/grid_model.h"
#include "qt/qtext.h"

namespace {

TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton) {
  TShiftState state = 0;
  if (modifiers & Qt::ShiftModifier) state |= ssShift;
  if (modifiers & Qt::AltModifier) state |= ssAlt;
  if (modifiers & Qt::ControlModifier) state |= ssCtrl;
  if (buttons & Qt::LeftButton) state |= ssLeft;
  if (buttons & Qt::RightButton) state |= ssRight;
  if (buttons & Qt::MiddleButton) state |= ssMiddle;
  return state;
}

TMouseButton MouseButton(Qt::MouseButton button) {
  if (button == Qt::RightButton) return mbRight;
  if (button == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

void SetUpView(QTableView* view) {
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  view->setWordWrap(false);
  view->setShowGrid(true);
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  view->setMouseTracking(true);
}

// A frozen part of a grid view: a table view that can be brought in line
// at once after its sections were sized.
class FrozenPart : public QTableView {
 public:
  using QTableView::QTableView;
  using QTableView::updateGeometries;
};

// Every size or hidden flag set on a table view's header makes the view
// lay itself out and repaint on a zero timer of its own, and that timer
// runs after the next paint: a page shown for the first time was painted
// twice. Sections are set with the headers silent, and the view is brought
// in line once after (`Settle`).
class QuietSections {
 public:
  explicit QuietSections(QTableView* view) : across_(view->horizontalHeader()), down_(view->verticalHeader()) {}

 private:
  QSignalBlocker across_;
  QSignalBlocker down_;
};

}  // namespace

TShiftState KeyShiftState(Qt::KeyboardModifiers modifiers) { return ShiftState(modifiers); }

int WindowsKeyCode(int qtKey) {
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

int QtKeyCode(int windowsKey) {
  if ((windowsKey >= '0' && windowsKey <= '9') || (windowsKey >= 'A' && windowsKey <= 'Z')) return windowsKey;
  if (windowsKey >= 112 && windowsKey <= 135) return Qt::Key_F1 + (windowsKey - 112);
  for (int qtKey : {Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_PageUp,
                    Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right,
                    Qt::Key_Down, Qt::Key_Insert, Qt::Key_Delete})
    if (WindowsKeyCode(qtKey) == windowsKey) return qtKey;
  return 0;
}

GridView::GridView(TAdvStringGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(&grid), model_(new GridModel(grid, this)), delegate_(new GridDelegate(*model_, this)) {
  setObjectName(ToQ(grid.Name));
  SetUpView(this);
  setModel(model_);
  setItemDelegate(delegate_);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  ConnectEvents(this);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { SyncScroll(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SyncScroll(); });
  // A recalculation writes the grid cell by cell: re-reading it after every
  // write would redraw the table thousands of times for one command.
  refreshTimer_.setSingleShot(true);
  refreshTimer_.setInterval(0);
  // Nor is a command that pumps events (a progress window) re-read half-done.
  connect(&refreshTimer_, &QTimer::timeout, this, [this] {
    if (refreshWaiting_) return;
    refreshWaiting_ = true;
    WhenNoCommandRuns(this, [this] {
      if (refreshWaiting_) RefreshWhenShown();
    });
  });
  gridChanged_ = grid_->OnModelChanged.Connect([this] {
    if (!refreshTimer_.isActive()) refreshTimer_.start();
  });
  // The grid goes before its view (a page deleted by any command): the view
  // lets go of it at once, and paints nothing until it is gone itself.
  gridGone_ = grid_->Destroyed.Connect([this] { Detach(); });
  gridRequests_ = grid_->OnViewRequest.Connect([this](TGridRequest request, int key) { Request(request, key); });
  built_ = true;
  Refresh();
}

QTableView* GridView::MakePart(Part which) {
  static const char* const kNames[kPartCount] = {"fixedRows", "fixedCols", "fixedCorner", "footerRows",
                                                 "footerCorner"};
  auto* view = new FrozenPart(this);
  view->setObjectName(QLatin1String(kNames[which]));
  SetUpView(view);
  view->setModel(model_);
  // A delegate of its own: editors and their close signals belong to one view.
  view->setItemDelegate(new GridDelegate(*model_, view));
  view->setSelectionModel(selectionModel());
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::ContiguousSelection);
  view->setFrameShape(QFrame::NoFrame);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setFocusPolicy(Qt::NoFocus);
  ConnectEvents(view);
  connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { SyncScroll(); });
  connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SyncScroll(); });
  if (which == kTop || which == kCorner) connect(view, &QTableView::clicked, this, &GridView::HeaderClicked);
  // Scrolling the frozen columns with the wheel scrolls the data with them.
  if (which == kLeft)
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
      if (!syncing_) verticalScrollBar()->setValue(value);
    });
  parts_[which] = view;
  LayOut(view);
  if (wrapSized_) SizeWrapped(view);
  view->updateGeometries();
  emit partMade(view);
  return view;
}

// The connections go with the view: a grid that outlives it (a page is
// rebuilt, the window closes) calls into no view that is gone.
GridView::~GridView() = default;

void GridView::Detach() {
  if (!grid_) return;
  gridChanged_.Disconnect();
  gridGone_.Disconnect();
  gridRequests_.Disconnect();
  refreshTimer_.stop();
  grid_ = nullptr;
  model_->Detach();
  hide();
}

void GridView::SetRunner(ActionRunner runner) { model_->SetRunner(std::move(runner)); }

void GridView::ConnectEvents(QTableView* view) {
  // Each hook is looked up again inside the action: an earlier hook of the
  // same action may have taken the grid away.
  connect(view, &QTableView::clicked, this, [this](const QModelIndex& index) {
    if (!grid_) return;
    model_->RunAction([this, row = index.row(), col = index.column()] {
      if (grid_ && grid_->OnClickCell) grid_->OnClickCell(grid_, row, col);
      if (grid_ && grid_->OnClick) grid_->OnClick(grid_);
    });
  });
  // A grid whose rows may be moved lets a row be dragged by a fixed cell
  // onto another row; the move runs as one command when the button is let go.
  view->viewport()->installEventFilter(this);
  connect(view, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    if (!grid_ || !grid_->OnDblClickCell) return;
    model_->RunAction([this, row = index.row(), col = index.column()] {
      if (grid_ && grid_->OnDblClickCell) grid_->OnDblClickCell(grid_, row, col);
    });
  });
  connect(view, &QTableView::customContextMenuRequested, this, [this, view](const QPoint& pos) {
    const QModelIndex index = view->indexAt(pos);
    if (!grid_ || !index.isValid() || !grid_->OnRightClickCell) return;
    model_->RunAction([this, row = index.row(), col = index.column()] {
      if (grid_ && grid_->OnRightClickCell) grid_->OnRightClickCell(grid_, row, col);
    });
  });
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  auto* viewport = qobject_cast<QWidget*>(watched);
  auto* view = viewport ? qobject_cast<QTableView*>(viewport->parentWidget()) : nullptr;
  if (!view || !grid_) return QTableView::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex at = view->indexAt(mouse->position().toPoint());
    dragFrom_ = grid_->RowMoving && mouse->button() == Qt::LeftButton && at.isValid() &&
                        at.column() < grid_->FixedCols()
                    ? at.row()
                    : -1;
    // A header cell of a data column starts a column drag where columns move.
    dragCol_ = grid_->ColMoving && mouse->button() == Qt::LeftButton && at.isValid() &&
                       at.row() < grid_->FixedRows() && at.column() >= grid_->FixedCols()
                   ? at.column()
                   : -1;
  } else if (dragCol_ >= 0 && event->type() == QEvent::MouseButtonRelease) {
    const QModelIndex to = view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    const int from = std::exchange(dragCol_, -1);
    if (to.isValid() && to.column() != from)
      model_->RunAction([this, from, col = to.column()] {
        if (grid_) grid_->DragCol(from, col);
      });
  } else if (dragFrom_ < 0) {
    return QTableView::eventFilter(watched, event);
  } else if (event->type() == QEvent::MouseMove) {
    const QModelIndex over = view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    viewport->setCursor(over.isValid() && over.row() != dragFrom_ ? Qt::ClosedHandCursor : Qt::ArrowCursor);
  } else if (event->type() == QEvent::MouseButtonRelease) {
    const QModelIndex to = view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    const int from = std::exchange(dragFrom_, -1);
    viewport->unsetCursor();
    if (to.isValid() && to.row() != from)
      model_->RunAction([this, from, row = to.row()] {
        if (grid_) grid_->DragRow(from, row);
      });
  }
  return QTableView::eventFilter(watched, event);
}

void GridView::HeaderClicked(const QModelIndex& index) {
  if (!grid_ || !index.isValid() || index.row() >= grid_->FixedRows() || !grid_->SortSettings.Show) return;
  model_->RunAction([this, col = index.column()] {
    if (grid_) grid_->ClickSort(col);
  });
  if (grid_) Refresh();
}

int GridView::FixedWidth() const {
  int width = 0;
  if (!grid_) return width;
  for (int col = 0; col < std::min(grid_->FixedCols(), grid_->ColCount()); ++col)
    if (!grid_->IsHiddenColumn(col)) width += ShownColWidth(col);
  return width;
}

int GridView::ShownColWidth(int col) const {
  const int width = grid_->ColWidths(col);
  return col < static_cast<int>(fitWidths_.size()) ? std::max(width, fitWidths_[col]) : width;
}

void GridView::MeasureTexts() {
  // The grid sizes its columns by a rule of thumb for characters; the
  // screen font may be wider. Header and footer texts always count, and
  // every text of a small table (a list of classes, a settings table).
  constexpr int kSmallTable = 100;
  fitWidths_.assign(static_cast<size_t>(grid_->ColCount()), 0);
  const bool all = grid_->RowCount() <= kSmallTable;
  auto fit = [this](int row, int col) {
    // A wrapping column is as wide as the view lets it be, not as its longest line.
    if (grid_->IsHiddenColumn(col) || grid_->ColumnWordWrap(col) || grid_->HasButton(col, row) ||
        grid_->CellView(col, row).empty())
      return;
    if (grid_->IsMergedCell(col, row)) return;  // a join spreads over several columns
    int& width = fitWidths_[static_cast<size_t>(col)];
    width = std::max(width, delegate_->ShownWidth(row, col));
  };
  for (int row = 0; row < grid_->RowCount(); ++row) {
    const bool frame = row < grid_->FixedRows() || row > grid_->LastDataRow();
    if ((!frame && !all) || grid_->IsHiddenRow(row)) continue;
    for (int col = 0; col < grid_->ColCount(); ++col) fit(row, col);
  }
  if (!all) MeasureLongestTexts(fit);
}

void GridView::MeasureLongestTexts(const std::function<void(int, int)>& fit) {
  // A large table's computed columns (points, sums, times) still show whole
  // numbers: its longest text of each column is measured. Digits are all
  // of one width, so the longest number is the widest.
  std::vector<int> longestRow(static_cast<size_t>(grid_->ColCount()), -1);
  std::vector<size_t> longest(longestRow.size(), 0);
  for (int row = grid_->FixedRows(); row <= grid_->LastDataRow() && row < grid_->RowCount(); ++row) {
    if (grid_->IsHiddenRow(row)) continue;
    for (int col = 0; col < grid_->ColCount(); ++col) {
      const size_t length = grid_->CellView(col, row).size();
      if (length <= longest[static_cast<size_t>(col)]) continue;
      longest[static_cast<size_t>(col)] = length;
      longestRow[static_cast<size_t>(col)] = row;
    }
  }
  for (int col = 0; col < grid_->ColCount(); ++col)
    if (longestRow[static_cast<size_t>(col)] >= 0) fit(longestRow[static_cast<size_t>(col)], col);
}

int GridView::ShownRowHeight(int row) const {
  const int height = grid_->RowHeights(row);
  if (height <= 0 || row >= static_cast<int>(fitHeights_.size())) return height;
  return std::max(height, fitHeights_[static_cast<size_t>(row)]);
}

bool GridView::HasWrappingColumn() const {
  if (!grid_) return false;
  for (int col = 0; col < grid_->ColCount(); ++col)
    if (grid_->ColumnWordWrap(col) && !grid_->IsHiddenColumn(col)) return true;
  return false;
}

void GridView::FitWrappedColumns() {
  fitHeights_.clear();
  if (!HasWrappingColumn() || fitWidths_.size() != static_cast<size_t>(grid_->ColCount())) return;
  // The scroll bar's room is kept whether or not it shows: rows that grow
  // may bring it, and the texts must not be wrapped again for it.
  const int room = width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  int used = 0;
  std::vector<int> wrapping;
  for (int col = 0; col < grid_->ColCount(); ++col) {
    if (grid_->IsHiddenColumn(col)) continue;
    if (grid_->ColumnWordWrap(col)) {
      wrapping.push_back(col);
      fitWidths_[static_cast<size_t>(col)] = 0;
    }
    used += ShownColWidth(col);
  }
  auto wrapped = [this](int row, int col) {
    return !grid_->IsHiddenRow(row) && !grid_->IsMergedCell(col, row) && !grid_->HasButton(col, row) &&
           !grid_->CellView(col, row).empty();
  };
  // The columns share what is left; the last one takes the odd pixels. A
  // column is never narrower than its widest word: a word is not cut, the
  // view scrolls sideways instead.
  const int count = static_cast<int>(wrapping.size());
  const int spare = std::max(0, room - used);
  for (int i = 0; i < count; ++i) {
    const int col = wrapping[static_cast<size_t>(i)];
    const int share = spare / count + (i + 1 == count ? spare % count : 0);
    int width = grid_->ColWidths(col) + share;
    for (int row = 0; row < grid_->RowCount(); ++row)
      if (wrapped(row, col)) width = std::max(width, delegate_->WidestWordWidth(row, col));
    fitWidths_[static_cast<size_t>(col)] = width;
  }
  fitHeights_.assign(static_cast<size_t>(grid_->RowCount()), 0);
  for (int row = 0; row < grid_->RowCount(); ++row) {
    for (const int col : wrapping) {
      if (!wrapped(row, col)) continue;
      int& height = fitHeights_[static_cast<size_t>(row)];
      height = std::max(height, delegate_->WrappedHeight(row, col, ShownColWidth(col)));
    }
  }
}

void GridView::ApplyWrappedSizes() {
  // Once wrapped, the rows are sized back to the grid's heights when the
  // wrap ends.
  const bool wrapping = !fitHeights_.empty();
  if (!wrapping && !wrapSized_) return;
  wrapSized_ = wrapping;
  SizeWrapped(this);
  for (QTableView* view : parts_)
    if (view) SizeWrapped(view);
}

void GridView::SizeWrapped(QTableView* view) {
  const QuietSections quiet(view);
  for (int col = 0; col < grid_->ColCount(); ++col)
    if (grid_->ColumnWordWrap(col) && !grid_->IsHiddenColumn(col)) view->setColumnWidth(col, ShownColWidth(col));
  for (int row = 0; row < grid_->RowCount(); ++row)
    if (!grid_->IsHiddenRow(row)) view->setRowHeight(row, ShownRowHeight(row));
}

int GridView::HeaderHeight() const {
  int height = 0;
  if (!grid_) return height;
  for (int row = 0; row < std::min(grid_->FixedRows(), grid_->RowCount()); ++row) height += std::max(0, ShownRowHeight(row));
  return height;
}

int GridView::FooterHeight() const {
  int height = 0;
  if (!grid_) return height;
  for (int row = grid_->LastDataRow() + 1; row < grid_->RowCount(); ++row) height += std::max(0, ShownRowHeight(row));
  return height;
}

void GridView::Refresh() {
  // Whatever was announced so far is read now.
  refreshTimer_.stop();
  refreshWaiting_ = false;
  stale_ = false;
  if (!grid_) return;
  revertingMove_ = true;
  model_->Refresh();
  revertingMove_ = false;
  ApplyLayout();
  if (grid_->IsCell(grid_->Col(), grid_->Row())) {
    revertingMove_ = true;
    setCurrentIndex(model_->index(grid_->Row(), grid_->Col()));
    revertingMove_ = false;
  }
  PlaceParts();
  SyncScroll();
}

void GridView::RefreshWhenShown() {
  if (isVisible()) {
    Refresh();
    return;
  }
  refreshTimer_.stop();
  refreshWaiting_ = false;
  stale_ = true;
}

void GridView::CatchUp(bool repaint) {
  if (!grid_) return;
  const bool changed = refreshTimer_.isActive() || refreshWaiting_ || stale_;
  // A view on a page not shown is read again when it shows, and only when
  // its grid changed meanwhile.
  if (!isVisible()) {
    if (changed) RefreshWhenShown();
    return;
  }
  if (changed) {
    Refresh();
    return;
  }
  if (grid_->IsCell(grid_->Col(), grid_->Row())) {
    const QModelIndex wanted = model_->index(grid_->Row(), grid_->Col());
    if (currentIndex() != wanted) {
      revertingMove_ = true;
      setCurrentIndex(wanted);
      revertingMove_ = false;
    }
  }
  if (!repaint) return;
  viewport()->update();
  for (QTableView* view : parts_)
    if (view) view->viewport()->update();
}

void GridView::ApplyLayout() {
  if (!grid_) return;
  MeasureTexts();
  FitWrappedColumns();
  LayOut(this);
  for (QTableView* view : parts_)
    if (view) LayOut(view);
  ApplyWrappedSizes();
  Settle();
}

void GridView::Settle() {
  // The parts first: the main view lines them up with its scroll positions.
  for (QTableView* view : parts_)
    if (view) {
      static_cast<FrozenPart*>(view)->updateGeometries();
      view->viewport()->update();
    }
  updateGeometries();
  viewport()->update();
}

void GridView::LayOut(QTableView* view) {
  const int rows = grid_->RowCount();
  const int cols = grid_->ColCount();
  const int fixedRows = grid_->FixedRows();
  const int fixedCols = grid_->FixedCols();
  const int firstFooter = grid_->LastDataRow() + 1;
  // Each part hides what another part shows, so that its scroll positions
  // are those of the main view.
  const bool hidesFixedCols = view == this || view == parts_[kTop] || view == parts_[kFooter];
  const bool hidesFrameRows = view == this || view == parts_[kLeft];
  const QuietSections quiet(view);
  view->clearSpans();
  view->verticalHeader()->setMinimumSectionSize(0);
  view->horizontalHeader()->setMinimumSectionSize(0);
  view->verticalHeader()->setDefaultSectionSize(grid_->DefaultRowHeight);
  view->horizontalHeader()->setDefaultSectionSize(grid_->DefaultColWidth);
  for (int col = 0; col < cols; ++col) {
    const bool hidden = grid_->IsHiddenColumn(col) || (hidesFixedCols && col < fixedCols);
    view->setColumnHidden(col, hidden);
    if (!grid_->IsHiddenColumn(col)) view->setColumnWidth(col, ShownColWidth(col));
  }
  for (int row = 0; row < rows; ++row) {
    const int height = grid_->RowHeights(row);
    const bool frame = row < fixedRows || row >= firstFooter;
    view->setRowHidden(row, grid_->IsHiddenRow(row) || (hidesFrameRows && frame));
    if (height > 0 && height != grid_->DefaultRowHeight) view->setRowHeight(row, height);
  }
  for (const TGridRect& merge : grid_->MergedCells())
    view->setSpan(merge.Top, merge.Left, merge.Bottom - merge.Top + 1, merge.Right - merge.Left + 1);
}

bool GridView::PartNeeded(Part which, int left, int top, int bottom) {
  switch (which) {
    case kTop: return top > 0;
    case kLeft: return left > 0;
    case kCorner: return left > 0 && top > 0;
    case kFooter: return bottom > 0;
    case kFooterLeft: return left > 0 && bottom > 0;
    case kPartCount: break;
  }
  return false;
}

void GridView::PlaceParts() {
  if (!built_ || !grid_) return;
  const int left = FixedWidth();
  const int top = HeaderHeight();
  const int bottom = FooterHeight();
  // Every caller lines the parts up with the data's scroll positions next.
  for (int i = 0; i < kPartCount; ++i) {
    const auto which = static_cast<Part>(i);
    if (!parts_[which] && PartNeeded(which, left, top, bottom)) MakePart(which);
  }
  // Changing the margins lays the view out again; only do it on a change.
  const QMargins margins(left, top, 0, bottom);
  if (viewportMargins() != margins) setViewportMargins(margins);
  const QRect area = viewport()->geometry();
  const int x0 = area.left() - left;
  const int y0 = area.top() - top;
  // By part: top, left, corner, footer, footer corner.
  const QRect places[kPartCount] = {
      {area.left(), y0, area.width(), top},
      {x0, area.top(), left, area.height()},
      {x0, y0, left, top},
      {area.left(), area.bottom() + 1, area.width(), bottom},
      {x0, area.bottom() + 1, left, bottom},
  };
  for (int i = 0; i < kPartCount; ++i) {
    QTableView* view = parts_[i];
    if (!view) continue;
    view->setGeometry(places[i]);
    view->setVisible(PartNeeded(static_cast<Part>(i), left, top, bottom));
  }
}

void GridView::SyncScroll() {
  if (syncing_) return;
  syncing_ = true;
  const int h = horizontalScrollBar()->value();
  const int v = verticalScrollBar()->value();
  // Where each part stands: across with the data or at its left end, down
  // with the data, at the top, or (the footers) at the bottom.
  const auto set = [this](Part which, int across, int down) {
    QTableView* view = parts_[which];
    if (!view) return;
    view->horizontalScrollBar()->setValue(across);
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(down < 0 ? bar->maximum() : down);
  };
  set(kTop, h, 0);
  set(kCorner, 0, 0);
  set(kLeft, 0, v);
  set(kFooter, h, -1);
  set(kFooterLeft, 0, -1);
  syncing_ = false;
}

void GridView::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  CatchUp();
}

void GridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  // Wrapped texts take the new width: their column and rows are sized again,
  // also while a dialog's command holds back the grid's other changes.
  if (grid_ && event->size().width() != event->oldSize().width() && HasWrappingColumn()) {
    FitWrappedColumns();
    ApplyWrappedSizes();
    Settle();
  }
  PlaceParts();
  SyncScroll();
  if (grid_ && grid_->Width != width()) {
    grid_->Width = width();
    if (grid_->OnResize) grid_->OnResize(grid_);
  }
}

void GridView::Request(TGridRequest request, int key) {
  if (!grid_) return;
  switch (request) {
    case TGridRequest::Focus:
      setFocus();
      break;
    case TGridRequest::Key:
      if (const int qtKey = QtKeyCode(key)) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QApplication::sendEvent(this, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QApplication::sendEvent(this, &release);
      }
      break;
    case TGridRequest::ShowEditor: {
      const QModelIndex cell = model_->index(grid_->EditorCell().Y, grid_->EditorCell().X);
      revertingMove_ = true;
      setCurrentIndex(cell);
      revertingMove_ = false;
      if (!edit(cell, AllEditTriggers, nullptr)) grid_->CloseEditor();
      break;
    }
    case TGridRequest::HideEditor:
      delegate_->CommitAndCloseEditor();
      break;
  }
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Closed before the view may open the next cell's editor (Tab).
  if (grid_) grid_->CloseEditor();
  QTableView::closeEditor(editor, hint);
}

bool GridView::EditingKey(QKeyEvent* event) {
  const QModelIndex at = currentIndex();
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || !at.isValid()) return false;
  // A cell's button is pressed by the space bar as by the mouse, so a list
  // with buttons (a fleet's colour) is usable from the keys alone.
  if (event->key() == Qt::Key_Space && grid_->HasButton(at.column(), at.row())) {
    if (grid_->Enabled && grid_->OnButtonClick)
      model_->RunAction([this, row = at.row(), col = at.column()] {
        if (grid_ && grid_->OnButtonClick) grid_->OnButtonClick(grid_, col, row);
      });
    return true;
  }
  const std::vector<TCellControl> controls = model_->Controls(at.row(), at.column());
  if (!controls.empty()) {
    const int count = static_cast<int>(controls.size());
    const int focused = std::clamp(focusedControl_, 0, count - 1);
    if (event->key() == Qt::Key_Space) {
      model_->RunAction([model = model_, row = at.row(), col = at.column(), id = controls[static_cast<size_t>(focused)].Id] {
        model->ToggleControl(row, col, id);
      });
      return true;
    }
    if (event->key() == Qt::Key_Right && focused + 1 < count) {
      SetFocusedControl(focused + 1);
      return true;
    }
    if (event->key() == Qt::Key_Left && focused > 0) {
      SetFocusedControl(focused - 1);
      return true;
    }
  }
  bool ticked = false;
  if (event->key() == Qt::Key_Space && grid_->GetCheckBoxState(at.column(), at.row(), ticked)) {
    if (grid_->Enabled && !grid_->ReadOnly)
      model_->RunAction([model = model_, row = at.row(), col = at.column(), ticked] {
        model->setData(model->index(row, col), ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
      });
    return true;
  }
  if (event->key() == Qt::Key_Space && model_->IsCheckColumnCell(at.row(), at.column())) {
    if (model_->CanEdit(at.row(), at.column()))
      model_->RunAction([this, row = at.row(), col = at.column()] {
        if (grid_) grid_->ToggleCheckCell(col, row);
      });
    return true;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && grid_->Navigation.EnterMovesDown && state() != EditingState) {
    if (at.row() < grid_->LastDataRow()) setCurrentIndex(model_->index(at.row() + 1, at.column()));
    return true;
  }
  if (!enter || !grid_->Navigation.AdvanceOnEnter || state() == EditingState) return false;
  // The next cell of the row, or the first of the next data row.
  int row = at.row();
  int col = at.column() + 1;
  while (col < grid_->ColCount() && grid_->IsHiddenColumn(col)) ++col;
  if (col >= grid_->ColCount()) {
    if (row >= grid_->LastDataRow()) return true;
    ++row;
    col = grid_->FixedCols();
  }
  setCurrentIndex(model_->index(row, col));
  return true;
}

void GridView::updateGeometries() {
  QTableView::updateGeometries();
  if (placing_) return;
  placing_ = true;
  PlaceParts();
  SyncScroll();
  placing_ = false;
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // Cells of the frozen parts are always in view.
  if (!grid_) return;
  if (index.isValid() && (index.row() < grid_->FixedRows() || index.row() > grid_->LastDataRow())) return;
  if (index.isValid() && index.column() < grid_->FixedCols()) {
    QTableView::scrollTo(model_->index(index.row(), std::min(grid_->FixedCols(), grid_->ColCount() - 1)), hint);
    return;
  }
  QTableView::scrollTo(index, hint);
}

void GridView::SetFocusedControl(int index) {
  focusedControl_ = std::max(0, index);
  viewport()->update();
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // A cell of controls is entered at its first control.
  if (current != previous) focusedControl_ = 0;
  if (!grid_) {
    QTableView::currentChanged(current, previous);
    return;
  }
  if (!revertingMove_ && current.isValid()) {
    bool allow = true;
    const int oldRow = previous.isValid() ? previous.row() : grid_->Row();
    const int oldCol = previous.isValid() ? previous.column() : grid_->Col();
    if (grid_->OnCellChanging) grid_->OnCellChanging(grid_, oldRow, oldCol, current.row(), current.column(), allow);
    if (allow && grid_->OnSelectCell) grid_->OnSelectCell(grid_, current.column(), current.row(), allow);
    if (!allow && previous.isValid()) {
      revertingMove_ = true;
      selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
      revertingMove_ = false;
      return;
    }
  }
  if (current.isValid() && grid_) {
    grid_->SetRow(current.row());
    grid_->SetCol(current.column());
  }
  QTableView::currentChanged(current, previous);
  // A grid that edits on entry opens the editor of the cell the user moved
  // to; a move the program makes opens nothing.
  if (grid_->Navigation.EditOnEntry && !revertingMove_ && current.isValid() && current != previous && hasFocus() &&
      state() != EditingState && model_->CanEdit(current.row(), current.column()))
    edit(current, AllEditTriggers, nullptr);
  // The cell left may lie in a frozen part (a whole row is drawn as chosen
  // through the fixed columns): every part loses its mark at once.
  for (QTableView* view : parts_)
    if (view && view->isVisible()) view->viewport()->update();
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if (!grid_) return;
  if (grid_->OnKeyDown) {
    int key = WindowsKeyCode(event->key());
    const TShiftState shift = ShiftState(event->modifiers());
    model_->RunAction([this, &key, shift] {
      if (grid_ && grid_->OnKeyDown) grid_->OnKeyDown(grid_, key, shift);
    });
    if (!grid_ || (key == 0 && WindowsKeyCode(event->key()) != 0)) return;
  }
  if (EditingKey(event)) return;
  // Tab walks the cells; with Ctrl it leaves the grid for the window's next
  // control (with Shift too, the one before), so the buttons beside a grid
  // are reached from the keyboard.
  if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && (event->modifiers() & Qt::ControlModifier)) {
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    QWidget::focusNextPrevChild(!back);
    return;
  }
  const QString text = event->text();
  if (grid_->OnKeyPress && text.size() == 1 && text[0].isPrint()) {
    char key = FromQ(text)[0];
    model_->RunAction([this, &key] {
      if (grid_ && grid_->OnKeyPress) grid_->OnKeyPress(grid_, key);
    });
    if (!grid_) return;
    if (key == 0) {
      QApplication::beep();
      return;
    }
  }
  // A character typed on a cell that is not edited in place goes nowhere
  // else: the grid's own key hook had it (a class grid opens find), and the
  // view's jump-to-matching-row would move the cursor behind the user's back.
  if (text.size() == 1 && text[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
      !model_->CanEdit(currentIndex().row(), currentIndex().column())) {
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void GridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  if (!grid_ || !grid_->OnEnter) return;
  model_->RunAction([this] {
    if (grid_ && grid_->OnEnter) grid_->OnEnter(grid_);
  });
}

void GridView::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  if (!grid_ || !grid_->OnExit) return;
  model_->RunAction([this] {
    if (grid_ && grid_->OnExit) grid_->OnExit(grid_);
  });
}

void GridView::mousePressEvent(QMouseEvent* event) {
  if (grid_ && grid_->OnMouseDown) {
    const QPoint p = event->position().toPoint();
    grid_->OnMouseDown(grid_, MouseButton(event->button()), ShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
  }
  pressed_ = event->button() == Qt::LeftButton ? QPersistentModelIndex(indexAt(event->position().toPoint()))
                                               : QPersistentModelIndex();
  QTableView::mousePressEvent(event);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  if (grid_ && grid_->OnMouseMove) {
    const QPoint p = event->position().toPoint();
    grid_->OnMouseMove(grid_, ShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
  }
  QTableView::mouseMoveEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  if (grid_ && grid_->OnMouseUp) {
    const QPoint p = event->position().toPoint();
    grid_->OnMouseUp(grid_, MouseButton(event->button()), ShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
  }
  QTableView::mouseReleaseEvent(event);
  // A grid that edits on a click opens the editor of the cell clicked, when
  // the button went down and up on it (a drag only selects). A tick has no
  // editor: the click turned it over already.
  const QModelIndex at = indexAt(event->position().toPoint());
  if (grid_ && grid_->Navigation.EditOnClick && event->button() == Qt::LeftButton && at.isValid() &&
      at == QModelIndex(pressed_) && at == currentIndex() && state() != EditingState &&
      model_->CanEdit(at.row(), at.column()) && !model_->IsCheckColumnCell(at.row(), at.column()))
    edit(at, AllEditTriggers, event);
  pressed_ = QPersistentModelIndex();
}
