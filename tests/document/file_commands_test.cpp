// The file commands: the save question, New, Open, Save, Save As, the lock,
// recovery copies and the recent-files list, driven through the scripted
// presenter.
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/ini_text.h"
#include "core/program_folders.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "document/recovery_copy.h"
#include "document/regatta_file_fixture.h"
#include "document/regatta_file_keys.h"
#include "document/regatta_kind_form.h"
#include "document/regatta_writer.h"
#include "platform/grid_table.h"
#include "strict_presenter.h"

namespace {

class FileCommandsTest : public RegattaFileTest {
 protected:
  // An open sport regatta saved to "race.rgd", unchanged.
  std::string OpenSavedRegatta() {
    FillRegatta(REGATTA_KIND_SPORT);
    form.ShowRegattaControls(true);
    const std::string path = Path("race.rgd");
    presenter.AnswerFile(path);
    EXPECT_TRUE(form.FileSaveAs());
    EXPECT_EQ(RegattaFileName, path);
    EXPECT_FALSE(form.IsChanged->Checked());
    return path;
  }

  // An edit as every editing command ends: a cell, then the recovery copy,
  // here waited for until the worker has it on the disk.
  void EditCell(const std::string& text) {
    ASSERT_TRUE(form.SelectClassPage("Лазер", false, ""));
    form.CurClassGrid->SetCells(COL_FIO, form.CurClassGrid->FixedRows(), text);
    form.SaveTemp();
    form.FinishFileWrites();
  }

  std::string FioOf(TMainForm& f) {
    EXPECT_TRUE(f.SelectClassPage("Лазер", false, ""));
    return f.CurClassGrid->Cells(COL_FIO, f.CurClassGrid->FixedRows());
  }

