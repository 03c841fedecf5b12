// Start-up: the command line, the settings read at the first activation,
// the last regatta, the recent files and the recovery of "regatta.tmp".
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "core/decimal_point.h"
#include "core/ini_text.h"
#include "core/program_folders.h"
#include "core/time_text.h"
#include "document/recovery_copy.h"
#include "document/regatta_file_fixture.h"
#include "platform/grid_table.h"
#include "shell/attach_subsystems.h"
#include "shell/startup.h"
#include "strict_presenter.h"

namespace {

TEST(CommandLine, SwitchesAreFoundInAnyCaseAndNeverTakenForAFile) {
  EXPECT_TRUE(HasNoControlSwitch({"/usr/bin/tillerscores", "race.rgd", "/NoControl"}));
  EXPECT_TRUE(HasNoControlSwitch({"/usr/bin/tillerscores", "-NOCONTROL"}));
  EXPECT_FALSE(HasNoControlSwitch({"/usr/bin/tillerscores", "nocontrol", "--nocontrol"}));

  struct Case {
    std::vector<std::string> args;
    std::string folder, file;
  } cases[] = {
      {{"prog"}, "", ""},
      {{"prog", "race.rgd"}, "", "/home/u/data/race.rgd"},
      {{"prog", "/srv/regattas/cup.rgd"}, "", "/srv/regattas/cup.rgd"},
      {{"prog", "/srv/shared/"}, "/srv/shared/", ""},
      {{"prog", "/nocontrol", "race.rgd"}, "", "/home/u/data/race.rgd"},
      {{"prog", "-nocontrol"}, "", ""},
  };
  for (const Case& c : cases) {
    const CommandLineTarget target = ReadCommandLine(c.args, "/home/u/data/");
    EXPECT_EQ(target.programFolder, c.folder) << c.args.back();
    EXPECT_EQ(target.regattaFile, c.file) << c.args.back();
  }
}

TEST(CommandLine, SecondCopyQuestionNamesTheProgramAndAsksForYes) {
  const std::string text = SecondCopyQuestion();
  EXPECT_EQ(text.rfind("Программа TillerScores уже запущена\n\n", 0), 0u);
  EXPECT_NE(text.find("Нажмите \"Да\" если Вы готовы к этому и еще одна\nкопия программы будет запущена\n"),
            std::string::npos);
}

class StartupTest : public RegattaFileTest {
 protected:
  StartupTest() { AttachSubsystems(form); }

  // A second main form, as the next run of the program makes.
  std::unique_ptr<TMainForm> NextRun(std::vector<std::string> args = {"prog"}) {
    auto next = std::make_unique<TMainForm>();
    AttachSubsystems(*next);
    next->FormCreate(args, Path(""));
    return next;
  }

  std::string SavedRegatta(const std::string& name) {
    FillRegatta(REGATTA_KIND_SPORT);
    form.ShowRegattaControls(true);
    const std::string path = Path(name);
    EXPECT_TRUE(form.SaveRegatta(path));
    // "regatta.tmp" is saved as a recovery copy, on the file worker.
    form.FinishFileWrites();
    return path;
  }

