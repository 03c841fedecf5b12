#pragma once
// A check list box of a form shown as a list of ticked items, laid out in
// the columns it asks for; a click on an item's tick goes to the model.
#include <functional>

class QListWidget;
class QWidget;
class TCheckListBox;

QListWidget* MakeCheckListWidget(TCheckListBox& list, QWidget* parent, std::function<void(int index)> clicked);
// Brings the items and their ticks in line with the model.
void PullCheckList(QListWidget* widget, const TCheckListBox& list);
