// Exclusive creation with CREATE_NEW, which fails on any name that exists, a link included.
#include "files/newfile.h"

#include <fcntl.h>

#include "files/windows/windowserror.h"

// Creates the file and returns a write-only descriptor, or -1 with `error` set. While it is open,
// others may read or delete the file but not open it for writing.
int CreateNewFile(const std::filesystem::path& name, std::error_code& error) {
  const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD code = ::GetLastError();
    // Either code for a taken name becomes the portable file_exists, so callers can compare
    // against std::errc.
    error = code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS ? std::make_error_code(std::errc::file_exists)
                                                                      : LastWindowsError();
    return -1;
  }
  return DescriptorOf(handle, _O_WRONLY, error);
}