  const MessageRequest& LastMessage() { return presenter.messages.back(); }
};

// Makes every file write of this process fail past `bytes`, as a full disk
// does, for the life of the object.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

TEST_F(FileCommandsTest, SaveAsOfAnUnnamedRegattaProposesItsNameAndNoFolderOfItsOwn) {
  FillRegatta(REGATTA_KIND_SPORT);
  form.RegName->SetLines({"Кубок: города?", "2024"});
  form.ShowRegattaControls(true);
  presenter.AnswerFile(std::nullopt);
  EXPECT_FALSE(form.FileSave());
  ASSERT_EQ(presenter.fileChoices.size(), 1u);
  const FileChoice& choice = presenter.fileChoices[0];
  EXPECT_EQ(choice.initialDir, "");
  EXPECT_EQ(choice.fileName, SafeFileName("Кубок: города? 2024"));
  EXPECT_EQ(choice.title, "Сохранение данных");
  EXPECT_EQ(choice.defaultExt, "rgd");
  EXPECT_TRUE(RegattaFileName.empty());
}

TEST_F(FileCommandsTest, WithoutAProgramFolderNoRecoveryCopyIsWrittenButTheChangeIsMarked) {
  FillRegatta(REGATTA_KIND_SPORT);
  // Started from another folder, with no program folder set: a relative
  // copy name would land here.
  ScratchFolder current;
  const std::filesystem::path started = std::filesystem::current_path();
  std::filesystem::current_path(current.Root());
  MainPath.clear();
  for (const std::string& copy : {std::string(), Path(UNNAMED_RECOVERY_COPY)}) {
    TempFileName = copy;
    form.IsChanged->SetChecked(false);
    EXPECT_FALSE(form.SaveTemp()) << copy;
    EXPECT_TRUE(form.IsChanged->Checked()) << copy;
    EXPECT_TRUE(std::filesystem::is_empty(current.Root())) << copy;
    EXPECT_FALSE(FileExists(Path(UNNAMED_RECOVERY_COPY))) << copy;
  }
  std::filesystem::current_path(started);
}

TEST_F(FileCommandsTest, SaveAsNamesTheRegattaItsCopyAndTheRecentFiles) {
  FillRegatta(REGATTA_KIND_SPORT);
  form.ShowRegattaControls(true);
  form.SaveTemp();
  form.FinishFileWrites();
  const std::string unnamedCopy = TempFileName;
  ASSERT_TRUE(FileExists(unnamedCopy));

  const std::string path = Path("race.rgd");
  presenter.AnswerFile(path);
  ASSERT_TRUE(form.FileSaveAs());
  EXPECT_TRUE(FileExists(path));
  EXPECT_FALSE(FileExists(unnamedCopy));
  EXPECT_EQ(TempFileName, ProgramFolder() + RecoveryCopyName(path));
  EXPECT_EQ(form.RecentFiles(), std::vector<std::string>{path});
  EXPECT_FALSE(form.IsChanged->Checked());

  // The next edit writes its copy under the new name.
  EditCell("Новиков");
  EXPECT_TRUE(FileExists(TempFileName));
  EXPECT_TRUE(form.IsChanged->Checked());
}

TEST_F(FileCommandsTest, ACopyWrittenAfterAnEditIsOfferedOnReopeningAndRestoresTheEdit) {
  const std::string path = OpenSavedRegatta();
  EditCell("Новиков");
  const std::string copy = TempFileName;

  // The program ends without saving; the next run opens the file.
  TMainForm next;
  TempFileName = ProgramFolder() + UNNAMED_RECOVERY_COPY;
  presenter.AnswerMessage(mrYes);         // the recovery question
  presenter.AnswerFile(std::nullopt);     // the Save As that follows
  ASSERT_TRUE(next.LoadNewFile(path));
  EXPECT_NE(presenter.messages.front().text.find("Восстановить данные регаты ?"), std::string::npos);
  EXPECT_EQ(FioOf(next), "Новиков");
  EXPECT_TRUE(next.IsChanged->Checked());
  EXPECT_EQ(RegattaFileName, path);
  EXPECT_TRUE(FileExists(copy));

  // A real save removes the copy.
  ASSERT_TRUE(next.FileSave());
  EXPECT_FALSE(FileExists(copy));
  EXPECT_FALSE(next.IsChanged->Checked());
}

TEST_F(FileCommandsTest, ADeclinedCopyIsDeletedAndTheFileItselfIsLoaded) {
  const std::string path = OpenSavedRegatta();
  const std::string saved = FioOf(form);
  EditCell("Новиков");
  const std::string copy = TempFileName;

  TMainForm next;
  TempFileName = ProgramFolder() + UNNAMED_RECOVERY_COPY;
  presenter.AnswerMessage(mrNo);
  ASSERT_TRUE(next.LoadNewFile(path));
  EXPECT_EQ(FioOf(next), saved);
  EXPECT_FALSE(FileExists(copy));
  EXPECT_FALSE(next.IsChanged->Checked());
}

TEST_F(FileCommandsTest, CopiesOfSameNamedFilesInTwoFoldersNeverMeet) {
  std::filesystem::create_directories(folder / "a");
  std::filesystem::create_directories(folder / "b");
  const std::string a = Path("a/race.rgd"), b = Path("b/race.rgd");
  EXPECT_NE(RecoveryCopyName(a), RecoveryCopyName(b));
  EXPECT_EQ(RecoveryCopyName(a), RecoveryCopyName(Path("a/../a/race.rgd")));
  EXPECT_EQ(RecoveryCopyName(""), "regatta.tmp");

  // A copy that names another file is not offered for this one.
  FillRegatta(REGATTA_KIND_SPORT);
  form.ShowRegattaControls(true);
  presenter.AnswerFile(a);
  ASSERT_TRUE(form.FileSaveAs());
  EditCell("Новиков");
  const std::string copyOfA = TempFileName;
  std::filesystem::copy_file(NativePath(copyOfA), NativePath(ProgramFolder() + RecoveryCopyName(b)));
  EXPECT_TRUE(RecoveryCopyBelongsTo(copyOfA, a));
  EXPECT_FALSE(RecoveryCopyBelongsTo(ProgramFolder() + RecoveryCopyName(b), b));
}

TEST_F(FileCommandsTest, AFailedWriteKeepsTheOldFileTheNameAndTheChangedMark) {
  const std::string path = OpenSavedRegatta();
  const std::string before = Bytes(path);
  EditCell("Новиков");
  const std::string copy = TempFileName;
  const size_t historyBefore = form.RecentFiles().size();
  form.AddNewHistory(Path("other.rgd"), 1);
  const std::vector<std::string> history = form.RecentFiles();

  {
    FileSizeLimit full(64);
    EXPECT_FALSE(form.FileSave());
    // The save question turns into Cancel, so closing does not go on.
    presenter.AnswerMessage(mrYes);
    EXPECT_EQ(form.SaveJob(nullptr, ""), mrCancel);
    presenter.AnswerMessage(mrYes);
    EXPECT_FALSE(form.FormCloseQuery());
    // Save As to a new name fails too, and keeps the old name.
    presenter.AnswerFile(Path("new.rgd"));
    EXPECT_FALSE(form.FileSaveAs());
  }
  EXPECT_EQ(Bytes(path), before);
  EXPECT_FALSE(FileExists(Path("new.rgd")));
  EXPECT_EQ(RegattaFileName, path);
  EXPECT_EQ(TempFileName, copy);
  EXPECT_TRUE(FileExists(copy));
  EXPECT_TRUE(form.IsChanged->Checked());
  EXPECT_EQ(FioOf(form), "Новиков");
  EXPECT_EQ(form.RecentFiles(), history);
  EXPECT_GE(history.size(), historyBefore);
  EXPECT_FALSE(presenter.plainMessages.empty());  // the writer said why
}

// A large regatta's save is written while its text is made, in parts: the
// file holds exactly the bytes made in one piece, and a write failing after
// the first parts keeps the old file and leaves nothing beside it.
TEST_F(FileCommandsTest, ALargeRegattaSavedInPartsIsItsWholeTextAndAFailureHalfWayKeepsTheOldFile) {
  const std::string path = OpenSavedRegatta();
  const std::string before = Bytes(path);
  // Race notes enough for several parts.
  TAdvStringGrid* races = form.RacesGrid;
  const int first = races->RowCount();
  races->SetRowCount(first + 30);
  for (int r = first; r < races->RowCount(); ++r) {
    const std::string name = "Гонка " + std::to_string(r);
    races->SetCells(COL_RACEBUTTON, r, name + NOTACTIVE_RACE);
    races->SetCells(COL_RACENAME, r, name);
    races->SetCells(COL_NOTE, r, std::string(60000, static_cast<char>('a' + r % 26)));
  }
  form.IsChanged->SetChecked(true);
  const std::string whole = RegattaFileBytes(form, false);
  ASSERT_GT(whole.size(), std::size_t{3} << 19);

  auto leftovers = [&] {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().filename().string().ends_with(".tmp~")) ++count;
    return count;
  };
  {
    FileSizeLimit full(whole.size() / 2);
    EXPECT_FALSE(form.FileSave());
  }
  EXPECT_EQ(Bytes(path), before);
  EXPECT_EQ(leftovers(), 0);
  EXPECT_TRUE(form.IsChanged->Checked());
  EXPECT_FALSE(presenter.plainMessages.empty());  // the writer said why

