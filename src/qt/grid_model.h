#pragma once
// A grid table seen as a Qt table model: one model row and column per grid
// row and column, fixed ones included. Texts, hints and check boxes come
// from the grid and its display hooks; a typed value goes back into the
// grid only through its validated editing path.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>

#include <memory>
#include <vector>

#include "platform/cell_controls.h"
#include "platform/grid_table.h"
#include "qt/cell_paint_cache.h"
#include "qt/command_path.h"

// How one cell is drawn, after the grid's display hooks had their say.
struct CellLook {
  QString text;       // display text; rich text when `rich`
  bool rich = false;  // mini-HTML or several lines
  QColor background;
  QColor foreground;
  QFont font;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  TCellBorders borders = 0;  // extra borders asked by OnGetCellBorder
  QColor borderColor;
  int borderWidth = 1;
};

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit GridModel(TAdvStringGrid& grid, QObject* parent = nullptr);

  // The grid shown; only while HasGrid().
  TAdvStringGrid& grid() const { return *grid_; }
  bool HasGrid() const { return grid_ != nullptr; }
  // Lets go of the grid for good (it is about to go): from now on the model
  // is empty and reads nothing.
  void Detach();

  // A user action on the grid (a click, a key, a cell button) that may run
  // a command: it goes through the runner the view was given.
  void RunAction(const UserAction& action) const { RunThrough(runner_, action); }
  void SetRunner(ActionRunner runner) { runner_ = std::move(runner); }
  const ActionRunner& Runner() const { return runner_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  bool IsFixedCell(int row, int col) const;
  // Whether the user may type into the cell: data cells of a grid that
  // declares in-place editing and is not read-only, as OnCanEditCell allows.
  bool CanEdit(int row, int col) const;
  // Whether the cell shows a tick (a check box of its own or a cell of a
  // check-box column), and its state.
  bool CheckState(int row, int col, bool& checked) const;
  bool IsCheckColumnCell(int row, int col) const;
  // The check controls a data cell of a controls column is made of; empty
  // for any other cell, and for a text that is not wholly such controls
  // (it then shows as text).
  std::vector<TCellControl> Controls(int row, int col) const;
  // The user turns a control of the cell over; false when the grid is
  // read-only or disabled or the cell holds no such control.
  bool ToggleControl(int row, int col, const std::string& id);
  // Why the last value given through setData was refused (empty when it
  // was not, or when no reason was given).
  const std::string& Refusal() const { return refusal_; }
  // The cell's text as shown: OnGetDisplText may replace it.
  std::string DisplayText(int row, int col) const;
  // The hover note: the cell's comment, else what OnGridHint gives.
  std::string Hint(int row, int col) const;
  CellLook Look(int row, int col, TGridDrawState state) const;
  // What painting cells made, for all views of this model and the other
  // grids shown.
  CellPaintCache& PaintCache() const { return *paintCache_; }

  // The grid changed behind the model's back (a command ran): re-read it.
  void Refresh();

 private:
  TAdvStringGrid* grid_;
  ActionRunner runner_;
  std::string refusal_;
  std::shared_ptr<CellPaintCache> paintCache_;
};
