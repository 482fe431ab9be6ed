// `splatto-code table`: from the players' mails to the high-score table in one command.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Usage problems go to the caller's handler, which prints them and gives the exit status.
using UsageErrorHandler = std::function<int(std::string_view problem)>;

// Reads every input, verifies every entry, writes the table (standard output or --output) and
// the report of entries left out (standard error or --report). Exit status 0 when the table is
// written, 1 when an input cannot be read, the --report file not written completely (no table is
// then written) or the table not written (an --output file is then left as it was), or the
// handler's status for a usage error.
int RunTable(const std::vector<std::string_view>& operands, const UsageErrorHandler& usageError);

// What --help adds about the table command: nothing where it is built, the reason where it is not.
std::string_view TableHelpNote();