  ASSERT_TRUE(form.FileSave());
  EXPECT_EQ(Bytes(path), whole);
  EXPECT_EQ(leftovers(), 0);
  EXPECT_FALSE(form.IsChanged->Checked());
}

TEST_F(FileCommandsTest, TheSaveQuestionsThreeAnswers) {
  struct Case {
    int answer;
    int result;
    bool saved;
    bool copyKept;
    bool changed;
  };
  for (const Case& c : {Case{mrYes, mrYes, true, false, false}, Case{mrNo, mrNo, false, false, false},
                        Case{mrCancel, mrCancel, false, true, true}}) {
    SCOPED_TRACE(c.answer);
    const std::string path = OpenSavedRegatta();
    const std::string before = Bytes(path);
    EditCell("Новиков");
    presenter.AnswerMessage(c.answer);
    EXPECT_EQ(form.SaveJob(nullptr, "<b>Перед выходом</b>"), c.result);
    EXPECT_EQ(LastMessage().buttons, 3);
    EXPECT_EQ(LastMessage().text.rfind("<b>Перед выходом</b>Кубок города\n2024", 0), 0u);
    EXPECT_NE(LastMessage().text.find("   - в данные регаты"), std::string::npos);
    EXPECT_NE(LastMessage().text.find(path), std::string::npos);
    EXPECT_EQ(Bytes(path) != before, c.saved);
    EXPECT_EQ(FileExists(TempFileName), c.copyKept);
    EXPECT_EQ(form.IsChanged->Checked(), c.changed);
  }
}

