// A program of the build started as a child process and watched from outside: the message it
// writes to descriptor 3, its CPU time and wake-ups, and its peak memory once it has ended.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Environment variables to set (or replace) for a child, on top of this process's own.
using Environment = std::map<std::string, std::string>;

class ChildProcess {
 public:
  // Starts `argv` (the program is looked up on PATH) with descriptor 3 as the write end of a
  // pipe that this side reads; standard output goes to /dev/null, and so do the child's error
  // messages unless `showErrors`.
  ChildProcess(const std::vector<std::string>& argv, const Environment& environment, bool showErrors = true);
  // Ends a child still running with SIGTERM, which lets Xvfb remove its lock file.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Started and not yet finished; it may have ended by itself in the meantime.
  bool running() const { return pid_ > 0; }
  // True once the child has ended, whether or not it has been finished.
  bool ended() const;
  // The next bytes the child writes to descriptor 3; nothing when it closes the pipe, ends or
  // the time runs out first.
  std::optional<std::string> awaitMessage(std::chrono::milliseconds timeout);
  // The next whole line the child writes to descriptor 3, without its line end; nothing as above.
  std::optional<std::string> awaitLine(std::chrono::milliseconds timeout);
  // User and system time of all its threads so far, in seconds (0 once it is gone).
  double cpuSeconds() const;
  // The same to the nanosecond, from the process's CPU clock; 0 once it is gone.
  double preciseCpuSeconds() const;
  // Stops the child where it is (SIGSTOP), and lets it go on (SIGCONT).
  void pause() const;
  void resume() const;
  // Context switches of all its threads so far: every time one of them went to sleep and woke.
  long wakeUps() const;
  // Waits for the child to end, after sending it `signal` unless that is 0; its peak resident
  // memory in KiB, or nothing when it ended otherwise or was not started.
  std::optional<long> finish(int signal);
  // The exit status after finish; -1 when it did not exit by itself.
  int exitStatus() const { return exitStatus_; }

 private:
  pid_t pid_ = -1;
  int pipe_ = -1;
  int exitStatus_ = -1;
  std::string unread_;  // what awaitLine has read beyond the last line it returned
};

// Runs `argv` to its end; true when it exits with status 0.
bool RunToEnd(const std::vector<std::string>& argv);
