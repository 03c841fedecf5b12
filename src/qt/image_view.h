#pragma once
// A picture (TImage) on screen: the model's local picture file, scaled
// when it stretches, or nothing when the model has none or the file is no
// picture.
#include <QLabel>
#include <QPixmap>

#include "platform/signal.h"

class TImage;

class ImageView : public QLabel {
  Q_OBJECT
 public:
  explicit ImageView(TImage& image, QWidget* parent = nullptr);
  void Pull();
  // The picture loaded; null when none shows.
  const QPixmap& Picture() const { return picture_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Show();
  TImage* image_;
  Connection gone_;
  QString file_;
  QPixmap picture_;
};
