#include "qt/print_layout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <tuple>

#include "core/constants.h"
#include "platform/grid_table.h"
#include "qt/grid_model.h"
#include "qt/qt_look.h"
#include "qt/qtext.h"
#include "core/cell_marks.h"

namespace {

std::vector<int> Shown(int count, bool (TAdvStringGrid::*hidden)(int) const, const TAdvStringGrid& grid) {
  std::vector<int> shown;
  for (int i = 0; i < count; ++i)
    if (!(grid.*hidden)(i)) shown.push_back(i);
  return shown;
}

// Position of `index` among `shown`, or of the first shown one after it;
// -1 when none follows.
int ShownFrom(const std::vector<int>& shown, int index) {
  const auto it = std::lower_bound(shown.begin(), shown.end(), index);
  return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
}

// A cell's text as it stands: mark-up in it is printed, never drawn. Its
// line breaks start new lines.
QString PlainCellText(const std::string& text) {
  QString plain = ToQ(text);
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  plain.replace(QLatin1Char(WRAPDELIMITER[0]), QLatin1Char('\n'));
  plain.replace(QLatin1Char(FILEWRAPDELIMITER[0]), QLatin1Char('\n'));
  return plain;
}

// The sides of a printed cell as the grid's border hooks have them: every
// side in a black line unless the hooks take it away (a side left out, or
// a pen of width 0) or colour it.
void SetSides(PrintedCell& cell, TAdvStringGrid& grid, int row, int col, qreal line) {
  TCellBorders sides = cbLeft | cbTop | cbRight | cbBottom;
  TPen pen;
  if (grid.OnGetCellBorder) grid.OnGetCellBorder(&grid, row, col, pen, sides);
  TPen left = pen, top = pen, right = pen, bottom = pen;
  if (grid.OnGetCellBorderProp) grid.OnGetCellBorderProp(&grid, row, col, left, top, right, bottom);
  auto side = [&](const TPen& p, TCellBorders flag) {
    return PrintedSide{sides & flag ? std::max(0, p.Width) * line : 0.0, ToQColor(p.Color)};
  };
  cell.left = side(left, cbLeft);
  cell.top = side(top, cbTop);
  cell.right = side(right, cbRight);
  cell.bottom = side(bottom, cbBottom);
}

QStringList Words(const QString& line) { return line.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// The widths of texts, measured once a font: a long series prints the same
// places, points and codes thousands of times, and shaping a text is the
// dear part of measuring it.
class TextWidths {
 public:
  explicit TextWidths(QPaintDevice& device) : device_(device) {}

  qreal Of(const QFont& font, const QString& text) {
    Fonted& fonted = For(font);
    const auto known = fonted.widths.constFind(text);
    if (known != fonted.widths.constEnd()) return *known;
    const qreal width = fonted.metrics.horizontalAdvance(text);
    fonted.widths.insert(text, width);
    return width;
  }
  struct Lines {
    qreal ascent, spacing, height;
  };
  const Lines& LinesOf(const QFont& font) { return For(font).lines; }

 private:
  struct Fonted {
    QFont font;
    QFontMetricsF metrics;
    Lines lines;
    QHash<QString, qreal> widths;
  };
  Fonted& For(const QFont& font) {
    if (last_ && last_->font == font) return *last_;
    for (const auto& fonted : fonts_)
      if (fonted->font == font) return *(last_ = fonted.get());
    const QFontMetricsF metrics(font, &device_);
    fonts_.push_back(std::make_unique<Fonted>(
        Fonted{font, metrics, {metrics.ascent(), metrics.lineSpacing(), metrics.height()}, {}}));
    return *(last_ = fonts_.back().get());
  }

  QPaintDevice& device_;
  std::vector<std::unique_ptr<Fonted>> fonts_;
  Fonted* last_ = nullptr;
};

// Cell sides as the fewest lines: a side two cells share once, and the
// sides that continue one another along a row or down a column as one line.
// Every side runs left to right or top to bottom.
std::vector<QLineF> JoinedLines(std::vector<QLineF> sides) {
  std::vector<QLineF> across, down, joined;
  for (const QLineF& side : sides) (side.y1() == side.y2() ? across : down).push_back(side);
  const auto join = [&joined](std::vector<QLineF>& lines, bool horizontal) {
    // Along a line: its fixed coordinate, then where it starts.
    const auto key = [horizontal](const QLineF& l) {
      return horizontal ? std::make_tuple(l.y1(), l.x1(), l.x2()) : std::make_tuple(l.x1(), l.y1(), l.y2());
    };
    std::sort(lines.begin(), lines.end(), [&key](const QLineF& a, const QLineF& b) { return key(a) < key(b); });
    for (const QLineF& line : lines) {
      if (!joined.empty()) {
        QLineF& last = joined.back();
        const bool sameTrack = horizontal ? last.y1() == last.y2() && last.y1() == line.y1()
                                          : last.x1() == last.x2() && last.x1() == line.x1();
        const bool touches = horizontal ? line.x1() <= last.x2() : line.y1() <= last.y2();
        if (sameTrack && touches) {
          if (horizontal)
            last.setP2(QPointF(std::max(last.x2(), line.x2()), last.y2()));
          else
            last.setP2(QPointF(last.x2(), std::max(last.y2(), line.y2())));
          continue;
        }
      }
      joined.push_back(line);
    }
  };
  join(across, true);
  join(down, false);
  return joined;
}

}  // namespace

QStringList WrapWords(const QString& text, const std::function<qreal(const QString&)>& advance, qreal width) {
  // Most cells hold one line that fits.
  if (!text.contains(QLatin1Char('\n')) && advance(text) <= width) return {text};
  QStringList lines;
  for (const QString& given : text.split(QLatin1Char('\n'))) {
    if (advance(given) <= width) {
      lines << given;
      continue;
    }
    QString line;
    for (const QString& word : Words(given)) {
      const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      if (!line.isEmpty() && advance(longer) > width) {
        lines << line;
        line = word;
      } else {
        line = longer;
      }
    }
    lines << line;
  }
  return lines;
}

QStringList WrapWords(const QString& text, const QFontMetricsF& metrics, qreal width) {
  return WrapWords(text, [&metrics](const QString& line) { return metrics.horizontalAdvance(line); }, width);
}

PrintedTable::PrintedTable(const TAdvStringGrid& grid, QPaintDevice& device, qreal pageWidth, bool fitToPage,
                           bool centred) {
  rows_ = Shown(grid.RowCount(), &TAdvStringGrid::IsHiddenRow, grid);
  cols_ = Shown(grid.ColCount(), &TAdvStringGrid::IsHiddenColumn, grid);
  for (int row : rows_) fixedRows_ += row < grid.FixedRows();
  // A screen pixel of the grid's lines and a little room around the text.
  lineWidth_ = device.logicalDpiX() / 96.0;
  padding_ = device.logicalDpiX() * 0.6 / 25.4;
  const size_t rowCount = rows_.size(), colCount = cols_.size();
  cells_.assign(rowCount, std::vector<PrintedCell>(colCount));
  for (size_t r = 0; r < rowCount; ++r)
    for (size_t c = 0; c < colCount; ++c) {
      cells_[r][c].baseRow = static_cast<int>(r);
      cells_[r][c].baseCol = static_cast<int>(c);
    }
  // A join counts the shown rows and columns it covers; its first shown
  // cell holds its text.
  for (const TGridRect& join : grid.MergedCells()) {
    const int top = ShownFrom(rows_, join.Top), left = ShownFrom(cols_, join.Left);
    if (top < 0 || left < 0 || rows_[static_cast<size_t>(top)] > join.Bottom ||
        cols_[static_cast<size_t>(left)] > join.Right)
      continue;
    int bottom = top, right = left;
    while (bottom + 1 < static_cast<int>(rowCount) && rows_[static_cast<size_t>(bottom + 1)] <= join.Bottom) ++bottom;
    while (right + 1 < static_cast<int>(colCount) && cols_[static_cast<size_t>(right + 1)] <= join.Right) ++right;
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c) {
        PrintedCell& cell = cells_[static_cast<size_t>(r)][static_cast<size_t>(c)];
        cell.baseRow = top;
        cell.baseCol = left;
      }
    PrintedCell& base = cells_[static_cast<size_t>(top)][static_cast<size_t>(left)];
    base.rowSpan = bottom - top + 1;
    base.colSpan = right - left + 1;
  }
  // The grid's display hooks give its looks; they only read, as when the
  // grid is painted on screen.
  auto& shown = const_cast<TAdvStringGrid&>(grid);
  GridModel model(shown);
  std::vector<std::vector<QString>> texts(rowCount, std::vector<QString>(colCount));
  for (size_t r = 0; r < rowCount; ++r)
    for (size_t c = 0; c < colCount; ++c) {
      PrintedCell& cell = cells_[r][c];
      if (cell.baseRow != static_cast<int>(r) || cell.baseCol != static_cast<int>(c)) continue;
      const int row = rows_[r], col = cols_[c];
      const CellLook look = model.Look(row, col, 0);
      cell.font = look.font;
      cell.foreground = look.foreground.isValid() ? look.foreground : QColor(Qt::black);
      if (look.background.isValid() && look.background != Qt::white) cell.background = look.background;
      cell.alignment = look.alignment;
      SetSides(cell, shown, row, col, lineWidth_);
      texts[r][c] = PlainCellText(model.DisplayText(row, col));
    }
  Measure(device, texts, pageWidth, fitToPage);
  left_ = centred ? std::max<qreal>(0, (pageWidth - Width()) / 2) : 0;
}

