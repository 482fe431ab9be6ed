// The temporary folder of this process: its environment, read the POSIX way.
#include "files/tempdir.h"

#include <string>
#include <vector>

extern char** environ;

std::string GetTempDir() {
  std::vector<std::string> entries;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) entries.emplace_back(*entry);
  return GetTempDir(entries, PathConvention::Posix);
}
