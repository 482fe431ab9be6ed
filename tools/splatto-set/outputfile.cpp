// Refusing to replace an existing output unasked.
#include "outputfile.h"

#include "commands.h"

// A link is looked at itself, not followed, so that one leading nowhere counts as taken.
std::optional<int> RefuseExisting(const std::filesystem::path& name, bool force) {
  std::error_code error;
  if (force || !std::filesystem::exists(std::filesystem::symlink_status(name, error))) return std::nullopt;
  return Fail(name.string() + " exists; use --force to replace it");
}
