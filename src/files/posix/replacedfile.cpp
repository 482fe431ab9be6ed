// Links, the replaced file and sizes through POSIX calls.
#include "files/replacedfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/folderof.h"
#include "files/regularfile.h"
#include "files/systemerror.h"

namespace fs = std::filesystem;

namespace {

// As many links as the system follows before it calls a chain a loop.
constexpr int kMaxLinkHops = 40;

// A link in a shared sticky folder (such as /tmp) is followed only when it belongs to this user
// or to the folder's owner, as the system itself does when it opens files: another user's link
// planted there would otherwise choose where the file is written.
bool MayFollow(const fs::path& link, const struct stat& linkStatus) {
  struct stat folder {};
  if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == folder.st_uid;
}

}  // namespace

std::optional<fs::path> FileBehindLinks(const fs::path& name, std::string& why) {
  fs::path current = name;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    if (!MayFollow(current, status)) {
      why = current.string() + ": a link of another user in a shared folder";
      return std::nullopt;
    }
    std::error_code error;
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
  const int descriptor = ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    if (errno == EISDIR) error = std::error_code(kNotRegularFile, RegularFileCategory());
    else if (errno != ENOENT) error = SystemError();
    return std::nullopt;
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    error = std::error_code(kNotRegularFile, RegularFileCategory());
    return std::nullopt;
  }
  return ReplacedFile{descriptor, static_cast<std::int64_t>(status.st_nlink), std::int64_t{status.st_blocks} * 512};
}

std::error_code EmptyForWriting(int descriptor) {
  if (::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0 || ::ftruncate(descriptor, 0) != 0) {
    return SystemError();
  }
  return {};
}

std::int64_t OpenFileSize(int descriptor, std::error_code& error) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    error = SystemError();
    return -1;
  }
  return static_cast<std::int64_t>(status.st_size);
}
