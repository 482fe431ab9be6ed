// Qt files opened by the system's names; the conversions are in the posix and windows folders.
#include "desktop/filenames.h"

#include <system_error>

#include "files/regularfile.h"
#include "files/uniquefile.h"

std::optional<QString> OpenToRead(QFile& file, const std::filesystem::path& name) {
  std::error_code error;
  const int descriptor = OpenRegularFile(name, error);
  if (descriptor < 0) return QString::fromStdString(error.message());
  // On success `file` owns the descriptor and closes it with itself; on failure it stays with this
  // function, which must close it.
  if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return std::nullopt;
  CloseDescriptor(descriptor);
  return file.errorString();
}

std::optional<std::filesystem::path> CreateUniqueFile(QFile& file, const std::filesystem::path& folder,
                                                      std::string_view prefix, std::string_view suffix,
                                                      QString& reason) {
  std::error_code error;
  // Four arguments select the overload from files/uniquefile.h, so this is no recursion.
  const auto created = CreateUniqueFile(folder, prefix, suffix, error);
  if (!created) {
    reason = QString::fromStdString(error.message());
    return std::nullopt;
  }
  if (!file.open(created->descriptor, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
    reason = file.errorString();
    // Closed before the removal, since Windows can refuse to delete an open file. The removal
    // reuses `error`, whose text is no longer needed, and leaves `reason` as it was.
    CloseDescriptor(created->descriptor);
    std::filesystem::remove(created->name, error);
    return std::nullopt;
  }
  return created->name;
}