TEST_F(FileCommandsTest, AnUnchangedRegattaIsGivenUpWithoutAQuestion) {
  OpenSavedRegatta();
  WriteBytes(TempFileName, "stale");
  FailOnUnscripted(presenter);
  EXPECT_EQ(form.SaveJob(nullptr, ""), mrYes);
  EXPECT_FALSE(FileExists(TempFileName));
}

TEST_F(FileCommandsTest, NewAsksFirstThenMakesARegattaOfTheChosenKind) {
  OpenSavedRegatta();
  EditCell("Новиков");
  presenter.AnswerMessage(mrCancel);
  form.FileNew();
  EXPECT_EQ(form.ClassNames.size(), 2u);  // cancelled: nothing changed

  WriteBytes(ProgramFolder() + "regatta.tmp", "left by a crash");
  presenter.AnswerMessage(mrNo);
  presenter.AnswerModal([](TForm& f) {
    static_cast<TRegTypeForm&>(f).OffshoreClick();
    return f.ModalResult;
  });
  form.FileNew();
  EXPECT_TRUE(form.IsOffshore());
  EXPECT_TRUE(form.ClassNames.empty());
  EXPECT_TRUE(RegattaFileName.empty());
  EXPECT_EQ(TempFileName, ProgramFolder() + "regatta.tmp");
  EXPECT_FALSE(FileExists(TempFileName));
  EXPECT_TRUE(form.IsChanged->Checked());
  EXPECT_TRUE(form.RegattaPageControl->Visible);
  EXPECT_TRUE(RegattaReady);
}

TEST_F(FileCommandsTest, OpenStartsInTheFilesFolderAndLoadsTheChoice) {
  const std::string path = OpenSavedRegatta();
  presenter.AnswerFile(std::nullopt);
  form.FileOpen();
  EXPECT_EQ(presenter.fileChoices.back().initialDir, Path(""));
  EXPECT_EQ(presenter.fileChoices.back().filter, "Регаты|*.rgd");

  presenter.AnswerMessage(mrNo);  // no recovery question: there is no copy
  form.ClearAllData(true, true, true);
  presenter.AnswerFile(path);
  form.FileOpen();
  EXPECT_EQ(form.ClassNames, (std::vector<std::string>{"Лазер", "Оптимист"}));
  EXPECT_EQ(form.RecentFiles().front(), path);
}

