// Links, the replaced file and sizes through Win32 calls.
#include "files/replacedfile.h"

#include <fcntl.h>
#include <io.h>

#include "files/folderof.h"
#include "files/regularfile.h"
#include "files/windows/windowserror.h"

namespace fs = std::filesystem;

namespace {

// As many links as the system follows before it calls a chain a loop.
constexpr int kMaxLinkHops = 63;

std::error_code NotRegular() { return {kNotRegularFile, RegularFileCategory()}; }

}  // namespace

// Making a symbolic link takes a privilege on Windows, so no other user plants one in a folder
// shared with this one; a link found is followed to its end.
std::optional<fs::path> FileBehindLinks(const fs::path& name, std::string& why) {
  fs::path current = name;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(current, error)) return current;
    const fs::path target = fs::read_symlink(current, error);
    if (error) {
      why = current.string() + ": " + error.message();
      return std::nullopt;
    }
    current = target.is_absolute() ? target : FolderOf(current) / target;
  }
  why = name.string() + ": its links lead round in a loop";
  return std::nullopt;
}

std::optional<ReplacedFile> OpenReplacedFile(const fs::path& name, std::error_code& error) {
  error.clear();
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD code = ::GetLastError();
    if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND) error = LastWindowsError();
    return std::nullopt;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    error = NotRegular();
    return std::nullopt;
  }
  // Shared for deletion, so that ReplaceFileW can still put the new file in its place.
  const HANDLE handle =
      ::CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = LastWindowsError();
    return std::nullopt;
  }
  FILE_STANDARD_INFO standard{};
  if (::GetFileType(handle) != FILE_TYPE_DISK ||
      !::GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard) || standard.Directory) {
    ::CloseHandle(handle);
    error = NotRegular();
    return std::nullopt;
  }
  const int descriptor = DescriptorOf(handle, _O_WRONLY, error);
  if (descriptor < 0) return std::nullopt;
  return ReplacedFile{descriptor, static_cast<std::int64_t>(standard.NumberOfLinks),
                      static_cast<std::int64_t>(standard.AllocationSize.QuadPart)};
}

std::error_code EmptyForWriting(int descriptor) {
  const errno_t failed = ::_chsize_s(descriptor, 0);
  return failed != 0 ? std::error_code(failed, std::generic_category()) : std::error_code();
}

std::int64_t OpenFileSize(int descriptor, std::error_code& error) {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(HandleOf(descriptor), &size)) {
    error = LastWindowsError();
    return -1;
  }
  return static_cast<std::int64_t>(size.QuadPart);
}
