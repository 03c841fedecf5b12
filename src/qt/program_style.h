#pragma once
// The program's style: the platform's own, except that the arrows of a menu
// bar's or tool bar's overflow button are read as the PNG files they are
// (see png_picture.h). Every menu bar and tool bar asks for them when it is
// made, so the guess cost every start the loading of all image plugins.
#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Sets the program's style on the application, before its first window.
void InstallProgramStyle();
