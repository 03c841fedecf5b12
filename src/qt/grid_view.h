#pragma once
// A grid table on screen. The fixed header rows, the fixed left columns and
// the footer rows stay in view while the data scrolls: they are drawn by
// frozen views laid over the margins of the main view, all sharing one
// model and one selection. Clicks, keys, focus and cursor moves are handed
// to the grid's event hooks.
#include <QTableView>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "platform/grid_table.h"
#include "platform/signal.h"
#include "qt/command_path.h"

class GridModel;
class GridDelegate;

class GridView : public QTableView {
  Q_OBJECT
 public:
  explicit GridView(TAdvStringGrid& grid, QWidget* parent = nullptr);
  ~GridView() override;

  // The grid shown; only while HasGrid().
  TAdvStringGrid& grid() const { return *grid_; }
  // False once the grid has gone (the view then shows nothing and goes too).
  bool HasGrid() const { return grid_ != nullptr; }
  // Lets go of the grid for good; the view hides. Done by itself when the
  // grid announces its end.
  void Detach();
  // The dispatcher that runs the user's clicks, keys and popup items on
  // this grid; none runs them at once.
  void SetRunner(ActionRunner runner);
  GridModel& gridModel() const { return *model_; }

  // Re-reads the grid after the program changed it: size, texts, widths and
  // heights (width 1 or less hides a column), merges and the current cell.
  // Changes the grid announces are re-read by themselves once the event loop
  // turns, however many came in a row.
  void Refresh();
  // After a command: re-reads the grid when it announced a change, else
  // only follows its current cell and, with `repaint`, repaints (a click
  // keeps its selection). A view that is not shown (a page behind another)
  // does neither until it shows again.
  void CatchUp(bool repaint = true);

  // Which check control of the current cell the keys act on: Space turns it
  // over, Left and Right move along the cell's controls before leaving it.
  int FocusedControl() const { return focusedControl_; }
  void SetFocusedControl(int index);

  // The frozen views: top (header rows), left (fixed columns), corner, and
  // the footer rows with their left corner. A part is made only once its
  // area is there (most grids have no footer, many no fixed columns), and
  // kept from then on; null until then.
  enum Part { kTop, kLeft, kCorner, kFooter, kFooterLeft, kPartCount };
  QTableView* part(Part which) const { return parts_[which]; }

 signals:
  // A frozen view was made: whatever serves every part of the view (its
  // popup menu) serves this one too.
  void partMade(QTableView* part);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Ends a row drag begun on a fixed column of any part of the view.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void updateGeometries() override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 private:
  void RefreshWhenShown();
  void ApplyLayout();
  // Hidden rows and columns, sizes and joins of the grid on one view.
  void LayOut(QTableView* view);
  // Puts the wrapped widths and heights on one view.
  void SizeWrapped(QTableView* view);
  // Brings every part and the view in line with the sizes just set on
  // them: scroll ranges, the parts' places, a repaint.
  void Settle();
  // The part's area is there (header rows, fixed columns, footer rows)
  // given the frozen width, header and footer heights.
  static bool PartNeeded(Part which, int left, int top, int bottom);
  QTableView* MakePart(Part which);
  void PlaceParts();
  void SyncScroll();
  void ConnectEvents(QTableView* view);
  void HeaderClicked(const QModelIndex& index);
  int FixedWidth() const;
  // The column's width on screen: the grid's, widened where the screen font
  // needs more for the texts measured.
  int ShownColWidth(int col) const;
  void MeasureTexts();
  // The row's height on screen: the grid's, taller where a wrapping
  // column's text needs more lines.
  int ShownRowHeight(int row) const;
  bool HasWrappingColumn() const;
  // Gives the wrapping columns the width the view has beside the other
  // columns, never less than their widest word, and measures the rows
  // their wrapped texts need.
  void FitWrappedColumns();
  // Puts those widths and heights on every part of the view.
  void ApplyWrappedSizes();
  // Measures, through `fit`, the longest data text of each column.
  void MeasureLongestTexts(const std::function<void(int, int)>& fit);
  int HeaderHeight() const;
  int FooterHeight() const;
  // What the program asks: focus, a key, the editor opened or closed.
  void Request(TGridRequest request, int key);
  // Space on a check-box cell, Enter in a grid that advances on it; true
  // when the key was taken.
  bool EditingKey(QKeyEvent* event);

  TAdvStringGrid* grid_;
  GridModel* model_;
  GridDelegate* delegate_;
  std::array<QTableView*, kPartCount> parts_{};
  std::vector<int> fitWidths_;  // by column, from MeasureTexts and FitWrappedColumns
  std::vector<int> fitHeights_;  // by row, from FitWrappedColumns
  bool wrapSized_ = false;       // rows were last sized for wrapped texts
  bool syncing_ = false;
  int dragFrom_ = -1;  // the row a drag of a fixed cell began on
  int dragCol_ = -1;   // the column a drag of a header cell began on
  bool placing_ = false;
  bool built_ = false;  // the constructor has set the view up
  bool revertingMove_ = false;
  // The cell a left button went down on, for a grid that edits on a click.
  QPersistentModelIndex pressed_;
  int focusedControl_ = 0;
  QTimer refreshTimer_;  // collects a burst of grid changes into one Refresh
  bool refreshWaiting_ = false;  // for a running command to end
  bool stale_ = false;           // changed while not shown
  Connection gridChanged_;
  Connection gridGone_;
  Connection gridRequests_;
};

// Windows key codes the key hooks expect (0 for keys they do not know).
int WindowsKeyCode(int qtKey);
// The Qt key of a Windows key code (0 for codes it does not know).
int QtKeyCode(int windowsKey);
// The modifier keys held, as the key hooks expect them.
TShiftState KeyShiftState(Qt::KeyboardModifiers modifiers);
