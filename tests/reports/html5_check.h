#pragma once
// An HTML document read by an HTML5 parser (html5lib, through python3), as
// a browser reads it: its parse errors, one a line, empty when it parses
// cleanly. Nothing when python3 is not installed; the parser gets a bounded
// time.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

inline std::optional<std::string> Python3() {
  // The system's own first: its packages are the ones tools/setup.sh installs.
  if (::access("/usr/bin/python3", X_OK) == 0) return "/usr/bin/python3";
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (!folder.empty() && ::access((folder + "/python3").c_str(), X_OK) == 0) return folder + "/python3";
  return std::nullopt;
}

// `html` is a cp1251 document; `scratch` a folder the check may write in.
inline std::optional<std::string> Html5Errors(const std::string& html, const std::filesystem::path& scratch) {
  const std::optional<std::string> python = Python3();
  if (!python) return std::nullopt;
  const std::filesystem::path document = scratch / "html5_check.html", report = scratch / "html5_check.txt";
  std::ofstream(document, std::ios::binary) << html;
  const std::string script =
      "import sys\n"
      "try:\n"
      "    import html5lib\n"
      "except ImportError:\n"
      "    print('html5lib is missing: run tools/setup.sh'); sys.exit(0)\n"
      "parser = html5lib.HTMLParser()\n"
      "parser.parse(open(sys.argv[1], 'rb').read(), transport_encoding='windows-1251')\n"
      "for position, code, data in parser.errors: print(position, code, data)\n";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string program = *python, scriptArg = script, documentArg = document.string(), flag = "-c";
  char* argv[] = {program.data(), flag.data(), scriptArg.data(), documentArg.data(), nullptr};
  pid_t child = 0;
  const int started = posix_spawn(&child, python->c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return "python3 did not start";
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return "the HTML5 parser did not finish in 60 s";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the HTML5 parser failed";
  std::stringstream errors;
  errors << std::ifstream(report).rdbuf();
  return errors.str();
}
