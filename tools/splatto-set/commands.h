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

int Info(const Arguments& operands);
int Build(const Arguments& operands);
int Extract(const Arguments& operands);
int Strip(const Arguments& operands);
int Template(const Arguments& operands);
int Thumbnail(const Arguments& operands);
