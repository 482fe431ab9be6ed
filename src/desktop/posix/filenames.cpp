// File names as bytes: Qt's strings become them, and they become text for messages, in the
// encoding Qt uses for file names.
#include "desktop/filenames.h"

std::filesystem::path PathOf(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

std::filesystem::path PathOfArgument(const std::string& argument) { return std::filesystem::path(argument); }

QString DisplayName(const std::filesystem::path& name) {
  return QFile::decodeName(QByteArray::fromStdString(name.native()));
}
