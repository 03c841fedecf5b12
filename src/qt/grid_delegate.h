#pragma once
// Draws grid cells as the grid's display hooks ask (colours, fonts,
// alignment, borders, mini-HTML with several lines, buttons, check boxes,
// progress pies, the sort mark) and opens the in-place editor with the
// grid's combo list.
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

 private:
  GridModel& model_;
};
