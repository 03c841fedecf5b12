#pragma once
// A list of ticked items (TCheckListBox) on screen: its items in its
// columns, each with its tick, disabled items greyed. A tick the user sets
// (a click, or Space on the current item) goes to OnClickCheck; a change the
// program makes to the model is only shown.
#include <QListWidget>
#include <functional>

#include "platform/signal.h"

class TCheckListBox;

class CheckListView : public QListWidget {
  Q_OBJECT
 public:
  explicit CheckListView(TCheckListBox& list, QWidget* parent = nullptr);
  // Brings the items in line with the model.
  void Pull();
  // The user ticked or unticked the item with this index.
  std::function<void(int index)> OnClickCheck;
  // A list that asks for a number of visible rows wants no more height
  // than those take: spare room goes to its neighbours.
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitColumns();
  // None once the list is gone: the view then shows nothing more.
  TCheckListBox* list_;
  Connection gone_;
  bool pulling_ = false;
};
