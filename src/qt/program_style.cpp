#include "qt/program_style.h"

#include <QApplication>
#include <QStyleOption>

#include "qt/png_picture.h"

namespace {

QStringList OverflowArrowFiles(QStyle::StandardPixmap which) {
  const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
  if (which == QStyle::SP_ToolBarHorizontalExtensionButton)
    return {folder + QStringLiteral("toolbar-ext-h-8.png"), folder + QStringLiteral("toolbar-ext-h-16.png"),
            folder + QStringLiteral("toolbar-ext-h-32.png")};
  if (which == QStyle::SP_ToolBarVerticalExtensionButton)
    return {folder + QStringLiteral("toolbar-ext-v-5.png"), folder + QStringLiteral("toolbar-ext-v-10.png"),
            folder + QStringLiteral("toolbar-ext-v-20.png")};
  return {};
}

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
  const QStringList files = OverflowArrowFiles(which);
  if (!files.isEmpty() && direction == Qt::LeftToRight) {
    // Read when first drawn: the button shows only when the bar is too
    // narrow for its entries. A toolkit without these files gets its own.
    QIcon icon = PngIconReadAtFirstUse(files);
    if (!icon.isNull()) return icon;
  }
  return QProxyStyle::standardIcon(which, option, widget);
}

void InstallProgramStyle() { QApplication::setStyle(new ProgramStyle); }
