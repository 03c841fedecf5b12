// The pictures read as PNG by name look as the toolkit's own reading of the
// same files: the tool bar's icons and the overflow arrows of the program's
// style, at the sizes and in the modes they are drawn.
#include <QDirIterator>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <memory>

#include "qt/program_style.h"
#include "qt/tool_icons.h"
#include "qt_app.h"

namespace {

// The icon drawn at `side` pixels square in `mode`, as a button draws it.
QImage Drawn(const QIcon& icon, int side, QIcon::Mode mode) {
  return icon.pixmap(QSize(side, side), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

void ExpectDrawnAlike(const QIcon& ours, const QIcon& toolkits, const std::string& what) {
  ASSERT_FALSE(ours.isNull()) << what;
  EXPECT_EQ(ours.availableSizes(), toolkits.availableSizes()) << what;
  for (int side : {8, 10, 16, 20, 24, 32})
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
      EXPECT_EQ(Drawn(ours, side, mode), Drawn(toolkits, side, mode)) << what << " at " << side << " in mode " << mode;
}

}  // namespace

TEST(ProgramPictures, ToolIconsLookAsTheirFilesReadByTheToolkit) {
  TestApp();
  (void)ToolIcon("new");  // registers the pictures
  int seen = 0;
  for (QDirIterator files(QStringLiteral(":/icons")); files.hasNext();) {
    const QString path = files.next();
    const std::string name = files.fileInfo().completeBaseName().toStdString();
    ExpectDrawnAlike(ToolIcon(name), QIcon(path), name);
    ++seen;
  }
  EXPECT_GT(seen, 0);
  EXPECT_TRUE(ToolIcon("no-such-picture").isNull());
}

TEST(ProgramPictures, TheStylesOverflowArrowsLookAsThePlatformStylesInEitherDirection) {
  TestApp();
  const std::unique_ptr<QStyle> platform(QStyleFactory::create(QApplication::style()->name()));
  ASSERT_TRUE(platform);
  ProgramStyle ours(QStyleFactory::create(QApplication::style()->name()));
  for (QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton})
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
      QStyleOption option;
      option.direction = direction;
      ExpectDrawnAlike(ours.standardIcon(which, &option), platform->standardIcon(which, &option),
                       "arrow " + std::to_string(which) + " direction " + std::to_string(direction));
    }
}
