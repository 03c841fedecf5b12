#include "qt/grid_delegate.h"

#include <algorithm>
#include <vector>

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <cmath>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStaticText>
#include <QTextDocument>

#include "platform/grid_editing.h"
#include "qt/cell_editors.h"
#include "qt/cell_paint_cache.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "qt/qt_look.h"
#include "qt/qtext.h"

namespace {

constexpr int kPadding = 2;
constexpr int kSortMark = 9;  // the sort arrow's size, and its gap to the text
constexpr int kSortGap = 2;

QRect CheckBoxRect(const QRect& cell) {
  const int size = std::min(16, cell.height() - 2);
  return QRect(cell.left() + kPadding, cell.center().y() - size / 2, size, size);
}

// The part of a cell the view shows: a row may be far taller than the view,
// and drawing it whole (a button tens of thousands of pixels high, every
// line of a long text) costs for nothing.
QRect VisiblePart(const QRect& cell, const QStyleOptionViewItem& option) {
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  return view ? cell.intersected(view->viewport()->rect()) : cell;
}

// The cell's text as rich text: a plain one escaped, so it shows as itself.
QString RichTextOf(const CellLook& look) { return look.rich ? look.text : look.text.toHtmlEscaped(); }

// Where the document's first line stands in the area, as aligned: a text
// taller than the area starts at its top.
qreal RichTextTop(const QRect& area, qreal height, Qt::Alignment alignment) {
  qreal top = area.top();
  if (alignment & Qt::AlignVCenter) top += (area.height() - height) / 2;
  if (alignment & Qt::AlignBottom) top += area.height() - height;
  return std::max<qreal>(area.top(), top);
}

void DrawDocument(QPainter* painter, QTextDocument& document, const QRectF& clip, const QColor& foreground) {
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = clip;
  context.palette.setColor(QPalette::Text, foreground);
  document.documentLayout()->draw(painter, context);
}

// A copy gives the pixels drawing would: the painter only moves by whole
// pixels and the text stands on a background of its own colour. An area
// far larger than a cell (a tall row of wrapped text) is drawn directly.
bool CopyGivesTheSamePixels(const QPainter& painter, const QRect& area, const QColor& background) {
  constexpr int kMaxPicturePixels = 64 * 1024;
  const QTransform& transform = painter.worldTransform();
  return background.alpha() == 255 && transform.type() <= QTransform::TxTranslate &&
         transform.dx() == std::round(transform.dx()) && transform.dy() == std::round(transform.dy()) &&
         painter.opacity() == 1.0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
         static_cast<qint64>(area.width()) * area.height() <= kMaxPicturePixels;
}

void DrawRichText(QPainter* painter, const QRect& area, const QRect& visible, const CellLook& look,
                  const QColor& background, CellPaintCache& cache, bool wrap) {
  const QRect shown = visible.intersected(area);
  if (shown.isEmpty()) return;
  const QString html = RichTextOf(look);
  // Laying the text out is kept, but drawing it still walks its layout and
  // shapes its glyphs at every paint: a header cell's text is drawn once
  // onto its background and copied from then on.
  if (cache.KeepsPictures() && CopyGivesTheSamePixels(*painter, area, background)) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap& picture = cache.RichPicture(
        html, look.font, look.foreground, look.alignment, wrap, background, area.size(), ratio,
        [&](QPainter& onto, QTextDocument& document) {
          const qreal top = RichTextTop(QRect(QPoint(0, 0), area.size()), document.size().height(), look.alignment);
          onto.translate(0, top);
          DrawDocument(&onto, document, QRectF(0, 0, area.width(), area.height() - top), look.foreground);
        });
    painter->drawPixmap(shown, picture, QRectF(QPointF(shown.topLeft() - area.topLeft()) * ratio, QSizeF(shown.size()) * ratio));
    return;
  }
  QTextDocument& document = cache.RichText(html, look.font, look.foreground, look.alignment, area.width(), wrap);
  const qreal y = RichTextTop(area, document.size().height(), look.alignment);
  painter->save();
  painter->setClipRect(area);
  painter->translate(area.left(), y);
  DrawDocument(painter, document, QRectF(shown).translated(-area.left(), -y), look.foreground);
  painter->restore();
}

