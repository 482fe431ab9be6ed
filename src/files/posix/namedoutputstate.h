// A named output on POSIX: what stands at the name, found by lstat and stat, a descriptor of this
// process named through /proc/self/fd, and flock on the old file.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "files/namedoutput.h"
#include "files/outputstate.h"

struct NamedOutput::State : OutputState {
  std::error_code prepare(const std::filesystem::path& given, const OutputRules& rules);
  std::error_code prepareDescriptor(int own, const OutputRules& rules);
  std::error_code prepareStream(const OutputRules& rules);
  // Locks the old regular file; `again` when the name led to another file once locked.
  std::error_code lockOld(const struct stat& status, const OutputRules& rules, bool& again);
  // What begin writes through: the stream, or a second descriptor of the old file once emptied;
  // -1 with `error` set, or with errno, when it cannot be had.
  int directDescriptor(std::error_code& error);
  // Sends the bytes written directly to the system and, for a file, waits until they are on the disk.
  std::error_code flushDirect();
};
