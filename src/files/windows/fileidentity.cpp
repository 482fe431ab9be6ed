// Comparing the volume and file index Windows reports for the file behind each name.
#include "files/fileidentity.h"

#include <windows.h>

namespace {

// The identity of the file behind `name`, links followed; false when nothing is there.
bool IdentityOf(const std::filesystem::path& name, BY_HANDLE_FILE_INFORMATION& info) {
  // Only the attributes are read, and folders open too.
  const HANDLE handle =
      ::CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool known = ::GetFileInformationByHandle(handle, &info) != 0;
  ::CloseHandle(handle);
  return known;
}

}  // namespace

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  BY_HANDLE_FILE_INFORMATION first{};
  BY_HANDLE_FILE_INFORMATION second{};
  return IdentityOf(a, first) && IdentityOf(b, second) && first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

bool IsNameTaken(const std::filesystem::path& name) {
  return ::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}
