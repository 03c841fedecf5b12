#pragma once
// The program's message window: picture, mini-HTML text sized to fit,
// a button set, the "do not ask again" box and an optional fading
// auto-close.
#include <QDialog>

#include "core/presenter.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QTimer;

class MessageDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MessageDialog(const MessageRequest& request, QWidget* parent = nullptr);
  // Shows the window modally.
  MessageAnswer Run();

  // Milliseconds left before the window closes by itself (0: no timer).
  int RemainingMs() const { return remainingMs_; }

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* AddButton(const char* objectName, const char* caption, int result);
  void ApplyButtonSet(int buttons);
  void SizeToText(const QString& html);
  void PlaceButtons();
  void Tick();

  QLabel* picture_ = nullptr;
  QTextBrowser* text_ = nullptr;
  QWidget* buttonPanel_ = nullptr;
  QCheckBox* noMore_ = nullptr;
  QPushButton* yes_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* no_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QTimer* timer_ = nullptr;
  int totalMs_ = 0;
  int remainingMs_ = 0;
  int alpha_ = 255;
};
