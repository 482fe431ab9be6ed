// Writing a named output: what stands at the name chooses between a pending file, the old file
// written in place and a stream; flock on the old file makes a second run wait for the first.
#include "files/namedoutput.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <utility>

#include "files/folderof.h"
#include "files/posix/namedoutputstate.h"
#include "files/systemerror.h"

namespace fs = std::filesystem;

namespace {

// As many links as the system follows before it calls a chain a loop.
constexpr int kMaxLinkHops = 40;
// How often the name may lead to another file while this run waits for the lock.
constexpr int kLockTries = 100;

bool SameIdentity(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool IsOneOf(const struct stat& output, const std::vector<fs::path>& inputs) {
  for (const fs::path& input : inputs) {
    struct stat status {};
    if (::stat(input.c_str(), &status) == 0 && SameIdentity(status, output)) return true;
  }
  return false;
}

// A link in a shared sticky folder (such as /tmp) is followed only when it belongs to this user
// or to the folder's owner, as the system itself does when it opens files: another user's link
// planted there would otherwise choose where the output is written.
bool MayFollow(const fs::path& link, const struct stat& linkStatus) {
  struct stat folder {};
  if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == folder.st_uid;
}

fs::path LinkTarget(const fs::path& link, std::error_code& error) {
  const fs::path target = fs::read_symlink(link, error);
  return target.is_absolute() ? target : FolderOf(link) / target;
}

// Where the chain of links from `output` ends, so that a link stays a link, even one whose
// target does not exist yet.
std::error_code FinalName(const fs::path& output, fs::path& name) {
  name = output;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat status {};
    if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return {};
    if (!MayFollow(name, status)) return MakeErrorCode(OutputRefusal::ForeignLink);
    std::error_code error;
    name = LinkTarget(name, error);
    if (error) return error;
  }
  return MakeErrorCode(OutputRefusal::LinkLoop);
}

// The descriptor that a name such as /dev/stdout, /dev/fd/2 or /proc/self/fd/1 stands for, or
// -1. Such a name is an open file of this process: replacing it would take the output away from
// whoever opened it, and in a pipe it names no file at all.
int DescriptorNamed(const fs::path& name) {
  std::error_code error;
  const fs::path own = fs::canonical("/proc/self/fd", error);
  if (error) return -1;
  fs::path hop = name;
  for (int step = 0; step <= kMaxLinkHops; ++step) {
    if (fs::canonical(FolderOf(hop), error) == own && !error) {
      const std::string number = hop.filename().string();
      int descriptor = -1;
      const auto [end, problem] = std::from_chars(number.data(), number.data() + number.size(), descriptor);
      return problem == std::errc() && end == number.data() + number.size() ? descriptor : -1;
    }
    struct stat status {};
    if (::lstat(hop.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return -1;
    hop = LinkTarget(hop, error);
    if (error) return -1;
  }
  return -1;
}

bool IsStreamKind(mode_t mode) { return S_ISFIFO(mode) || S_ISCHR(mode); }

std::error_code Blocking(int descriptor) {
  if (::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) return SystemError();
  return {};
}

}  // namespace

std::error_code NamedOutput::State::prepare(const fs::path& given, const OutputRules& rules) {
  if (const int own = DescriptorNamed(given); own >= 0) {
    name = given;
    return prepareDescriptor(own, rules);
  }
  if (!rules.followLinks) {
    name = given;
  } else if (const std::error_code error = FinalName(given, name)) {
    return error;
  }
  for (int attempt = 0; attempt < kLockTries; ++attempt) {
    struct stat followed {};
    if (::stat(name.c_str(), &followed) == 0 && IsOneOf(followed, rules.inputs)) {
      return MakeErrorCode(OutputRefusal::IsAnInput);
    }
    struct stat status {};
    if (::lstat(name.c_str(), &status) != 0) {
      if (errno != ENOENT) return SystemError();
      mustBeNew = true;
      return preparePending();
    }
    if (!rules.replace) return MakeErrorCode(OutputRefusal::Exists);
    if (S_ISLNK(status.st_mode)) {
      // A link that leads to a pipe or a device is written through; any other is replaced.
      if (::stat(name.c_str(), &followed) == 0 && IsStreamKind(followed.st_mode)) return prepareStream(rules);
      return preparePending();
    }
    if (S_ISDIR(status.st_mode)) return MakeErrorCode(OutputRefusal::IsAFolder);
    if (IsStreamKind(status.st_mode)) return prepareStream(rules);
    if (!S_ISREG(status.st_mode)) return MakeErrorCode(OutputRefusal::NotAStream);
    bool again = false;
    if (const std::error_code error = lockOld(status, rules, again); error || !again) return error;
  }
  return std::make_error_code(std::errc::resource_unavailable_try_again);
}

std::error_code NamedOutput::State::prepareDescriptor(int own, const OutputRules& rules) {
  streamDescriptor = ::fcntl(own, F_DUPFD_CLOEXEC, 0);
  struct stat status {};
  if (streamDescriptor < 0 || ::fstat(streamDescriptor, &status) != 0) return SystemError();
  if (IsOneOf(status, rules.inputs)) return MakeErrorCode(OutputRefusal::IsAnInput);
  if (S_ISDIR(status.st_mode)) return MakeErrorCode(OutputRefusal::IsAFolder);
  stream = true;
  return {};
}

std::error_code NamedOutput::State::prepareStream(const OutputRules& rules) {
  // Without waiting: a pipe that nobody reads fails at once instead of hanging.
  streamDescriptor = ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (streamDescriptor < 0) return errno == ENXIO ? MakeErrorCode(OutputRefusal::NoReader) : SystemError();
  struct stat status {};
  if (::fstat(streamDescriptor, &status) != 0) return SystemError();
  if (IsOneOf(status, rules.inputs)) return MakeErrorCode(OutputRefusal::IsAnInput);
  if (!IsStreamKind(status.st_mode)) return MakeErrorCode(OutputRefusal::NotAStream);
  stream = true;
  return Blocking(streamDescriptor);
}

std::error_code NamedOutput::State::lockOld(const struct stat& status, const OutputRules& rules, bool& again) {
  constexpr int kOldFlags = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
  int descriptor = ::open(name.c_str(), O_WRONLY | kOldFlags);
  const bool writable = descriptor >= 0;
  // A set rebuilt in place must be writable; any other old file is only locked, and replaced.
  if (!writable && rules.inPlace == InPlace::WhenShared) return SystemError();
  if (!writable) descriptor = ::open(name.c_str(), O_RDONLY | kOldFlags);
  if (descriptor >= 0) {
    int locked = 0;
    while ((locked = ::flock(descriptor, LOCK_EX)) != 0 && errno == EINTR) {
    }
    struct stat now {};
    struct stat held {};
    const bool same = ::lstat(name.c_str(), &now) == 0 && ::fstat(descriptor, &held) == 0 && SameIdentity(now, held);
    if (locked != 0 || !same) {
      ::close(descriptor);
      again = locked == 0;
      return again ? std::error_code() : SystemError();
    }
  }
  oldDescriptor = descriptor;
  oldBytes = std::int64_t{status.st_blocks} * 512;
  return writable ? prepareWritableOld(status.st_nlink > 1, rules) : preparePending();
}

int NamedOutput::State::directDescriptor(std::error_code& error) {
  if (stream) return std::exchange(streamDescriptor, -1);
  if ((error = Blocking(oldDescriptor))) return -1;
  if (::ftruncate(oldDescriptor, 0) != 0) {
    error = SystemError();
    return -1;
  }
  emptied = true;
  // A second descriptor of the same open file, so that the lock lasts until commit.
  return ::fcntl(oldDescriptor, F_DUPFD_CLOEXEC, 0);
}

std::error_code NamedOutput::State::flushDirect() {
  std::FILE* file = direct.get();
  // A stream has no disk to wait for; a pipe or a terminal refuses the sync.
  if (std::fflush(file) != 0 || (!stream && ::fsync(::fileno(file)) != 0)) return SystemError();
  return {};
}

std::error_code NamedOutput::commit() {
  State& state = *state_;
  if (state.committed) return {};
  if (const std::error_code error = finish()) return error;
  if (state.pending) {
    const std::error_code error = state.mustBeNew ? state.pending->commitNew() : state.pending->commit();
    if (error == std::errc::file_exists && state.mustBeNew) return MakeErrorCode(OutputRefusal::TakenMeanwhile);
    if (error) return error;
  }
  if (state.oldDescriptor >= 0) ::close(state.oldDescriptor);
  state.oldDescriptor = -1;
  state.committed = true;
  return {};
}