// One line of plain text, placed in the area as aligned and cut at its
// edges, drawn from its shaped form.
void DrawPlainText(QPainter* painter, const QRect& area, const CellLook& look, CellPaintCache& cache) {
  if (look.text.isEmpty()) return;
  const QStaticText& text = cache.PlainText(look.text, look.font);
  const QSizeF size = text.size();
  qreal x = area.left();
  qreal y = area.top();
  if (look.alignment & Qt::AlignHCenter) x += (area.width() - size.width()) / 2;
  if (look.alignment & Qt::AlignRight) x += area.width() - size.width();
  if (look.alignment & Qt::AlignVCenter) y += (area.height() - size.height()) / 2;
  if (look.alignment & Qt::AlignBottom) y += area.height() - size.height();
  const QPointF at(std::round(x), std::round(y));
  painter->save();
  if (!QRectF(area).contains(QRectF(at, size))) painter->setClipRect(area, Qt::IntersectClip);
  painter->setFont(look.font);
  painter->setPen(look.foreground);
  painter->drawStaticText(at, text);
  painter->restore();
}

void DrawBorders(QPainter* painter, const QRect& cell, const CellLook& look) {
  if (!look.borders) return;
  painter->save();
  painter->setPen(QPen(look.borderColor, look.borderWidth));
  if (look.borders & cbLeft) painter->drawLine(cell.topLeft(), cell.bottomLeft());
  if (look.borders & cbTop) painter->drawLine(cell.topLeft(), cell.topRight());
  if (look.borders & cbRight) painter->drawLine(cell.topRight(), cell.bottomRight());
  if (look.borders & cbBottom) painter->drawLine(cell.bottomLeft(), cell.bottomRight());
  painter->restore();
}

constexpr int kControlGap = 10;  // between one control's label and the next box

struct ControlPlace {
  QRect box;
  QRect label;
};

// Where each check control of a cell stands: boxes with their labels side
// by side, a new line where the cell's text breaks one, the whole block
// centred in the cell's height.
std::vector<ControlPlace> PlaceControls(const QRect& cell, const QFont& font, const std::vector<TCellControl>& controls) {
  const QFontMetrics metrics(font);
  const int boxSize = std::clamp(metrics.height(), 8, 16);
  const int lineHeight = std::max(boxSize, metrics.height()) + 2;
  int lines = 1;
  for (const TCellControl& control : controls)
    if (control.LineBreakBefore) ++lines;
  int top = cell.top() + std::max(1, (cell.height() - lines * lineHeight) / 2);
  int x = cell.left() + kPadding;
  std::vector<ControlPlace> places;
  places.reserve(controls.size());
  for (const TCellControl& control : controls) {
    if (control.LineBreakBefore && !places.empty()) {
      x = cell.left() + kPadding;
      top += lineHeight;
    }
    ControlPlace place;
    place.box = QRect(x, top + (lineHeight - boxSize) / 2, boxSize, boxSize);
    place.label = QRect(place.box.right() + 4, top, metrics.horizontalAdvance(ToQ(control.Label)), lineHeight);
    x = place.label.right() + 1 + kControlGap;
    places.push_back(place);
  }
  return places;
}

int FocusedControl(const QStyleOptionViewItem& option) {
  const auto* view = qobject_cast<const GridView*>(option.widget);
  return view ? view->FocusedControl() : 0;
}

}  // namespace

