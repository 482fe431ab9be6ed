// The last check of every run, as coreutils' close_stdout: what a command wrote to standard output
// must all have got there.
#pragma once

#include <string_view>

// `status` when standard output took everything written to it; else kFailed (or `status` when
// that already says the command failed), after "TOOL: write error: REASON" on standard error.
int CheckedStandardOutput(std::string_view tool, int status);
