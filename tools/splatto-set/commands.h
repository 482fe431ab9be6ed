// The commands of splatto-set and what they share: exit codes and messages.
#pragma once

#include <string_view>
#include <vector>

using Arguments = std::vector<std::string_view>;

inline constexpr int kFailed = 1;      // a file could not be used or written
inline constexpr int kUsageError = 2;  // the command line is wrong

// Prints "splatto-set: problem" on standard error; returns kFailed.
int Fail(std::string_view problem);
// Prints the problem with a hint to --help; returns kUsageError.
int UsageError(std::string_view problem);

int RunInfo(const Arguments& operands);
int RunBuild(const Arguments& operands);
int RunExtract(const Arguments& operands);
int RunStrip(const Arguments& operands);
int RunTemplate(const Arguments& operands);
int RunThumbnail(const Arguments& operands);
