// The regular-file opener under a QFile, so that Qt reads the descriptor it opened.
#include "common/regularqfile.h"

#include <unistd.h>

#include "common/regularfile.h"

std::optional<QString> OpenRegularForReading(QFile& file, const QString& name) {
  std::error_code error;
  const int descriptor = OpenRegularFile(QFile::encodeName(name).toStdString(), error);
  if (descriptor < 0) return QString::fromStdString(error.message());
  if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return std::nullopt;
  ::close(descriptor);
  return file.errorString();
}
