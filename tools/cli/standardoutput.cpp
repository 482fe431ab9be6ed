// Flushing standard output and asking it whether any write failed. std::cout writes through
// stdout's buffer (it stays synchronised with stdio), so stdout's flush and error flag cover
// both; flushing std::cout first would flush stdout and lose the reason.
#include "cli/standardoutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "cli/tool.h"

int CheckedStandardOutput(std::string_view tool, int status) {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (flushed && std::ferror(stdout) == 0 && std::cout.good()) return status;
  // A write that failed before the flush left no reason behind; the flush's own failure has one.
  std::cerr << tool << ": write error" << (!flushed && error != 0 ? std::string(": ") + std::strerror(error) : "")
            << '\n';
  return status == 0 ? kFailed : status;
}
