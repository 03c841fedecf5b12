/*
 * Keeps what painting cells needs in five maps: fonts, shaped texts, widths, laid out documents
 * and pictures. Each lookup builds a key, returns the entry found, or else makes and stores one;
 * apart from the fonts, a map that has reached its bound is emptied first. RichPicture gets its
 * document from RichText, so one miss can fill two maps. The references handed out survive later
 * insertions but not the emptying of their map, so use them before asking for another entry of
 * that kind.
 */
#include "qt/cell_paint_cache.h"

#include <QFontMetrics>
#include <QHashFunctions>
#include <QPainter>
#include <QTextOption>
#include <functional>

#include "qt/markup_filter.h"
#include "qt/mini_html.h"
#include "qt/qt_look.h"

namespace {

std::unique_ptr<MarkupDocument> LayOutRichText(const QString& html, const QFont& font, const QColor& colour,
                                              Qt::Alignment alignment, int width, bool wrap) {
  // Draws what the text says and fetches nothing a text names.
  auto document = std::make_unique<MarkupDocument>();
  // Font, options and style sheet come before setHtml, because the default style sheet only
  // affects HTML set after it.
  document->setDefaultFont(font);
  document->setDocumentMargin(0);
  // Only a text that shows a picture needs them.
  if (html.contains(QLatin1String("<img"), Qt::CaseInsensitive)) AddNamedPictures(*document);
  QTextOption option;
  option.setAlignment(alignment & Qt::AlignHorizontal_Mask);
  // Lines break between words only: a word is never cut, a word longer
  // than the width runs past it (its column is widened for it).
  option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
  document->setDefaultTextOption(option);
  // A text measured is laid out in no colour.
  if (width >= 0)
    document->setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(colour.name()));
  // The body element is what the colour rule above applies to.
  document->setHtml(QStringLiteral("<body>") + html + QStringLiteral("</body>"));
  if (width >= 0) document->setTextWidth(width);
  // Lays it out now, once, rather than at the first paint.
  document->size();
  return document;
}

}  // namespace

CellPaintCache::CellPaintCache() = default;
CellPaintCache::~CellPaintCache() = default;

std::shared_ptr<CellPaintCache> CellPaintCache::Shared() {
  // A weak pointer does not keep the cache alive: it goes with its last holder, and the next call
  // makes a new one.
  static std::weak_ptr<CellPaintCache> shared;
  std::shared_ptr<CellPaintCache> cache = shared.lock();
  if (!cache) {
    cache = std::make_shared<CellPaintCache>();
    shared = cache;
  }
  return cache;
}

std::size_t CellPaintCache::Hash::operator()(const FontKey& key) const {
  // The shift keeps size and style in separate bits while the style is below 256: size 10 and
  // style 1 give 2560 ^ 1 = 2561 before the name is mixed in.
  return std::hash<std::string>()(key.name) ^ (static_cast<std::size_t>(key.size) << 8) ^
         static_cast<std::size_t>(key.style);
}

std::size_t CellPaintCache::Hash::operator()(const TextKey& key) const {
  return qHashMulti(0, key.text, key.font, key.colour, key.alignment, key.width, key.wrap);
}

const QFont& CellPaintCache::Font(const TFont& font) {
  // Only name, size and style tell fonts apart here; should ToScreenFont come to use another field
  // of TFont, that field must join the key.
  FontKey key{font.Name, font.Size, font.Style};
  const auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  return fonts_.emplace(std::move(key), ToScreenFont(font)).first->second;
}

const QStaticText& CellPaintCache::PlainText(const QString& text, const QFont& font) {
  TextKey key{text, font};
  const auto found = plain_.find(key);
  if (found != plain_.end()) return found->second;
  // Emptied before the insertion: with 8192 texts kept, the next new one leaves just itself.
  if (plain_.size() >= kMaxPlainTexts) plain_.clear();
  QStaticText shaped(text);
  // Markup characters in a cell's text are shown as typed, not guessed to be rich text.
  shaped.setTextFormat(Qt::PlainText);
  shaped.setPerformanceHint(QStaticText::AggressiveCaching);
  // Shaped for this font and an unscaled painter; drawing with another font or scale would lay it
  // out again.
  shaped.prepare(QTransform(), font);
  return plain_.emplace(std::move(key), std::move(shaped)).first->second;
}

int CellPaintCache::PlainWidth(const QString& text, const QFont& font) {
  TextKey key{text, font};
  const auto found = widths_.find(key);
  if (found != widths_.end()) return found->second;
  if (widths_.size() >= kMaxPlainTexts) widths_.clear();
  const int width = QFontMetrics(font).horizontalAdvance(text);
  return widths_.emplace(std::move(key), width).first->second;
}

MarkupDocument& CellPaintCache::RichText(const QString& html, const QFont& font, const QColor& colour,
                                        Qt::Alignment alignment, int width, bool wrap) {
  // The vertical part of the alignment is masked out, as it does not affect the layout, so calls
  // that differ only there share a document. That document is shared and can be changed: a caller
  // that alters it alters it for later calls too.
  TextKey key{html, font, colour.rgba(), static_cast<int>(alignment & Qt::AlignHorizontal_Mask), width, wrap};
  const auto found = rich_.find(key);
  if (found != rich_.end()) return *found->second;
  if (rich_.size() >= kMaxRichTexts) rich_.clear();
  auto document = LayOutRichText(html, font, colour, alignment, width, wrap);
  return *rich_.emplace(std::move(key), std::move(document)).first->second;
}

std::size_t CellPaintCache::Hash::operator()(const PictureKey& key) const {
  return qHashMulti((*this)(key.text), key.verticalAlignment, key.background, key.height, key.ratio);
}

const QPixmap& CellPaintCache::RichPicture(const QString& html, const QFont& font, const QColor& colour,
                                           Qt::Alignment alignment, bool wrap, const QColor& background, QSize size,
                                           qreal ratio, const DrawText& draw) {
  // draw is not part of the key, so calls with equal arguments must pass functions that draw the
  // same.
  PictureKey key{TextKey{html, font, colour.rgba(), static_cast<int>(alignment & Qt::AlignHorizontal_Mask),
                         size.width(), wrap},
                 static_cast<int>(alignment & Qt::AlignVertical_Mask), background.rgba(), size.height(), ratio};
  const auto found = pictures_.find(key);
  if (found != pictures_.end()) return found->second;
  // The reference has to last until draw returns, so draw must not ask this cache for another rich
  // text, which could empty the map.
  QTextDocument& document = RichText(html, font, colour, alignment, size.width(), wrap);
  QPixmap picture(size * ratio);
  // Counted in device pixels, 4 bytes each: 200 by 20 at ratio 2 is 400 * 40 * 4 = 64000 bytes, so
  // 131 such pictures fit in the bound. A single picture above the bound is still kept, until the
  // next new one.
  const std::size_t bytes = static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) * 4;
  if (pictureBytes_ + bytes > kMaxPictureBytes) {
    pictures_.clear();
    pictureBytes_ = 0;
  }
  // Set before painting starts, so that draw works in the coordinates of size.
  picture.setDevicePixelRatio(ratio);
  // A new pixmap has undefined contents until it is filled.
  picture.fill(background);
  {
    // The inner scope ends the painter before the picture is moved into the map.
    QPainter onto(&picture);
    draw(onto, document);
  }
  pictureBytes_ += bytes;
  return pictures_.emplace(std::move(key), std::move(picture)).first->second;
}

