// Opening regular files for reading: open without waiting, then look at what was opened.
#include "files/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "files/systemerror.h"

namespace {

// A system failure is reported as the system gives it, anything but a regular file as
// kNotRegularFile in a category of its own. The descriptor handed out blocks again and is the
// caller's to close.
class RegularFileErrors : public std::error_category {
 public:
  const char* name() const noexcept override { return "regular file"; }
  std::string message(int) const override { return "not a regular file"; }
};

}  // namespace

const std::error_category& RegularFileCategory() {
  // One shared object, because error categories are compared by address.
  static const RegularFileErrors category;
  return category;
}

int OpenRegularFile(const std::filesystem::path& name, std::error_code& error) {
  // Without O_NONBLOCK, opening a FIFO that has no writer would hang here.
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    error = SystemError();
    return -1;
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    error = SystemError();
  } else if (!S_ISREG(status.st_mode)) {
    error = std::error_code(kNotRegularFile, RegularFileCategory());
  } else if (::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
    error = SystemError();
  } else {
    error.clear();
    return descriptor;
  }
  ::close(descriptor);
  // The three failures above meet here with error already set, so close cannot disturb it.
  return -1;
}

std::int64_t SizeOfOpenFile(int descriptor, std::error_code& error) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    error = SystemError();
    return -1;
  }
  error.clear();
  return static_cast<std::int64_t>(status.st_size);
}