GridDelegate::GridDelegate(GridModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!model_.HasGrid()) return;
  const TAdvStringGrid& grid = model_.grid();
  const int row = index.row();
  const int col = index.column();
  const bool fixed = model_.IsFixedCell(row, col);
  // A chosen cell shows as chosen in the fixed columns too (a whole row, or
  // a sail number that a search found); header and footer rows never do.
  const bool frame = row < grid.FixedRows() || row > grid.LastDataRow();
  const bool selected = !frame && (option.state & QStyle::State_Selected);
  TGridDrawState state = 0;
  if (selected) state |= gdSelected;
  if (option.state & QStyle::State_HasFocus) state |= gdFocused;
  CellLook look = model_.Look(row, col, state);
  if (selected) {
    look.background = option.palette.color(QPalette::Highlight);
    look.foreground = option.palette.color(QPalette::HighlightedText);
  }
  const QRect cell = option.rect;
  const QRect visible = VisiblePart(cell, option);
  QStyle* style = option.widget ? option.widget->style() : QApplication::style();
  const QColor background = look.background.isValid() ? look.background : option.palette.color(QPalette::Base);
  painter->fillRect(visible, background);
  if (fixed) {
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
  }
  QRect textArea = cell.adjusted(kPadding, 1, -kPadding, -1);

  bool checked = false;
  if (model_.CheckState(row, col, checked)) {
    if (model_.IsCheckColumnCell(row, col)) {  // the tick is the value
      look.text.clear();
      look.rich = false;
    }
    QStyleOptionButton box;
    box.rect = CheckBoxRect(cell);
    box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
    textArea.setLeft(box.rect.right() + 4);
  }
  if (grid.HasButton(col, row)) {
    QStyleOptionButton button;
    // Its visible part only, so the caption stays in sight too.
    button.rect = visible.adjusted(1, 1, -1, -1);
    button.text = ToQ(grid.ButtonText(col, row));
    // A button whose command is not there yet is drawn disabled.
    button.state = QStyle::State_Raised;
    if (grid.Enabled && grid.OnButtonClick) button.state |= QStyle::State_Enabled;
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
    DrawBorders(painter, cell, look);
    return;
  }
  const int pie = grid.ProgressPie(col, row);
  if (pie >= 0) {
    const int size = std::min(cell.height() - 4, 16);
    const QRect pieRect(textArea.left(), cell.center().y() - size / 2, size, size);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(look.foreground);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(pieRect);
    painter->setBrush(look.foreground);
    painter->drawPie(pieRect, 90 * 16, -std::clamp(pie, 0, 100) * 360 * 16 / 100);
    painter->restore();
    textArea.setLeft(pieRect.right() + 4);
  }
  if (fixed && grid.SortSettings.Show && grid.SortSettings.Column == col && grid.SortSettings.SortRow == row) {
    QStyleOptionHeader arrow;
    const int size = kSortMark;
    arrow.rect = QRect(textArea.right() - size, cell.center().y() - size / 2, size, size);
    arrow.sortIndicator = grid.SortSettings.Ascending ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    style->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, painter, option.widget);
    textArea.setRight(arrow.rect.left() - kSortGap);
  }

  const std::vector<TCellControl> controls = model_.Controls(row, col);
  if (!controls.empty()) {
    // The labels are names from the class list: drawn as plain text.
    const std::vector<ControlPlace> places = PlaceControls(cell, look.font, controls);
    const int focused = (option.state & QStyle::State_HasFocus) ? FocusedControl(option) : -1;
    painter->save();
    painter->setClipRect(visible);
    painter->setFont(look.font);
    for (size_t i = 0; i < controls.size(); ++i) {
      QStyleOptionButton box;
      box.rect = places[i].box;
      box.state = (controls[i].On ? QStyle::State_On : QStyle::State_Off);
      if (grid.Enabled && !grid.ReadOnly) box.state |= QStyle::State_Enabled;
      style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
      painter->setPen(look.foreground);
      painter->drawText(places[i].label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        ToQ(controls[i].Label));
      if (static_cast<int>(i) == focused) {
        painter->setPen(QPen(look.foreground, 1, Qt::DotLine));
        painter->drawRect(places[i].box.united(places[i].label).adjusted(-1, 0, 1, -1));
      }
    }
    painter->restore();
  } else if (look.rich || grid.ColumnWordWrap(col))
    DrawRichText(painter, textArea, visible, look, background, model_.PaintCache(), grid.ColumnWordWrap(col));
  else
    DrawPlainText(painter, textArea, look, model_.PaintCache());
  DrawBorders(painter, cell, look);
  if ((option.state & QStyle::State_HasFocus) && !fixed) {
    painter->save();
    QPen focusPen(option.palette.color(QPalette::HighlightedText), 1, Qt::DotLine);
    painter->setPen(focusPen);
    painter->drawRect(cell.adjusted(0, 0, -1, -1));
    painter->restore();
  }
}

int GridDelegate::ShownWidth(int row, int col) const {
  if (!model_.HasGrid()) return 0;
  const TAdvStringGrid& grid = model_.grid();
  const CellLook look = model_.Look(row, col, 0);
  int width;
  const std::vector<TCellControl> controls = model_.Controls(row, col);
  if (!controls.empty()) {
    width = 0;
    for (const ControlPlace& place : PlaceControls(QRect(0, 0, 1, 1), look.font, controls))
      width = std::max(width, place.label.right() + 1);
  } else if (look.rich) {
    QTextDocument& document = model_.PaintCache().RichText(look.text, look.font, {}, look.alignment, -1);
    width = static_cast<int>(std::ceil(document.idealWidth()));
  } else {
    width = model_.PaintCache().PlainWidth(look.text, look.font);
  }
  width += 2 * kPadding + 2;
  bool checked = false;
  if (model_.CheckState(row, col, checked)) width += 20;
  if (grid.SortSettings.Show && row == grid.SortSettings.SortRow && model_.IsFixedCell(row, col))
    width += kSortMark + kSortGap;
  return width;
}

