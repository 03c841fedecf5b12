#pragma once
// What painting grid cells makes and can use again: fonts per style, plain
// texts shaped in a font, rich texts laid out for a width. Making these
// costs far more than drawing them, and a screen of cells is painted again
// at every page switch, scroll and edit.
//
// Every entry is found by all that its look depends on (text, font, width,
// colour, alignment, and for a picture its background and height), so a
// cell whose text or look changed never meets a stale entry, and one cache
// serves every grid shown: class pages show the same captions, numbers and
// names, and a page shown for the first time finds most of its texts made.
// Texts no cell shows any more are dropped with the rest once the cache
// outgrows its bound, and all of it when the last grid goes.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QStaticText>
#include <QString>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/font.h"
#include "qt/markup_filter.h"

class CellPaintCache {
 public:
  CellPaintCache();
  ~CellPaintCache();
  // The cache the grids shown share; it lasts while one of them holds it.
  static std::shared_ptr<CellPaintCache> Shared();
  CellPaintCache(const CellPaintCache&) = delete;
  CellPaintCache& operator=(const CellPaintCache&) = delete;

  // The screen font of a grid font.
  const QFont& Font(const TFont& font);
  // A one-line text shaped in `font`, ready to draw with that font.
  const QStaticText& PlainText(const QString& text, const QFont& font);
  // The advance of a one-line text in `font`, as QFontMetrics gives it.
  int PlainWidth(const QString& text, const QFont& font);
  // Rich text laid out `width` wide, in `font` and `colour` with the
  // horizontal part of `alignment`; with `width` -1 it is as wide as it
  // needs, for measuring (the colour then does not count). Lines break
  // only where the text breaks them, unless `wrap`: then also between
  // words, never inside one (a longer word is as wide as it is).
  // The document loads nothing a text names.
  MarkupDocument& RichText(const QString& html, const QFont& font, const QColor& colour, Qt::Alignment alignment,
                           int width, bool wrap = false);
  // That rich text, laid out as wide as `size`, drawn by `draw` onto a
  // picture of `size` (at `ratio` device pixels a pixel) filled with
  // `background`: copied from then on instead of drawn again.
  using DrawText = std::function<void(QPainter& onto, QTextDocument& document)>;
  const QPixmap& RichPicture(const QString& html, const QFont& font, const QColor& colour, Qt::Alignment alignment,
                             bool wrap, const QColor& background, QSize size, qreal ratio, const DrawText& draw);
  // Whether rich texts are drawn through their pictures (the look is the
  // same either way).
  bool KeepsPictures() const { return keepsPictures_; }
  void SetKeepsPictures(bool keep) { keepsPictures_ = keep; }

  // Entries kept at most per kind (texts shaped, widths, rich texts); one
  // more empties that kind.
  static constexpr std::size_t kMaxPlainTexts = 8192;
  static constexpr std::size_t kMaxRichTexts = 1024;
  // Pictures kept at most, in bytes of pixels; one more empties them.
  static constexpr std::size_t kMaxPictureBytes = std::size_t{8} << 20;
  std::size_t PlainTextCount() const { return plain_.size(); }
  std::size_t PlainWidthCount() const { return widths_.size(); }
  std::size_t RichTextCount() const { return rich_.size(); }
  std::size_t RichPictureCount() const { return pictures_.size(); }
  std::size_t RichPictureBytes() const { return pictureBytes_; }

 private:
  struct FontKey {
    std::string name;
    int size;
    int style;
    bool operator==(const FontKey&) const = default;
  };
  struct TextKey {
    QString text;
    QFont font;
    QRgb colour = 0;
    int alignment = 0;
    int width = 0;
    bool wrap = false;
    bool operator==(const TextKey&) const = default;
  };
  struct PictureKey {
    TextKey text;
    int verticalAlignment = 0;  // where the text stands in the picture
    QRgb background = 0;
    int height = 0;
    qreal ratio = 1;
    bool operator==(const PictureKey&) const = default;
  };
  struct Hash {
    std::size_t operator()(const FontKey& key) const;
    std::size_t operator()(const TextKey& key) const;
    std::size_t operator()(const PictureKey& key) const;
  };

  std::unordered_map<FontKey, QFont, Hash> fonts_;
  std::unordered_map<TextKey, QStaticText, Hash> plain_;
  std::unordered_map<TextKey, int, Hash> widths_;
  std::unordered_map<TextKey, std::unique_ptr<MarkupDocument>, Hash> rich_;
  std::unordered_map<PictureKey, QPixmap, Hash> pictures_;
  std::size_t pictureBytes_ = 0;
  bool keepsPictures_ = true;
};
