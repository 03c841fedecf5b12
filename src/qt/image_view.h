#pragma once
// A picture (TImage) on screen: the model's local picture file, scaled
// when it stretches, or nothing when the model has none or the file is no
// picture.
#include <QLabel>
#include <QPixmap>
#include <QPoint>

class QScrollArea;

#include "platform/signal.h"

class TImage;

class ImageView : public QLabel {
  Q_OBJECT
 public:
  explicit ImageView(TImage& image, QWidget* parent = nullptr);
  void Pull();
  // The picture loaded; null when none shows.
  const QPixmap& Picture() const { return picture_; }
  // The pane the view scrolls in, when the model asks for one.
  void ScrollIn(QScrollArea* area) { area_ = area; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // A drag with the left button pans the pane while the picture is shown
  // at its own size.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Show();
  TImage* image_;
  Connection gone_;
  QString file_;
  QPixmap picture_;
  QScrollArea* area_ = nullptr;
  QPoint dragFrom_;
  bool dragging_ = false;
};
