#include "qt/image_view.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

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
  if (file == file_) {
    Show();  // the stretching may have changed
    return;
  }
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
  const bool stretch = image_ && image_->Stretch;
  if (area_) {
    // Stretched, the picture fills the pane; at its own size, the pane
    // scrolls over it.
    area_->setWidgetResizable(stretch);
    if (!stretch && !picture_.isNull()) resize(picture_.size());
    setCursor(stretch ? Qt::ArrowCursor : Qt::OpenHandCursor);
  }
  if (picture_.isNull()) {
    clear();
    return;
  }
  // In a pane the picture fits the pane's view, which the label, sized by
  // its picture, would otherwise never shrink below.
  const QSize room = area_ ? area_->viewport()->size() : size();
  if (stretch && room.width() > 0 && room.height() > 0)
    setPixmap(picture_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  else
    setPixmap(picture_);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  dragging_ = area_ && event->button() == Qt::LeftButton && !(image_ && image_->Stretch);
  dragFrom_ = event->globalPosition().toPoint();
  if (dragging_) setCursor(Qt::ClosedHandCursor);
  QLabel::mousePressEvent(event);
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ && area_ && (event->buttons() & Qt::LeftButton)) {
    const QPoint at = event->globalPosition().toPoint();
    const QPoint moved = at - dragFrom_;
    area_->horizontalScrollBar()->setValue(area_->horizontalScrollBar()->value() - moved.x());
    area_->verticalScrollBar()->setValue(area_->verticalScrollBar()->value() - moved.y());
    dragFrom_ = at;
  }
  QLabel::mouseMoveEvent(event);
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_) setCursor(Qt::OpenHandCursor);
  dragging_ = false;
  QLabel::mouseReleaseEvent(event);
}
