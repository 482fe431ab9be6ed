// What the commands that write one file share: no existing file replaced unasked.
#pragma once

#include <filesystem>
#include <optional>

// kFailed with a message when `name` is taken in any form (a dangling link included) and
// `force` is not given.
std::optional<int> RefuseExisting(const std::filesystem::path& name, bool force);
