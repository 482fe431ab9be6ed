// The commands of splatto-set and what they share: their messages and exit codes.
#pragma once

#include <filesystem>
#include <string_view>

#include "cli/tool.h"

// Prints "splatto-set: problem" on standard error; returns kFailed.
int Fail(std::string_view problem);
// Prints "splatto-set: NAME: reason" with the file's name as the system spells it; returns kFailed.
int Fail(const std::filesystem::path& name, std::string_view reason);
// Prints the problem with a hint to --help; returns kUsageError.
int UsageError(std::string_view problem);

extern const ToolCommand kInfoCommand;
extern const ToolCommand kBuildCommand;
extern const ToolCommand kExtractCommand;
extern const ToolCommand kStripCommand;
extern const ToolCommand kTemplateCommand;
extern const ToolCommand kThumbnailCommand;
