// File names as UTF-16, which both Qt's strings and Windows' own names are: nothing is lost
// either way.
#include "desktop/filenames.h"

std::filesystem::path PathOf(const QString& name) { return std::filesystem::path(name.toStdWString()); }

// main.cpp keeps the wide command line as UTF-8.
std::filesystem::path PathOfArgument(const std::string& argument) {
  return std::filesystem::path(QString::fromStdString(argument).toStdWString());
}

QString DisplayName(const std::filesystem::path& name) { return QString::fromStdWString(name.native()); }
