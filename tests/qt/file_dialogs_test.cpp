#include "qt/file_dialogs.h"

#include <gtest/gtest.h>

#include <QDir>

#include "qt/qtext.h"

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
