// A file of a given name created only when the name is free.
#pragma once

#include <filesystem>
#include <system_error>

// A descriptor open for writing on the new, empty file `name`, or -1 with `error` set. Anything
// that has the name, a link included (even one that leads nowhere), makes it taken: the error is
// then std::errc::file_exists.
int CreateNewFile(const std::filesystem::path& name, std::error_code& error);
