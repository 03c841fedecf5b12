#pragma once
// Draws grid cells as the grid's display hooks ask (colours, fonts,
// alignment, borders, mini-HTML with several lines, buttons, check boxes,
// progress pies, the sort mark) and runs the in-place editors: the editor
// of the cell's kind opens, and its text reaches the grid only through the
// grid's validation; a refused text keeps the editor open with the reason.
#include <QPointer>
#include <QStyledItemDelegate>

class GridModel;

class GridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit GridDelegate(GridModel& model, QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
  // The width the cell needs to show its whole text as painted (font,
  // lines, mark-up, check box and the sort mark of a header counted).
  int ShownWidth(int row, int col) const;
  // The height the cell needs to show its whole text wrapped at word
  // boundaries in a column `width` wide (0 for an empty cell).
  int WrappedHeight(int row, int col, int width) const;
  // The narrowest column that shows the cell's text wrapped with no word
  // cut: its widest word with the cell's padding (0 for an empty cell).
  int WidestWordWidth(int row, int col) const;
  // Where the tick box of the cell's check control `index` is drawn in the
  // cell's rectangle; empty when the cell has no such control.
  QRect ControlBox(const QRect& cell, int row, int col, int index) const;
  // The program closes the open editor: its text is committed as by Enter.
  void CommitAndCloseEditor();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Offers the editor's text to the grid once (the same text is not
  // offered twice); false when refused, with the reason shown when `show`.
  bool Commit(QWidget* editor, bool show) const;
  // Commits, then closes the editor; false, and open, when refused.
  bool CommitAndClose(QWidget* editor, EndEditHint hint);
  // Left and Right at the text's edge leave the editor, Down stays in it.
  bool ArrowKey(QWidget* editor, int qtKey);

  GridModel& model_;
  mutable QPointer<QWidget> open_;  // the editor open now, if any
};
