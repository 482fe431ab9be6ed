// The temporary folder, looked up in the environment entries ("NAME=value").
#pragma once

#include <span>
#include <string>

enum class PathConvention { Windows, Posix };

// The value of the first entry named TEMP (in any case), ending in the separator.
// Windows: the entry is taken in upper case and cut to 255 characters, separator "\",
// and no TEMP entry gives "\" (the root of the current drive).
// Posix: the value keeps its case, separator "/", and without a non-empty TEMP entry the
// result is TMPDIR or else /tmp, since upper-casing a path names another folder and the
// root folder is not writable by a normal user.
std::string GetTempDir(std::span<const std::string> entries, PathConvention convention);

// The same for this process's environment and platform.
std::string GetTempDir();
