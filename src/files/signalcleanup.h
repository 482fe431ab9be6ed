// Files that must not outlive a process ended by SIGINT, SIGTERM or SIGHUP: a temporary file
// still being written is removed by the signal's handler, which then lets the signal do what
// it did before (end the process, as a rule).
#pragma once

#include <filesystem>

// While it lives, `name` is removed if one of those signals arrives. A signal the process
// ignores stays ignored. The name is copied when registered, so the handler only calls unlink.
class RemoveOnSignal {
 public:
  explicit RemoveOnSignal(const std::filesystem::path& name);
  ~RemoveOnSignal();
  RemoveOnSignal(const RemoveOnSignal&) = delete;
  RemoveOnSignal& operator=(const RemoveOnSignal&) = delete;

 private:
  int slot_;  // -1 when no slot was free or the name was too long to keep
};
