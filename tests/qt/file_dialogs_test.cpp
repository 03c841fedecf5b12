#include "qt/file_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTimer>
#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

#include "qt/qtext.h"
#include "qt_app.h"
#include "scratch_folder.h"

TEST(FileDialogs, FilterTextBecomesQtNameFilters) {
  struct Case {
    std::string filter;
    QString expected;
  };
  const Case cases[] = {
      {"Регаты (*.rgd)|*.rgd", ToQ("Регаты (*.rgd)")},
      {"Регаты|*.rgd|Все файлы (*.*)|*.*", ToQ("Регаты (*.rgd);;Все файлы (*.*)")},
      {"Таблицы (*.xls;*.csv)|*.xls;*.csv", ToQ("Таблицы (*.xls *.csv)")},
      {"Картинки (*.bmp)|*.jpg", ToQ("Картинки (*.jpg)")},  // the pattern decides
  };
  for (const Case& c : cases) EXPECT_EQ(ToQtNameFilter(c.filter), c.expected) << c.filter;
}

TEST(FileDialogs, ExternalTargetsAreUrlsOrLocalFiles) {
  EXPECT_EQ(ExternalUrl("https://example.org/results.html").scheme(), QStringLiteral("https"));
  EXPECT_EQ(ExternalUrl("mailto:scorer@example.org").scheme(), QStringLiteral("mailto"));
  const QUrl local = ExternalUrl("/tmp/Регата 2024.html");
  EXPECT_TRUE(local.isLocalFile());
  EXPECT_EQ(local.toLocalFile(), ToQ("/tmp/Регата 2024.html"));
  // A relative name is taken from the current folder, not read as a scheme.
  const QUrl relative = ExternalUrl("report.htm");
  EXPECT_TRUE(relative.isLocalFile());
  EXPECT_EQ(relative.toLocalFile(), QDir::current().absoluteFilePath(QStringLiteral("report.htm")));
}

// The list of Qt's own chooser shows the size, type and date of a file
// whole, whatever the name column is left with.
TEST(FileDialogs, TheChoosersListShowsItsColumnsWhole) {
  TestApp();
  ScratchFolder scratch;
  // The chooser keeps its layout in the user's settings: here in scratch.
  const QString settings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(scratch.Root().string()));
  struct RestoreSettings {
    QString path;
    ~RestoreSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path); }
  } restore{settings};
  const QString folder = QString::fromStdString(scratch.Root().string());
  QFile file(QDir(folder).filePath(ToQ("Осенняя регата 2024 года, финал.rgd")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
  file.close();
  QFileDialog dialog(nullptr, QStringLiteral("Open"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.setDirectory(folder);
  dialog.resize(640, 420);
  dialog.show();
  QTreeView* list = nullptr;
  for (QTreeView* view : dialog.findChildren<QTreeView*>())
    if (view->isVisible()) list = view;
  ASSERT_NE(list, nullptr);
  // The file list is read by a worker: wait until the folder is read.
  auto* files = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(files, nullptr);
  for (int waits = 0; waits < 50 && list->model()->rowCount(list->rootIndex()) == 0; ++waits) {
    QEventLoop loop;
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &loop, &QEventLoop::quit);
    QObject::connect(files, &QAbstractItemModel::rowsInserted, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, &loop, [&loop, files, folder] {
      if (files->rowCount(files->index(folder)) > 0) loop.quit();
    });
    loop.exec();
  }
  ASSERT_GT(list->model()->rowCount(list->rootIndex()), 0);
  QApplication::processEvents();
  // Qt's own chooser starts with widths for short English texts; its
  // remembered layout may be narrower still.
  QHeaderView* header = list->header();
  for (int column = 1; column < header->count(); ++column) {
    header->setSectionResizeMode(column, QHeaderView::Interactive);
    header->resizeSection(column, 20);
  }
  FitChooserColumns(dialog);
  QApplication::processEvents();
  for (int column = 1; column < header->count(); ++column) {
    if (header->isSectionHidden(column)) continue;
    const int needed = std::max(static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column), header->sectionSizeHint(column));
    EXPECT_GE(header->sectionSize(column), needed) << column;
  }
  EXPECT_LE(header->length(), list->viewport()->width());
}

// Qt's own chooser names folders and files in Russian.
TEST(FileDialogs, TheChoosersListNamesKindsInRussian) {
  TestApp();
  ScratchFolder scratch;
  const QString folder = QString::fromStdString(scratch.Root().string());
  ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("archive")));
  QFile file(QDir(folder).filePath(QStringLiteral("autumn.rgd")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QFileDialog dialog(nullptr, QStringLiteral("Open"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  UseRussianTypeNames(dialog);
  dialog.setDirectory(folder);
  dialog.show();
  auto* files = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(files, nullptr);
  const auto typeOf = [&](const QString& name) {
    return files->index(QDir(folder).filePath(name), 2).data().toString();
  };
  // The kinds are read by a worker: wait, a bounded number of times.
  for (int waits = 0; waits < 20 && (typeOf(QStringLiteral("archive")).isEmpty() ||
                                     typeOf(QStringLiteral("autumn.rgd")).isEmpty());
       ++waits) {
    QEventLoop loop;
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &loop, &QEventLoop::quit);
    QObject::connect(files, &QAbstractItemModel::dataChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // a bound only
    loop.exec();
  }
  EXPECT_EQ(typeOf(QStringLiteral("archive")), ToQ("Папка"));
  EXPECT_EQ(typeOf(QStringLiteral("autumn.rgd")), ToQ("Файл RGD"));
}

