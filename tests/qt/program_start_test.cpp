/*
 * Starts a real program through the presenter and checks that its arguments arrive byte for byte,
 * with a shell script sending them back over a named pipe, and that a missing or empty program
 * name is answered with false.
 */
#include "qt/program_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/cp1251.h"
#include "qt/qt_presenter.h"
#include "qt_app.h"
#include "scratch_folder.h"

TEST(ProgramStart, ArgumentsReachTheProgramAsTheyAreWithNoShell) {
  TestApp();
  ScratchFolder scratch;
  // The program writes its arguments into a pipe the test reads: the read
  // waits for the program, not for a clock.
  const std::string fifo = (scratch.Root() / "arguments").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string marker = (scratch.Root() / "expanded").string();
  const std::vector<std::string> tricky = {"два слова", "$(touch " + marker + ")", "a;touch " + marker, "'\"*"};
  // After -c, sh takes the word following the script as $0, here the pipe's path, and the rest as
  // "$@". printf repeats its format for each, so a and b come back as a|b|.
  std::vector<std::string> arguments = {"-c", "printf '%s|' \"$@\" > \"$0\"", fifo};
  arguments.insert(arguments.end(), tricky.begin(), tricky.end());
  QtPresenter presenter;
  ASSERT_TRUE(presenter.StartProgram("/bin/sh", arguments));
  std::stringstream received;
  received << std::ifstream(fifo).rdbuf();
  std::string expected;
  for (const std::string& argument : tricky) expected += argument + "|";
  EXPECT_EQ(Utf8ToCp1251(received.str()), expected);
  EXPECT_FALSE(std::filesystem::exists(marker));

  EXPECT_FALSE(presenter.StartProgram((scratch.Root() / "no-such-program").string(), {}));
  EXPECT_FALSE(presenter.StartProgram("", {}));
}
