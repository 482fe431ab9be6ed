// The folder a file name lies in, for the system calls that work on a file's folder.
#pragma once

#include <filesystem>

// The name's parent, or "." for a bare name.
inline std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}
