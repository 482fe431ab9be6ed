// Opening regular files for reading: open, then look at what was opened. A folder is opened
// only to be told apart; a pipe, a console or a device such as NUL is not a file on a disk.
#include "files/regularfile.h"

#include <fcntl.h>

#include <string>

#include "files/windows/windowserror.h"

namespace {

class RegularFileErrors : public std::error_category {
 public:
  const char* name() const noexcept override { return "regular file"; }
  std::string message(int) const override { return "not a regular file"; }
};

bool IsRegular(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information{};
  return ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &information) &&
         (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

const std::error_category& RegularFileCategory() {
  static const RegularFileErrors category;
  return category;
}

int OpenRegularFile(const std::filesystem::path& name, std::error_code& error) {
  const HANDLE handle =
      ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = LastWindowsError();
    return -1;
  }
  if (!IsRegular(handle)) {
    ::CloseHandle(handle);
    error = std::error_code(kNotRegularFile, RegularFileCategory());
    return -1;
  }
  error.clear();
  return DescriptorOf(handle, _O_RDONLY, error);
}

std::int64_t SizeOfOpenFile(int descriptor, std::error_code& error) {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(HandleOf(descriptor), &size)) {
    error = LastWindowsError();
    return -1;
  }
  error.clear();
  return static_cast<std::int64_t>(size.QuadPart);
}
