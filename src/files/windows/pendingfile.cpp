// Writing a new file beside its final name: CREATE_NEW under a random name, the bytes flushed
// to the disk, then ReplaceFileW over a file that has the name, which keeps that file's security,
// attributes and creation time, or MoveFileExW to a name that is new.
#include "files/pendingfile.h"

#include <fcntl.h>

#include <cstdio>
#include <string_view>

#include "files/folderof.h"
#include "files/randomname.h"
#include "files/systemerror.h"
#include "files/windows/windowserror.h"

namespace fs = std::filesystem;

namespace {

constexpr std::wstring_view kPrefix = L".~splatto-";
constexpr std::size_t kSuffixLength = 6;
constexpr int kNameTries = 100;
// A day, in the 100-nanosecond steps of FILETIME.
constexpr ULONGLONG kStaleAge = 24ULL * 60 * 60 * 10'000'000;

bool IsTemporaryName(std::wstring_view name) {
  if (name.size() != kPrefix.size() + kSuffixLength || !name.starts_with(kPrefix)) return false;
  for (const wchar_t c : name.substr(kPrefix.size())) {
    if (c > 0x7F || kNameLetters.find(static_cast<char>(c)) == std::string_view::npos) return false;
  }
  return true;
}

fs::path TemporaryName(const fs::path& folder) {
  return folder / (std::wstring(kPrefix) + fs::path(RandomNameLetters(kSuffixLength)).wstring());
}

// A regular file has the name now: not a folder and not a link, which is replaced, not followed.
bool RegularFileAt(const fs::path& name) {
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

ULONGLONG Ticks(const FILETIME& time) {
  return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

std::unique_ptr<PendingFile> PendingFile::create(const fs::path& finalName, std::error_code& error) {
  const fs::path folder = FolderOf(finalName);
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    fs::path temporary = TemporaryName(folder);
    // Shared for deletion, so that the console's clean-up can remove it while it is open.
    const HANDLE handle = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      error = LastWindowsError();
      if (error.value() == ERROR_FILE_EXISTS) continue;
      return nullptr;
    }
    const int descriptor = DescriptorOf(handle, _O_WRONLY, error);
    if (descriptor < 0) return nullptr;
    return std::unique_ptr<PendingFile>(
        new PendingFile(BufferedFile(descriptor, "wb"), std::move(temporary), finalName));
  }
  return nullptr;
}

PendingFile::~PendingFile() {
  file_.discard();
  if (!temporary_.empty()) ::DeleteFileW(temporary_.c_str());
}

// Waits until the bytes are on the disk, so that a crash soon after the replacement finds the new
// file whole rather than empty. The old file's security, attributes and creation time go with
// ReplaceFileW.
bool PendingFile::settle() { return ::FlushFileBuffers(HandleOf(::_fileno(file_.get()))) != 0; }

std::error_code PendingFile::commit() {
  if (const std::error_code error = finish()) return error;
  if (RegularFileAt(final_)) {
    const DWORD attributes = ::GetFileAttributesW(final_.c_str());
    // Full names: Wine's ReplaceFileW finds no folder in a bare file name.
    std::error_code ignored;
    if (!::ReplaceFileW(fs::absolute(final_, ignored).c_str(), fs::absolute(temporary_, ignored).c_str(), nullptr,
                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
      return LastWindowsError();
    }
    // Windows hands the attributes on itself; Wine's ReplaceFileW only renames.
    ::SetFileAttributesW(final_.c_str(), attributes);
  } else if (!::MoveFileExW(temporary_.c_str(), final_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return LastWindowsError();
  }
  temporary_.clear();
  removal_.reset();
  return {};
}

// MoveFileExW without MOVEFILE_REPLACE_EXISTING fails on any name that exists, a link included.
std::error_code PendingFile::commitNew() {
  if (const std::error_code error = finish()) return error;
  if (!::MoveFileExW(temporary_.c_str(), final_.c_str(), MOVEFILE_WRITE_THROUGH)) {
    const DWORD code = ::GetLastError();
    return code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS ? std::make_error_code(std::errc::file_exists)
                                                                     : LastWindowsError();
  }
  temporary_.clear();
  removal_.reset();
  return {};
}

// Only names in the pending files' pattern, and only files: a folder or a link is left alone.
void RemoveStaleTemporaries(const fs::path& folder) {
  WIN32_FIND_DATAW found{};
  const fs::path pattern = folder / (std::wstring(kPrefix) + L"*");
  const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  do {
    const bool plainFile = (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    if (plainFile && IsTemporaryName(found.cFileName) && Ticks(now) - Ticks(found.ftLastWriteTime) > kStaleAge) {
      ::DeleteFileW((folder / found.cFileName).c_str());
    }
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}
