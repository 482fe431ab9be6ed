// Comparing the device and inode the system reports for each name.
#include "files/fileidentity.h"

#include <sys/stat.h>

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool IsNameTaken(const std::filesystem::path& name) {
  struct stat status {};
  return ::lstat(name.c_str(), &status) == 0;
}
