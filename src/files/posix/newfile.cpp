// Exclusive creation with O_EXCL, which never follows a link at the name.
#include "files/newfile.h"

#include <fcntl.h>

#include "files/systemerror.h"

int CreateNewFile(const std::filesystem::path& name, std::error_code& error) {
  const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (descriptor < 0) error = SystemError();
  return descriptor;
}
