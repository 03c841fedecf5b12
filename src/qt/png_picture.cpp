#include "qt/png_picture.h"

#include <QImageReader>
#include <QPixmap>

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
