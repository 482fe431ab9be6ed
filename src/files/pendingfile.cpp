// What a pending file does alike on every system: it is removed on a signal from the moment it
// has a name, and it is finished once.
#include "files/pendingfile.h"

#include <cstdio>
#include <utility>

#include "files/systemerror.h"

PendingFile::PendingFile(BufferedFile file, std::filesystem::path temporary, std::filesystem::path finalName)
    : file_(std::move(file)), temporary_(std::move(temporary)), final_(std::move(finalName)) {
  removal_.emplace(temporary_);
}

std::error_code PendingFile::finish() {
  if (finished_) return {};
  if (!file_) return std::make_error_code(std::errc::bad_file_descriptor);
  if (std::fflush(file_.get()) != 0) return SystemError();
  // A write that failed earlier (the disk full for a moment) fails it even when the flush succeeds.
  if (std::ferror(file_.get()) != 0) return std::make_error_code(std::errc::io_error);
  if (!settle() || !file_.close()) return SystemError();
  finished_ = true;
  return {};
}
