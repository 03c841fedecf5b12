/*
 * Makes the widget that edits a grid cell, then reads, fills and questions it through a plain
 * QWidget pointer. An editor has one of three shapes: a bare line edit, a combo box, or a box
 * holding a line edit and a button. The functions that handle text treat a combo box first where
 * it behaves differently and otherwise reach the text through LineOf, so a new shape has to be
 * findable there. Nothing is remembered outside the widgets themselves.
 */
#include "qt/cell_editors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "qt/qtext.h"

namespace {

const char kRefusalName[] = "cellEditorMessage";

QStringList ToList(const std::vector<std::string>& items) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) list << ToQ(item);
  return list;
}

// Null for a null editor and for a combo box without free text, which has no line edit, so callers
// test the result.
QLineEdit* LineOf(const QWidget* editor) {
  if (auto* line = qobject_cast<QLineEdit*>(const_cast<QWidget*>(editor))) return line;
  if (auto* combo = qobject_cast<const QComboBox*>(editor)) return combo->lineEdit();
  return editor ? editor->findChild<QLineEdit*>() : nullptr;
}

QLineEdit* MakeLine(const TCellEditor& kind, QWidget* parent) {
  auto* line = new QLineEdit(parent);
  line->setFrame(false);
  switch (kind.Type) {
    case edUpperCase:
      // textEdited comes from typing and not from setText, so the handler does not call itself.
      // setText moves the caret to the end, hence the saved position: typing b after the A of AC
      // gives AbC with the caret at 2, and ABC gets it back at 2.
      QObject::connect(line, &QLineEdit::textEdited, line, [line](const QString& text) {
        const int at = line->cursorPosition();
        line->setText(text.toUpper());
        line->setCursorPosition(at);
      });
      break;
    case edNumeric:
      // The pattern must fit the whole text: -5 and 12 pass, 1.5 does not. An empty text and a
      // lone sign pass too, and no range is checked, so the reader of the value has to expect
      // them.
      line->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?\\d*")), line));
      break;
    case edTimeMask:
      // With a mask, text() keeps the separators: an editor left blank reads as two colons, not as
      // an empty string.
      line->setInputMask(QStringLiteral("99:99:99"));
      break;
    case edDateMask:
      line->setInputMask(QStringLiteral("99.99.9999"));
      break;
    case edLookup: {
      auto* completer = new QCompleter(ToList(kind.Items), line);
      completer->setCaseSensitivity(Qt::CaseInsensitive);
      completer->setCompletionMode(QCompleter::PopupCompletion);
      line->setCompleter(completer);
      // A choice from the list ends the edit as Enter does. The completer
      // hands the key it was chosen with to the line alone, past the grid
      // that commits on Enter, so the key is sent again once it is done.
      QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated), line, [line] {
        // With the line as context, the call is dropped if the editor is deleted before the loop
        // turns.
        QMetaObject::invokeMethod(
            line,
            [line] {
              QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
              QApplication::sendEvent(line, &enter);
            },
            Qt::QueuedConnection);
      });
      break;
    }
    default:
      break;
  }
  return line;
}

}  // namespace

QWidget* MakeCellEditor(const TCellEditor& kind, QWidget* parent, std::function<void()> ellipsis) {
  switch (kind.Type) {
    case edCheckBox:
      return nullptr;
    case edComboEdit:
    case edComboList: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(kind.Type == edComboEdit);
      // Otherwise Enter would add the typed text to the list.
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->addItems(ToList(kind.Items));
      combo->setMaxVisibleItems(15);
      return combo;
    }
    case edEditBtn: {
      auto* box = new QWidget(parent);
      box->setAutoFillBackground(true);
      auto* layout = new QHBoxLayout(box);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(0);
      QLineEdit* line = MakeLine(kind, box);
      auto* button = new QToolButton(box);
      button->setText(QStringLiteral("..."));
      button->setObjectName(QStringLiteral("ellipsisButton"));
      // A click on the button leaves the focus in the line.
      button->setFocusPolicy(Qt::NoFocus);
      // The function is called untested, so this kind needs a callable one.
      QObject::connect(button, &QToolButton::clicked, box, [ellipsis] { ellipsis(); });
      layout->addWidget(line, 1);
      layout->addWidget(button);
      box->setFocusProxy(line);
      return box;
    }
    default:
      return MakeLine(kind, parent);
  }
}

QString CellEditorText(const QWidget* editor) {
  if (auto* combo = qobject_cast<const QComboBox*>(editor)) return combo->currentText();
  const QLineEdit* line = LineOf(editor);
  return line ? line->text() : QString();
}

void SetCellEditorText(QWidget* editor, const QString& text) {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // The match is exact and case-sensitive. With items A and B, the text C stays as typed in a
    // combo box with free text, but gives index -1 in one without, which then shows nothing and
    // reads back as empty.
    const int at = combo->findText(text);
    if (at >= 0 || !combo->isEditable())
      combo->setCurrentIndex(at);
    else
      combo->setEditText(text);
    return;
  }
  if (QLineEdit* line = LineOf(editor)) line->setText(text);
}

bool CellEditorCaret(const QWidget* editor, int& caret, int& length) {
  if (auto* combo = qobject_cast<const QComboBox*>(editor)) {
    if (combo->view() && combo->view()->isVisible()) return false;
    if (!combo->isEditable()) {  // no caret: the arrows always leave
      caret = length = 0;
      return true;
    }
  }
  const QLineEdit* line = LineOf(editor);
  if (!line) return false;
  if (line->completer() && line->completer()->popup() && line->completer()->popup()->isVisible()) return false;
  // A selection counts from its start: abc fully selected gives 0 of 3, wherever the cursor
  // stands. The length is of the trimmed text, so the caret can exceed it: at the end of a text
  // with two trailing spaces it is 2 more.
  caret = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
  length = static_cast<int>(line->text().trimmed().size());
  return true;
}

bool CellEditorHasList(const QWidget* editor) {
  if (qobject_cast<const QComboBox*>(editor)) return true;
  const QLineEdit* line = LineOf(editor);
  return line && line->completer();
}

void ShowCellEditorRefusal(QWidget* editor, const QString& message) {
  QWidget* host = editor->parentWidget();
  if (!host) return;
  auto* label = host->findChild<QLabel*>(QLatin1String(kRefusalName), Qt::FindDirectChildrenOnly);
  if (!label) {
    label = new QLabel(host);
    label->setObjectName(QLatin1String(kRefusalName));
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Box);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    label->setPalette(palette);
    // The label belongs to the host, not the editor, so it has to be told when the editor goes.
    QObject::connect(editor, &QObject::destroyed, label, &QObject::deleteLater);
  }
  label->setTextFormat(Qt::PlainText);  // a message may quote what was typed
  label->setText(message);
  label->adjustSize();
  // An editor at top 100, 20 high, has its bottom at 119, so the label goes to 120. If it is 18
  // high and the host only 130, 138 does not fit and it goes above, to 81, one pixel clear of the
  // editor.
  QPoint at = editor->geometry().bottomLeft() + QPoint(0, 1);
  if (at.y() + label->height() > host->height()) at.setY(editor->geometry().top() - label->height() - 1);
  label->move(at);
  label->show();
  label->raise();
  editor->setToolTip(message);
}
