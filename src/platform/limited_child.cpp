#include "platform/limited_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TILLER_CHILD_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TILLER_CHILD_UNDER_ASAN 1
#endif

namespace {

#ifdef TILLER_CHILD_UNDER_ASAN
// The sanitizer reserves terabytes of address space for itself, so a child
// built with it cannot live under an address-space limit: its allocator
// bounds the memory instead.
constexpr bool kLimitAddressSpace = false;
#else
constexpr bool kLimitAddressSpace = true;
#endif

// The environment the child gets: ours, with the sanitizer's memory bounds
// where it has one.
std::vector<std::string> ChildEnvironment(const ChildLimits& limits) {
  std::vector<std::string> env;
  std::string sanitizer;
  for (char** e = environ; e && *e; ++e) {
    if (std::strncmp(*e, "ASAN_OPTIONS=", 13) == 0)
      sanitizer = std::string(*e + 13);
    else
      env.emplace_back(*e);
  }
  if (!kLimitAddressSpace) {
    const std::size_t mb = limits.AddressSpaceBytes >> 20;
    if (!sanitizer.empty()) sanitizer += ':';
    sanitizer += "allocator_may_return_null=1:detect_leaks=0:hard_rss_limit_mb=" + std::to_string(mb) +
                 ":max_allocation_size_mb=" + std::to_string(mb);
    env.push_back("ASAN_OPTIONS=" + sanitizer);
  }
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// In the child between fork and exec: only calls that are safe there.
[[noreturn]] void StartInChild(int out, const char* program, char* const* argv, char* const* envp,
                               const ChildLimits& limits) {
  ::dup2(out, STDOUT_FILENO);
  const int quiet = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (quiet >= 0) {
    ::dup2(quiet, STDIN_FILENO);
    ::dup2(quiet, STDERR_FILENO);
  }
  // Nothing of ours but the three standard streams reaches the child.
  ::syscall(SYS_close_range, 3u, ~0u, 0u);
  if (kLimitAddressSpace && limits.AddressSpaceBytes > 0) {
    const rlimit space{limits.AddressSpaceBytes, limits.AddressSpaceBytes};
    ::setrlimit(RLIMIT_AS, &space);
  }
  if (limits.CpuSeconds > 0) {
    const rlimit cpu{static_cast<rlim_t>(limits.CpuSeconds), static_cast<rlim_t>(limits.CpuSeconds)};
    ::setrlimit(RLIMIT_CPU, &cpu);
  }
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  ::execve(program, argv, envp);
  ::_exit(127);
}

}  // namespace

ChildOutcome RunLimitedChild(const std::string& program, const std::vector<std::string>& args,
                             const ChildLimits& limits) {
  ChildOutcome outcome;
  // Everything the child needs is made before the fork: the program may
  // have other threads, and the child may only call what is safe there.
  std::vector<std::string> argTexts{program};
  argTexts.insert(argTexts.end(), args.begin(), args.end());
  std::vector<char*> argv = Pointers(argTexts);
  std::vector<std::string> envTexts = ChildEnvironment(limits);
  std::vector<char*> envp = Pointers(envTexts);

  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return outcome;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(out[0]);
    ::close(out[1]);
    return outcome;
  }
  if (child == 0) StartInChild(out[1], program.c_str(), argv.data(), envp.data(), limits);
  ::close(out[1]);
  outcome.Started = true;

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.WallSeconds);
  char buffer[1 << 16];
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      outcome.TimedOut = true;
      break;
    }
    pollfd wait{out[0], POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (outcome.Output.size() + static_cast<std::size_t>(n) > limits.OutputBytes) {
      outcome.OutputCut = true;
      break;
    }
    outcome.Output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  if (outcome.TimedOut || outcome.OutputCut) ::kill(child, SIGKILL);
  // A child that closed its output but goes on is ended at the deadline.
  int status = 0;
  while (true) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child || (done < 0 && errno != EINTR)) break;
    if (done == 0 && std::chrono::steady_clock::now() >= deadline) {
      outcome.TimedOut = true;
      ::kill(child, SIGKILL);
      while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    if (done == 0) ::usleep(2000);
  }
  if (WIFEXITED(status)) {
    outcome.Exited = true;
    outcome.ExitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    outcome.Signal = WTERMSIG(status);
  }
  if (!outcome.Clean()) outcome.Output.clear();
  return outcome;
}
