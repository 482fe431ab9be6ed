// File names as bytes: conversions for Qt and messages, and opening files by such names.
#include "common/filepath.h"

#include <fcntl.h>

#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <string>

#include "common/regularfile.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

std::filesystem::path PathOf(const QString& name) {
#ifdef Q_OS_WIN
  return std::filesystem::path(name.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

// The reverse of PathOf, meant for messages. Outside Windows, bytes that are not valid text are
// replaced in decoding, so the result may not lead back to the same file.
QString DisplayName(const std::filesystem::path& name) {
#ifdef Q_OS_WIN
  return QString::fromStdWString(name.native());
#else
  return QFile::decodeName(QByteArray::fromStdString(name.native()));
#endif
}

#ifdef Q_OS_WIN
// Windows names are UTF-16 and pass through Qt strings unchanged.
std::optional<QString> OpenToRead(QFile& file, const std::filesystem::path& name) {
  file.setFileName(DisplayName(name));
  if (file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.errorString();
}

std::optional<std::filesystem::path> CreateUniqueFile(QFile& file, const std::filesystem::path& folder,
                                                      std::string_view prefix, std::string_view suffix,
                                                      QString& reason) {
  QTemporaryFile temporary(DisplayName(folder / (std::string(prefix) + "XXXXXX" + std::string(suffix))));
  // Otherwise the file would be deleted when `temporary` goes out of scope, although the caller
  // still uses it.
  temporary.setAutoRemove(false);
  if (!temporary.open()) {
    reason = temporary.errorString();
    return std::nullopt;
  }
  // The generated name exists only once open() has succeeded.
  const QString name = temporary.fileName();
  temporary.close();
  file.setFileName(name);
  if (!file.open(QIODevice::ReadWrite)) {
    reason = file.errorString();
    // The file has already been created on disk, so a failed reopening must not leave it behind.
    QFile::remove(name);
    return std::nullopt;
  }
  return PathOf(name);
}
#else
// Returns nothing on success and the reason on failure. Once file.open succeeds, AutoCloseHandle
// makes the QFile the owner of the descriptor; until then it has to be closed here.
std::optional<QString> OpenToRead(QFile& file, const std::filesystem::path& name) {
  std::error_code error;
  const int fd = OpenRegularFile(name, error);
  if (fd < 0) return QString::fromStdString(error.message());
  if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return std::nullopt;
  ::close(fd);
  return file.errorString();
}

// Creates and opens the file in one step. The QFile is opened from a descriptor and learns no name
// from it, so callers need the returned path; `reason` is written only on failure.
std::optional<std::filesystem::path> CreateUniqueFile(QFile& file, const std::filesystem::path& folder,
                                                      std::string_view prefix, std::string_view suffix,
                                                      QString& reason) {
  std::string name = (folder / (std::string(prefix) + "XXXXXX" + std::string(suffix))).native();
  // The call overwrites the six X's in `name` with the characters it chose. It finds them by the
  // suffix length: prefix "set" and suffix ".bmp" give "setXXXXXX.bmp" and a length of 4.
  // O_CLOEXEC keeps the descriptor from programs started later.
  const int fd = ::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
  if (fd < 0) {
    // errno is read at once, before another call can change it.
    reason = QString::fromLocal8Bit(std::strerror(errno));
    return std::nullopt;
  }
  if (!file.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
    reason = file.errorString();
    ::close(fd);
    ::unlink(name.c_str());
    return std::nullopt;
  }
  return std::filesystem::path(name);
}
#endif