qreal PrintedTable::SpanWidth(const PrintedCell& cell) const {
  qreal width = 0;
  for (int c = cell.baseCol; c < cell.baseCol + cell.colSpan; ++c) width += widths_[static_cast<size_t>(c)];
  return width;
}

void PrintedTable::Measure(QPaintDevice& device, const std::vector<std::vector<QString>>& texts, qreal pageWidth,
                           bool fitToPage) {
  const size_t colCount = cols_.size();
  // Each column at least as wide as its longest word, at most as its
  // longest line; a join across columns asks only room for its words.
  std::vector<qreal> least(colCount, 2 * padding_), most(colCount, 2 * padding_);
  TextWidths measured(device);
  for (size_t r = 0; r < rows_.size(); ++r)
    for (size_t c = 0; c < colCount; ++c) {
      const PrintedCell& cell = cells_[r][c];
      if (cell.baseRow != static_cast<int>(r) || cell.baseCol != static_cast<int>(c)) continue;
      qreal word = 0, line = 0;
      const auto measure = [&](const QString& given) {
        const qreal whole = measured.Of(cell.font, given);
        line = std::max(line, whole);
        // A line without a blank is its own longest word.
        if (!given.contains(QLatin1Char(' ')))
          word = std::max(word, whole);
        else
          for (const QString& part : Words(given)) word = std::max(word, measured.Of(cell.font, part));
      };
      const QString& text = texts[r][c];
      if (text.contains(QLatin1Char('\n')))
        for (const QString& given : text.split(QLatin1Char('\n'))) measure(given);
      else
        measure(text);
      word += 2 * padding_;
      line += 2 * padding_;
      if (cell.colSpan == 1) {
        least[c] = std::max(least[c], word);
        most[c] = std::max(most[c], line);
      } else {
        qreal spanned = 0;
        for (size_t k = c; k < c + static_cast<size_t>(cell.colSpan); ++k) spanned += least[k];
        if (word > spanned) least[c + static_cast<size_t>(cell.colSpan) - 1] += word - spanned;
      }
    }
  for (size_t c = 0; c < colCount; ++c) most[c] = std::max(most[c], least[c]);
  const qreal leastSum = std::accumulate(least.begin(), least.end(), 0.0);
  const qreal mostSum = std::accumulate(most.begin(), most.end(), 0.0);
  if (mostSum <= pageWidth) {
    widths_ = most;
  } else if (leastSum <= pageWidth) {
    // The room beyond the words goes to the columns that would wrap.
    widths_ = least;
    const qreal spare = pageWidth - leastSum, wanted = mostSum - leastSum;
    for (size_t c = 0; c < colCount; ++c) widths_[c] += spare * (most[c] - least[c]) / wanted;
  } else {
    widths_ = least;
    if (fitToPage && leastSum > 0) scale_ = pageWidth / leastSum;
  }
  width_ = std::accumulate(widths_.begin(), widths_.end(), 0.0);

  heights_.assign(rows_.size(), 0);
  struct Need {
    size_t first, last;
    qreal height;
  };
  std::vector<Need> joins;  // what joins over rows need
  for (size_t r = 0; r < rows_.size(); ++r)
    for (size_t c = 0; c < colCount; ++c) {
      PrintedCell& cell = cells_[r][c];
      if (cell.baseRow != static_cast<int>(r) || cell.baseCol != static_cast<int>(c)) continue;
      const TextWidths::Lines& metrics = measured.LinesOf(cell.font);
      const auto advance = [&](const QString& text) { return measured.Of(cell.font, text); };
      cell.lines = WrapWords(texts[r][c], advance, SpanWidth(cell) - 2 * padding_);
      cell.lineWidths.clear();
      for (const QString& line : cell.lines) cell.lineWidths.push_back(advance(line));
      cell.ascent = metrics.ascent;
      cell.lineSpacing = metrics.spacing;
      cell.textHeight = metrics.height;
      const qreal height = cell.lines.size() * metrics.spacing + 2 * padding_;
      if (cell.rowSpan == 1)
        heights_[r] = std::max(heights_[r], height);
      else
        joins.push_back({r, r + static_cast<size_t>(cell.rowSpan) - 1, height});
    }
  // A join over rows that needs more than its rows give makes its last
  // row higher.
  for (const Need& join : joins) {
    const qreal given = std::accumulate(heights_.begin() + static_cast<std::ptrdiff_t>(join.first),
                                        heights_.begin() + static_cast<std::ptrdiff_t>(join.last) + 1, 0.0);
    if (join.height > given) heights_[join.last] += join.height - given;
  }
}

