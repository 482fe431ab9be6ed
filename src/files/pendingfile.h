// A new file written under a unique temporary name beside its final name, which it takes only
// when complete: a failed or interrupted write never leaves a half file and never destroys
// the file that had the name before.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "files/bufferedfile.h"
#include "files/signalcleanup.h"

class PendingFile {
 public:
  // Creates the temporary file exclusively (never through a planted link) in the folder of
  // `finalName`; nothing, and the system's reason, when the folder refuses it.
  static std::unique_ptr<PendingFile> create(const std::filesystem::path& finalName, std::error_code& error);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  // Removes the temporary file unless it was committed.
  ~PendingFile();

  std::FILE* file() const { return file_.get(); }
  const std::filesystem::path& temporaryName() const { return temporary_; }

  // Gives the file the mode and, where permitted, the owner and group of the regular file
  // that has the final name now, waits until its bytes are on the disk and closes it. Done at
  // most once; commit does it when it was not done.
  std::error_code finish();
  // Finishes, and renames the file over the final name (a link there is replaced, not
  // followed). On failure the temporary file goes with this object.
  std::error_code commit();
  // The same for a final name that was free: when another file has taken it meanwhile, that
  // file stays and the error is EEXIST.
  std::error_code commitNew();

 private:
  PendingFile(BufferedFile file, std::filesystem::path temporary, std::filesystem::path finalName);
  // The system's part of finish: hands on what the rename would not keep of the old file and
  // waits until the bytes are on the disk. False when that fails.
  bool settle();

  BufferedFile file_;
  std::filesystem::path temporary_;  // empty once committed
  std::filesystem::path final_;
  std::optional<RemoveOnSignal> removal_;
  bool finished_ = false;
};

// Removes what builds ended by a crash or SIGKILL left in `folder`: regular files named as
// PendingFile names them, owned by this user and not written to for more than a day.
void RemoveStaleTemporaries(const std::filesystem::path& folder);
