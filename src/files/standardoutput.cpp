// Flushing std::cout and reading its state.
#include "files/standardoutput.h"

#include <cerrno>
#include <iostream>

std::error_code FlushStandardOutput() {
  errno = 0;
  if (std::cout.flush()) return {};
  return {errno != 0 ? errno : EIO, std::generic_category()};
}
