// Whether two names lead to one file, for refusing an output that would replace an input.
#pragma once

#include <filesystem>

// True when both names lead to the same existing file (same device and inode), through any
// name, hard link or symbolic link.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// True when something stands at `name` in any form, a dangling link included.
bool IsNameTaken(const std::filesystem::path& name);
