// Refusing to replace an existing output unasked.
#include "outputfile.h"

#include <sys/stat.h>

#include "commands.h"

std::optional<int> RefuseExisting(const std::filesystem::path& name, bool force) {
  struct stat status {};
  if (force || ::lstat(name.c_str(), &status) != 0) return std::nullopt;
  return Fail(name.string() + " exists; use --force to replace it");
}
