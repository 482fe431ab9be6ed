// What the commands that write files share: no existing file replaced unasked, and none of the
// command's inputs replaced at all.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "files/namedoutput.h"

// kFailed with a message when `name` is taken in any form (a dangling link included) and
// `force` is not given.
std::optional<int> RefuseExisting(const std::filesystem::path& name, bool force);

// The rules of an output that replaces an existing one only with `force` and is none of `inputs`.
OutputRules ToolOutput(bool force, std::vector<std::filesystem::path> inputs = {});
