// Scratch files through mkostemps, which creates them exclusively.
#include "files/uniquefile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "files/systemerror.h"

// Hands back the open descriptor with the name picked for it, or nothing with the system's reason
// in error.
std::optional<UniqueFile> CreateUniqueFile(const std::filesystem::path& folder, std::string_view prefix,
                                           std::string_view suffix, std::error_code& error) {
  std::string name = (folder / (std::string(prefix) + "XXXXXX" + std::string(suffix))).native();
  // The six X are overwritten inside name, which then holds the real name; the suffix length, 4
  // for .tmp, tells where they end.
  const int descriptor = ::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
  if (descriptor < 0) {
    error = SystemError();
    return std::nullopt;
  }
  error.clear();
  return UniqueFile{descriptor, std::filesystem::path(name)};
}

void CloseDescriptor(int descriptor) { ::close(descriptor); }