  void WriteSettings(const std::vector<std::string>& lines) { WriteBytes(Path("TillerScores.ini"), IniText(lines).Text()); }
};

TEST_F(StartupTest, ProgramFolderGivenOnTheCommandLineHoldsSettingsAndRecoveryCopies) {
  std::filesystem::create_directories(folder / "other");
  auto next = NextRun({"prog", "/nocontrol", Path("other/")});
  EXPECT_EQ(MainPath, Path("other/"));
  EXPECT_EQ(SetupFileName, Path("other/TillerScores.ini"));
  EXPECT_EQ(LangFileName, Path("other/languages.ini"));
  EXPECT_EQ(TempFileName, Path("other/regatta.tmp"));
  EXPECT_FALSE(next->RegattaPageControl->Visible);
}

TEST_F(StartupTest, AnExistingFolderIsTheProgramFolderWithOrWithoutTheClosingSlash) {
  std::filesystem::create_directories(folder / "other");
  const std::string given[] = {Path("other"), Path("other/")};
  for (const std::string& arg : given) {
    auto next = NextRun({"prog", arg});
    EXPECT_EQ(MainPath, Path("other/")) << arg;
    EXPECT_EQ(SetupFileName, Path("other/TillerScores.ini")) << arg;
    FailOnUnscripted(presenter);  // no "file does not exist"
    next->FormActivate();
    presenter.Strict(nullptr);
    EXPECT_EQ(RegattaFileName, "") << arg;
  }
}

TEST_F(StartupTest, AutoReloadOpensTheLastRegattaAndReadsTheHistory) {
  const std::string last = SavedRegatta("last.rgd");
  WriteSettings({"[MainParams]", "AutoReload=yes", "HistroyLength=2", "", "[LastRegatta]", "FileName=",
                 "LastRegatta=last.rgd", "PageNum=1", "RacesRow=1", "RacesCol=4", "", "[History]",
                 "LastFile1=" + Path("a.rgd"), "LastFile2=b.rgd", "LastFile3=" + Path("c.rgd")});
  auto next = NextRun();
  next->FormActivate();
  EXPECT_EQ(RegattaFileName, last);
  EXPECT_TRUE(next->RegattaPageControl->Visible);
  EXPECT_EQ(next->RegattaPageControl->ActivePageIndex(), 1);
  EXPECT_EQ(next->RacesGrid->Col(), 4);
  // The loaded file goes on top; the list is trimmed to the history length.
  EXPECT_EQ(next->RecentFiles(), (std::vector<std::string>{last, Path("a.rgd")}));
  EXPECT_TRUE(next->StartupDone);
}

TEST_F(StartupTest, CommandLineFileWinsOverTheLastRegattaAndAMissingOneLeavesAnEmptyRegatta) {
  const std::string last = SavedRegatta("last.rgd");
  const std::string wanted = SavedRegatta("wanted.rgd");
  WriteSettings({"[MainParams]", "AutoReload=yes", "", "[LastRegatta]", "FileName=" + last});
  auto next = NextRun({"prog", "wanted.rgd"});
  next->FormActivate();
  EXPECT_EQ(RegattaFileName, wanted);

  auto missing = NextRun({"prog", "gone.rgd"});
  presenter.messages.clear();
  missing->FormActivate();
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("gone.rgd"), std::string::npos);
  EXPECT_EQ(RegattaFileName, "");
  EXPECT_TRUE(missing->RegattaPageControl->Visible);
}

TEST_F(StartupTest, RecoveryOfTheUnnamedCopy) {
  SavedRegatta("regatta.tmp");
  const std::string last = SavedRegatta("last.rgd");
  WriteSettings({"[MainParams]", "AutoReload=yes", "", "[LastRegatta]", "FileName=" + last});

  // Taken: an unnamed, changed regatta; the copy is gone and the last
  // regatta stays closed.
  presenter.AnswerMessage(mrYes);
  presenter.AnswerFile(std::nullopt);  // the Save As offered right after
  auto taken = NextRun();
  taken->FormActivate();
  EXPECT_EQ(RegattaFileName, "");
  EXPECT_TRUE(taken->IsChanged->Checked());
  EXPECT_EQ(taken->RegName->Lines(), (std::vector<std::string>{"Кубок города", "2024"}));
  EXPECT_FALSE(FileExists(Path("regatta.tmp")));

  // Declined: the copy is deleted and the last regatta opens as usual.
  SavedRegatta("regatta.tmp");
  presenter.AnswerMessage(mrNo);
  auto declined = NextRun();
  declined->FormActivate();
  EXPECT_FALSE(FileExists(Path("regatta.tmp")));
  EXPECT_EQ(RegattaFileName, last);
}

