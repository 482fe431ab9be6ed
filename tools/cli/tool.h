// A tool made of commands, as GNU programs with commands have it: `TOOL COMMAND [WORD]...`, -h,
// --help and --version for the tool and for each command, a usage error on standard error with
// exit status 2, and standard output checked at the end.
#pragma once

#include <span>
#include <string_view>

#include "cli/gnuoptions.h"

inline constexpr int kFailed = 1;      // a file could not be used or written
inline constexpr int kUsageError = 2;  // the command line is wrong

struct ToolCommand {
  std::string_view name;
  std::string_view synopsis;  // what follows the tool's name on its usage line
  std::string_view summary;   // what it does: lines as the tool's --help lists them, the name first
  std::string_view options;   // its own options, lines as --help lists them; empty for none
  std::span<const OptionForm> forms;
  int (*run)(const CommandLine& line);
};

struct Tool {
  std::string_view name;
  std::span<const ToolCommand> commands;
  std::string_view exitStatus;  // the paragraph on exit statuses of every --help
};

// Prints "TOOL: problem" and where to find help (the command's own: the one given, else the one
// being run) on standard error; returns kUsageError.
int UsageError(std::string_view tool, std::string_view problem, std::string_view command = {});

// Runs the command the words name (the wide command line's on Windows, see commandwords.h) and
// gives the exit status: a write to standard output that failed makes it kFailed, with a message.
int RunTool(const Tool& tool, int argc, char** argv);
