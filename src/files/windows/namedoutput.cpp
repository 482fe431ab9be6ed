// Writing a named output on Windows: what the handle at the name is chooses between a pending
// file (which ReplaceFileW puts in the old file's place, keeping its attributes and security),
// the old file written in place and a stream such as NUL or a console. Making a symbolic link
// takes a privilege here, so no other user plants one in a shared folder; a link is followed to
// its end when the rules follow links.
#include "files/namedoutput.h"

#include <fcntl.h>
#include <io.h>

#include "files/bufferedfile.h"
#include "files/fileidentity.h"
#include "files/folderof.h"
#include "files/pendingfile.h"
#include "files/systemerror.h"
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

struct NamedOutput::State {
  fs::path name;
  std::unique_ptr<PendingFile> pending;
  bool mustBeNew = false;  // the name was free: the pending file must not replace a newcomer
  int oldDescriptor = -1;  // the old file, open for writing while it may be written in place
  bool inPlace = false;
  int streamDescriptor = -1;  // until begun
  bool stream = false;
  BufferedFile direct;  // the old file in place, or the stream, once begun
  std::int64_t oldBytes = 0;
  bool begun = false;
  bool emptied = false;
  bool finished = false;
  bool committed = false;

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() {
    direct.discard();
    if (oldDescriptor >= 0) ::_close(oldDescriptor);
    if (streamDescriptor >= 0) ::_close(streamDescriptor);
  }

  std::error_code prepare(const fs::path& given, const OutputRules& rules);
  std::error_code prepareExisting(const OutputRules& rules);
  std::error_code prepareOld(HANDLE handle, bool writable, const OutputRules& rules);
  std::error_code preparePending();
};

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
  if (rules.inPlace == InPlace::Always || (rules.inPlace == InPlace::WhenShared && shared)) {
    inPlace = true;
    return {};
  }
  error = preparePending();
  // A folder that refuses the new file still lets a set be rebuilt in place.
  if (error && rules.inPlace == InPlace::WhenShared) {
    inPlace = true;
    return {};
  }
  return error;
}

std::error_code NamedOutput::State::preparePending() {
  std::error_code error;
  pending = PendingFile::create(name, error);
  return pending ? std::error_code() : error;
}

std::unique_ptr<NamedOutput> NamedOutput::open(const fs::path& name, const OutputRules& rules, std::error_code& error) {
  auto state = std::make_unique<State>();
  error = state->prepare(name, rules);
  if (error) return nullptr;
  return std::unique_ptr<NamedOutput>(new NamedOutput(std::move(state)));
}

NamedOutput::NamedOutput(std::unique_ptr<State> state) : state_(std::move(state)) {}

NamedOutput::~NamedOutput() = default;

const fs::path& NamedOutput::name() const { return state_->name; }

bool NamedOutput::isStream() const { return state_->stream; }

std::int64_t NamedOutput::replacedBytes() const { return state_->inPlace ? 0 : state_->oldBytes; }

std::error_code NamedOutput::begin() {
  State& state = *state_;
  if (state.begun || state.pending) {
    state.begun = true;
    return {};
  }
  int& descriptor = state.stream ? state.streamDescriptor : state.oldDescriptor;
  if (!state.stream) {
    if (const errno_t failed = ::_chsize_s(descriptor, 0); failed != 0) return {failed, std::generic_category()};
    state.emptied = true;
  }
  state.direct = BufferedFile(descriptor, "wb");
  descriptor = -1;
  if (!state.direct) return SystemError();
  state.begun = true;
  return {};
}

std::FILE* NamedOutput::file() const {
  if (!state_->begun || state_->finished) return nullptr;
  return state_->pending ? state_->pending->file() : state_->direct.get();
}

bool NamedOutput::emptiedOld() const { return state_->emptied; }

std::error_code NamedOutput::finish() {
  State& state = *state_;
  if (state.finished) return {};
  if (const std::error_code error = begin()) return error;
  if (state.pending) {
    if (const std::error_code error = state.pending->finish()) return error;
  } else {
    std::FILE* file = state.direct.get();
    // A stream has no disk to wait for.
    if (std::fflush(file) != 0) return SystemError();
    if (!state.stream && !::FlushFileBuffers(HandleOf(::_fileno(file)))) return LastWindowsError();
    if (std::ferror(file) != 0) return std::make_error_code(std::errc::io_error);
    if (!state.direct.close()) return SystemError();
  }
  state.finished = true;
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