// A save copies the settings file's report sections from the lines the
// program last read or wrote, never from the disk: the recovery copy runs
// after every edit, and the file changes only through the program.
TEST_F(StartupTest, SavesCarryTheReportSectionsTheProgramLastReadOrWrote) {
  WriteSettings({"[MainParams]", "AutoReload=no", "", "[PrintResults]", "Title=прочитан", ""});
  auto next = NextRun();
  next->FormActivate();
  const auto copiedTitle = [&] {
    EXPECT_TRUE(next->SaveTemp());
    next->FinishFileWrites();
    IniText copy;
    copy.SetText(Bytes(TempFileName));
    return IniReadString(copy, "PrintResults", "Title", "<none>");
  };
  EXPECT_EQ(copiedTitle(), "прочитан");
  std::filesystem::remove(folder / "TillerScores.ini");
  EXPECT_EQ(copiedTitle(), "прочитан") << "the file gone behind the program's back is not read again";

  // The report dialog keeps its settings: the next copy has them.
  ASSERT_TRUE(next->AddSetup("PrintResults", {"[PrintResults]", "Title=записан"}, false));
  EXPECT_EQ(copiedTitle(), "записан");
  WriteSettings({"[Program]", "Version=1", "", "[PrintResults]", "Title=поправлен", ""});
  EXPECT_EQ(copiedTitle(), "записан");
  // A save of the settings takes the file as it finds it and writes it.
  ASSERT_TRUE(next->SaveSetupFile());
  EXPECT_EQ(copiedTitle(), "поправлен");
  std::filesystem::remove(folder / "TillerScores.ini");
  EXPECT_EQ(copiedTitle(), "поправлен");
}

// A run that is killed after opening a regatta and editing it leaves the
// next run what a clean exit would: the file in the recent files (and as
// the last regatta with automatic reload on), and so its recovery copy.
class KilledRunTest : public StartupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KilledRunTest, TheNextStartLeadsToTheRecoveryCopy) {
  const bool autoReload = GetParam();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string work = SavedRegatta("work.rgd");
  std::filesystem::remove(NativePath(Path("regatta.tmp")));
  WriteSettings({"[MainParams]", std::string("AutoReload=") + (autoReload ? "yes" : "no")});
  // The killed run is this test run anew in a fresh process, with a
  // scratch folder of its own that it takes away: it works in this one,
  // named before it starts.
  ::setenv("TILLER_KILLED_RUN_FOLDER", Path("").c_str(), 0);
  const auto killedRun = [&] {
    const std::string shared = std::getenv("TILLER_KILLED_RUN_FOLDER");
    TMainForm run;
    AttachSubsystems(run);
    run.FormCreate({"prog"}, shared);
    run.FormActivate();
    if (!run.LoadRegatta(shared + "work.rgd", 0, false)) std::_Exit(2);
    run.RegPlace->SetText("Правка перед сбоем");
    run.NoteUserEdit();
    run.WriteDueRecoveryCopy();
    run.FinishFileWrites();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(killedRun(), ::testing::KilledBySignal(SIGKILL), "");
  ::unsetenv("TILLER_KILLED_RUN_FOLDER");

  presenter.messages.clear();
  presenter.AnswerMessage(mrYes);      // the recovery copy is taken
  presenter.AnswerFile(std::nullopt);  // the Save As offered right after
  auto next = NextRun();
  next->FormActivate();
  if (!autoReload) {
    ASSERT_EQ(next->RecentFiles(), std::vector<std::string>{work});
    TMenuItem& last = *next->OpenLastFile->Items(0);
    last.OnClick(last);
  }
  ASSERT_FALSE(presenter.messages.empty());
  EXPECT_NE(presenter.messages[0].caption.find("Восстановление данных"), std::string::npos);
  EXPECT_NE(presenter.messages[0].text.find("завершен не корректно"), std::string::npos);
  EXPECT_EQ(next->RegPlace->Text(), "Правка перед сбоем");
  EXPECT_TRUE(next->IsChanged->Checked());
}

INSTANTIATE_TEST_SUITE_P(AutoReload, KilledRunTest, ::testing::Bool());

TEST_F(StartupTest, NumbersReadAndNumbersWorkedOutShareOneSeparatorAfterStart) {
  const std::string kept = DecimalPoint;
  DecimalPoint = "?";
  auto next = NextRun();
  EXPECT_EQ("1" + DecimalPoint + "5", FloatToStrDigits(1, 1.5));
  DecimalPoint = kept;
}

TEST_F(StartupTest, FirstActivationRunsOnce) {
  auto next = NextRun();
  next->FormActivate();
  next->RegName->SetLines({"Идёт работа"});
  next->FormActivate();
  EXPECT_EQ(next->RegName->Lines(), (std::vector<std::string>{"Идёт работа"}));
}

}  // namespace
