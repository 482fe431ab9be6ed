// Writing a named output on Windows: what the handle at the name is chooses between a pending
// file (which ReplaceFileW puts in the old file's place, keeping its attributes and security),
// the old file written in place and a stream such as NUL or a console. Making a symbolic link
// takes a privilege here, so no other user plants one in a shared folder; a link is followed to
// its end when the rules follow links.
#include "files/namedoutput.h"

#include <fcntl.h>
#include <io.h>

#include <utility>

#include "files/fileidentity.h"
#include "files/folderof.h"
#include "files/systemerror.h"
#include "files/windows/namedoutputstate.h"
#include "files/windows/windowserror.h"

namespace fs = std::filesystem;

namespace {

// As many links as the system follows before it calls a chain a loop.
constexpr int kMaxLinkHops = 63;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool IsOneOf(const fs::path& output, const std::vector<fs::path>& inputs) {
  for (const fs::path& input : inputs) {
    if (SameFile(input, output)) return true;
  }
  return false;
}

// Where the chain of links from `output` ends, so that a link stays a link, even one whose
// target does not exist yet.
std::error_code FinalName(const fs::path& output, fs::path& name) {
  name = output;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(name, error)) return {};
    const fs::path target = fs::read_symlink(name, error);
    if (error) return error;
    name = target.is_absolute() ? target : FolderOf(name) / target;
  }
  return MakeErrorCode(OutputRefusal::LinkLoop);
}

// The thing at `name` itself (a link is not followed), for writing when `access` allows it.
HANDLE OpenAt(const fs::path& name, DWORD access) {
  return ::CreateFileW(name.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

bool IsStreamType(DWORD type) { return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE; }

}  // namespace

std::error_code NamedOutput::State::prepare(const fs::path& given, const OutputRules& rules) {
  if (!rules.followLinks) {
    name = given;
  } else if (const std::error_code error = FinalName(given, name)) {
    return error;
  }
  if (IsOneOf(name, rules.inputs)) return MakeErrorCode(OutputRefusal::IsAnInput);
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD code = ::GetLastError();
    if (code != ERROR_FILE_NOT_FOUND) return LastWindowsError();
    mustBeNew = true;
    return preparePending();
  }
  if (!rules.replace) return MakeErrorCode(OutputRefusal::Exists);
  // A link that is not followed is replaced itself.
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return preparePending();
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return MakeErrorCode(OutputRefusal::IsAFolder);
  return prepareExisting(rules);
}

std::error_code NamedOutput::State::prepareExisting(const OutputRules& rules) {
  HANDLE handle = OpenAt(name, GENERIC_WRITE);
  const bool writable = handle != INVALID_HANDLE_VALUE;
  // A set rebuilt in place must be writable; any other old file is only looked at, and replaced.
  if (!writable && rules.inPlace == InPlace::WhenShared) return LastWindowsError();
  if (!writable) handle = OpenAt(name, FILE_READ_ATTRIBUTES);
  if (handle == INVALID_HANDLE_VALUE) return LastWindowsError();
  const DWORD type = ::GetFileType(handle);
  if (IsStreamType(type) && writable) {
    std::error_code error;
    streamDescriptor = DescriptorOf(handle, _O_WRONLY, error);
    stream = streamDescriptor >= 0;
    return error;
  }
  if (type != FILE_TYPE_DISK) {
    ::CloseHandle(handle);
    return MakeErrorCode(OutputRefusal::NotAStream);
  }
  return prepareOld(handle, writable, rules);
}

std::error_code NamedOutput::State::prepareOld(HANDLE handle, bool writable, const OutputRules& rules) {
  FILE_STANDARD_INFO standard{};
  if (!::GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard)) {
    const std::error_code error = LastWindowsError();
    ::CloseHandle(handle);
    return error;
  }
  oldBytes = static_cast<std::int64_t>(standard.AllocationSize.QuadPart);
  const bool shared = standard.NumberOfLinks > 1;
  if (!writable) {
    ::CloseHandle(handle);
    return preparePending();
  }
  std::error_code error;
  oldDescriptor = DescriptorOf(handle, _O_WRONLY, error);
  if (oldDescriptor < 0) return error;
  return prepareWritableOld(shared, rules);
}

int NamedOutput::State::directDescriptor(std::error_code& error) {
  if (stream) return std::exchange(streamDescriptor, -1);
  if (const errno_t failed = ::_chsize_s(oldDescriptor, 0); failed != 0) {
    error = {failed, std::generic_category()};
    return -1;
  }
  emptied = true;
  return std::exchange(oldDescriptor, -1);
}

std::error_code NamedOutput::State::flushDirect() {
  std::FILE* file = direct.get();
  // A stream has no disk to wait for.
  if (std::fflush(file) != 0) return SystemError();
  if (!stream && !::FlushFileBuffers(HandleOf(::_fileno(file)))) return LastWindowsError();
  return {};
}

std::error_code NamedOutput::commit() {
  State& state = *state_;
  if (state.committed) return {};
  if (const std::error_code error = finish()) return error;
  // The old file is let go first, so that nothing of this run holds it while it is replaced.
  if (state.oldDescriptor >= 0) ::_close(state.oldDescriptor);
  state.oldDescriptor = -1;
  if (state.pending) {
    const std::error_code error = state.mustBeNew ? state.pending->commitNew() : state.pending->commit();
    if (error == std::errc::file_exists && state.mustBeNew) return MakeErrorCode(OutputRefusal::TakenMeanwhile);
    if (error) return error;
  }
  state.committed = true;
  return {};
}
