// Scratch files created with CREATE_NEW, which fails on any name that exists, a link included.
#include "files/uniquefile.h"

#include <fcntl.h>
#include <io.h>

#include <string>

#include "files/randomname.h"
#include "files/windows/windowserror.h"

namespace {

// Draws random names until one can be created in the folder, then returns the open file as a C
// run-time descriptor with its path. Creation itself tests whether a name is free, leaving no gap
// between check and open.
constexpr std::size_t kRandomLength = 6;
constexpr int kNameTries = 100;

}  // namespace

std::optional<UniqueFile> CreateUniqueFile(const std::filesystem::path& folder, std::string_view prefix,
                                           std::string_view suffix, std::error_code& error) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    std::filesystem::path name =
        folder / (std::string(prefix) + RandomNameLetters(kRandomLength) + std::string(suffix));
    const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      error = LastWindowsError();
      if (error.value() == ERROR_FILE_EXISTS) continue;
      return std::nullopt;
    }
    // An earlier try may have left ERROR_FILE_EXISTS here, which must not outlive a success.
    error.clear();
    const int descriptor = DescriptorOf(handle, _O_RDWR, error);
    if (descriptor < 0) return std::nullopt;
    return UniqueFile{descriptor, std::move(name)};
  }
  // Reached only when every try met a taken name, so `error` still holds ERROR_FILE_EXISTS.
  return std::nullopt;
}

void CloseDescriptor(int descriptor) { ::_close(descriptor); }
