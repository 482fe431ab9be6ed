// Writing a new file beside its final name: exclusive creation under a random name, the old
// file's mode and owner handed on, the rename, and the removal of what killed builds left.
#include "files/pendingfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <random>
#include <string_view>

#include "files/folderof.h"
#include "files/systemerror.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = ".~splatto-";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;
constexpr int kNameTries = 100;
constexpr std::time_t kStaleAge = 24 * 60 * 60;

// A short name of its own, so that any final name the system allows can be written.
std::string TemporaryName() {
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string name(kPrefix);
  for (std::size_t i = 0; i < kSuffixLength; ++i) name += kLetters[pick(random)];
  return name;
}

bool IsTemporaryName(std::string_view name) {
  return name.size() == kPrefix.size() + kSuffixLength && name.starts_with(kPrefix) &&
         name.substr(kPrefix.size()).find_first_not_of(kLetters) == std::string_view::npos;
}

std::optional<struct stat> RegularFileAt(const fs::path& name) {
  struct stat status {};
  if (::lstat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status;
}

// The owner first, since a change of owner clears the set-user and set-group bits. Another
// user's file can only be handed on by a privileged process; the group then still may be.
void TakeAttributes(int descriptor, const struct stat& old) {
  if (::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
    [[maybe_unused]] const int ignored = ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
  }
  ::fchmod(descriptor, old.st_mode & 07777);
}

}  // namespace

std::unique_ptr<PendingFile> PendingFile::create(const fs::path& finalName, std::error_code& error) {
  const fs::path folder = FolderOf(finalName);
  // The contents of a file that replaces another are readable by nobody else until it takes
  // that file's mode; a file new to its name is created as any new file is.
  const mode_t mode = RegularFileAt(finalName) ? 0600 : 0666;
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    // Removed on a signal from before the file exists, so that no moment leaves it behind.
    std::unique_ptr<PendingFile> pending(new PendingFile(BufferedFile(), folder / TemporaryName(), finalName));
    const int descriptor = ::open(pending->temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor >= 0) {
      pending->file_ = BufferedFile(descriptor, "wb");
      return pending;
    }
    error = SystemError();
    pending->temporary_.clear();  // another's file, or none: not ours to remove
    if (error.value() != EEXIST) break;
  }
  return nullptr;
}

PendingFile::~PendingFile() {
  file_.discard();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

// Waits until the bytes are on the disk, so that a crash soon after the rename finds the new file
// whole rather than empty.
bool PendingFile::settle() {
  if (const auto old = RegularFileAt(final_)) TakeAttributes(::fileno(file_.get()), *old);
  return ::fsync(::fileno(file_.get())) == 0;
}

std::error_code PendingFile::commit() {
  if (const std::error_code error = finish()) return error;
  if (::rename(temporary_.c_str(), final_.c_str()) != 0) return SystemError();
  temporary_.clear();
  removal_.reset();
  return {};
}

std::error_code PendingFile::commitNew() {
  if (const std::error_code error = finish()) return error;
  if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, final_.c_str(), RENAME_NOREPLACE) != 0) {
    // A file system without the exclusive rename still refuses a second hard link to a name.
    if (errno != EINVAL && errno != ENOSYS) return SystemError();
    if (::link(temporary_.c_str(), final_.c_str()) != 0) return SystemError();
    ::unlink(temporary_.c_str());
  }
  temporary_.clear();
  removal_.reset();
  return {};
}

void RemoveStaleTemporaries(const fs::path& folder) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  const int folderDescriptor = ::dirfd(listing);
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    struct stat status {};
    if (::fstatat(folderDescriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && now - status.st_mtime > kStaleAge) {
      ::unlinkat(folderDescriptor, entry->d_name, 0);
    }
  }
  ::closedir(listing);
}
