// What writing a file over an existing one needs from the system: the file behind the links of
// a name, the file about to be replaced, opened to write, and the size of an open file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

// The file that a write to `name` really replaces: where the chain of links from `name` ends,
// so that a link stays a link, even one whose target does not exist yet. Nothing, with the
// reason in `why`, for a loop or a link that may not be followed.
std::optional<std::filesystem::path> FileBehindLinks(const std::filesystem::path& name, std::string& why);

// The regular file that has a name, open for writing (not yet emptied).
struct ReplacedFile {
  int descriptor = -1;
  std::int64_t linkCount = 0;  // names the file has; more than one means others see it too
  std::int64_t diskBytes = 0;  // what the file system gets back when its bytes go
};

// Opens the regular file `name` for writing without following a link there and without waiting
// for a pipe's reader. Nothing and no error when nothing has the name; nothing and `error` set
// when it cannot be opened, kNotRegularFile (files/regularfile.h) for what is not a regular file.
std::optional<ReplacedFile> OpenReplacedFile(const std::filesystem::path& name, std::error_code& error);

// Makes a descriptor of OpenReplacedFile block again and empties the file, to write it anew.
std::error_code EmptyForWriting(int descriptor);

// The size in bytes of the open file `descriptor`, or -1 with `error` set.
std::int64_t OpenFileSize(int descriptor, std::error_code& error);