TEST_F(FileCommandsTest, SavingALockedRegattaIsRefusedAndWritesNothing) {
  const std::string path = OpenSavedRegatta();
  form.SetReadonlyItemClick();  // unchanged: no question, the lock is saved
  ASSERT_TRUE(form.IsReadonly->Checked());
  EXPECT_FALSE(form.SaveButton->Enabled);
  EXPECT_FALSE(form.FileSaveItem->Enabled);
  EXPECT_EQ(form.SetReadonlyItem->Caption, "Снять блокировку от изменения");
  IniText onDisk;
  onDisk.SetText(Bytes(path));
  EXPECT_TRUE(IniReadBool(onDisk, SECTION_PARAMS, "IsReadonly", false));

  const std::string before = Bytes(path);
  EditCell("Новиков");
  EXPECT_FALSE(form.FileSave());
  EXPECT_EQ(LastMessage().picture, "ERROR");
  EXPECT_NE(LastMessage().text.find("заблокирован от изменения"), std::string::npos);
  EXPECT_EQ(Bytes(path), before);

  // Save As onto the locked file is refused too.
  presenter.AnswerFile(path);
  EXPECT_FALSE(form.FileSaveAs());
  EXPECT_NE(LastMessage().text.find("уже существует и заблокирован"), std::string::npos);
  EXPECT_EQ(Bytes(path), before);

  // Giving up a locked regatta's changes: Yes goes to Save As and stops the
  // caller; No lets it go on and drops the copy.
  presenter.AnswerMessage(mrYes);
  presenter.AnswerFile(std::nullopt);
  EXPECT_EQ(form.SaveJob(nullptr, ""), mrCancel);
  presenter.AnswerMessage(mrNo);
  EXPECT_EQ(form.SaveJob(nullptr, ""), mrNo);
  EXPECT_FALSE(FileExists(TempFileName));

  // Unlocking writes nothing: the file stays locked until the next save.
  form.SetReadonlyItemClick();
  EXPECT_FALSE(form.IsReadonly->Checked());
  EXPECT_TRUE(form.SaveButton->Enabled);
  EXPECT_EQ(Bytes(path), before);
}

TEST_F(FileCommandsTest, CancelAtTheLockQuestionCancelsTheLock) {
  const std::string path = OpenSavedRegatta();
  EditCell("Новиков");
  const std::string before = Bytes(path);
  presenter.AnswerMessage(mrCancel);
  form.SetReadonlyButton->Down = true;  // the check-style button was pressed
  form.SetReadonlyButtonClick();
  EXPECT_FALSE(form.IsReadonly->Checked());
  EXPECT_FALSE(form.SetReadonlyButton->Down);
  EXPECT_EQ(Bytes(path), before);
  EXPECT_NE(presenter.messages.back().text.find("перед блокировкой файла"), std::string::npos);

  // Yes saves the changes, then writes the lock with them.
  presenter.AnswerMessage(mrYes);
  form.SetReadonlyItemClick();
  EXPECT_TRUE(form.IsReadonly->Checked());
  IniText onDisk;
  onDisk.SetText(Bytes(path));
  EXPECT_TRUE(IniReadBool(onDisk, SECTION_PARAMS, "IsReadonly", false));
  EXPECT_FALSE(FileExists(TempFileName));
}

TEST_F(FileCommandsTest, RecentFilesMoveToTheTopAndKeepTheirLength) {
  settings.HistroyLength->SetValue(3);
  for (const char* name : {"a.rgd", "b.rgd", "c.rgd", "b.rgd", "d.rgd"}) form.AddNewHistory(Path(name), 1);
  EXPECT_EQ(form.RecentFiles(), (std::vector<std::string>{Path("d.rgd"), Path("b.rgd"), Path("c.rgd")}));
  ASSERT_EQ(form.HistoryMenu->Count(), 3);
  EXPECT_EQ(form.HistoryMenu->Items(0)->Caption, Path("d.rgd"));
  EXPECT_EQ(form.OpenLastFile->Items(1)->Name, "LastFile_1");

  form.AddNewHistory(Path("e.rgd"), -1);  // appended, then trimmed away
  EXPECT_EQ(form.RecentFiles().size(), 3u);
  settings.HistroyLength->SetValue(0);  // no limit
  form.AddNewHistory(Path("e.rgd"), -1);
  EXPECT_EQ(form.RecentFiles().back(), Path("e.rgd"));
  form.DeleteFromHistory(Cp1251UpperCase("&" + Path("d.rgd")));
  EXPECT_EQ(form.RecentFiles().front(), Path("b.rgd"));
}

}  // namespace
