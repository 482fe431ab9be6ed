// Whether what a command printed reached its standard output, which may be a full disk or a
// closed pipe: a command whose output was lost has failed.
#pragma once

#include <system_error>

// Flushes std::cout; the system's reason when it, or an earlier write, failed.
std::error_code FlushStandardOutput();
