// `splatto-code table`: from the players' mails to the high-score table in one command.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "cli/gnuoptions.h"

// Usage problems go to the caller's handler, which prints them and gives the exit status.
using UsageErrorHandler = std::function<int(std::string_view problem)>;

// Reads every input, verifies every entry, writes the table (standard output or --output) and
// the report of entries left out (standard error or --report). Exit status 0 when the table is
// written, 1 when an input cannot be read, the --report file not written completely (no table is
// then written) or the table not written (an --output file is then left as it was), or the
// handler's status for a usage error.
int RunTable(const CommandLine& line, const UsageErrorHandler& usageError);

// The options of table, and their lines in its --help.
extern const std::span<const OptionForm> kTableOptions;
extern const std::string_view kTableOptionsHelp;

// Whether table is in this build; where it is not, what --help says about it.
extern const bool kTableBuilt;
std::string_view TableHelpNote();
