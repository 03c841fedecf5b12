// The pictures read as PNG by name look as the toolkit's own reading of the
// same files: the tool bar's icons and the overflow arrows of the program's
// style, at the sizes and in the modes they are drawn.
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <memory>

#include "qt/png_picture.h"
#include "qt/program_style.h"
#include "qt/tool_icons.h"
#include "qt_app.h"
#include "scratch_folder.h"

namespace {

// The icon taken at `side` pixels square in `mode` for a screen of `ratio`
// device pixels a pixel, and painted into a square of that side, as a
// button does one or the other.
QImage Taken(const QIcon& icon, int side, QIcon::Mode mode, qreal ratio) {
  return icon.pixmap(QSize(side, side), ratio, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}
QImage Painted(const QIcon& icon, int side, QIcon::Mode mode) {
  QImage canvas(side, side, QImage::Format_ARGB32);
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    icon.paint(&painter, canvas.rect(), Qt::AlignCenter, mode);
  }
  return canvas;
}

void ExpectDrawnAlike(const QIcon& ours, const QIcon& toolkits, const std::string& what) {
  ASSERT_FALSE(ours.isNull()) << what;
  EXPECT_EQ(ours.availableSizes(), toolkits.availableSizes()) << what;
  for (int side : {8, 10, 16, 20, 24, 32})
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
      const std::string where = what + " at " + std::to_string(side) + " in mode " + std::to_string(mode);
      EXPECT_EQ(Taken(ours, side, mode, 1.0), Taken(toolkits, side, mode, 1.0)) << where;
      EXPECT_EQ(Taken(ours, side, mode, 2.0), Taken(toolkits, side, mode, 2.0)) << where << " on a dense screen";
      EXPECT_EQ(Painted(ours, side, mode), Painted(toolkits, side, mode)) << where << " painted";
    }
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

TEST(ProgramPictures, AnIconReadAtFirstUseShowsItsFileAsItIsWhenFirstDrawn) {
  TestApp();
  ScratchFolder scratch;
  const QString path = QString::fromStdString((scratch.Root() / "arrow.png").string());
  QImage red(12, 8, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(path, "PNG"));
  const QIcon deferred = PngIconReadAtFirstUse({path});
  ASSERT_FALSE(deferred.isNull());

  // Written again after the icon was made and before it is drawn: the icon
  // shows what the file holds then, at the file's size.
  QImage blue(red.size(), QImage::Format_ARGB32);
  blue.fill(Qt::blue);
  ASSERT_TRUE(blue.save(path, "PNG"));
  EXPECT_EQ(deferred.actualSize(QSize(32, 32)), QSize(12, 8));
  EXPECT_EQ(deferred.pixmap(QSize(12, 8)).toImage().pixelColor(3, 3), QColor(Qt::blue));
  // Read once: a later change of the file is not seen.
  ASSERT_TRUE(red.save(path, "PNG"));
  EXPECT_EQ(deferred.pixmap(QSize(12, 8)).toImage().pixelColor(3, 3), QColor(Qt::blue));

  EXPECT_TRUE(PngIconReadAtFirstUse({path + QStringLiteral(".gone")}).isNull());
  EXPECT_TRUE(PngIconReadAtFirstUse({}).isNull());
}
