#pragma once
// The widgets of a grid's in-place editors, one for each editor kind: line
// edits with validators, masks, capitals or a completer, combo boxes with
// or without free text, and a line edit with a "..." button. They only hold
// the text being typed; what becomes of it is the grid's business.
#include <QString>
#include <functional>

#include "platform/grid_types.h"

class QWidget;

// A new editor of the kind on `parent`; `ellipsis` runs when the "..."
// button is pressed. Null for a check box, which has no editor.
QWidget* MakeCellEditor(const TCellEditor& kind, QWidget* parent, std::function<void()> ellipsis);
QString CellEditorText(const QWidget* editor);
void SetCellEditorText(QWidget* editor, const QString& text);
// The caret and the length of the trimmed text, for the arrow keys; false
// for an editor whose list is open (its arrows are the list's).
bool CellEditorCaret(const QWidget* editor, int& caret, int& length);
// Whether an editor of this widget takes Down for its own list.
bool CellEditorHasList(const QWidget* editor);
// Shows why the value was refused under the editor, until it closes.
void ShowCellEditorRefusal(QWidget* editor, const QString& message);
