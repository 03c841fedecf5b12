// The face speaks Russian and keeps the user's files where the user keeps
// them: Qt's own texts, the start folder of the choosers, the data folder.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "qt/application.h"
#include "qt/file_dialogs.h"
#include "qt/qtext.h"
#include "qt/translations.h"
#include "qt_app.h"
#include "scratch_folder.h"

namespace {

// Only joins the path and creates nothing on disk, so a name can stand for a folder that does not
// exist, as "gone" does below.
QString Q(const ScratchFolder& scratch, const std::string& name) {
  return QString::fromStdString((scratch.Root() / name).string());
}

// The folder must already exist, as opening for writing creates the file but not its parents. A
// failed ASSERT leaves only this helper, not the test that called it. The bytes are on disk on
// return because the QFile closes as it goes out of scope.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A file that cannot be opened reads as empty, just like an empty one, so the tests compare with
// texts that are not empty.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(RussianFace, QtsOwnButtonsAndTextFieldMenuAreRussian) {
  TestApp();
  // Comes before any widget is made, since the standard buttons and menu entries take their texts
  // through the installed translators.
  ASSERT_TRUE(InstallQtTranslations()) << "qtbase_ru not found in " << QtTranslationsFolder().toStdString();
  EXPECT_TRUE(InstallQtTranslations());  // a second call changes nothing

  QMessageBox box(QMessageBox::Question, QStringLiteral("t"), ToQ("Нажмите \"Да\""),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // The ampersand marks the keyboard mnemonic and may stand anywhere in the text, so it is taken
  // out of the copy before comparing.
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), ToQ("Да"));
  EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), ToQ("Нет"));
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), ToQ("Отмена"));
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), ToQ("Отмена"));

  QLineEdit field(QStringLiteral("text"));
  // The caller owns this menu. Declared after the field, it is destroyed first, so the field never
  // deletes it a second time.
  std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList texts;
  // An entry's text may carry its shortcut after a tab: "&Копировать\tCtrl+C" is compared as
  // "Копировать".
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  EXPECT_TRUE(texts.contains(ToQ("Копировать"))) << texts.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(texts.contains(ToQ("Вставить"))) << texts.join(QLatin1Char('|')).toStdString();
}

TEST(RussianFace, ChoosersStartInTheRegattaFolderElseTheLastElseDocuments) {
  ScratchFolder scratch;
  const QString data = Q(scratch, "data");
  const QString regatta = Q(scratch, "regattas");
  const QString last = Q(scratch, "last");
  const QString documents = Q(scratch, "Documents");
  // All of these must exist, or a case could pass because its folder is missing rather than
  // because it lies in the data folder.
  for (const QString& folder : {data, data + QStringLiteral("/sub"), regatta, last, documents})
    ASSERT_TRUE(QDir().mkpath(folder));
  const QString gone = Q(scratch, "gone");
  const QString dataLike = Q(scratch, "data2");  // a name that only starts like the data folder
  ASSERT_TRUE(QDir().mkpath(dataLike));

  struct Case {
    const char* what;
    QString asked, lastUsed, documents, expected;
  };
  // For example, with "data/sub" asked for and no last folder, the first is refused, the second is
  // empty, and documents is the answer.
  const Case cases[] = {
      {"the regatta's folder first", regatta, last, documents, regatta},
      {"no regatta: the last one used", "", last, documents, last},
      {"nothing used yet: documents", "", "", documents, documents},
      {"the data folder is skipped", data, last, documents, last},
      {"and so is a folder inside it", data + QStringLiteral("/sub"), "", documents, documents},
      {"also with a trailing separator", data + QStringLiteral("/"), "", documents, documents},
      {"a last folder in the data folder too", "", data, documents, documents},
      {"a folder that is gone is skipped", gone, "", documents, documents},
      {"a sibling with a longer name is not inside", dataLike, last, documents, dataLike},
      {"nothing at all: home", "", "", "", QDir::homePath()},
  };
  // The data folder is passed with a trailing separator while most cases name it without one, so
  // both spellings have to match.
  for (const Case& c : cases)
    EXPECT_EQ(ChooserStartFolder(c.asked, c.lastUsed, c.documents, data + QStringLiteral("/")), c.expected) << c.what;
}

TEST(RussianFace, DataFolderIsTheTitleInTheDataHomeAndTakesInTheOldNestedOne) {
  ScratchFolder scratch;
  const QString home = Q(scratch, "share");
  const QString folder = home + QStringLiteral("/TillerScores");
  const QString old = folder + QStringLiteral("/TillerScores");
  // Makes the whole chain at once, from the data home down to the nested folder's own subfolder.
  ASSERT_TRUE(QDir().mkpath(old + QStringLiteral("/Logo")));
  WriteFile(old + QStringLiteral("/setup.ini"), "old settings");
  WriteFile(old + QStringLiteral("/Logo/a.png"), "picture");
  WriteFile(old + QStringLiteral("/regatta.tmp"), "old copy");
  WriteFile(folder + QStringLiteral("/regatta.tmp"), "newer copy");  // already here: kept

  // The call also does the moving, so the files are read only after it. The returned path ends
  // with a separator.
  EXPECT_EQ(ProgramFolderIn(home), folder + QStringLiteral("/"));
  EXPECT_EQ(ReadFile(folder + QStringLiteral("/setup.ini")), "old settings");
  EXPECT_EQ(ReadFile(folder + QStringLiteral("/Logo/a.png")), "picture");
  EXPECT_EQ(ReadFile(folder + QStringLiteral("/regatta.tmp")), "newer copy");
  // The file that could not move stays where it was, so nothing is lost.
  EXPECT_EQ(ReadFile(old + QStringLiteral("/regatta.tmp")), "old copy");

  // The clashing file was all that kept the old folder; with it removed, the second call can clear
  // the folder away and still give the same path.
  ASSERT_TRUE(QFile::remove(old + QStringLiteral("/regatta.tmp")));
  EXPECT_EQ(ProgramFolderIn(home), folder + QStringLiteral("/"));
  EXPECT_FALSE(QDir(old).exists());  // empty, so gone
  // With no data home the answer is empty, not a path relative to the working folder.
  EXPECT_EQ(ProgramFolderIn(QString()), QString());
}
