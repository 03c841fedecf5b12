#pragma once
// A grid table on screen. The fixed header rows, the fixed left columns and
// the footer rows stay in view while the data scrolls: they are drawn by
// frozen views laid over the margins of the main view, all sharing one
// model and one selection. Clicks, keys, focus and cursor moves are handed
// to the grid's event hooks.
#include <QTableView>
#include <QTimer>
#include <array>

#include "platform/grid_table.h"

class GridModel;
class GridDelegate;

class GridView : public QTableView {
  Q_OBJECT
 public:
  explicit GridView(TAdvStringGrid& grid, QWidget* parent = nullptr);
  ~GridView() override;

  TAdvStringGrid& grid() const { return grid_; }
  GridModel& gridModel() const { return *model_; }

  // Re-reads the grid after the program changed it: size, texts, widths and
  // heights (width 1 or less hides a column), merges and the current cell.
  // Changes the grid announces are re-read by themselves once the event loop
  // turns, however many came in a row.
  void Refresh();

  // The frozen views: top (header rows), left (fixed columns), corner, and
  // the footer rows with their left corner.
  enum Part { kTop, kLeft, kCorner, kFooter, kFooterLeft, kPartCount };
  QTableView* part(Part which) const { return parts_[which]; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void updateGeometries() override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 private:
  void ApplyLayout();
  void PlaceParts();
  void SyncScroll();
  void ConnectEvents(QTableView* view);
  void HeaderClicked(const QModelIndex& index);
  int FixedWidth() const;
  int HeaderHeight() const;
  int FooterHeight() const;

  TAdvStringGrid& grid_;
  GridModel* model_;
  GridDelegate* delegate_;
  std::array<QTableView*, kPartCount> parts_{};
  bool syncing_ = false;
  bool placing_ = false;
  bool revertingMove_ = false;
  QTimer refreshTimer_;  // collects a burst of grid changes into one Refresh
};

// Windows key codes the grid's key hooks expect (0 for keys they do not know).
int WindowsKeyCode(int qtKey);
