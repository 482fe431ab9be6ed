// Wrapping a descriptor in a stdio file with a large buffer.
#include "files/bufferedfile.h"

#include <io.h>

BufferedFile::BufferedFile(int descriptor, const char* mode) {
  if (descriptor < 0) return;
  file_.reset(::_fdopen(descriptor, mode));
  if (!file_) {
    ::_close(descriptor);
    return;
  }
  buffer_ = std::make_unique<char[]>(kBufferSize);
  std::setvbuf(file_.get(), buffer_.get(), _IOFBF, kBufferSize);
}

bool BufferedFile::close() { return file_ && std::fclose(file_.release()) == 0; }
