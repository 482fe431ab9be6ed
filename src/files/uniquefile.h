// Scratch files of a name of their own, created exclusively so that a link planted at a
// guessable name is never written through.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

struct UniqueFile {
  int descriptor = -1;  // open for reading and writing
  std::filesystem::path name;
};

// Creates `prefix`, six random characters and `suffix` in `folder`; nothing, with the system's
// reason in `error`, when the folder refuses it.
std::optional<UniqueFile> CreateUniqueFile(const std::filesystem::path& folder, std::string_view prefix,
                                           std::string_view suffix, std::error_code& error);

// Closes a descriptor that this folder's functions opened.
void CloseDescriptor(int descriptor);
