#include "qt/png_picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>
#include <utility>

QIcon PngIcon(const QStringList& paths) {
  QIcon icon;
  for (const QString& path : paths) {
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    QImage image;
    while (reader.read(&image)) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

namespace {

// Hands every question to the icon read from the files, read at the first.
class ReadAtFirstUse : public QIconEngine {
 public:
  explicit ReadAtFirstUse(QStringList paths) : paths_(std::move(paths)) {}

  // The rect is placed already: the picture fills it, as a picture icon's
  // does (asking the icon to paint would place it within the rect again).
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Read().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Read().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    // Asked in device pixels; the icon is asked in its own.
    if (!(scale > 1.0)) return pixmap(size, mode, state);
    QPixmap shown = Read().pixmap(size / scale, scale, mode, state);
    shown.setDevicePixelRatio(1.0);
    return shown;
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Read().availableSizes(mode, state);
  }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("ReadAtFirstUse"); }
  QIconEngine* clone() const override { return new ReadAtFirstUse(*this); }

 private:
  QIcon& Read() {
    if (!read_) {
      icon_ = PngIcon(paths_);
      read_ = true;
    }
    return icon_;
  }

  QStringList paths_;
  QIcon icon_;
  bool read_ = false;
};

}  // namespace

QIcon PngIconReadAtFirstUse(const QStringList& paths) {
  if (paths.isEmpty() || !QFile::exists(paths.front())) return {};
  return QIcon(new ReadAtFirstUse(paths));
}
