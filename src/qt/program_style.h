#pragma once
// The program's style: the platform's own, except that the arrows of a menu
// bar's or tool bar's overflow button are read as the PNG files they are
// (see png_picture.h) when the button is first drawn. Every menu bar and tool
// bar asks for them when it is made, so reading them, and the guess, cost
// every start although the button rarely shows.
#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Sets the program's style on the application, before its first window.
void InstallProgramStyle();
