// Opening a file for reading only when it is a regular file, so that a named pipe or a device
// given as a set or a bitmap is refused at once instead of hanging or reading without end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>

// The error of a name that leads to something other than a regular file.
const std::error_category& RegularFileCategory();
inline constexpr int kNotRegularFile = 1;

// A descriptor open for reading on the regular file `name` (links followed), or -1 with
// `error` set: the system's reason, or kNotRegularFile in RegularFileCategory. The open does
// not wait for a pipe's writer; the descriptor then reads blocking as usual.
int OpenRegularFile(const std::filesystem::path& name, std::error_code& error);

// The size of the regular file open on `descriptor`, or -1 with the system's reason in `error`.
std::int64_t SizeOfOpenFile(int descriptor, std::error_code& error);
