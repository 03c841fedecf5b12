#pragma once
// A grid laid out for paper. Each column is as wide as its longest word or
// number at least and as its longest line at most; the text of a cell is
// wrapped between words only, so no number, code or word is ever broken
// inside itself. A table wider than the page shrinks as a whole (its
// fonts with it) when asked, and rows are measured whole so that the pages
// break between them.
#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QStringList>
#include <functional>
#include <list>
#include <vector>

class QPaintDevice;
class QFontMetricsF;
class QPainter;
class TAdvStringGrid;

struct PrintedSide {
  qreal width = 0;  // device units; 0: no line
  QColor colour;
};

struct PrintedCell {
  QStringList lines;  // the text wrapped to the cell's width
  std::vector<qreal> lineWidths;  // each line's width, for its alignment
  qreal ascent = 0, lineSpacing = 0, textHeight = 0;  // of its font
  QFont font;
  QColor foreground, background;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  PrintedSide left, top, right, bottom;
  // The first cell of the join this cell lies in (itself when not joined),
  // counted in the table's shown rows and columns, and the join's spans.
  int baseRow = 0, baseCol = 0;
  int rowSpan = 1, colSpan = 1;
};

class PrintedTable {
 public:
  // The visible rows and columns of the grid, laid out on `device` for a
  // page `pageWidth` wide (device units).
  PrintedTable(const TAdvStringGrid& grid, QPaintDevice& device, qreal pageWidth, bool fitToPage, bool centred);

  int RowCount() const { return static_cast<int>(rows_.size()); }
  // The grid's row of a shown row.
  int GridRow(int row) const { return rows_[static_cast<size_t>(row)]; }
  // How many of the first shown rows are the grid's fixed rows.
  int FixedRows() const { return fixedRows_; }
  // A row's height on the page, shrinking included.
  qreal RowHeight(int row) const { return heights_[static_cast<size_t>(row)] * scale_; }
  // The table's width on the page, and how much it was shrunk (1: not).
  qreal Width() const { return width_ * scale_; }
  qreal Scale() const { return scale_; }
  const PrintedCell& Cell(int row, int col) const { return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
  qreal ColumnWidth(int col) const { return widths_[static_cast<size_t>(col)] * scale_; }

  // Draws the shown rows `rows` one under another, the first at `top` of
  // the page. A join cut by the page starts again below the cut.
  void Draw(QPainter& painter, const std::vector<int>& rows, qreal top) const;

 private:
  void Measure(QPaintDevice& device, const std::vector<std::vector<QString>>& texts, qreal pageWidth, bool fitToPage);
  // A line of text shaped once a font and device: a long series prints the
  // same places and points on every page.
  const QList<QGlyphRun>& Shaped(const QFont& font, const QString& text, QPaintDevice& device) const;
  qreal SpanWidth(const PrintedCell& cell) const;

  std::vector<int> rows_, cols_;
  std::vector<std::vector<PrintedCell>> cells_;
  std::vector<qreal> widths_, heights_;
  qreal padding_ = 0, lineWidth_ = 1, width_ = 0, scale_ = 1, left_ = 0;
  int fixedRows_ = 0;
  mutable std::list<std::pair<QFont, QHash<QString, QList<QGlyphRun>>>> shaped_;
  mutable const QFont* shapedFont_ = nullptr;
  mutable QHash<QString, QList<QGlyphRun>>* shapedRuns_ = nullptr;
};

// The text cut into lines no wider than `width` at its blanks only; its own
// line breaks ("\n") are kept, and a word wider than `width` stands whole
// on a line of its own. `advance` gives a text's width.
QStringList WrapWords(const QString& text, const std::function<qreal(const QString&)>& advance, qreal width);
QStringList WrapWords(const QString& text, const QFontMetricsF& metrics, qreal width);
