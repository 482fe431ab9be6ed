// Starting, watching and ending a child process with posix_spawn, /proc and wait4.
#include "common/childprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

// Starts a program with posix_spawnp and keeps two handles on it: its pid and the read end of a
// pipe. Both are set only once the spawn has succeeded, so pid_ > 0 is what the methods that
// signal or wait test first. ended() looks without collecting the child; finish() collects it and
// gives up the pid, so CPU time and wake-ups must be read before that. The pipe stays open until
// the destructor, and what was written to it can still be read after finish().
extern char** environ;

namespace {

constexpr int kMessageFd = 3;

// This process's environment with `overrides` set.
std::vector<std::string> ChildEnvironment(const Environment& overrides) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    // An overridden variable is dropped here and added once below, so the child cannot pick up the
    // inherited value.
    if (!overrides.contains(name)) entries.push_back(text);
  }
  for (const auto& [name, value] : overrides) entries.push_back(name + '=' + value);
  return entries;
}

// The null-ended array that posix_spawnp takes. The pointers lead into `texts`, which must outlive
// them and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Fields 14 and 15 of /proc/PID/stat (after the command name in parentheses), in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name may itself hold spaces and parentheses, so fields are counted from the last
  // one. An unreadable file gives an empty line, and so 0.
  const auto nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) return 0;
  std::istringstream fields(line.substr(nameEnd + 1));
  std::string skipped;
  // The first word after the name is field 3, so eleven words are skipped to reach field 14.
  for (int field = 3; field < 14; ++field) fields >> skipped;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  return user + system;
}

long ContextSwitches(const std::filesystem::path& status) {
  std::ifstream in(status);
  long total = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("voluntary_ctxt_switches:") || line.starts_with("nonvoluntary_ctxt_switches:"))
      total += std::stol(line.substr(line.find(':') + 1));
  }
  return total;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Environment& environment, bool showErrors) {
  int ends[2];
  // Both ends close on exec; the child keeps just the copy made on descriptor 3. With this side's
  // write end closed after the spawn, a read meets the end of the pipe once the child's copy is
  // gone.
  if (::pipe2(ends, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], kMessageFd);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // File actions run in the order added: standard output already leads to /dev/null here.
  if (!showErrors) posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

  std::vector<std::string> arguments = argv;
  std::vector<std::string> entries = ChildEnvironment(environment);
  pid_t pid = -1;
  const int failed = ::posix_spawnp(&pid, arguments.front().c_str(), &actions, nullptr, Pointers(arguments).data(),
                                    Pointers(entries).data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (failed != 0) {
    ::close(ends[0]);
    return;
  }
  pid_ = pid;
  pipe_ = ends[0];
}

ChildProcess::~ChildProcess() {
  if (running()) finish(SIGTERM);
  if (pipe_ >= 0) ::close(pipe_);
}

std::optional<std::string> ChildProcess::awaitMessage(std::chrono::milliseconds timeout) {
  if (pipe_ < 0) return std::nullopt;
  pollfd readable{.fd = pipe_, .events = POLLIN, .revents = 0};
  // A closed pipe counts as readable too; the read then gets 0 bytes and the answer is nothing.
  // One read takes at most 64 bytes, so it may hold part of a line or several.
  if (::poll(&readable, 1, static_cast<int>(timeout.count())) != 1) return std::nullopt;
  char bytes[64];
  const ssize_t got = ::read(pipe_, bytes, sizeof bytes);
  if (got <= 0) return std::nullopt;
  return std::string(bytes, static_cast<std::size_t>(got));
}

std::optional<std::string> ChildProcess::awaitLine(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (auto end = unread_.find('\n'); end == std::string::npos; end = unread_.find('\n')) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // A negative timeout would make poll wait without end. At 0 it still takes what has already
    // arrived.
    const auto more = awaitMessage(std::max(left, std::chrono::milliseconds(0)));
    if (!more) return std::nullopt;
    unread_ += *more;
  }
  // With "one\ntw" unread, "one" is returned and "tw" waits for the next call, as does a part line
  // left by a timeout.
  const auto end = unread_.find('\n');
  std::string line = unread_.substr(0, end);
  unread_.erase(0, end + 1);
  return line;
}

double ChildProcess::cpuSeconds() const {
  return static_cast<double>(CpuTicks(pid_)) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double ChildProcess::preciseCpuSeconds() const {
  clockid_t clock{};
  timespec used{};
  if (!running() || ::clock_getcpuclockid(pid_, &clock) != 0 || ::clock_gettime(clock, &used) != 0) return 0;
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

void ChildProcess::pause() const {
  if (running()) ::kill(pid_, SIGSTOP);
}

void ChildProcess::resume() const {
  if (running()) ::kill(pid_, SIGCONT);
}

long ChildProcess::wakeUps() const {
  long total = 0;
  std::error_code missing;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", missing))
    total += ContextSwitches(task.path() / "status");
  return total;
}

bool ChildProcess::ended() const {
  if (!running()) return true;
  siginfo_t info{};
  // WNOWAIT leaves the child to be collected by finish(). While it runs, waitid succeeds and
  // si_pid stays 0.
  return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

std::optional<long> ChildProcess::finish(int signal) {
  if (!running()) return std::nullopt;
  if (signal != 0) ::kill(pid_, signal);
  int status = 0;
  rusage usage{};
  const pid_t ended = ::wait4(pid_, &status, 0, &usage);
  // Once collected, the number may be given to another process, so it must not be signalled again.
  pid_ = -1;
  if (ended <= 0) return std::nullopt;
  if (WIFEXITED(status)) exitStatus_ = WEXITSTATUS(status);
  // After finish(SIGTERM), death by SIGTERM counts as a proper end, as does an exit with any
  // status; death by SIGSEGV does not.
  const bool endedAsAsked = signal != 0 && WIFSIGNALED(status) && WTERMSIG(status) == signal;
  if (!WIFEXITED(status) && !endedAsAsked) return std::nullopt;
  return usage.ru_maxrss;
}

bool RunToEnd(const std::vector<std::string>& argv) {
  ChildProcess child(argv, {});
  return child.finish(0).has_value() && child.exitStatus() == 0;
}