int GridDelegate::WrappedHeight(int row, int col, int width) const {
  if (!model_.HasGrid()) return 0;
  const CellLook look = model_.Look(row, col, 0);
  if (look.text.isEmpty()) return 0;
  // The text area of a painted cell: padded at the sides, a pixel above and below.
  const int textWidth = std::max(1, width - 2 * kPadding);
  QTextDocument& document =
      model_.PaintCache().RichText(RichTextOf(look), look.font, look.foreground, look.alignment, textWidth, true);
  return static_cast<int>(std::ceil(document.size().height())) + 2;
}

int GridDelegate::WidestWordWidth(int row, int col) const {
  if (!model_.HasGrid()) return 0;
  const CellLook look = model_.Look(row, col, 0);
  if (look.text.isEmpty()) return 0;
  // Laid out a pixel wide, every word takes a line of its own and the
  // document is as wide as the widest.
  QTextDocument& document = model_.PaintCache().RichText(RichTextOf(look), look.font, {}, look.alignment, 1, true);
  return static_cast<int>(std::ceil(document.size().width())) + 2 * kPadding + 2;
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  if (!model_.HasGrid()) return nullptr;
  TAdvStringGrid& grid = model_.grid();
  const int row = index.row();
  const int col = index.column();
  // The program may have opened it already (ShowInplaceEdit).
  if (grid.EditorCell() != TPoint{col, row} && !grid.OpenEditor(col, row)) return nullptr;
  QWidget* editor = MakeCellEditor(grid.Editor(), parent, [this, col, row, &editor = open_] {
    if (!model_.HasGrid() || !model_.grid().OnEllipsClick) return;
    TAdvStringGrid& g = model_.grid();
    model_.RunAction([&g, col, row] {
      if (g.OnEllipsClick) g.OnEllipsClick(&g, col, row);
    });
    // The handler may have put a chosen value into the cell.
    if (editor && model_.HasGrid()) SetCellEditorText(editor, ToQ(model_.grid().Cells(col, row)));
  });
  if (!editor) {
    grid.CloseEditor();  // a tick has no editor: Space or a click turns it over
    return nullptr;
  }
  open_ = editor;
  // An editor made of parts hears its line's keys and focus as well.
  if (!qobject_cast<QComboBox*>(editor) && !qobject_cast<QLineEdit*>(editor))
    if (auto* line = editor->findChild<QLineEdit*>()) line->installEventFilter(const_cast<GridDelegate*>(this));
  return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* combo = qobject_cast<QComboBox*>(editor);
  if (combo && model_.HasGrid()) {
    const int chosen = model_.grid().ComboSelection();
    if (chosen >= 0 && chosen < combo->count()) {
      combo->setCurrentIndex(chosen);
      return;
    }
  }
  SetCellEditorText(editor, index.data(Qt::EditRole).toString());
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const {
  // The view commits on its own when the cursor moves away; a text already
  // offered is not offered again.
  Commit(editor, false);
}

bool GridDelegate::Commit(QWidget* editor, bool show) const {
  if (!editor || !model_.HasGrid()) return false;
  const QString text = CellEditorText(editor);
  if (editor->property("offeredText").toString() == text && editor->property("offered").toBool())
    return editor->property("accepted").toBool();
  const TPoint cell = model_.grid().EditorCell();
  if (cell.X < 0) return false;
  bool accepted = false;
  GridModel& model = model_;
  model_.RunAction([&model, &accepted, cell, &text] {
    if (model.HasGrid()) accepted = model.setData(model.index(cell.Y, cell.X), text, Qt::EditRole);
  });
  editor->setProperty("offered", true);
  editor->setProperty("offeredText", text);
  editor->setProperty("accepted", accepted);
  if (!accepted && show) {
    const std::string& reason = model_.Refusal();
    ShowCellEditorRefusal(editor, reason.empty() ? QStringLiteral("?") : ToQ(reason));
  }
  return accepted;
}

bool GridDelegate::CommitAndClose(QWidget* editor, EndEditHint hint) {
  if (!Commit(editor, true)) return false;
  emit closeEditor(editor, hint);
  return true;
}

QRect GridDelegate::ControlBox(const QRect& cell, int row, int col, int index) const {
  const std::vector<TCellControl> controls = model_.Controls(row, col);
  if (index < 0 || index >= static_cast<int>(controls.size())) return {};
  return PlaceControls(cell, model_.Look(row, col, 0).font, controls)[static_cast<size_t>(index)].box;
}

void GridDelegate::CommitAndCloseEditor() {
  if (open_) CommitAndClose(open_, NoHint);
}

bool GridDelegate::ArrowKey(QWidget* editor, int qtKey) {
  int caret = 0;
  int length = 0;
  if (!model_.HasGrid() || !CellEditorCaret(editor, caret, length)) return false;
  int key = WindowsKeyCode(qtKey);
  switch (EditorArrowKey(model_.grid(), key, caret, length)) {
    case TEditorArrow::Keep:
      return false;
    case TEditorArrow::Swallow:
      // A list of its own takes Down to choose from it.
      return !CellEditorHasList(editor);
    case TEditorArrow::Leave:
      break;
  }
  auto* view = qobject_cast<QWidget*>(parent());
  if (!CommitAndClose(editor, NoHint)) return true;
  if (view) {
    const Qt::Key resent = key == 13 ? Qt::Key_Return : static_cast<Qt::Key>(qtKey);
    QKeyEvent press(QEvent::KeyPress, resent, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
  }
  return true;
}

bool GridDelegate::eventFilter(QObject* watched, QEvent* event) {
  QWidget* editor = open_;
  auto* target = qobject_cast<QWidget*>(watched);
  // A part of the editor passes on what it does not take to the editor.
  const bool part = editor && target && target != editor && editor->isAncestorOf(target);
  if (!editor || (target != editor && !part)) return QStyledItemDelegate::eventFilter(watched, event);
  auto passOn = [&] { return part ? false : QStyledItemDelegate::eventFilter(watched, event); };
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return passOn();
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // A grid whose Enter moves the cursor moves it also after a typed
        // value, down a column or on along the row.
        if (CommitAndClose(editor, NoHint) && model_.HasGrid() &&
            (model_.grid().Navigation.EnterMovesDown || model_.grid().Navigation.AdvanceOnEnter))
          if (auto* view = qobject_cast<QWidget*>(parent())) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(view, &press);
          }
        return true;
      case Qt::Key_Tab:
        CommitAndClose(editor, EditNextItem);
        return true;
      case Qt::Key_Backtab:
        CommitAndClose(editor, EditPreviousItem);
        return true;
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Down:
        return ArrowKey(editor, key->key());
      default:
        return passOn();
    }
  }
  if (event->type() == QEvent::FocusOut) {
    // The focus moving inside the editor or to its list is no leaving.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
      if (w == editor) return false;
    if (QApplication::activePopupWidget()) return false;
    if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) return false;
    CommitAndClose(editor, NoHint);
    return false;
  }
  return passOn();
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
  if (!model_.HasGrid()) return false;
  TAdvStringGrid& grid = model_.grid();
  const int row = index.row();
  const int col = index.column();
  if (event->type() != QEvent::MouseButtonRelease) return QStyledItemDelegate::editorEvent(event, model, option, index);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return false;
  if (grid.HasButton(col, row)) {
    if (grid.Enabled && grid.OnButtonClick)
      model_.RunAction([&grid, col, row] {
        if (grid.OnButtonClick) grid.OnButtonClick(&grid, col, row);
      });
    return true;
  }
  const std::vector<TCellControl> controls = model_.Controls(row, col);
  if (!controls.empty()) {
    const QPoint at = mouse->position().toPoint();
    const std::vector<ControlPlace> places = PlaceControls(option.rect, model_.Look(row, col, 0).font, controls);
    for (size_t i = 0; i < places.size(); ++i) {
      if (!places[i].box.united(places[i].label).contains(at)) continue;
      if (auto* view = qobject_cast<GridView*>(const_cast<QWidget*>(option.widget))) view->SetFocusedControl(static_cast<int>(i));
      GridModel& gridModel = model_;
      model_.RunAction([&gridModel, row, col, id = controls[i].Id] { gridModel.ToggleControl(row, col, id); });
      return true;
    }
    return false;
  }
  bool checked = false;
  if (model_.CheckState(row, col, checked) && CheckBoxRect(option.rect).contains(mouse->position().toPoint())) {
    const bool column = model_.IsCheckColumnCell(row, col);
    if (column ? model_.CanEdit(row, col) : grid.Enabled && !grid.ReadOnly)
      model_.RunAction([model, index, checked] {
        model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
      });
    return true;
  }
  return false;
}