const QList<QGlyphRun>& PrintedTable::Shaped(const QFont& font, const QString& text, QPaintDevice& device) const {
  if (!shapedFont_ || !(*shapedFont_ == font)) {
    auto known = std::find_if(shaped_.begin(), shaped_.end(), [&font](const auto& s) { return s.first == font; });
    if (known == shaped_.end()) {
      shaped_.emplace_back(font, QHash<QString, QList<QGlyphRun>>());
      known = std::prev(shaped_.end());
    }
    shapedFont_ = &known->first;
    shapedRuns_ = &known->second;
  }
  auto runs = shapedRuns_->find(text);
  if (runs == shapedRuns_->end()) {
    QTextLayout layout(text, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(1e9);
    layout.endLayout();
    runs = shapedRuns_->insert(text, layout.glyphRuns());
  }
  return *runs;
}

void PrintedTable::Draw(QPainter& painter, const std::vector<int>& rows, qreal top) const {
  painter.save();
  painter.translate(left_, top);
  painter.scale(scale_, scale_);
  std::vector<qreal> ys(rows.size() + 1, 0);
  for (size_t i = 0; i < rows.size(); ++i) ys[i + 1] = ys[i] + heights_[static_cast<size_t>(rows[i])];
  std::vector<qreal> xs(cols_.size() + 1, 0);
  for (size_t c = 0; c < cols_.size(); ++c) xs[c + 1] = xs[c] + widths_[c];
  // The sides are gathered by pen and drawn last, each once: a side two
  // cells share is one line, and no neighbour's background covers half of
  // it. A pen or font is set only when it changes: every change is a
  // state written into the printer's page.
  std::map<std::pair<qreal, QRgb>, std::vector<QLineF>> sides;
  auto side = [&sides](const PrintedSide& s, QPointF from, QPointF to) {
    if (s.width > 0) sides[{s.width, s.colour.rgba()}].emplace_back(from, to);
  };
  QColor pen;
  bool penSet = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = rows[i];
    for (size_t c = 0; c < cols_.size(); ++c) {
      const PrintedCell& here = Cell(row, static_cast<int>(c));
      if (here.baseCol != static_cast<int>(c)) continue;
      // A cell is drawn at the first of its rows on this page.
      const bool continues = i > 0 && rows[i - 1] == row - 1 && Cell(row - 1, static_cast<int>(c)).baseRow == here.baseRow;
      if (continues) continue;
      const PrintedCell& cell = Cell(here.baseRow, here.baseCol);
      size_t last = i;
      while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1 &&
             Cell(rows[last + 1], static_cast<int>(c)).baseRow == here.baseRow)
        ++last;
      const QRectF box(xs[c], ys[i], xs[c + static_cast<size_t>(cell.colSpan)] - xs[c], ys[last + 1] - ys[i]);
      if (cell.background.isValid()) painter.fillRect(box, cell.background);
      const QRectF inside = box.adjusted(padding_, padding_, -padding_, -padding_);
      const qreal block = cell.lines.size() * cell.lineSpacing - (cell.lineSpacing - cell.textHeight);
      qreal y = inside.top();
      if (cell.alignment & Qt::AlignBottom)
        y = inside.bottom() - block;
      else if (cell.alignment & Qt::AlignVCenter)
        y = inside.top() + (inside.height() - block) / 2;
      for (qsizetype k = 0; k < cell.lines.size(); ++k, y += cell.lineSpacing) {
        const QString& text = cell.lines[k];
        if (text.isEmpty()) continue;
        const qreal width = cell.lineWidths[static_cast<size_t>(k)];
        qreal x = inside.left();
        if (cell.alignment & (Qt::AlignRight | Qt::AlignTrailing))
          x = inside.right() - width;
        else if (cell.alignment & Qt::AlignHCenter)
          x = inside.left() + (inside.width() - width) / 2;
        if (!penSet || pen != cell.foreground) {
          painter.setPen(cell.foreground);
          pen = cell.foreground;
          penSet = true;
        }
        for (const QGlyphRun& run : Shaped(cell.font, text, *painter.device())) painter.drawGlyphRun(QPointF(x, y), run);
      }
      side(cell.left, box.topLeft(), box.bottomLeft());
      side(cell.top, box.topLeft(), box.topRight());
      side(cell.right, box.topRight(), box.bottomRight());
      side(cell.bottom, box.bottomLeft(), box.bottomRight());
    }
  }
  for (auto& [look, lines] : sides) {
    const std::vector<QLineF> joined = JoinedLines(std::move(lines));
    painter.setPen(QPen(QColor::fromRgba(look.second), look.first, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(joined.data(), static_cast<int>(joined.size()));
  }
  painter.restore();
}
