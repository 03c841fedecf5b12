#include "qt/image_view.h"

#include <QFileInfo>
#include <QResizeEvent>

#include "platform/image.h"
#include "qt/qtext.h"

ImageView::ImageView(TImage& image, QWidget* parent) : QLabel(parent), image_(&image) {
  gone_ = image.Destroyed.Connect([this] {
    image_ = nullptr;
    picture_ = {};
    clear();
  });
  Pull();
}

void ImageView::Pull() {
  if (!image_) return;
  setAlignment(image_->Center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
  const QString file = ToQ(image_->PictureFile());
  if (file == file_) return;
  file_ = file;
  picture_ = {};
  // The model names a local file; a file that went or turned into
  // something else than a plain file since is not read.
  if (!file.isEmpty() && QFileInfo(file).isFile()) picture_.load(file);
  Show();
}

void ImageView::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (image_ && image_->Stretch) Show();
}

void ImageView::Show() {
  if (picture_.isNull()) {
    clear();
    return;
  }
  if (image_ && image_->Stretch && width() > 0 && height() > 0)
    setPixmap(picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  else
    setPixmap(picture_);
}
